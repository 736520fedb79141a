/*
 * Gathers the content paths of the configuration in one place, so that loading code refers to a
 * constant and not to a string of its own. Paths of single assets come first and carry no file
 * extension. Folder paths follow and end in a slash. Being `inline`, each constant is one and the
 * same object wherever the header is included.
 */
#pragma once

/// Where each configuration asset, or folder of them, lies in the content.
namespace game::ConfigPath {

inline constexpr const char* ABWrapperExample = "Configs/ABWrapperExample";
inline constexpr const char* AppConfig = "Configs/AppConfig";
inline constexpr const char* AudiosConfig = "Configs/AudiosConfig";
inline constexpr const char* BattleService = "Configs/BattleServiceConfig";
inline constexpr const char* Camera = "Configs/CameraConfig";
inline constexpr const char* Color = "Configs/ColorConfig";
inline constexpr const char* DebugItems = "Configs/DebugItemsConfig";
inline constexpr const char* Feedback = "Configs/FeedbackConfig";
inline constexpr const char* Game = "Configs/GameConfig";
inline constexpr const char* Joystick = "Configs/JoystickConfig";
inline constexpr const char* LevelFunnel = "Configs/Levels/LevelFunnelConfig";
// The asset's own name has no "Config" at its end, unlike the other single assets below the
// `Configs` folder apart from the wrapper example.
inline constexpr const char* LootboxesService = "Configs/LootboxesService";
// This one lies with the tutorials, while the dialogs are in `Configs/Narratives/`.
inline constexpr const char* Narrative = "Configs/Tutorials/NarrativeGlobalConfig";
inline constexpr const char* Player = "Configs/PlayerConfig";
inline constexpr const char* PlayersInfo = "Configs/PlayersInfoConfig";
inline constexpr const char* Pool = "Configs/PoolConfig";
inline constexpr const char* Rarity = "Configs/RarityConfig";
inline constexpr const char* ServerTime = "Configs/ServerTimeConfig";
inline constexpr const char* Stats = "Configs/StatsConfig";
inline constexpr const char* Tooltip = "Configs/TooltipConfig";
inline constexpr const char* TrophyRoad = "Configs/TrophyRoadConfig";
inline constexpr const char* Tutorial = "Configs/Tutorials/TutorialConfig";
// The constant and the asset have different names here: `Ui` leads to the configuration of the
// windows.
inline constexpr const char* Ui = "Configs/WindowsConfig";
inline constexpr const char* Upgrades = "Configs/Upgrades/UpgradesConfig";
inline constexpr const char* Wallet = "Configs/WalletConfig";

// The only path here outside `Configs`.
inline constexpr const char* AudioClips = "AudioClips/";
inline constexpr const char* LootboxConfigs = "Configs/Lootboxes/";
inline constexpr const char* NarrativeDialogConfigs = "Configs/Narratives/";
inline constexpr const char* ReplayConfigs = "Configs/Replays/";
inline constexpr const char* SkillConfigs = "Configs/Skills/";
// The folder also holds the single assets behind `Tutorial` and `Narrative`, so a load of the
// whole folder has to pick its assets by type.
inline constexpr const char* TutorialConfigs = "Configs/Tutorials/";

} // namespace game::ConfigPath
