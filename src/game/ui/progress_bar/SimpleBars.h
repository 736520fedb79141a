#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Slider;
class Text;
} // namespace engine

// Bars that drive their own widgets, and are no `ProgressBar`s.

namespace game {

/// How far the level has come.
class WaveProgressBar final : public engine::Component {
public:
    static void Describe(engine::Fields<WaveProgressBar>& fields);

    void SetProgress(float progress);
    void SetWaveInfo(int waveNo);

private:
    engine::Ref<engine::Text> waveText;
    engine::Ref<engine::Slider> progressSlider;
};

/// How near the next choice of a skill is.
class ExperienceBar final : public engine::Component {
public:
    static void Describe(engine::Fields<ExperienceBar>& fields);

    /// It glides there, but jumps to 1: a full bar stops the game, and its tweens with it.
    void SetProgress(float progress);

private:
    engine::Ref<engine::Slider> slider;
};

class TimerFillProgress final : public engine::Component {
public:
    static void Describe(engine::Fields<TimerFillProgress>& fields);

    void UpdateProgress(std::string_view timer, float progress);

private:
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> timerText;
};

/// So many out of so many.
class CardProgressBar final : public engine::Component {
public:
    static void Describe(engine::Fields<CardProgressBar>& fields);

    void SetProgress(int current, int max);
    void SetProgress(float current, float max);

private:
    void Fill(float current, float max);

    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Text> progressText;
};

} // namespace game
