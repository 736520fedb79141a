/*
 * Holds tween tuning as data, in one family timed by duration and one by speed. In both, the form
 * without a type carries the timing and the form with a type derives from it and adds the target
 * value, so code that needs only the timing can take the base.
 */
#pragma once

#include "engine/assets/Fields.h"
#include "engine/tween/Ease.h"

// The tuning of a tween, as a field of a template. With a `T`, it also has the value to go to.

namespace game {

// The default argument is what lets `TweenSettings<>` name the form without a value.
template <class T = void>
struct TweenSettings;

// Has to be defined before the general template, which uses it as its base.
template <>
struct TweenSettings<> {
    static void Describe(engine::Fields<TweenSettings>& fields) {
        fields.Add("duration", &TweenSettings::duration).AtLeast(0.0f);
        fields.Add("ease", &TweenSettings::ease);
    }

    float duration = 0.3f;
    engine::Ease ease = engine::Ease::OutQuad;
};

template <class T>
struct TweenSettings : TweenSettings<> {
    static void Describe(engine::Fields<TweenSettings>& fields) {
        // This Describe hides the base's, so the duration and ease must be brought in explicitly.
        fields.template Inherit<TweenSettings<>>();
        fields.Add("value", &TweenSettings::value);
    }

    T value{};
};

template <class T = void>
struct TweenSpeedSettings;

template <>
struct TweenSpeedSettings<> {
    static void Describe(engine::Fields<TweenSpeedSettings>& fields) {
        // Zero is ruled out here, though a duration may be 0: at no speed a tween would never
        // arrive.
        fields.Add("speed", &TweenSpeedSettings::speed).Above(0.0f);
        fields.Add("ease", &TweenSpeedSettings::ease);
    }

    float speed = 10.0f;
    engine::Ease ease = engine::Ease::OutQuad;
};

template <class T>
struct TweenSpeedSettings : TweenSpeedSettings<> {
    static void Describe(engine::Fields<TweenSpeedSettings>& fields) {
        fields.template Inherit<TweenSpeedSettings<>>();
        fields.Add("value", &TweenSpeedSettings::value);
    }

    T value{};
};

} // namespace game
