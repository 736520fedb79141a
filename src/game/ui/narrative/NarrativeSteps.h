#pragma once

#include "engine/assets/Template.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"

/// The kinds of step that a dialog is made of. A side that a step names nothing for is left alone. An `AnimSpeed` is
/// a length of time.
namespace game::narrative {

using View = engine::Ref<NarrativeView>;

/// Shows the bubble, and lasts until the player has tapped through its lines.
struct TextDialog final : INarrativeStep {
    static void Describe(engine::Fields<TextDialog>& fields);

    TextDialog() : INarrativeStep("Text") {}

    engine::Task<> Trigger(View view) const override;

    bool RightIsTalking = false;
    std::vector<std::string> Speech;
    float AnimSpeed = 0.4f;
};

/// A step that lasts a set time.
struct TimedStep : INarrativeStep {
    static void Describe(engine::Fields<TimedStep>& fields);

    TimedStep(std::string name, float duration) : INarrativeStep(std::move(name)), Duration(duration) {}

    float Duration;
};

/// One that brings in portraits.
struct PortraitStep : TimedStep {
    static void Describe(engine::Fields<PortraitStep>& fields);

    using TimedStep::TimedStep;

    engine::Template<> CharacterLeftVisual;
    engine::Template<> CharacterRightVisual;
};

struct SlideIn final : PortraitStep {
    static void Describe(engine::Fields<SlideIn>& fields);

    SlideIn() : PortraitStep("SlideIn", 0.4f) {}

    engine::Task<> Trigger(View view) const override;

    float AnimSpeed = 0.4f;
};

/// The portrait stays in its slot, out of sight.
struct SlideOut final : TimedStep {
    static void Describe(engine::Fields<SlideOut>& fields);

    SlideOut() : TimedStep("SlideOut", 0.2f) {}

    engine::Task<> Trigger(View view) const override;

    bool LeftSlideOut = false;
    bool RightSlideOut = false;
    float AnimSpeed = 0.2f;
};

/// Swaps whichever portraits differ from its own. Here a side without one is emptied.
struct SlideBoth final : PortraitStep {
    static void Describe(engine::Fields<SlideBoth>& fields);

    SlideBoth() : PortraitStep("SlideBoth", 0.5f) {}

    engine::Task<> Trigger(View view) const override;

    float AnimOutSpeed = 0.1f;
    float AnimInSpeed = 0.4f;
};

struct Shake final : TimedStep {
    static void Describe(engine::Fields<Shake>& fields);

    Shake() : TimedStep("Shake", 0.4f) {}

    engine::Task<> Trigger(View view) const override;

    bool ShakeLeft = false;
    bool ShakeRight = false;
    float AnimSpeed = 0.4f;
};

/// Turns a portrait edge on, and back with another face.
struct Rotate final : PortraitStep {
    static void Describe(engine::Fields<Rotate>& fields);

    Rotate() : PortraitStep("Rotate", 0.4f) {}

    engine::Task<> Trigger(View view) const override;

    float AnimSpeed = 0.4f;
};

struct Flash final : TimedStep {
    Flash() : TimedStep("Flash", 0.1f) {}

    engine::Task<> Trigger(View view) const override;
};

struct FX final : TimedStep {
    static void Describe(engine::Fields<FX>& fields);

    FX() : TimedStep("FX", 0.1f) {}

    engine::Task<> Trigger(View view) const override;

    engine::Template<> FXLeft;
    engine::Template<> FXRight;
    float DestroyAfterSeconds = 2.0f;
};

} // namespace game::narrative
