#pragma once

#include "engine/core/Random.h"
#include "playtest/Auditor.h"
#include "playtest/Session.h"

namespace playtest {

/// Someone who does anything at all to a game that has been launched, mostly to its controls and mostly without
/// waiting for the screen to settle.
class Monkey {
public:
    explicit Monkey(Session& session) : _session(session), _random(~session.Seed()) {}

    /// After so many actions, a sensible player takes over to finish a battle and reach the lobby. Throws
    /// `std::runtime_error` as soon as the `Auditor` finds fault.
    void Run(int actions);

private:
    void Act();

    void Tap();
    void DoubleTap();
    void Drag();
    void Type();
    void Resize();
    void Wait();

    /// Mostly on a control.
    engine::Vec2 Aim();
    engine::Vec2 Anywhere();

    Session& _session;
    engine::RandomGenerator _random;
    Auditor _auditor;
};

} // namespace playtest
