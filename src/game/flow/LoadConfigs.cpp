/*
 * Loads the game's configs and fills the fields of `ConfigsData` with them. Single assets go
 * through `Load`, whole folders through `LoadFolder`, and both write the field only when their
 * asset arrives. `LoadConfigs` starts the main set together, while the lootbox and tooltip configs
 * have loaders of their own and stay unset until those are called.
 */
#include "engine/async/Waits.h"
#include "game/battle/BattleServiceConfig.h"
#include "game/battle/GameConfig.h"
#include "game/battle/skill/RarityConfig.h"
#include "game/battle/skill/SkillData.h"
#include "game/debug_menu/DebugItemsConfig.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/AssetAsyncLoader.h"
#include "game/frame/configs/ColorConfig.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolConfig.h"
#include "game/progression/currencies/WalletConfig.h"
#include "game/progression/level/LevelFunnelConfig.h"
#include "game/progression/lootboxes/LootboxConfig.h"
#include "game/progression/player/PlayerStats.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/upgrades/StatsConfig.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "game/server_time/ServerTimeConfig.h"
#include "game/ui/audio/AudiosConfig.h"
#include "game/ui/cameras/CameraConfig.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/input/JoystickConfig.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/tutorial/TutorialDataConfig.h"
#include "game/ui/windows/TooltipWindow.h"
#include "game/ui/windows/WindowsConfig.h"

using namespace engine;

namespace game {
namespace {

// Returns the task of one asset's loading. The callback keeps a reference to `field`, so the field
// must outlive the load; here the fields are members of `ConfigsData`. Until the task is done, the
// field holds what it held before.
template <class T>
Task<> Load(const char* path, Ref<const T>& field, int variant = IAssetAsyncLoader::kNoVariant) {
    return AssetAsyncLoader<T>(path, [&field](const T* asset) { field = asset; }, variant).StartLoading();
}

} // namespace

// Gathers a folder's assets into one list. The field only points at that list, and `_lists` owns
// it.
template <class T>
Task<> ConfigsData::LoadFolder(const char* folder, Configs<T>& field) {
    return ConfigsListLoader<T>().StartLoading(folder, [this, &field](std::vector<const T*> configs) {
        auto list = std::make_unique<ConfigsList<T>>(std::move(configs));
        // The pointer is taken before the move, which leaves `list` empty. The list itself stays
        // where it is on the heap, so the field remains valid as `_lists` grows. Loading a folder
        // again would point the field at a new list and keep the old one alive.
        field = list.get();
        _lists.push_back(std::move(list));
    });
}

Task<> ConfigsData::LoadConfigs() {
    // The task ends when all the loads have ended. They overlap, so no callback may count on
    // another config being there already. A new config needs an entry here as well as its field.
    return WhenAll(std::vector{
        Load(ConfigPath::AppConfig, _app),
        Load(ConfigPath::Pool, _pool),
        Load(ConfigPath::DebugItems, _debugItems),
        Load(ConfigPath::AudiosConfig, _audios),
        Load(ConfigPath::Ui, _windows),
        Load(ConfigPath::Feedback, _feedbacks),
        Load(ConfigPath::Wallet, _wallet),
        Load(ConfigPath::Rarity, _rarity),
        Load(ConfigPath::LevelFunnel, _levelFunnel),
        Load(ConfigPath::Camera, _camera),
        Load(ConfigPath::ABWrapperExample, _abWrapperTestConfig),
        Load(ConfigPath::Tutorial, _tutorial),
        Load(ConfigPath::Upgrades, _upgrades),
        Load(ConfigPath::Narrative, _narrative),
        Load(ConfigPath::Player, _player),
        Load(ConfigPath::Joystick, _joystick),
        Load(ConfigPath::Stats, _stats),
        Load(ConfigPath::Color, _color),
        Load(ConfigPath::Game, _game),
        Load(ConfigPath::PlayersInfo, _playersInfo),
        Load(ConfigPath::TrophyRoad, _trophyRoad),
        Load(ConfigPath::BattleService, _battleService),
        Load(ConfigPath::ABWrapperExample, _abWrapperTestConfig, /*variant=*/0),
        LoadFolder(ConfigPath::SkillConfigs, _skills),
        LoadFolder(ConfigPath::TutorialConfigs, _tutorials),
        LoadFolder(ConfigPath::NarrativeDialogConfigs, _narrativeDialogs),
        Load(ConfigPath::ServerTime, _serverTime),
    });
}

Task<> ConfigsData::LoadLootboxConfigs() {
    // Being static, this goes through the instance, which must therefore exist before the call.
    ConfigsData& data = Instance();
    return WhenAll(Load(ConfigPath::LootboxesService, data._lootboxesService),
                   data.LoadFolder(ConfigPath::LootboxConfigs, data._lootboxes));
}

Task<> ConfigsData::LoadTooltipConfig() {
    return Load(ConfigPath::Tooltip, Instance()._tooltip);
}

} // namespace game
