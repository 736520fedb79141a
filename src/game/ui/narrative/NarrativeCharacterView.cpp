/*
 * Moves one portrait slot by tweening PrefabParent, while the visual is a child that can be
 * swapped underneath. Since the moves share _currentTween and complete it first, a move cut short
 * jumps to its end and the next starts from there.
 */
#include "game/ui/narrative/NarrativeCharacterView.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace game {
namespace {

constexpr Vec3 kShakeAmount{0.35f};
constexpr Punch kShake{.vibrato = 5, .elasticity = 1.0f};
constexpr Vec3 kEdgeOn{0.0f, 90.0f, 0.0f};

} // namespace

void NarrativeCharacterView::Describe(Fields<NarrativeCharacterView>& fields) {
    fields.Add("SlideStart", &NarrativeCharacterView::SlideStart);
    fields.Add("SlideEnd", &NarrativeCharacterView::SlideEnd);
    fields.Add("PrefabParent", &NarrativeCharacterView::PrefabParent);
}

void NarrativeCharacterView::Init() {
    // Otherwise a running tween would go on moving the slot after the reset.
    _currentTween.Complete();
    SetCharacter({});
    PrefabParent->SetLocalPosition(SlideStart->LocalPosition());
    PrefabParent->SetLocalRotation(kNoRotation);
}

void NarrativeCharacterView::SetCharacter(Template<> character) {
    if (_currentVisual) {
        _currentVisual->Destroy();
    }
    _currentVisual = character ? Instantiate(character, PrefabParent) : nullptr;
    // Kept for comparison by SlideBoth, which skips a side that already has its portrait.
    _currentCharacter = character;
}

void NarrativeCharacterView::Shake(float duration) {
    _currentTween.Complete();
    _currentTween = PunchScale(PrefabParent, kShakeAmount, duration, kShake).SetUnscaled();
}

void NarrativeCharacterView::StartRotate(float duration) {
    _currentTween.Complete();
    // Starts face on whatever the rotation was; EndRotate then carries on from 90 degrees.
    _currentTween = TweenLocalRotate(PrefabParent, kEdgeOn, duration).From(0.0f);
}

void NarrativeCharacterView::EndRotate(float duration) {
    _currentTween.Complete();
    _currentTween = TweenLocalRotate(PrefabParent, Vec3(0.0f), duration);
}

void NarrativeCharacterView::SlideTo(const RectTransform& mark, float duration, Ease ease) {
    _currentTween.Complete();
    _currentTween = TweenLocalMove(PrefabParent, mark.LocalPosition(), duration).SetEase(ease).SetUnscaled();
}

} // namespace game
