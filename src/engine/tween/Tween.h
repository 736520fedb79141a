#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/ValueMotion.h"

namespace engine {

/// Any `Tracked` object, given as a pointer, a reference or a `Ref`.
struct TweenTarget {
    TweenTarget(const Tracked& object) : handle(object.GetHandle()) {}
    TweenTarget(const Tracked* object) : handle(object != nullptr ? object->GetHandle() : Handle{}) {}

    template <class T>
    TweenTarget(const Ref<T>& object) : handle(object.GetHandle()) {}

    Handle handle;
};

/// What all handles to a tween can do. A tween plays whether or not a handle is kept, and dies when it is complete,
/// when it is killed, or with its target. From then on every call is harmless, as it is on an empty handle.
///
/// Callbacks may kill, restart, create and destroy anything. An exception ends the tween that threw it and is logged.
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Motion> motion) : _motion(std::move(motion)) {}

    /// `OutQuad` unless it is set. A sequence is not eased.
    Self SetEase(Ease ease) const { return Set(&Settings::ease, ease); }
    Self SetEase(const Curve& curve) const { return Set(&Settings::easeCurve, curve); }

    /// Passes once, before the first loop.
    Self SetDelay(float seconds) const { return Set(&Settings::delay, std::max(seconds, 0.0f)); }

    /// How often it plays in all: 0 counts as 1, and a yoyo there and back is 2.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const {
        Set(&Settings::loops, count);
        return Set(&Settings::loopType, type);
    }

    /// Runs on the player's time, also while the game is paused. Inside a sequence, the sequence's time counts.
    Self SetUnscaled(bool isUnscaled = true) const {
        return Set(&Settings::timeBase, isUnscaled ? TimeBase::Unscaled : TimeBase::Scaled);
    }

    /// Takes what was given as the duration for a speed in units a second.
    Self SetSpeedBased() const { return Set(&Settings::isSpeedBased, true); }

    Self SetId(std::string id) const { return Set(&Settings::id, std::move(id)); }

    /// Makes it die with `owner` as well as with its target: for callbacks that use an object which may go first.
    Self SetOwner(TweenTarget owner) const { return Set(&Settings::owner, owner.handle); }

    /// Lets it outlive its completion, so that it can be restarted.
    Self KeepWhenComplete() const { return Set(&Settings::isKeptWhenComplete, true); }

    /// When the delay has run out.
    Self OnStart(Callback<> callback) const { return Set(&Settings::onStart, std::move(callback)); }

    /// After each step, the last included.
    Self OnUpdate(Callback<> callback) const { return Set(&Settings::onUpdate, std::move(callback)); }
    Self OnComplete(Callback<> callback) const { return Set(&Settings::onComplete, std::move(callback)); }

    bool IsActive() const { return Live() != nullptr; }

    void Kill(Ending ending = Ending::InPlace) const { Call(&Motion::Kill, ending); }

    /// Jumps to the end and runs the callbacks on the way. Does nothing to a tween that loops for ever.
    void Complete() const { Call(&Motion::Complete); }

    /// Shows the start values again and plays from the beginning, delay included.
    void Restart() const { Call(&Motion::Restart); }

    /// Succeeds when the tween completes or dies.
    Task<> Finished() const {
        const auto motion = Live();
        return motion ? motion->Finished() : CompletedTask();
    }

protected:
    /// Null once the tween is dead.
    template <class M = Motion>
    std::shared_ptr<M> Live() const {
        auto motion = _motion.lock();
        return motion && motion->IsAlive() ? std::static_pointer_cast<M>(std::move(motion)) : nullptr;
    }

    template <class M, class... Parameters, class... Args>
    Self Call(void (M::*method)(Parameters...), Args&&... args) const {
        // The method may run game code that overwrites or destroys this handle.
        Self self(_motion);
        if (const auto motion = Live<M>()) {
            ((*motion).*method)(std::forward<Args>(args)...);
        }
        return self;
    }

private:
    friend class Tween;
    friend class TweenSequence;

    using Settings = Motion::Settings;

    template <class Value>
    Self Set(Value Settings::* setting, Value value) const {
        if (const auto motion = Live()) {
            motion->settings.*setting = std::move(value);
        }
        return Self(_motion);
    }

    std::weak_ptr<Motion> _motion;
};

/// A handle to a tween of any kind.
class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle::TweenHandle;

    template <class Kind>
    Tween(const TweenHandle<Kind>& tween) : TweenHandle(tween._motion) {}
};

/// A handle to a tween that takes a `T` to an end value. It starts from the value it finds when its delay runs out.
template <class T>
class TweenOf : public TweenHandle<TweenOf<T>> {
public:
    using TweenHandle<TweenOf>::TweenHandle;

    /// Starts from `start` instead, and applies that now.
    TweenOf From(T start) const { return this->Call(&ValueMotion<T>::StartFrom, start); }

    TweenOf From(float everyAxis) const
        requires std::same_as<T, Vec3>
    {
        return From(Vec3(everyAxis));
    }
};

} // namespace engine
