/*
 * Plays at random: picks an action by weighted chance, carries it out on the session, and after
 * each one has the auditor check the game. Taps and drags take their points from `Aim` and
 * `Anywhere`, mostly on a usable control and sometimes wherever chance puts them. The draws come
 * from the monkey's own generator, seeded from the session. At the end an ordinary campaign plays
 * one battle and the auditor looks once more.
 */
#include "playtest/Monkey.h"

#include <array>

#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "playtest/Campaign.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

constexpr float kShareOfAimedTaps = 0.9f;

/// A battle has little to tap, so without long waits it would use up all the actions.
constexpr float kLongestWaitInBattle = 30.0f;
constexpr float kLongestWait = 2.0f;

constexpr std::array kTexts{"a",
                            "Robin",
                            "  ",
                            "<color=red>",
                            "<sprite index=0>",
                            "{0} %s \\",
                            "Жук 騎士 🏰",
                            "Far too long a name for anybody to bear"};
constexpr std::array kKeys{Key::Backspace, Key::End, Key::Enter};
constexpr std::array kScreens{Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520), Vec2Int(360, 640),
                              Vec2Int(1280, 720)};

std::vector<Vec2> PointsOnControls() {
    std::vector<Vec2> points;
    for (const Ref<Control>& control : TheWorld().FindAll<Control>()) {
        if (const auto point = control->IsUsable() ? UiDriver::FindTapPoint(*control) : std::nullopt) {
            points.push_back(*point);
        }
    }
    return points;
}

} // namespace

void Monkey::Run(int actions) {
    for (int done = 0; done < actions; ++done) {
        Act();
        _auditor.Check();
        // Keeps the session's stuck limit from running out in a long run, however little the
        // actions achieve.
        _session.NoteProgress();
    }
    Campaign(_session, {}).Play(1);
    _auditor.Check();
}

void Monkey::Act() {
    struct Whim {
        void (Monkey::*action)();
        int percent;
    };
    constexpr std::array kWhims{Whim{&Monkey::Tap, 45}, Whim{&Monkey::DoubleTap, 15}, Whim{&Monkey::Drag, 10},
                                Whim{&Monkey::Type, 5}, Whim{&Monkey::Resize, 3},     Whim{&Monkey::Wait, 22}};
    int roll = _random.Range(0, 100);
    // The shares add up to 100, so a roll from 0 to 99 always finds a whim. A roll of 50 becomes 5
    // after Tap's 45 and then -10 after DoubleTap's 15, which picks DoubleTap.
    const auto whim = std::ranges::find_if(kWhims, [&roll](const Whim& each) { return (roll -= each.percent) < 0; });
    (this->*whim->action)();
}

void Monkey::Tap() {
    _session.Driver().Tap(Aim());
}

void Monkey::DoubleTap() {
    const Vec2 point = Aim();
    _session.Driver().Tap(point);
    _session.Wait(_random.Range(0.0f, 0.15f));
    // The point is not looked up again, so this lands on whatever the first tap has brought there.
    _session.Driver().Tap(point);
}

void Monkey::Drag() {
    const Vec2 from = Aim();
    const Vec2 to = Anywhere();
    _session.Driver().Swipe(from, to, _random.Range(1, 20));
}

void Monkey::Type() {
    Tap();
    _session.Driver().Type(RandomElement(kTexts, _random));
    _session.Driver().PressKey(RandomElement(kKeys, _random));
}

void Monkey::Resize() {
    Screen().Resize(RandomElement(kScreens, _random));
    _session.Step();
}

void Monkey::Wait() {
    const auto isInBattle = [] { return Service::GameFlow().State() == GameState::Gameplay; };
    const double battleWaitEnd = _session.Seconds() + _random.Range(0.0f, kLongestWaitInBattle);
    // Ends early when the battle does, and takes no time outside one.
    while (isInBattle() && _session.Seconds() < battleWaitEnd) {
        _session.Step();
    }
    _session.Wait(_random.Range(0.0f, kLongestWait));
}

Vec2 Monkey::Aim() {
    const std::vector<Vec2> points = PointsOnControls();
    return !points.empty() && _random.Value() < kShareOfAimedTaps ? RandomElement(points, _random) : Anywhere();
}

Vec2 Monkey::Anywhere() {
    // Scaled by the current size, so points still fall on the screen after a `Resize`.
    return Vec2{_random.Value(), _random.Value()} * Vec2(Screen().Size());
}

} // namespace playtest
