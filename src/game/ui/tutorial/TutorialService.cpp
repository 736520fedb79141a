/*
 * Runs one tutorial at a time, step by step. StartTutorial opens the window and SetUpCurrentStep
 * waits a few frames before Perform carries the step out; SetNextTutorialStep ends it and either
 * begins the next or records the tutorial as completed. Each step has its own cancellation token,
 * taken from _stepLifetime, and EndStep cancels it so that callbacks arriving late cannot move a
 * later step on. TutorialButton components keep the list of buttons that Highlight searches.
 */
#include "game/ui/tutorial/TutorialService.h"

#include "engine/async/Waits.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/ui/input/JoystickService.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/tutorial/TutorialButton.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

/// Time for the screen that the last step opened to lay itself out and offer its buttons.
constexpr int kFramesBeforeAStep = 2;

} // namespace

TutorialService& Service::Tutorial() {
    return Get<TutorialService>();
}

TutorialService::TutorialService() {
    RegisterSaveable();
    Service::GameFlow().OnGameEnded.Add(this, &TutorialService::OnGameEnded);
}

void TutorialService::StartTutorial(const TutorialDataConfig& tutorial, bool ignoreCompleted, int startStepId) {
    if (WasTutorialCompleted(tutorial) && !ignoreCompleted) {
        return;
    }
    if (_currentTutorialDataConfig != nullptr) {
        // An equal priority does not interrupt: while a tutorial of priority 5 runs, another 5 is
        // turned away and a 6 takes over.
        if (_currentTutorialDataConfig->Priority() >= tutorial.Priority()) {
            return;
        }
        // Raised for an interrupted tutorial too, although its name is not added to the completed
        // ones, so it can be started again later.
        OnTutorialComplete.Raise();
        Stop();
    }
    // In a tutorial of five steps, 9 becomes 4 and -1 becomes 0. SetUpCurrentStep needs the step,
    // the tutorial and the window, so all three are set before it runs.
    _currentTutorialStep = std::clamp(startStepId, 0, static_cast<int>(tutorial.TutorialSteps().size()) - 1);
    _currentTutorialDataConfig = &tutorial;
    _currentTutorialWindow = Service::UI().CreateWindow<TutorialWindow>(WindowGroup::Overlay);
    SetUpCurrentStep().Forget();
}

void TutorialService::SetNextTutorialStep() {
    if (_currentTutorialDataConfig == nullptr) {
        return;
    }
    // Comes before the index changes, so that whatever still waits on the old step is cancelled
    // first.
    EndStep();
    if (_currentTutorialStep + 1 < std::ssize(_currentTutorialDataConfig->TutorialSteps())) {
        ++_currentTutorialStep;
        SetUpCurrentStep().Forget();
        return;
    }
    // A tutorial replayed with `ignoreCompleted` is on the list already and must not be added
    // twice.
    if (!WasTutorialCompleted(*_currentTutorialDataConfig)) {
        _completedTutorials.push_back(_currentTutorialDataConfig->Name());
    }
    // Saved before listeners hear of it, so the completion is in the save whatever they do next.
    Service::Save().SaveGame(kDefaultSave);
    OnTutorialComplete.Raise();
    Stop();
}

void TutorialService::SkipTutorialStep(std::string_view reason) {
    if (_currentTutorialDataConfig != nullptr) {
        Log().Warning("Step {} of {} is skipped: {}", _currentTutorialStep + 1, _currentTutorialDataConfig->Name(),
                      reason);
        // Goes on as if the step had been done, so skipping the last step completes the tutorial.
        SetNextTutorialStep();
    }
}

bool TutorialService::WasTutorialCompleted(const TutorialDataConfig& tutorial) const {
    return std::ranges::count(_completedTutorials, tutorial.Name()) > 0;
}

void TutorialService::ResetTutorialCompletion(const std::string& tutorialName) {
    std::erase(_completedTutorials, tutorialName);
}

