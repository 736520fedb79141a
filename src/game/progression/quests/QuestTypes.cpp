/*
 * Makes the quest settings, target kind and view components known to the type registry; listener
 * classes are added in `QuestsService` instead.
 */
#include "game/progression/quests/QuestTypes.h"

#include "engine/assets/Fields.h"
#include "game/progression/quests/QuestsSettings.h"
#include "game/progression/quests/QuestsView.h"

using namespace engine;

namespace game {

void RegisterQuestTypes(TypeRegistry& types) {
    types.AddAssets<QuestsSettings>();
    types.AddKinds<QuestTarget, AmountTarget>();
    types.AddComponents<QuestItemView, SampleQuestsView>();
}

} // namespace game
