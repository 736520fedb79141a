#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

/// Whether each loop starts over, runs back the way the last one came, or goes on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A loop count. So is any other negative number.
inline constexpr int kLoopForever = -1;

/// Whether a killed tween stays where it is, or first jumps to its end and runs its callbacks.
enum class Ending { InPlace, Complete };

/// The running thing that a `Tween` is a handle to: a playhead with a delay, loops and callbacks. Subclasses say what
/// a position of the playhead shows. On its own it shows nothing and only takes time.
///
/// Motions are freed only between the player's steps, so one may call out to game code that kills it.
class Motion {
public:
    struct Settings {
        Handle owner;
        std::string id;
        float delay = 0.0f;
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        TimeBase timeBase = TimeBase::Scaled;
        Ease ease = Ease::OutQuad;
        Curve easeCurve; ///< Used in place of `ease` unless it is empty.
        bool isSpeedBased = false;
        bool isKeptWhenComplete = false;
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    Motion(Handle target, float duration) : _duration(std::max(duration, 0.0f)), _target(target) {}
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    virtual ~Motion() = default;

    Handle Target() const { return _target; }
    bool IsAlive() const;
    bool IsKilled() const { return _isKilled; }
    bool IsComplete() const { return _isComplete; }
    bool IsNested() const { return _parent != nullptr; }

    void Advance(float seconds);
    void Complete();
    void Restart();
    void Kill(Ending ending = Ending::InPlace);
    Task<> Finished();

    Settings settings;

protected:
    /// Once, when the delay first runs out.
    virtual void CaptureStart() {}

    /// How far there is to go, for a motion that is given a speed.
    virtual float Distance() const { return 0.0f; }

    /// `phase` runs from 0 to 1 in a loop, and from 1 to 0 in one that runs backwards.
    virtual void Show(int /*loop*/, double /*phase*/) {}
    virtual void ShowStart() { Show(0, 0.0); }
    virtual void OnKilled() {}

    float Eased(float phase) const;
    bool RunsBackwards(int loop) const { return settings.loopType == LoopType::Yoyo && loop % 2 == 1; }

    /// How many times over incremental loops, its own and those of the sequences around it, have covered the distance.
    int Laps() const;

private:
    friend class SequenceMotion;

    /// Infinite for a motion that loops for ever.
    double LengthOfAllLoops() const;

    /// `time` includes the delay, and may lie before the current time.
    void PlayTo(double time);
    void MovePlayhead(double sinceDelay);
    void Begin();
    void Rewind();
    void WakeWaiters();

    /// True when game code has moved or killed the motion since `_moves` was `move`.
    bool WasInterrupted(std::uint32_t move) const { return _moves != move || !IsAlive(); }

    double _duration;
    double _time = 0.0;
    Handle _target;
    Motion* _parent = nullptr;
    std::optional<CompletionSource<>> _finished;
    std::uint32_t _moves = 0;
    int _loop = 0;
    bool _hasCaptured = false;
    bool _isUnderway = false;
    bool _isComplete = false;
    bool _isCompleting = false;
    bool _isKilled = false;
};

} // namespace engine
