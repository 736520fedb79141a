/*
 * Makes the component types of all the game's modules known to the engine, then loads the first
 * scene and hands the start options to its entry component. From there `PreloadEntry` carries on
 * by itself, once frames begin to run.
 */
#include "game/flow/Game.h"

#include "engine/assets/Fields.h"
#include "engine/assets/Scenes.h"
#include "engine/scene/World.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/actors/ActorTypes.h"
#include "game/battle/ai/BotTypes.h"
#include "game/battle/recorders/RecorderTypes.h"
#include "game/battle/skill/SkillTypes.h"
#include "game/battle/weapon/WeaponTypes.h"
#include "game/debug_menu/DebugMenuTypes.h"
#include "game/flow/LoadingGameProgress.h"
#include "game/flow/PreloadEntry.h"
#include "game/flow/SceneLoadingWindow.h"
#include "game/frame/FrameTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/progression/lootboxes/LootboxTypes.h"
#include "game/progression/quests/QuestTypes.h"
#include "game/server_time/ServerTimeTypes.h"
#include "game/ui/UiTypes.h"
#include "game/ui/audio/AudioTypes.h"
#include "game/ui/collection/CollectionTypes.h"
#include "game/ui/hud/HudTypes.h"
#include "game/ui/progress_bar/ProgressBarTypes.h"
#include "game/ui/screens/BattleScreenTypes.h"
#include "game/ui/screens/LobbyTypes.h"
#include "game/ui/tutorial/TutorialTypes.h"
#include "game/ui/tweens/UiTweenTypes.h"

using namespace engine;

namespace game {

void RegisterGameTypes() {
    TypeRegistry& types = Types();
    RegisterFrameTypes(types);
    RegisterUiFrameTypes(types);
    RegisterUiTweenTypes(types);
    RegisterProgressBarTypes(types);
    RegisterHudTypes(types);
    RegisterTutorialTypes(types);
    RegisterGameAudioTypes(types);
    RegisterServerTimeTypes(types);
    RegisterProgressionTypes(types);
    RegisterBattleTypes(types);
    RegisterActorTypes(types);
    RegisterWeaponTypes(types);
    RegisterSkillTypes(types);
    RegisterBattleScreenTypes(types);
    RegisterCollectionTypes(types);
    RegisterLobbyTypes(types);
    RegisterQuestTypes(types);
    RegisterLootboxTypes(types);
    RegisterBotTypes(types);
    RegisterRecorderTypes(types);
    RegisterDebugMenuTypes(types);
    // These three components have no register function of their own, so they are added directly. A
    // new component in this folder needs a place in this list.
    types.AddComponents<LoadingGameProgress, PreloadEntry, SceneLoadingWindow>();
}

void StartGame(const GameOptions& options) {
    // Types come first, since the scene loaded next is made up of components that the engine has
    // to know.
    RegisterGameTypes();
    LoadScene("Preload");
    // The entries are in the world as soon as `LoadScene` returns, but have not had their first
    // run. Options set here are thus in place when `PreloadEntry` reads them after its services
    // are up.
    for (const Ref<PreloadEntry>& entry : TheWorld().FindAll<PreloadEntry>()) {
        entry->SetOptions(options);
    }
}

} // namespace game
