/*
 * Fills an image in step with elapsed time and raises an event when it is full.
 */
#include "game/flow/LoadingGameProgress.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace game {

void LoadingGameProgress::Describe(Fields<LoadingGameProgress>& fields) {
    fields.Add("progressImage", &LoadingGameProgress::_progressImage);
    fields.Add("time", &LoadingGameProgress::_time).AtLeast(0.0f);
}

void LoadingGameProgress::OnFirstRun() {
    _progressImage->SetFillAmount(0.0f);
}

void LoadingGameProgress::OnFrame(float deltaTime) {
    if (_completed) {
        return;
    }
    _timer += deltaTime;
    _completed = _timer >= _time;
    // With a time of 2, a timer of 0.5 fills a quarter. A time of 0 completes in the first frame,
    // so the division is never reached.
    _progressImage->SetFillAmount(_completed ? 1.0f : _timer / _time);
    if (_completed) {
        ProgressCompleted.Raise();
    }
}

} // namespace game
