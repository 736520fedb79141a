/*
 * Defines the base of the components that draw a progress value, and its concrete kinds. The
 * public `UpdateView` is not virtual and does the mapping for all of them, so a subclass supplies
 * only the drawing and must not apply the range a second time. Each kind holds a reference to the
 * element it draws on, and uses it without a null check.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/frame/pool/IPoolable.h"

namespace engine {
class Image;
class RectTransform;
class Slider;
class SpriteRenderer;
class Text;
} // namespace engine

namespace game {

class EntityHealthViewSeparator;

/// Shows the value of a `ProgressBar` on one element, in a range of its own.
class ProgressBarViewUpdater : public engine::Component, public IPoolable {
public:
    static void Describe(engine::Fields<ProgressBarViewUpdater>& fields);

    void UpdateView(float normalizedValue) { UpdateViewInternal(GetViewValue(normalizedValue)); }
    float GetViewValue(float normalizedValue) const;

    // None of the updaters below overrides these two, so neither call resets the element: it keeps
    // what was last drawn until the next `UpdateView`.
    void OnSpawn() override {}
    void OnDespawn() override {}

private:
    // The argument is already mapped. It lies between the two view values only if the input was
    // within 0 to 1.
    virtual void UpdateViewInternal(float normalizedViewValue) = 0;

    // The view values for an input of 0 and of 1. With the defaults the input passes through
    // unchanged.
    float initialViewValue = 0.0f;
    float maximumViewValue = 1.0f;
};

class ImageFillProgressViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<ImageFillProgressViewUpdater>& fields);

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::Image> fillImage;
};

class SizeDeltaProgressViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<SizeDeltaProgressViewUpdater>& fields);

    /// Takes the rectangle's present width for that of a full bar.
    void SetWidth();

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::RectTransform> fillTransform;
    // The width at a view value of 1. It comes from the described field or from `SetWidth`, and
    // while it is 0 the bar has no width at any value.
    float targetWidth = 0.0f;
};

class SliderProgressViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<SliderProgressViewUpdater>& fields);

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::Slider> slider;
};

// Unlike `SizeDeltaProgressViewUpdater`, it cannot measure its sprite, so `targetWidth` has to
// come from the described field.
class SpriteRendererWidthProgressBarViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<SpriteRendererWidthProgressBarViewUpdater>& fields);

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float targetWidth = 0.0f;
};

class TextProgressViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<TextProgressViewUpdater>& fields);

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::Text> label;

    /// {0} is the value reached, and {1} is `maxValue`.
    std::string textWrapper = "{0}%";
    // Both the scale of the view value and the second argument of the text: with 250, a view value
    // of 0.5 shows 125.
    float maxValue = 100.0f;
};

/// Moves a marker along the width of `fillTransform`.
class UiElementPositionViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<UiElementPositionViewUpdater>& fields);

private:
    void OnCreate() override;
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<engine::RectTransform> fillTransform;
    engine::Ref<engine::RectTransform> element;

    // Not a described field: `OnCreate` measures it. An update before that would put the marker at
    // x = 0.
    float targetWidth = 0.0f;
};

/// Shows only the ticks of the health that is left.
class HpSpriteRendererWidthProgressBarViewUpdater final : public ProgressBarViewUpdater {
public:
    static void Describe(engine::Fields<HpSpriteRendererWidthProgressBarViewUpdater>& fields);

private:
    void UpdateViewInternal(float normalizedViewValue) override;

    engine::Ref<EntityHealthViewSeparator> entityHealthViewSeparator;
};

} // namespace game
