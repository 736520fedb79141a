/*
 * Turns a bar's normalized value into something visible: a fill amount, a width, a slider value, a
 * text, a marker's position or a row of ticks. `UpdateView` maps the value through `GetViewValue`,
 * then hands the result to the `UpdateViewInternal` of the subclass. The updaters that scale a
 * width or a position multiply that result by their `targetWidth`, so it has to hold the full
 * width before the first update.
 */
#include "game/ui/progress_bar/ProgressBarViewUpdaters.h"

#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"

using namespace engine;

namespace game {

void ProgressBarViewUpdater::Describe(Fields<ProgressBarViewUpdater>& fields) {
    fields.Add("initialViewValue", &ProgressBarViewUpdater::initialViewValue);
    fields.Add("maximumViewValue", &ProgressBarViewUpdater::maximumViewValue);
}

float ProgressBarViewUpdater::GetViewValue(float normalizedValue) const {
    return initialViewValue + (maximumViewValue - initialViewValue) * normalizedValue;
}

void ImageFillProgressViewUpdater::Describe(Fields<ImageFillProgressViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("fillImage", &ImageFillProgressViewUpdater::fillImage);
}

void ImageFillProgressViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    fillImage->SetFillAmount(normalizedViewValue);
}

void SizeDeltaProgressViewUpdater::Describe(Fields<SizeDeltaProgressViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("fillTransform", &SizeDeltaProgressViewUpdater::fillTransform);
    fields.Add("targetWidth", &SizeDeltaProgressViewUpdater::targetWidth);
}

// Call it only while the rectangle is at full size. After an update to 0.5 a width of 200 has
// become 100, and measuring then would make 100 the new full width.
void SizeDeltaProgressViewUpdater::SetWidth() {
    targetWidth = fillTransform->SizeDelta().x;
}

void SizeDeltaProgressViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    // The height is read back and written unchanged, so only the width follows the value.
    fillTransform->SetSizeDelta({targetWidth * normalizedViewValue, fillTransform->SizeDelta().y});
}

void SliderProgressViewUpdater::Describe(Fields<SliderProgressViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("slider", &SliderProgressViewUpdater::slider);
}

void SliderProgressViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    slider->SetValue(normalizedViewValue);
}

void SpriteRendererWidthProgressBarViewUpdater::Describe(Fields<SpriteRendererWidthProgressBarViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("spriteRenderer", &SpriteRendererWidthProgressBarViewUpdater::spriteRenderer);
    fields.Add("targetWidth", &SpriteRendererWidthProgressBarViewUpdater::targetWidth);
}

void SpriteRendererWidthProgressBarViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    spriteRenderer->SetSize({targetWidth * normalizedViewValue, spriteRenderer->Size().y});
}

void TextProgressViewUpdater::Describe(Fields<TextProgressViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("label", &TextProgressViewUpdater::label);
    fields.Add("textWrapper", &TextProgressViewUpdater::textWrapper);
    fields.Add("maxValue", &TextProgressViewUpdater::maxValue);
}

void TextProgressViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    // With a `maxValue` of 100, a view value of 0.125 gives 12.5, which rounds to the even 12. The
    // wrapper is a described field and not a literal, so fmt can check it only at run time, and a
    // malformed one throws there.
    label->SetText(fmt::format(fmt::runtime(textWrapper), RoundHalfToEven(maxValue * normalizedViewValue), maxValue));
}

void UiElementPositionViewUpdater::Describe(Fields<UiElementPositionViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("fillTransform", &UiElementPositionViewUpdater::fillTransform);
    fields.Add("element", &UiElementPositionViewUpdater::element);
}

void UiElementPositionViewUpdater::OnCreate() {
    // Measured once, so a later change in the size of `fillTransform` does not move the marker's
    // end point.
    targetWidth = fillTransform->Size().x;
}

void UiElementPositionViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    element->SetAnchoredPosition({targetWidth * normalizedViewValue, element->AnchoredPosition().y});
}

void HpSpriteRendererWidthProgressBarViewUpdater::Describe(
    Fields<HpSpriteRendererWidthProgressBarViewUpdater>& fields) {
    fields.Inherit<ProgressBarViewUpdater>();
    fields.Add("entityHealthViewSeparator", &HpSpriteRendererWidthProgressBarViewUpdater::entityHealthViewSeparator);
}

void HpSpriteRendererWidthProgressBarViewUpdater::UpdateViewInternal(float normalizedViewValue) {
    entityHealthViewSeparator->UpdateWidth(normalizedViewValue);
}

} // namespace game
