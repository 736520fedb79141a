/*
 * Moves a playhead along a delay and loops, and calls back on start, update and completion.
 * `Advance` and `Complete` go through `PlayTo`, which deals with the delay, and then
 * `MovePlayhead`, which picks the loop and phase to show. Callbacks may restart or kill the motion
 * midway, so each move notes its number in `_moves` and stops once that is outdated or the motion
 * is dead.
 */
#include "engine/tween/Motion.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace engine {

bool Motion::IsAlive() const {
    return !_isKilled && _target.IsAlive() && !settings.owner.HasExpired() && (!IsNested() || _parent->IsAlive());
}

void Motion::Advance(float seconds) {
    if (seconds > 0.0f && !_isComplete) {
        PlayTo(_time + seconds);
    }
}

void Motion::Complete() {
    // An endless motion has no end to jump to, and `_isCompleting` stops a callback from
    // completing it again.
    if (IsNested() || _isCompleting || settings.loops < 0) {
        return;
    }
    _isCompleting = true;
    PlayTo(std::numeric_limits<double>::infinity());
    _isCompleting = false;
}

void Motion::Restart() {
    if (!IsNested()) {
        Rewind();
    }
}

void Motion::Kill(Ending ending) {
    if (ending == Ending::Complete) {
        if (_isCompleting) {
            // Called from a callback of `Complete`, which is still running: `MovePlayhead` does
            // the kill once `onComplete` returns.
            settings.isKeptWhenComplete = false;
            return;
        }
        Complete();
    }
    if (!std::exchange(_isKilled, true)) {
        OnKilled();
        WakeWaiters();
    }
}

Task<> Motion::Finished() {
    if (_isComplete) {
        return CompletedTask();
    }
    return (_finished ? *_finished : _finished.emplace()).GetTask();
}

float Motion::Eased(float phase) const {
    return settings.easeCurve.IsEmpty() ? Evaluate(settings.ease, phase) : settings.easeCurve.Evaluate(phase);
}

int Motion::Laps() const {
    const int outerLaps = IsNested() ? _parent->Laps() : 0;
    // With 2 outer laps, 3 loops and `_loop` 1, that is 2 * 3 + 1 = 7.
    return settings.loopType == LoopType::Incremental ? outerLaps * settings.loops + _loop : outerLaps;
}

double Motion::LengthOfAllLoops() const {
    return settings.loops < 0 ? std::numeric_limits<double>::infinity() : _duration * std::max(settings.loops, 1);
}

void Motion::PlayTo(double time) {
    if (!IsAlive()) {
        return;
    }
    const double sinceDelay = time - settings.delay;
    if (sinceDelay + kTimeTolerance < 0.0) {
        // Going back into the delay undoes the start, so `onStart` runs again later.
        if (_isUnderway) {
            Rewind();
        }
        _time = time;
    } else if (!_isComplete || sinceDelay + kTimeTolerance < LengthOfAllLoops()) {
        // A complete motion gets here only when moved back before its end.
        _time = time;
        if (!RunGuarded("a tween", [&] { MovePlayhead(std::max(sinceDelay, 0.0)); })) {
            Kill();
        }
    }
}

void Motion::MovePlayhead(double sinceDelay) {
    const std::uint32_t move = ++_moves;
    if (!_isUnderway) {
        Begin();
        if (WasInterrupted(move)) {
            return;
        }
    }

    // Must follow `Begin`, which may turn a speed into a duration.
    const bool isOver = sinceDelay + kTimeTolerance >= LengthOfAllLoops();
    double phase = 1.0;
    // The end is the default: last loop, full phase. It also serves an endless motion of no
    // length, which is never over.
    _loop = std::max(settings.loops, 1) - 1;
    _isComplete = false;
    if (!isOver && _duration > 0.0) {
        const double loops = sinceDelay / _duration;
        // With a duration of 2, 3.5 seconds are 1.75 loops: loop 1 at phase 0.75, which a yoyo
        // shows as 0.25.
        _loop = static_cast<int>(loops);
        phase = loops - _loop;
    }
    Show(_loop, RunsBackwards(_loop) ? 1.0 - phase : phase);
    if (!WasInterrupted(move)) {
        settings.onUpdate();
    }
    if (!isOver || WasInterrupted(move)) {
        return;
    }

    _isComplete = true;
    settings.onComplete();
    // `onComplete` may have restarted the motion, which clears `_isComplete` and spares it.
    if (_isComplete && !IsNested() && !settings.isKeptWhenComplete) {
        Kill();
    }
    WakeWaiters();
}

void Motion::Begin() {
    _isUnderway = true;
    // Restarts keep the first capture, so the speed is converted once: a distance of 20 at speed 5
    // takes 4 seconds.
    if (!std::exchange(_hasCaptured, true)) {
        CaptureStart();
        if (settings.isSpeedBased && _duration > 0.0) {
            _duration = Distance() / _duration;
        }
    }
    settings.onStart();
}

void Motion::Rewind() {
    // Makes a move that is still in progress see itself as interrupted.
    ++_moves;
    _time = 0.0;
    _loop = 0;
    _isComplete = false;
    if (std::exchange(_isUnderway, false) && IsAlive() && !RunGuarded("a tween", [this] { ShowStart(); })) {
        Kill();
    }
}

void Motion::WakeWaiters() {
    // Taken out first, so that a later call finds nothing to resolve twice.
    if (const auto finished = std::exchange(_finished, std::nullopt)) {
        finished->TrySetResult();
    }
}

} // namespace engine
