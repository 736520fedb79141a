/*
 * Passes values that the callers have worked out to sliders, fill images and texts.
 * `ExperienceBar` is the one that may take time to get there, through a tween; the others change
 * their widgets at once. `CardProgressBar` takes a current and a maximum value, and works out the
 * share itself.
 */
#include "game/ui/progress_bar/SimpleBars.h"

#include "engine/assets/Fields.h"
#include "engine/tween/ViewTweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace game {
namespace {

constexpr float kGlideTime = 0.1f;

} // namespace

void WaveProgressBar::Describe(Fields<WaveProgressBar>& fields) {
    fields.Add("waveText", &WaveProgressBar::waveText);
    fields.Add("progressSlider", &WaveProgressBar::progressSlider);
}

void WaveProgressBar::SetProgress(float progress) {
    progressSlider->SetValue(progress);
}

void WaveProgressBar::SetWaveInfo(int waveNo) {
    waveText->SetText(fmt::format("Lv.{0}", waveNo));
}

void ExperienceBar::Describe(Fields<ExperienceBar>& fields) {
    fields.Add("slider", &ExperienceBar::slider);
}

void ExperienceBar::SetProgress(float progress) {
    // A tween left from the previous call would go on writing its own values to the slider, and
    // could undo the jump to 1.
    KillTweens(slider);
    // The comparison is exact, so 0.999 still glides.
    if (progress == 1.0f) {
        slider->SetValue(progress);
    } else {
        TweenSlider(slider, progress, kGlideTime).SetEase(Ease::OutCubic);
    }
}

void TimerFillProgress::Describe(Fields<TimerFillProgress>& fields) {
    fields.Add("fillImage", &TimerFillProgress::fillImage);
    fields.Add("timerText", &TimerFillProgress::timerText);
}

void TimerFillProgress::UpdateProgress(std::string_view timer, float progress) {
    fillImage->SetFillAmount(progress);
    timerText->SetText(timer);
}

void CardProgressBar::Describe(Fields<CardProgressBar>& fields) {
    fields.Add("fillImage", &CardProgressBar::fillImage);
    fields.Add("progressText", &CardProgressBar::progressText);
}

void CardProgressBar::SetProgress(int current, int max) {
    Fill(static_cast<float>(current), static_cast<float>(max));
    progressText->SetText(fmt::format("{0}/{1}", current, max));
}

// 2.5 of 10 shows as 2.5/10.0. Pass two values of the same type: a call with one int and one float
// is ambiguous between the overloads.
void CardProgressBar::SetProgress(float current, float max) {
    Fill(current, max);
    progressText->SetText(fmt::format("{0:.1f}/{1:.1f}", current, max));
}

void CardProgressBar::Fill(float current, float max) {
    // 3 of 12 fills 0.25 of the image.
    fillImage->SetFillAmount(InverseLerp(0.0f, max, current));
}

} // namespace game
