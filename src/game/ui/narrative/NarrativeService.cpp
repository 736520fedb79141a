/*
 * Runs a dialog as a cursor over its steps and drives the overlay through events. Play shows the
 * overlay and starts the first step, each PlayNextStep raises one more, and the call after the
 * last one hides the overlay and runs the callback. Nothing here advances by itself, so
 * PlayNextStep must be called once a step is over.
 */
#include "game/ui/narrative/NarrativeService.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/ui/narrative/NarrativeDialogConfig.h"
#include "game/ui/narrative/NarrativeView.h"

using namespace engine;

namespace game {

void NarrativeGlobalConfig::Describe(Fields<NarrativeGlobalConfig>& fields) {
    fields.Add("NarrativeViewPrefab", &NarrativeGlobalConfig::NarrativeViewPrefab);
}

NarrativeService& Service::Narrative() {
    return Get<NarrativeService>();
}

NarrativeService::NarrativeService() {
    GameObject& overlay = Instantiate(ConfigsData::NarrativeGlobalConfig()->NarrativeViewPrefab)->Object();
    overlay.KeepAcrossScenes();
    _events = overlay.GetComponent<NarrativeEvents>();
}

void NarrativeService::Play(const NarrativeDialogConfig* dialog, Callback<> callback) {
    // A null dialog leaves one that is already playing untouched.
    if (dialog == nullptr) {
        callback();
        return;
    }
    _callback = std::move(callback);
    _currentDialog = dialog;
    _events->OnNarrativeView.Raise(true);
    _dialogStep = 0;
    PlayNextStep();
}

void NarrativeService::PlayNextStep() {
    if (_currentDialog == nullptr) {
        return;
    }
    if (_dialogStep < _currentDialog->NarrativeSteps.size()) {
        // The index moves on before the event is raised, so a listener may ask for the next step
        // at once.
        _events->OnStep.Raise(_currentDialog->NarrativeSteps[_dialogStep++].get());
    } else {
        Hide();
    }
}

void NarrativeService::UncoverScreen() {
    _events->OnUncover.Raise();
}

void NarrativeService::Hide() {
    // Cleared first, so IsPlaying is already false for listeners and the callback.
    _currentDialog = nullptr;
    _events->OnNarrativeView.Raise(false);
    // The callback may start the next dialog, and so replace itself.
    const Callback<> callback = _callback;
    callback();
}

} // namespace game
