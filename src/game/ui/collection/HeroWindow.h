#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Image;
}

namespace game {

class HeroCollectionView;
class HeroData;
class TeamCollectionView;

/// The lobby's page of heroes: the team above the collection. Closing it saves the team.
class HeroWindow final : public Window {
public:
    static void Describe(engine::Fields<HeroWindow>& fields);

    HeroCollectionView& GetHeroCollectionView() const;
    TeamCollectionView& GetTeamCollectionView() const;
    engine::Ref<engine::CanvasGroup> GetCanvasGroup() const { return canvasGroup; }

    /// The hint that a swap is waiting for its second pick.
    engine::GameObject& SelectSlotInfo() const;
    void ActivateSelectSlotInfo();
    void DeActivateSelectSlotInfo();

    /// Shows who is waiting for a slot, where the collection was. Null shows nobody.
    void ShowRecruit(const HeroData* heroData);

    void Show() override;
    void Close() override;

private:
    engine::Ref<HeroCollectionView> heroCollectionView;
    engine::Ref<TeamCollectionView> teamCollectionView;
    engine::Ref<engine::GameObject> selectSlotInfo;
    engine::Ref<engine::GameObject> recruit;
    engine::Ref<engine::Image> recruitImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
};

} // namespace game
