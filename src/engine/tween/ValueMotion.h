/*
 * Drives a value of any type that can be blended, through a pair of functions that read and write
 * it. The start is taken from StartFrom or, failing that, read by CaptureStart, and it must be set
 * before a value is shown or a distance is measured.
 */
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/tween/Motion.h"

namespace engine {

/// How to read and write the value that a tween drives.
template <class T>
struct Accessors {
    std::function<T()> get;
    std::function<void(T)> set;
};

/// Takes a number, a vector or a colour from its start to its end.
template <class T>
class ValueMotion : public Motion {
public:
    ValueMotion(Handle target, Accessors<T> value, T end, float duration)
        : Motion(target, duration), _value(std::move(value)), _end(end) {}

    void StartFrom(T start) {
        _start = start;
        _value.set(start);
    }

protected:
    void CaptureStart() override {
        // A start given by hand, or found earlier, is kept.
        if (!_start) {
            _start = _value.get();
        }
    }

    // At exactly 1 the end itself is returned, so that no rounding error from the blend remains.
    virtual T ValueAt(float progress) const { return progress == 1.0f ? _end : Lerp(*_start, _end, progress); }

    T Start() const { return *_start; }
    T End() const { return _end; }
    void SetEnd(T end) { _end = end; }

private:
    float Distance() const override {
        const T change = _end - *_start;
        if constexpr (std::same_as<T, Color>) {
            // Alpha counts towards the distance like the other channels.
            return glm::length(Vec4(change.r, change.g, change.b, change.a));
        } else {
            return static_cast<float>(glm::length(change));
        }
    }

    void Show(int /*loop*/, double phase) override {
        // Laps are added after easing: an eased 0.5 with 1 lap gives 1.5, which from 0 to 10 means
        // 15.
        _value.set(ValueAt(Eased(static_cast<float>(phase)) + static_cast<float>(Laps())));
    }

    Accessors<T> _value;
    std::optional<T> _start;
    T _end;
};

} // namespace engine
