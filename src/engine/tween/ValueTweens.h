#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenPlayer.h"

namespace engine {

/// Calls `set` at every step with a float, a vector or a colour on its way from `from` to `to`.
template <class T>
TweenOf<T> TweenValue(TweenTarget target, T from, std::type_identity_t<T> to, float duration,
                      std::type_identity_t<std::function<void(T)>> set) {
    Accessors<T> value{[from] { return from; }, std::move(set)};
    return TweenOf<T>(Tweens().Play<ValueMotion<T>>(target.handle, std::move(value), to, duration));
}

/// Drives a value of `target` through `get(object)` and `set(object, value)`.
template <class T, class Object, class Get, class Set>
TweenOf<T> TweenProperty(Ref<Object> target, Get get, Set set, T to, float duration) {
    Accessors<T> value{[target, get] { return std::invoke(get, *target); },
                       [target, set](T next) { std::invoke(set, *target, next); }};
    return TweenOf<T>(Tweens().Play<ValueMotion<T>>(target.GetHandle(), std::move(value), to, duration));
}

/// Calls `callback` after `delay` seconds unless `target` has died by then.
Tween DelayedCall(TweenTarget target, float delay, Callback<> callback);

// A tween inside a sequence is not found by its target or its id; the sequence is, by its own.
void KillTweens(TweenTarget target, Ending ending = Ending::InPlace);
void KillTweensWithId(std::string_view id, Ending ending = Ending::InPlace);
bool IsTweeningWithId(std::string_view id);

} // namespace engine
