#include "playtest/Player.h"

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/SkillCardView.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

constexpr double kReactionSeconds = 0.5;

} // namespace

template <class Window>
void Player::Knows(bool (Player::*move)(Window&)) {
    _moves.emplace_back([this, move] {
        const Ref<Window> window = Service::UI().TryGetWindow<Window>();
        return window && (this->*move)(*window);
    });
}

Player::Player(Session& session, Habits habits) : _session(session), _habits(habits), _random(~session.Seed()) {
    Knows(&Player::FollowTutorial);
    Knows(&Player::ChooseSkill);
    Knows(&Player::AcceptVictory);
    Knows(&Player::AcceptDefeat);
    Knows(&Player::StartBattle);
}

void Player::Act() {
    for (const double until = _session.Seconds() + kReactionSeconds; _session.Seconds() < until;) {
        _session.Step();
    }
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
    return true;
}

bool Player::ChooseSkill(SkillUpgradeWindow& window) {
    if (!_habits.picksSkills || window.SkillCards().empty()) {
        return Tap(window.CloseButton());
    }
    return Tap(RandomElement(window.SkillCards(), _random)->Object().GetComponentInChildren<Button>());
}

bool Player::AcceptVictory(LevelCompletedWindow& window) {
    return Tap(window.ContinueButton());
}

bool Player::AcceptDefeat(LevelFailedWindow& window) {
    return Tap(window.ContinueButton());
}

bool Player::StartBattle(MenuWindow& window) {
    return Tap(window.StartButton());
}

} // namespace playtest
