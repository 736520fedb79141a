/*
 * Plays the game through its windows. The constructor lists moves, each tied to one window type,
 * and `MakeMove` tries them in that order until one reports that it acted. A move is skipped while
 * its window is closed and declines when it has nothing to do, so the order settles what comes
 * first. Each turn looks at the screen afresh, so a refused tap simply leads to another try.
 */
#include "playtest/Player.h"

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/TeamCollectionView.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/PlayerProfilePopUp.h"
#include "game/ui/screens/SettingsWindowSimple.h"
#include "game/ui/screens/SkillCardView.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"
#include "game/ui/trophy_road/TrophyRoadView.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.5;

} // namespace

// The window is looked up anew on each call, so a move is not made in one that has closed. The
// stored calls hold `this`, so a copied or moved player would go on driving the one it came from.
template <class Window>
void Player::Knows(bool (Player::*move)(Window&)) {
    _moves.emplace_back([this, move] {
        const Ref<Window> window = Service::UI().TryGetWindow<Window>();
        return window && (this->*move)(*window);
    });
}

template <class Popup>
bool Player::Dismiss(Popup& popup) {
    return Tap(popup.GetTransform().Find("Safe/Panel/Close")->Object().template GetComponent<Button>());
}

// The complement of the seed keeps these draws apart from those of the engine, which gets the seed
// itself. With coins to spend, an odd seed also buys heroes and an even one only upgrades: 7 buys,
// 8 does not.
Player::Player(Session& session, Habits habits)
    : _session(session),
      _habits(habits),
      _random(~session.Seed()),
      _coach{.upgrades = habits.spendsCoins, .buysHeroes = habits.spendsCoins && session.Seed() % 2 == 1} {
    // The tutorial comes first because `FollowTutorial` claims each turn while its window is open.
    // Starting a battle comes last, so rewards and heroes are seen to before it.
    Knows(&Player::FollowTutorial);
    Knows(&Player::ChooseSkill);
    Knows(&Player::AcceptVictory);
    Knows(&Player::AcceptDefeat);
    Knows(&Player::Dismiss<PlayerProfilePopUp>);
    Knows(&Player::Dismiss<SettingsWindowSimple>);
    Knows(&Player::WelcomeHero);
    Knows(&Player::ClaimReward);
    Knows(&Player::ManageHeroes);
    Knows(&Player::VisitHeroes);
    Knows(&Player::ReturnToMenu);
    Knows(&Player::StartBattle);
}

void Player::Act() {
    _session.Wait(kReactionSeconds);
    MakeMove();
}

// The stuck test comes first, so a session that is already stuck gives false without a look at
// `isDone`.
bool Player::ActUntil(const std::function<bool()>& isDone) {
    while (!_session.IsStuck()) {
        _session.Wait(kReactionSeconds);
        if (isDone()) {
            return true;
        }
        MakeMove();
    }
    return false;
}

void Player::MakeMove() {
    for (const auto& move : _moves) {
        if (move()) {
            return;
        }
    }
}

bool Player::Tap(Ref<Button> button) {
    return button && _session.Driver().Tap(*button);
}

/// While a tutorial runs it does what it is shown, and else waits.
bool Player::FollowTutorial(TutorialWindow& window) {
    if (const Ref<TutorialPopup> popup = Service::UI().TryGetWindow<TutorialPopup>()) {
        Tap(popup->CloseButton());
    } else if (!Tap(window.HoleButton()) && Service::Narrative().IsPlaying()) {
        _session.Driver().Tap(Vec2(Screen().Size()) / 2.0f);
    }
    // True even if nothing was tapped, or the moves further down would interfere with the
    // tutorial.
    return true;
}

