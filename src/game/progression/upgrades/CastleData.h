#pragma once

#include "game/progression/upgrades/ActorData.h"

namespace game {

class CastleData final : public ActorData {
public:
    static void Describe(engine::Fields<CastleData>& fields);

    /// The fraction of its health below which it smokes.
    float MinHealthPercentToShowFX = 0.25f;
};

} // namespace game
