/*
 * Sends drags, clicks, range changes and the program's own calls through SetValue(), which clamps
 * the number, updates the fill and handle, and raises the event only if the number differs.
 */
#include "engine/ui/Slider.h"

#include "engine/assets/Fields.h"

namespace engine {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Control>();
    fields.Add("value", &Slider::value);
    fields.Add("minValue", &Slider::minValue);
    fields.Add("maxValue", &Slider::maxValue);
    fields.Add("fill", &Slider::fill).Optional();
    fields.Add("handle", &Slider::handle).Optional();
    fields.Check([](const Slider& s) { return s.minValue > s.maxValue ? "minValue is above maxValue" : ""; });
}

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, std::clamp(newValue, minValue, maxValue));
    // Comes before the event, so that listeners find the slider already showing the new value.
    Show();
    if (value != before) {
        ValueChanged.Raise(value);
    }
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    // Clamps again: a value of 8 becomes 5 in a range of 0 to 5, and the event is raised.
    SetValue(value);
}

void Slider::OnDrag(Vec2 point) {
    // The handle is anchored within its parent, so the parent's width is the track. At 50 on a
    // track from -100 to 100 the fraction is 0.75.
    const RectTransform& track = handle ? RectOf(*handle->Parent()) : GetRect();
    const Rect span = track.LocalRect();
    SetValue(std::lerp(minValue, maxValue, InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(point).x)));
}

void Slider::Show() {
    const float fraction = InverseLerp(minValue, maxValue, value);
    if (fill) {
        fill->SetFillAmount(fraction);
    }
    if (handle) {
        Anchors anchors = handle->GetAnchors();
        // Equal anchors place the handle at a point without stretching it.
        anchors.min.x = anchors.max.x = fraction;
        handle->SetAnchors(anchors);
    }
}

} // namespace engine
