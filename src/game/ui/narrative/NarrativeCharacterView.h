#pragma once

#include "engine/assets/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// One side's portrait in a dialog. Each move first completes the one before; only the turns are on scaled time.
class NarrativeCharacterView final : public engine::Component {
public:
    static void Describe(engine::Fields<NarrativeCharacterView>& fields);

    /// Empty and out of sight.
    void Init();

    /// An empty template empties the slot.
    void SetCharacter(engine::Template<> character);
    const engine::Template<>& CurrentCharacter() const { return _currentCharacter; }

    void SlideIn(float duration) { SlideTo(*SlideEnd, duration, engine::Ease::OutBack); }
    void SlideOut(float duration) { SlideTo(*SlideStart, duration, engine::Ease::OutQuad); }
    void Shake(float duration);
    void StartRotate(float duration);
    void EndRotate(float duration);

    engine::Ref<engine::RectTransform> SlideStart;
    engine::Ref<engine::RectTransform> SlideEnd;
    engine::Ref<engine::RectTransform> PrefabParent;

private:
    void SlideTo(const engine::RectTransform& mark, float duration, engine::Ease ease);

    engine::Template<> _currentCharacter;
    engine::Ref<engine::GameObject> _currentVisual;
    engine::Tween _currentTween;
};

} // namespace game
