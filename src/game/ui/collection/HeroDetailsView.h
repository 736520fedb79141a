#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class HeroAnimDisplay;
class HeroData;
class StatView;

/// A panel with all there is to know about one hero, to be shown over the hero window.
class HeroDetailsView final : public engine::Component {
public:
    static void Describe(engine::Fields<HeroDetailsView>& fields);

    /// A locked hero is shown as it will be at level 1.
    void Setup(const HeroData& heroData);

    /// Takes down the stage behind the hero.
    void Close();

private:
    void OnCreate() override;
    void OnDestroy() override { Close(); }

    void ShowButtons();
    void ShowPreview();
    void Upgrade();
    void Equip();
    void PunchIcon();

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Transform> statsContainer;
    engine::Template<StatView> cardStatViewPrefab;

    engine::Ref<engine::Text> specialSkillNameText;        ///< Nothing reads it.
    engine::Ref<engine::Text> specialSkillDescriptionText; ///< Nothing reads it.
    engine::Ref<engine::Image> specialSkillIcon;           ///< Nothing reads it.

    engine::Template<HeroAnimDisplay> heroAnimDisplayPrefab;
    engine::Ref<engine::RawImage> icon;
    engine::Ref<engine::Image> figureImage;
    engine::Ref<engine::GameObject> badge;

    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Text> upgradeLabelText;
    engine::Ref<engine::Text> upgradeCostText;
    engine::Ref<engine::RectTransform> upgradeFxSpawnPos;
    engine::Ref<engine::Button> equipButton;

    const HeroData* _heroData = nullptr;
    engine::Ref<HeroAnimDisplay> _heroAnimDisplay;
};

} // namespace game
