#pragma once

#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "playtest/Coach.h"
#include "playtest/Session.h"

namespace engine {
class Button;
}

namespace game {
class HeroUnlockWindow;
class HeroWindow;
class HomeWindow;
class LevelCompletedWindow;
class LevelFailedWindow;
class MenuWindow;
class SkillUpgradeWindow;
class TutorialWindow;
} // namespace game

namespace playtest {

struct Habits {
    bool spendsCoins = true;

    /// If not, every offer is closed.
    bool picksSkills = true;
};

/// Someone who knows what to do in each window, and does it with one finger. To teach it a window, write a method
/// that makes one move there and list it in the constructor.
class Player {
public:
    Player(Session& session, Habits habits);

    /// Looks at the screen for a moment, and then makes the most urgent move that it can, if there is any.
    void Act();

    /// Acts until it sees that `isDone`, and makes no move after that. False if the session got stuck first.
    bool ActUntil(const std::function<bool()>& isDone);

private:
    /// `move` returns false if there is nothing to do in that window, or nothing yet.
    template <class Window>
    void Knows(bool (Player::*move)(Window&));

    void MakeMove();
    bool Tap(engine::Ref<engine::Button> button);

    template <class Popup>
    bool Dismiss(Popup& popup);

    bool FollowTutorial(game::TutorialWindow& window);
    bool ChooseSkill(game::SkillUpgradeWindow& window);
    bool AcceptVictory(game::LevelCompletedWindow& window);
    bool AcceptDefeat(game::LevelFailedWindow& window);
    bool WelcomeHero(game::HeroUnlockWindow& window);
    bool ClaimReward(game::MenuWindow& window);
    bool ManageHeroes(game::HeroWindow& window);
    bool VisitHeroes(game::HomeWindow& window);
    bool ReturnToMenu(game::HomeWindow& window);
    bool StartBattle(game::MenuWindow& window);

    Session& _session;
    Habits _habits;

    /// Its own, so that making up its mind does not change the game's luck.
    engine::RandomGenerator _random;
    Coach _coach;

    /// The most urgent first.
    std::vector<std::function<bool()>> _moves;
};

} // namespace playtest
