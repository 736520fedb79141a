#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class AscensionProgressBarView;
class SkillData;

/// One skill on offer, with the hero whom it would teach.
class SkillCardView final : public engine::Component {
public:
    static void Describe(engine::Fields<SkillCardView>& fields);

    void SetUpCard(const SkillData& skillData, int cardIndex);

    /// Rolls it in. Slots count from 1.
    void Animate(int index);

    /// Leaves it only to be looked at, until it is set up again.
    void DontInteract() { _canInteract = false; }

    void OnButtonClicked();

    const SkillData* GetSkillData() const { return _skillData; }

    /// With the card's index, once the skill has been applied.
    engine::Event<int> OnSelected;

private:
    void OnFirstRun() override;

    void ShowRarity();
    void ShowHero();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> background; ///< Nothing reads it.
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Text> skillNameText;
    engine::Ref<engine::Text> skillDescriptionText;
    engine::Ref<engine::Text> heroLevelText;
    engine::Ref<engine::GameObject> purchasedObj;
    engine::Ref<AscensionProgressBarView> ascensionProgressBarView;

    // A reroll keeps the card, so the rarity that it names cannot be left to the template.
    engine::Ref<engine::Image> rarityTab;
    engine::Ref<engine::Text> rarityText;

    engine::Ref<engine::Animator> _animator;
    const SkillData* _skillData = nullptr;
    int _cardIndex = 0;
    bool _canInteract = false;
};

} // namespace game
