#pragma once

namespace game {

/// What a tutorial step calls the button that it points at.
enum class ButtonName {
    None,
    SampleButton,
    StartGameButton,
    EnterBuildingButton,
    LootBoxOccupiedButton,
    LootBoxInProgressButton,
    LootBoxCompletedButton,
    LootBoxStartOpeningButton,
    TrophyRewardButton,
    HeroUnlockedGetButton,
    DockHeroesButton,
    DockBattleButton,
    UpgradeHeroButton,
    DeployHeroButton,
    SwapHeroButton,
};

} // namespace game
