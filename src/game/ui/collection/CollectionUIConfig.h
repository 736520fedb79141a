#pragma once

#include "engine/assets/Asset.h"

namespace game {

/// How a dragged card would follow the finger. Cards are picked by tapping, so start-up does not load it.
class CollectionUIConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<CollectionUIConfig>& fields);

    float MinThresholdToDetachCard = 0.0f;
    float FollowMouseSpeed = 0.0f;
};

} // namespace game
