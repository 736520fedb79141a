#pragma once

#include "engine/assets/Asset.h"

namespace game {

class PoolConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<PoolConfig>& fields);

    int DefaultPoolCapacity = 10;
    int MaxPoolSize = 1000; ///< The most free copies that one pool keeps.
};

} // namespace game