// Null when no tutorial is running. Otherwise it points into the tutorial's own list of steps.
const TutorialStep* TutorialService::CurrentTutorialStepData() const {
    const TutorialDataConfig* tutorial = _currentTutorialDataConfig;
    return tutorial != nullptr ? &tutorial->TutorialSteps().at(_currentTutorialStep) : nullptr;
}

void TutorialService::AddTutorialButton(TutorialButton& button) {
    _tutorialButtons.emplace_back(button);
}

void TutorialService::RemoveTutorialButton(TutorialButton& button) {
    if (const auto found = std::ranges::find(_tutorialButtons, Ref(button)); found != _tutorialButtons.end()) {
        _tutorialButtons.erase(found);
    }
}

// The callback runs even when the entry is missing, or the tutorial would hang on a pop-up that
// never opened. If the tutorial has moved on by the time the window closes, the callback that
// Perform passes does nothing.
template <class Popup, class Data>
Task<> TutorialService::ShowPopup(const Data* data, std::string_view name, Callback<> callback) {
    if (data != nullptr) {
        const Ref<Popup> popup = Service::UI().CreateWindow<Popup>(WindowGroup::Overlay);
        popup->Init(*data);
        const Task<> closed = popup->CloseTask();
        co_await closed;
    } else {
        Log().Warning("TutorialConfig has no entry {}", name);
    }
    callback();
}

void TutorialService::ShowVideoTutorialPopup(VideoTutorialName name, Callback<> callback) {
    const VideoTutorialData* data = ConfigsData::Tutorial()->GetVideoTutorialData(name);
    ShowPopup<VideoTutorialWindow>(data, EnumName(name), std::move(callback)).Forget();
}

void TutorialService::ShowImageTutorialPopup(ImageTutorialName name, Callback<> callback) {
    const ImageTutorialData* data = ConfigsData::Tutorial()->GetImageTutorialData(name);
    ShowPopup<ImageTutorialWindow>(data, EnumName(name), std::move(callback)).Forget();
}

void TutorialService::DeInit() {
    Service::GameFlow().OnGameEnded.Remove(this, &TutorialService::OnGameEnded);
}

std::vector<Saveable> TutorialService::SaveableProperties() {
    // Only finished tutorials are listed, so one left halfway has no record of the step it had
    // reached.
    return {Saveable("_completedTutorials", _completedTutorials)};
}

Task<> TutorialService::SetUpCurrentStep() {
    // Taken before the wait: EndStep puts a new source in place, and a token fetched afterwards
    // could belong to another step.
    const CancellationToken isOver = _stepLifetime.Token();
    _currentTutorialWindow->ResetMask();
    // Drops references to buttons that no longer exist.
    std::erase_if(_tutorialButtons, [](const Ref<TutorialButton>& button) { return !button; });
    const Task<> settled = DelayFrames(kFramesBeforeAStep, isOver);
    co_await settled;
    const Task<> performance = Perform(CurrentTutorialStepData(), isOver);
    co_await performance;
}

