#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace engine {

/// A number within a range, shown from left to right. One that is not interactable is a progress bar.
class Slider final : public Control {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return std::clamp(value, minValue, maxValue); }
    void SetValue(float newValue);

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }

    /// Brings the value into the new range. A maximum below the minimum counts as the minimum.
    void SetRange(float min, float max);

    /// For every change, the player's or the program's.
    Event<float> ValueChanged;

private:
    void OnEnable() override { Show(); }

    // A press alone changes nothing, since it may be the start of scrolling the list that the slider is in.
    void OnClick(Vec2 point) override { OnDrag(point); }
    bool DragsAlong(Axis axis) const override { return axis == kHorizontal; }
    void OnDrag(Vec2 point) override;

    void Show();

    float value = 0.0f;
    float minValue = 0.0f;
    float maxValue = 1.0f;

    /// Its fill amount follows the value.
    Ref<Image> fill;

    /// Travels the width of its parent.
    Ref<RectTransform> handle;
};

} // namespace engine
