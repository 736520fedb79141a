#pragma once

#include <vector>

#include "game/ui/windows/Window.h"

namespace game {

class HomeScreenButtonBase;
class TutorialDataConfig;

/// The lobby's row of tabs, of which one is selected and keeps its window open.
class HomeWindow final : public Window {
public:
    static void Describe(engine::Fields<HomeWindow>& fields);

private:
    void OnWindowOpened() override;
    void OnDestroy() override;

    /// The pages are left as they are: closing one would save the game.
    void OnApplicationQuit() override { _homeButtons.clear(); }

    void OnButtonSelected(HomeScreenButtonBase& selected);

    /// At level 2 it takes back the road's first hero, so that the tutorial can lead through winning her.
    void TryStartTutorials();

    std::vector<engine::Ref<HomeScreenButtonBase>> _homeButtons;
    engine::Ref<engine::GameObject> windowSelector; ///< Nothing reads it.
    const TutorialDataConfig* heroUnlockTutorial = nullptr;
};

} // namespace game