Task<> TutorialService::Perform(const TutorialStep* step, CancellationToken isOver) {
    using Type = UITutorialInteractionType;
    // Checks this step's own token, so a dialog or pop-up that reports back after the step has
    // ended changes nothing.
    const Callback<> advance(this, [this, isOver] {
        if (!isOver.IsCancellationRequested()) {
            SetNextTutorialStep();
        }
    });

    // Cases that break share the wait and the advance at the end. HideJoystick, for one, leaves
    // this task completed and so moves on at once, while a case that returns leaves the advance to
    // somebody else.
    Task<> wait = CompletedTask();
    switch (step->UITutorialInteractionType) {
        // These end when the player, or somebody else, says so.
        case Type::Tap:
        case Type::Scroll_And_Tap: Highlight(*step); co_return;
        case Type::Narrative: Service::Narrative().Play(step->NarrativeDialogConfig, advance); co_return;
        case Type::Narrative_And_Highlight:
            Service::Narrative().Play(step->NarrativeDialogConfig, advance);
            // Play may already have called `advance`, and the highlight would then land on top of
            // the following step.
            if (!isOver.IsCancellationRequested()) {
                Service::Narrative().UncoverScreen();
                Highlight(*step);
            }
            co_return;
        // Stays here until SetNextTutorialStep is called from elsewhere.
        case Type::WaitForManualStep: co_return;
        case Type::VideoTutorial: ShowVideoTutorialPopup(step->VideoTutorialName, advance); co_return;
        case Type::ImageTutorial: ShowImageTutorialPopup(step->ImageTutorialName, advance); co_return;

        // These end by themselves.
        case Type::PauseGame: Service::GameFlow().PauseGame(); break;
        case Type::UnpauseGame: Service::GameFlow().UnpauseGame(); break;
        case Type::DisableTutorialClickBlocker: _currentTutorialWindow->EnableClickBlocker(false); break;
        case Type::ReenableTutorialClickBlocker: _currentTutorialWindow->EnableClickBlocker(true); break;
        case Type::HideJoystick: Service::Joystick().DisableJoystick(); break;
        case Type::ShowJoystick: Service::Joystick().EnableJoystick(); break;
        case Type::LockUIInput: wait = LockInput(step->Duration, isOver); break;
        case Type::Delay: wait = Delay(step->Duration, TimeBase::Scaled, isOver); break;
    }
    co_await wait;
    advance();
}

Task<> TutorialService::LockInput(float seconds, CancellationToken isOver) {
    _currentTutorialWindow->LockUIInputWithCover(true);
    // Scaled time stands still in a paused game, which is why NeedsGameTime names this type of
    // step.
    const Task<> wait = Delay(seconds, TimeBase::Scaled, isOver);
    co_await wait;
    _currentTutorialWindow->LockUIInputWithCover(false);
}

void TutorialService::Highlight(const TutorialStep& step) {
    const auto target = std::ranges::find_if(_tutorialButtons, [&step](const Ref<TutorialButton>& button) {
        // The reference is tested again because a button may have been destroyed since the list
        // was last tidied. If several share a name, the one registered first is taken.
        return button && button->GetButtonName() == step.ButtonName;
    });
    if (target != _tutorialButtons.end()) {
        _currentTutorialWindow->HighlightTutorialButton(**target, step);
    } else {
        // Without a button there is nothing to tap, and the tutorial would wait forever.
        SkipTutorialStep(fmt::format("there is no {}", EnumName(step.ButtonName)));
    }
}

void TutorialService::EndStep() {
    // The new source is in place before the old one is cancelled, and both come before Hide, so
    // that an `advance` called by the closing dialog finds its token cancelled.
    std::exchange(_stepLifetime, {}).Cancel();
    if (Service::Narrative().IsPlaying()) {
        Service::Narrative().Hide();
    }
}

// Neither records a completion nor raises OnTutorialComplete; callers that want either do it
// beforehand.
void TutorialService::Stop() {
    EndStep();
    _currentTutorialDataConfig = nullptr;
    _currentTutorialStep = 0;
    Service::UI().TryClose<TutorialWindow>();
}

void TutorialService::OnGameEnded(bool /*isWin*/) {
    const TutorialDataConfig* tutorial = _currentTutorialDataConfig;
    if (tutorial == nullptr || !tutorial->CancelWhenInProgressOnBattleEnd) {
        return;
    }
    // Looks for a pause anywhere in the tutorial, reached or not, because Stop does not resume the
    // game and a matching UnpauseGame step would no longer come.
    if (std::ranges::count(tutorial->TutorialSteps(), UITutorialInteractionType::PauseGame,
                           &TutorialStep::UITutorialInteractionType) > 0) {
        Service::GameFlow().UnpauseGame();
    }
    Stop();
}

} // namespace game
