/*
 * Makes the lobby's component classes known to the type registry, grouped roughly by the screen
 * they belong to.
 */
#include "game/ui/screens/LobbyTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/screens/AvatarElement.h"
#include "game/ui/screens/FlyingCurrencyObject.h"
#include "game/ui/screens/FlyingCurrencyWindow.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/screens/MenuCastleInfo.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/OpponentSearchScreenTween.h"
#include "game/ui/screens/OpponentSearchWindow.h"
#include "game/ui/screens/PlayerProfilePopUp.h"
#include "game/ui/screens/PopupButtons.h"
#include "game/ui/screens/ProfileInfo.h"
#include "game/ui/screens/ResourcesWindow.h"
#include "game/ui/screens/SettingsWindowSimple.h"
#include "game/ui/screens/SpareWindows.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"
#include "game/ui/trophy_road/TrophyRoadView.h"

using namespace engine;

namespace game {

// A new lobby component has to be added to one of these lists, and its header included above,
// because the registry works from the full class. HomeScreenButtonBase is absent on purpose of the
// language: it has pure virtual methods, so no object of it can exist, and its concrete tabs stand
// here instead.
void RegisterLobbyTypes(TypeRegistry& types) {
    types.AddComponents<HomeWindow, HeroMenuButton, MenuHomeButton, TestHomeButton, ProfileButton, SettingsButton>();
    types.AddComponents<MenuWindow, MenuCastleInfo, TrophyRewardElement, TrophyRoadView>();
    types.AddComponents<ResourcesWindow, FlyingCurrencyObject, FlyingCurrencyWindow>();
    // The tween's nested TargetTweenInfo needs no entry, being a plain struct inside a component.
    types.AddComponents<OpponentSearchScreenTween, OpponentSearchWindow>();
    types.AddComponents<AvatarElement, PlayerInfo, PlayerProfilePopUp, ProfileInfo>();
    types.AddComponents<HeroSelectionWindow, SettingsWindowSimple, SingleUpgradeWindow>();
}

} // namespace game
