/*
 * Builds tweens for sprites and widgets out of small getters and setters, which TweenProperty
 * joins to a reference to the object. The functions are templates, so a view needs only the
 * methods that its own tween calls. Those that drive one part of a larger value write the other
 * parts back as they find them.
 */
#pragma once

#include <cmath>
#include <string>

#include "engine/tween/ValueTweens.h"

// Tweens of sprites and widgets. Each takes a pointer, a reference or a `Ref` to anything with the methods it calls.

namespace engine {

/// "-1,234,567".
std::string WithThousandsSeparators(long long number);

TweenOf<Color> TweenColor(auto&& view, Color to, float duration) {
    const auto get = [](auto& object) { return object.GetColor(); };
    const auto set = [](auto& object, Color color) { object.SetColor(color); };
    return TweenProperty(Ref(view), get, set, to, duration);
}

/// The alpha of a canvas group, or of the colour of anything else.
TweenOf<float> TweenFade(auto&& view, float to, float duration) {
    // The choice is made at compile time, and the branch not taken is never compiled for that
    // type. Both the getter and the setter for alpha must exist for the first branch.
    if constexpr (requires {
                      Ref(view)->SetAlpha(to);
                      Ref(view)->Alpha();
                  }) {
        const auto get = [](auto& object) { return object.Alpha(); };
        const auto set = [](auto& object, float alpha) { object.SetAlpha(alpha); };
        return TweenProperty(Ref(view), get, set, to, duration);
    } else {
        const auto get = [](auto& object) { return object.GetColor().a; };
        // The colour is read anew at each step, so a change to its other channels during the fade
        // is kept.
        const auto set = [](auto& object, float alpha) { object.SetColor(object.GetColor().WithAlpha(alpha)); };
        return TweenProperty(Ref(view), get, set, to, duration);
    }
}

TweenOf<float> TweenFill(auto&& image, float to, float duration) {
    const auto get = [](auto& object) { return object.FillAmount(); };
    const auto set = [](auto& object, float amount) { object.SetFillAmount(amount); };
    return TweenProperty(Ref(image), get, set, to, duration);
}

TweenOf<float> TweenSlider(auto&& slider, float to, float duration) {
    const auto get = [](auto& object) { return object.Value(); };
    const auto set = [](auto& object, float value) { object.SetValue(value); };
    return TweenProperty(Ref(slider), get, set, to, duration);
}

TweenOf<Vec2> TweenAnchoredPosition(auto&& rect, Vec2 to, float duration) {
    const auto get = [](auto& object) { return object.AnchoredPosition(); };
    const auto set = [](auto& object, Vec2 position) { object.SetAnchoredPosition(position); };
    return TweenProperty(Ref(rect), get, set, to, duration);
}

TweenOf<float> TweenAnchoredX(auto&& rect, float to, float duration) {
    const auto get = [](auto& object) { return object.AnchoredPosition().x; };
    // Y is read at each step, so something else can move the widget vertically meanwhile.
    const auto set = [](auto& object, float x) { object.SetAnchoredPosition(Vec2(x, object.AnchoredPosition().y)); };
    return TweenProperty(Ref(rect), get, set, to, duration);
}

/// Counts through whole numbers, with thousands separators.
Tween TweenCounter(auto&& text, int from, int to, float duration) {
    // Rounds to the nearest whole number, halves away from zero: a quarter of the way from 0 to 10
    // is 2.5 and shows 3.
    const auto show = [label = Ref(text)](double count) {
        label->SetText(WithThousandsSeparators(std::llround(count)));
    };
    // A double holds every 32-bit integer exactly, whereas a float would skip whole numbers above
    // 16,777,216. The start is given, so the label's text is never parsed.
    return TweenValue<double>(text, from, to, duration, show);
}

} // namespace engine
