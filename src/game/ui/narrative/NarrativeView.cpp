/*
 * Plays a dialog step by step and turns clicks into progress. `PlayStep` ends the previous step
 * and starts `RunStep`, which waits for the step's own `Trigger`. A step that hands its lines to
 * `PlayText` leaves the pace to `OnClick`, while for one without speech `RunStep` asks for the
 * next step itself. `_speech` tells the two apart, so it is cleared before each step.
 */
#include "game/ui/narrative/NarrativeView.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"
#include "game/ui/narrative/NarrativeService.h"

using namespace engine;

namespace game {
namespace {

constexpr float kBubbleHideTime = 0.3f;

} // namespace

void NarrativeView::Describe(Fields<NarrativeView>& fields) {
    fields.Add("CharacterLeft", &NarrativeView::CharacterLeft);
    fields.Add("CharacterRight", &NarrativeView::CharacterRight);
    fields.Add("TextView", &NarrativeView::TextView);
    fields.Add("FlashObject", &NarrativeView::FlashObject);
    fields.Add("backdrop", &NarrativeView::backdrop);
    fields.AddOperation("OnClick", &NarrativeView::OnClick);
}

void NarrativeView::OnCreate() {
    const Ref<NarrativeEvents> events = Object().GetOrAddComponent<NarrativeEvents>();
    events->OnNarrativeView.Add(this, &NarrativeView::OnNarrativeView);
    events->OnStep.Add(this, &NarrativeView::PlayStep);
    events->OnUncover.Add(this, [this] { backdrop->SetActive(false); });
    Object().SetActive(false);
}

void NarrativeView::PlayStep(const INarrativeStep* step) {
    // A cancelled source stays cancelled, so each step gets a new one. This also replaces a source
    // that `OnDisable` has cancelled.
    std::exchange(_stepLifetime, {}).Cancel();
    _currentStep = step;
    _textIndex = 0;
    _canClick = false;
    _speech.reset();
    RunStep().Forget();
}

void NarrativeView::PlayText(std::vector<std::string> speech) {
    _speech = std::move(speech);
    // With two lines the index goes 0, 1, and the third call finds it at 2 and asks for the next
    // step. An empty speech does so at once.
    _canClick = _textIndex < _speech->size();
    if (_canClick) {
        TextView->PlayText((*_speech)[_textIndex++]);
    } else {
        Service::Narrative().PlayNextStep();
    }
}

void NarrativeView::OnClick() {
    if (!_canClick) {
        return;
    }
    if (TextView->IsPlaying()) {
        TextView->FinishText();
    } else {
        // The parameter is taken by value, so the lines are copied before `_speech` is assigned
        // again.
        PlayText(*_speech);
    }
}

Task<> NarrativeView::Wait(float seconds) const {
    return Delay(seconds, TimeBase::Scaled, _stepLifetime.Token());
}

void NarrativeView::OnNarrativeView(bool isShown) {
    if (isShown) {
        TextView->Init();
        CharacterLeft->Init();
        CharacterRight->Init();
        FlashObject->SetActive(false);
        backdrop->SetActive(true);
    }
    Object().SetActive(isShown);
}

Task<> NarrativeView::RunStep() {
    // Taken before the wait, because by its end `_stepLifetime` may already belong to a later
    // step.
    const CancellationToken isOver = _stepLifetime.Token();
    TextView->Hide(kBubbleHideTime);
    const Task<> routine = _currentStep->Trigger(this);
    co_await routine;
    // A text step without lines has asked for the next step itself, which has forgotten its speech.
    if (!_speech && !isOver.IsCancellationRequested()) {
        Service::Narrative().PlayNextStep();
    }
}

} // namespace game
