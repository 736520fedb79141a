#pragma once

#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/ui/tutorial/TutorialDataConfig.h"

namespace game {

class TutorialButton;
class TutorialWindow;

/// Runs one tutorial at a time, and remembers which were completed. A step that lacks what it needs is skipped with
/// a warning, so that a tutorial never locks the player in.
class TutorialService final : public IService, public ISaveable {
public:
    TutorialService();

    /// Dropped if it was completed, or if one of at least its priority is running. With `startStepId` -1 it starts
    /// from the beginning.
    void StartTutorial(const TutorialDataConfig& tutorial, bool ignoreCompleted = false, int startStepId = -1);

    /// After the last step, the tutorial is completed and the game saved.
    void SetNextTutorialStep();

    /// The same, with a warning that says what the step lacked.
    void SkipTutorialStep(std::string_view reason);

    bool WasTutorialCompleted(const TutorialDataConfig& tutorial) const;
    void ResetTutorialCompletion(const std::string& tutorialName);

    /// Null while no tutorial runs.
    const TutorialStep* CurrentTutorialStepData() const;

    void AddTutorialButton(TutorialButton& button);
    void RemoveTutorialButton(TutorialButton& button);

    // `callback` is called when the pop-up has finished closing; at once if `TutorialConfig` has no such entry.
    void ShowVideoTutorialPopup(VideoTutorialName name, engine::Callback<> callback);
    void ShowImageTutorialPopup(ImageTutorialName name, engine::Callback<> callback);

    void DeInit() override;

    std::string SaveableName() const override { return "TutorialService"; }
    std::vector<Saveable> SaveableProperties() override;

    /// When a tutorial ends, or is cut short by another.
    engine::Event<> OnTutorialComplete;

private:
    engine::Task<> SetUpCurrentStep();
    engine::Task<> Perform(const TutorialStep* step, engine::CancellationToken isOver);
    engine::Task<> LockInput(float seconds, engine::CancellationToken isOver);
    void Highlight(const TutorialStep& step);

    template <class Popup, class Data>
    engine::Task<> ShowPopup(const Data* data, std::string_view name, engine::Callback<> callback);

    /// From here on, nothing that the step started can advance the tutorial.
    void EndStep();
    void Stop();
    void OnGameEnded(bool isWin);

    int _currentTutorialStep = 0;
    const TutorialDataConfig* _currentTutorialDataConfig = nullptr;
    engine::Ref<TutorialWindow> _currentTutorialWindow;
    std::vector<engine::Ref<TutorialButton>> _tutorialButtons;
    std::vector<std::string> _completedTutorials;
    engine::CancellationSource _stepLifetime;
};

} // namespace game