bool Player::ChooseSkill(SkillUpgradeWindow& window) {
    // Also the way out of an offer without cards, which leaves nothing to draw from.
    if (!_habits.picksSkills || window.SkillCards().empty()) {
        return Tap(window.CloseButton());
    }
    // A card takes no tap while it rolls in, and a draw spent on a refused tap would let the time that the cards take
    // change the picks. So it draws only when it sees that whichever card it draws takes the tap, and until then looks
    // again after its reaction time, as everywhere. Cards that never come to rest leave the session stuck.
    const auto& cards = window.SkillCards();
    const auto buttonOf = [](const Ref<SkillCardView>& card) {
        return card->Object().GetComponentInChildren<Button>();
    };
    const auto canTake = [&](const Ref<SkillCardView>& card) {
        return card->IsShown() && buttonOf(card)->IsUsable() && UiDriver::FindTapPoint(*buttonOf(card));
    };
    return std::ranges::all_of(cards, canTake) && Tap(buttonOf(RandomElement(cards, _random)));
}

bool Player::AcceptVictory(LevelCompletedWindow& window) {
    return Tap(window.ContinueButton());
}

bool Player::AcceptDefeat(LevelFailedWindow& window) {
    return Tap(window.ContinueButton());
}

bool Player::WelcomeHero(HeroUnlockWindow& window) {
    return Tap(window.claimButton);
}

bool Player::ClaimReward(MenuWindow& window) {
    const TrophyRoadView& road = window.GetTrophyRoadView();
    const auto& cells = road.RewardElements();
    const auto cell = std::ranges::find_if(cells, [](const auto& each) { return each->ClaimButton()->IsUsable(); });
    // Waits until the start button can be tapped, a sign that nothing lies over the menu.
    if (cell == cells.end() || !UiDriver::FindTapPoint(*window.StartButton())) {
        return false;
    }
    if (const Ref<Button> button = (*cell)->ClaimButton(); !Tap(button)) {
        const Rect strip = road.ScrollRect().GetRect().ScreenRect();
        // Keeps the finger just inside the strip when the cell is beyond it. On a strip from 0 to
        // 540, a button at 900 gives a drag from 539 to 270, and the next turn tries the tap
        // again.
        const float side = std::clamp(button->GetTransform().Position().x, strip.min.x + 1.0f, strip.max.x - 1.0f);
        _session.Driver().Drag({side, strip.Center().y}, strip.Center());
    }
    return true;
}

bool Player::ManageHeroes(HeroWindow& window) {
    const HeroCollectionView& collection = window.GetHeroCollectionView();
    if (const bool isDeploying = !collection.Object().IsActive(); isDeploying) {
        const HeroCardView& slot = *window.GetTeamCollectionView().HeroCardViews().at(Coach::WeakestSlot());
        // While the collection is hidden, a hero waits for a slot and gets the weakest one; an
        // empty slot has a button of its own.
        return Tap(slot.IsEmpty() ? slot.emptySwitchButton : slot.SwitchButton);
    }
    const std::optional<Coach::Advice> advice = _coach.Advise();
    if (!advice) {
        return false;
    }
    // A cast too large for the screen leaves cards below the fold.
    const Ref<Button> button = (*collection.FindCard(advice->hero)).*advice->button;
    return button && _session.Driver().ScrollTo(*button) && Tap(button);
}

bool Player::VisitHeroes(HomeWindow& window) {
    const Ref<HeroMenuButton> tab = window.Object().GetComponentInChildren<HeroMenuButton>();
    // Goes only if there is advice to act on. Otherwise `ManageHeroes` would decline there,
    // `ReturnToMenu` would come back, and the two tabs would alternate without end.
    return Service::UI().TryGetWindow<MenuWindow>() && _coach.Advise() && Tap(tab->GetButton());
}

bool Player::ReturnToMenu(HomeWindow& window) {
    const Ref<MenuHomeButton> tab = window.Object().GetComponentInChildren<MenuHomeButton>();
    return !Service::UI().TryGetWindow<MenuWindow>() && Tap(tab->GetButton());
}

bool Player::StartBattle(MenuWindow& window) {
    return Tap(window.StartButton());
}

} // namespace playtest
