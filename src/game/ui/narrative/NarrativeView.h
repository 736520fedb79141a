#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/core/Event.h"
#include "game/ui/narrative/NarrativeCharacterView.h"
#include "game/ui/narrative/NarrativeTextView.h"

namespace game {

class INarrativeStep;

/// All that `NarrativeService` knows of the overlay. It sits beside the `NarrativeView`.
class NarrativeEvents final : public engine::Component {
public:
    /// True shows the overlay, false hides it.
    engine::Event<bool> OnNarrativeView;
    engine::Event<const INarrativeStep*> OnStep;
    engine::Event<> OnUncover;
};

/// The overlay on which dialogs are played. It is inactive between them.
class NarrativeView final : public engine::Component {
public:
    static void Describe(engine::Fields<NarrativeView>& fields);

    void PlayStep(const INarrativeStep* step);

    /// Plays the next of these lines, or after the last asks for the next step.
    void PlayText(std::vector<std::string> speech);

    /// Completes the line that is being revealed, or else goes on.
    void OnClick();

    /// Scaled seconds. It is cancelled when the step is over or the overlay is hidden.
    engine::Task<> Wait(float seconds) const;

    engine::Ref<NarrativeCharacterView> CharacterLeft;
    engine::Ref<NarrativeCharacterView> CharacterRight;
    engine::Ref<NarrativeTextView> TextView;
    engine::Ref<engine::GameObject> FlashObject;

private:
    void OnCreate() override;
    void OnDisable() override { _stepLifetime.Cancel(); }

    void OnNarrativeView(bool isShown);
    engine::Task<> RunStep();

    engine::Ref<engine::GameObject> backdrop;

    const INarrativeStep* _currentStep = nullptr;
    engine::CancellationSource _stepLifetime;
    bool _canClick = false;
    std::size_t _textIndex = 0;
    std::optional<std::vector<std::string>> _speech;
};

} // namespace game
