#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace game {

/// The variants of one configuration asset, for trying them against each other.
class ConfigABWrapper final : public engine::Asset {
public:
    static void Describe(engine::Fields<ConfigABWrapper>& fields);

    const std::vector<const Asset*>& Configs() const { return _configs; }

private:
    std::vector<const Asset*> _configs;
};

} // namespace game
