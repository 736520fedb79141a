#pragma once

#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class HeroData;
class TutorialDataConfig;

/// Presents a hero who was won on the trophy road.
class HeroUnlockWindow final : public Window {
public:
    static void Describe(engine::Fields<HeroUnlockWindow>& fields);

    void SetHeroData(const HeroData& heroData);

    /// The road's third hero finds the team full, so for her it starts the tutorial on deploying.
    void Close() override;

    engine::Ref<engine::Button> claimButton;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> heroNameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> heroImage;
    engine::Ref<engine::Image> heroSkillImage;
    const TutorialDataConfig* deployHeroTutorial = nullptr;

    const HeroData* _heroData = nullptr;
};

} // namespace game
