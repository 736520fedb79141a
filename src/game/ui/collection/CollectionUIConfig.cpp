/*
 * Exposes the two settings for dragging a card as asset fields, neither of which may be negative.
 */
#include "game/ui/collection/CollectionUIConfig.h"

#include "engine/assets/Fields.h"

using namespace engine;

namespace game {

void CollectionUIConfig::Describe(Fields<CollectionUIConfig>& fields) {
    fields.Add("MinThresholdToDetachCard", &CollectionUIConfig::MinThresholdToDetachCard).AtLeast(0.0f);
    fields.Add("FollowMouseSpeed", &CollectionUIConfig::FollowMouseSpeed).AtLeast(0.0f);
}

} // namespace game
