/*
 * Carries out each kind of dialog step on the overlay's two portrait slots, its bubble and its
 * effects. A Trigger typically starts animations and then waits. The tweens run on their own, so a
 * step can end while one is still going, and the slot's next move completes it. The coroutines
 * read their own fields after a wait, so a step must outlive its task.
 */
#include "game/ui/narrative/NarrativeSteps.h"

#include "engine/assets/Fields.h"
#include "game/ui/narrative/NarrativeView.h"

using namespace engine;

namespace game::narrative {
namespace {

/// Calls `act(slot, value)` for each side whose value is set.
template <class Value, class Act>
void ForSetSides(NarrativeView& view, const Value& left, const Value& right, Act act) {
    if (left) {
        act(*view.CharacterLeft, left);
    }
    if (right) {
        act(*view.CharacterRight, right);
    }
}

} // namespace

void TextDialog::Describe(Fields<TextDialog>& fields) {
    fields.Inherit<INarrativeStep>();
    fields.Add("RightIsTalking", &TextDialog::RightIsTalking);
    fields.Add("Speech", &TextDialog::Speech);
    fields.Add("AnimSpeed", &TextDialog::AnimSpeed).AtLeast(0.0f);
}

Task<> TextDialog::Trigger(View view) const {
    view->TextView->Show(AnimSpeed, RightIsTalking);
    const Task<> bubbleIsUp = view->Wait(AnimSpeed);
    co_await bubbleIsUp;
    // Held back until the bubble's animation time has passed. It is not awaited, so the task ends
    // as soon as the call returns.
    view->PlayText(Speech);
}

void TimedStep::Describe(Fields<TimedStep>& fields) {
    fields.Inherit<INarrativeStep>();
    fields.Add("Duration", &TimedStep::Duration).AtLeast(0.0f);
}

void PortraitStep::Describe(Fields<PortraitStep>& fields) {
    fields.Inherit<TimedStep>();
    fields.Add("CharacterLeftVisual", &PortraitStep::CharacterLeftVisual).Optional();
    fields.Add("CharacterRightVisual", &PortraitStep::CharacterRightVisual).Optional();
}

void SlideIn::Describe(Fields<SlideIn>& fields) {
    fields.Inherit<PortraitStep>();
    fields.Add("AnimSpeed", &SlideIn::AnimSpeed).AtLeast(0.0f);
}

Task<> SlideIn::Trigger(View view) const {
    ForSetSides(*view, CharacterLeftVisual, CharacterRightVisual, [this](auto& slot, const Template<>& visual) {
        // The slide starts from wherever the slot is, so a slot already in view changes its
        // portrait in place.
        slot.SetCharacter(visual);
        slot.SlideIn(AnimSpeed);
    });
    return view->Wait(Duration);
}

void SlideOut::Describe(Fields<SlideOut>& fields) {
    fields.Inherit<TimedStep>();
    fields.Add("LeftSlideOut", &SlideOut::LeftSlideOut);
    fields.Add("RightSlideOut", &SlideOut::RightSlideOut);
    fields.Add("AnimSpeed", &SlideOut::AnimSpeed).AtLeast(0.0f);
}

Task<> SlideOut::Trigger(View view) const {
    // The slot keeps its CurrentCharacter, so a later SlideBoth with the same portrait leaves it
    // where it is; SlideIn brings it back.
    ForSetSides(*view, LeftSlideOut, RightSlideOut, [this](auto& slot, bool) { slot.SlideOut(AnimSpeed); });
    return view->Wait(Duration);
}

void SlideBoth::Describe(Fields<SlideBoth>& fields) {
    fields.Inherit<PortraitStep>();
    fields.Add("AnimOutSpeed", &SlideBoth::AnimOutSpeed).AtLeast(0.0f);
    fields.Add("AnimInSpeed", &SlideBoth::AnimInSpeed).AtLeast(0.0f);
}

Task<> SlideBoth::Trigger(View view) const {
    const std::array sides{std::pair(view->CharacterLeft, CharacterLeftVisual),
                           std::pair(view->CharacterRight, CharacterRightVisual)};
    for (const auto& [slot, visual] : sides) {
        // An empty slot has nothing to slide out, and an unchanged portrait stays put.
        if (slot->CurrentCharacter() && slot->CurrentCharacter() != visual) {
            slot->SlideOut(AnimOutSpeed);
        }
    }
    const Task<> leaving = view->Wait(AnimOutSpeed);
    co_await leaving;

    for (const auto& [slot, visual] : sides) {
        if (slot->CurrentCharacter() != visual) {
            // Swapped only after the wait, since this destroys the old portrait. An empty visual
            // clears the slot and nothing slides in.
            slot->SetCharacter(visual);
            if (visual) {
                slot->SlideIn(AnimInSpeed);
            }
        }
    }
    // With the defaults this is 0.5 - 0.1 = 0.4. A Duration below AnimOutSpeed gives 0, so the way
    // out is still waited for in full.
    const Task<> arriving = view->Wait(std::max(Duration - AnimOutSpeed, 0.0f));
    co_await arriving;
}

void Shake::Describe(Fields<Shake>& fields) {
    fields.Inherit<TimedStep>();
    fields.Add("ShakeLeft", &Shake::ShakeLeft);
    fields.Add("ShakeRight", &Shake::ShakeRight);
    fields.Add("AnimSpeed", &Shake::AnimSpeed).AtLeast(0.0f);
}

Task<> Shake::Trigger(View view) const {
    ForSetSides(*view, ShakeLeft, ShakeRight, [this](auto& slot, bool) { slot.Shake(AnimSpeed); });
    return view->Wait(Duration);
}

void Rotate::Describe(Fields<Rotate>& fields) {
    fields.Inherit<PortraitStep>();
    fields.Add("AnimSpeed", &Rotate::AnimSpeed).AtLeast(0.0f);
}

Task<> Rotate::Trigger(View view) const {
    const float half = AnimSpeed * 0.5f;
    ForSetSides(*view, CharacterLeftVisual, CharacterRightVisual,
                [half](auto& slot, const Template<>&) { slot.StartRotate(half); });
    const Task<> edgeOn = view->Wait(half);
    co_await edgeOn;

    ForSetSides(*view, CharacterLeftVisual, CharacterRightVisual, [half](auto& slot, const Template<>& visual) {
        // The portrait is edge on here, so the change of face does not show.
        slot.SetCharacter(visual);
        slot.EndRotate(half);
    });
    // A Duration of 0.4 with a half of 0.2 leaves 0.2. With a Duration of 0.1 the step ends here,
    // while the second half still turns.
    if (Duration > half) {
        const Task<> rest = view->Wait(Duration - half);
        co_await rest;
    }
}

Task<> Flash::Trigger(View view) const {
    // Switching off first makes the object activate again even if an earlier flash left it on.
    view->FlashObject->SetActive(false);
    view->FlashObject->SetActive(true);
    return view->Wait(Duration);
}

void FX::Describe(Fields<FX>& fields) {
    fields.Inherit<TimedStep>();
    fields.Add("FXLeft", &FX::FXLeft).Optional();
    fields.Add("FXRight", &FX::FXRight).Optional();
    fields.Add("DestroyAfterSeconds", &FX::DestroyAfterSeconds).AtLeast(0.0f);
}

Task<> FX::Trigger(View view) const {
    ForSetSides(*view, FXLeft, FXRight, [this](NarrativeCharacterView& slot, const Template<>& effect) {
        // Placed at the portrait but hung on the slot's own transform, not on PrefabParent, which
        // the tweens move. With the defaults it lives for 2 seconds, well beyond the step's 0.1.
        Instantiate(effect, slot.PrefabParent->Position(), kNoRotation, slot.GetTransform())
            ->Destroy(DestroyAfterSeconds);
    });
    return view->Wait(Duration);
}

} // namespace game::narrative
