/*
 * Gives the whole game static, read-only access to its configuration assets. `Create` puts one
 * `ConfigsData` component on an object that outlives scenes and starts the loading, which fills
 * the private fields. Each getter goes through `Instance` to its field, so calls need no object in
 * hand but do need `Create` to have run. Single assets are handed out as a `Config`, and the
 * contents of a folder as a `Configs` list. The lists are no assets, so this component has to own
 * them itself.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/frame/configs/ConfigsList.h"

namespace game {

// Declarations are enough, because the getters only pass references on. A file that reads a
// configuration's members must include that class's own header.
class AppConfig;
class AudiosConfig;
class BattleServiceConfig;
class CameraConfig;
class ColorConfig;
class DebugItemsConfig;
class FeedbackConfig;
class GameConfig;
class JoystickConfig;
class LevelFunnelConfig;
class LootboxConfig;
class LootboxesServiceConfig;
class NarrativeDialogConfig;
class NarrativeGlobalConfig;
class PlayerConfig;
class PlayersInfoConfig;
class PoolConfig;
class RarityConfig;
class ServerTimeConfig;
class SkillData;
class StatsConfig;
class TooltipConfig;
class TrophyRoadConfig;
class TutorialConfig;
class TutorialDataConfig;
class UpgradesConfig;
class WalletConfig;
class WindowsConfig;

/// All the game's tuning, loaded once before any service exists. The getter of an asset that did not load is empty,
/// so its first reader fails.
///
/// It sits on a persistent object of its own so that it ends with the engine whose assets it points at.
class ConfigsData final : public engine::Component {
public:
    // A reference to a constant object: readers share one asset and cannot change it through a
    // getter.
    template <class T>
    using Config = engine::Ref<const T>;

    // One reference to a whole list, not a list of references, so a getter hands over a folder's
    // contents without copying them.
    template <class T>
    using Configs = Config<ConfigsList<T>>;

    // The instance exists as soon as this is called, but its fields fill up only as the loading
    // goes on, so wait for the task before reading.
    static engine::Task<> Create();

    // A getter can fail to deliver in two ways. Before `Create` it throws; after it, while the
    // asset is still loading or if it did not load, it returns an empty reference.
    static Config<AppConfig> App() { return Instance()._app; }
    static Config<AudiosConfig> Audios() { return Instance()._audios; }
    static Config<CameraConfig> Camera() { return Instance()._camera; }
    static Config<DebugItemsConfig> DebugItems() { return Instance()._debugItems; }
    static Config<FeedbackConfig> Feedbacks() { return Instance()._feedbacks; }
    static Config<JoystickConfig> Joystick() { return Instance()._joystick; }
    static Config<LevelFunnelConfig> LevelFunnel() { return Instance()._levelFunnel; }
    static Config<PlayerConfig> Player() { return Instance()._player; }
    static Config<PoolConfig> Pool() { return Instance()._pool; }
    static Config<RarityConfig> Rarity() { return Instance()._rarity; }
    static Config<ServerTimeConfig> ServerTime() { return Instance()._serverTime; }
    static Config<TutorialConfig> Tutorial() { return Instance()._tutorial; }
    static Config<UpgradesConfig> Upgrades() { return Instance()._upgrades; }
    static Config<WalletConfig> Wallet() { return Instance()._wallet; }
    static Config<WindowsConfig> Windows() { return Instance()._windows; }

    // These getters have the same names as the classes they return. Inside this class the plain
    // name means the function, so the type needs its `game::`. The private fields of these types
    // below need it for the same reason.
    static Config<game::BattleServiceConfig> BattleServiceConfig() { return Instance()._battleService; }
    static Config<game::ColorConfig> ColorConfig() { return Instance()._color; }
    static Config<game::GameConfig> GameConfig() { return Instance()._game; }
    static Config<game::NarrativeGlobalConfig> NarrativeGlobalConfig() { return Instance()._narrative; }
    static Config<game::PlayersInfoConfig> PlayersInfoConfig() { return Instance()._playersInfo; }
    static Config<game::StatsConfig> StatsConfig() { return Instance()._stats; }
    static Config<game::TrophyRoadConfig> TrophyRoadConfig() { return Instance()._trophyRoad; }

    // The three getters of folder contents that start-up fills, each typed by the class of asset
    // in its list.
    static Configs<NarrativeDialogConfig> NarrativeDialogConfigs() { return Instance()._narrativeDialogs; }
    static Configs<SkillData> SkillsConfigs() { return Instance()._skills; }
    static Configs<TutorialDataConfig> TutorialConfigs() { return Instance()._tutorials; }

    // Start-up loads none of these three: their features are switched off.
    static Config<game::LootboxesServiceConfig> LootboxesServiceConfig() { return Instance()._lootboxesService; }
    static Configs<LootboxConfig> LootboxConfigs() { return Instance()._lootboxes; }
    static Config<game::TooltipConfig> TooltipConfig() { return Instance()._tooltip; }

    // For whoever switches those features on.
    static engine::Task<> LoadLootboxConfigs();
    static engine::Task<> LoadTooltipConfig();

    // Clears the static pointer, so that a getter called later throws instead of reaching a
    // destroyed object.
    ~ConfigsData() override;

private:
    /// Throws `std::logic_error` before `Create`.
    static ConfigsData& Instance();

    /// It must know every class of asset, so it is defined at the top of the game, in flow/LoadConfigs.cpp.
    engine::Task<> LoadConfigs();

    // The field comes by reference because it is an output: it is to point at the list made from
    // `folder`.
    template <class T>
    engine::Task<> LoadFolder(const char* folder, Configs<T>& field);

    // `constinit` guarantees that the pointer is null before any code runs, so even a getter
    // called during static initialization throws properly.
    static inline constinit ConfigsData* _instance = nullptr;

    Config<AppConfig> _abWrapperTestConfig;
    // Each field backs the getter of its type above and stays empty until its asset is loaded.
    // None of them owns an asset.
    Config<AppConfig> _app;
    Config<AudiosConfig> _audios;
    Config<game::BattleServiceConfig> _battleService;
    Config<CameraConfig> _camera;
    Config<game::ColorConfig> _color;
    Config<DebugItemsConfig> _debugItems;
    Config<FeedbackConfig> _feedbacks;
    Config<game::GameConfig> _game;
    Config<JoystickConfig> _joystick;
    Config<LevelFunnelConfig> _levelFunnel;
    Config<game::LootboxesServiceConfig> _lootboxesService;
    Config<game::NarrativeGlobalConfig> _narrative;
    Config<PlayerConfig> _player;
    Config<game::PlayersInfoConfig> _playersInfo;
    Config<PoolConfig> _pool;
    Config<RarityConfig> _rarity;
    Config<ServerTimeConfig> _serverTime;
    Config<game::StatsConfig> _stats;
    Config<game::TooltipConfig> _tooltip;
    Config<game::TrophyRoadConfig> _trophyRoad;
    Config<TutorialConfig> _tutorial;
    Config<UpgradesConfig> _upgrades;
    Config<WalletConfig> _wallet;
    Config<WindowsConfig> _windows;

    // The lists behind these references live in `_lists`, so clearing that vector would leave the
    // four with nothing to point at.
    Configs<LootboxConfig> _lootboxes;
    Configs<NarrativeDialogConfig> _narrativeDialogs;
    Configs<SkillData> _skills;
    Configs<TutorialDataConfig> _tutorials;

    /// What the four above point at.
    std::vector<std::unique_ptr<engine::Tracked>> _lists;
};

} // namespace game
