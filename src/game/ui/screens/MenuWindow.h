#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
}

namespace game {

class MenuCastleInfo;
class TrophyRoadView;

/// The lobby's first page: the trophy road, the team on its castle, and the way into battle.
class MenuWindow final : public Window {
public:
    static void Describe(engine::Fields<MenuWindow>& fields);

    MenuCastleInfo& GetMenuCastleInfo() const;
    TrophyRoadView& GetTrophyRoadView() const;
    engine::Ref<engine::Button> StartButton() const { return startButton; }

    void StartButtonClick();

private:
    void OnCreate() override;
    void OnWindowOpened() override;

    engine::Ref<engine::Button> startButton;
    engine::Ref<MenuCastleInfo> menuCastleInfo;
    engine::Ref<TrophyRoadView> trophyRoadView;
};

} // namespace game
