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

/// One skill on offer, with the hero whom it would teach. It takes no tap while it rolls in, since until it lies still
/// in its place the player has not seen what it offers.
class SkillCardView final : public engine::Component {
public:
    static void Describe(engine::Fields<SkillCardView>& fields);

    void SetUpCard(const SkillData& skillData, int cardIndex);

    /// Rolls it in, and leaves it to be picked once it has. Slots count from 1.
    void Animate(int index);

    /// Whether it lies still in its place, face up.
    bool IsShown() const { return !_isRollingIn; }

    /// Leaves it only to be looked at, until it is set up again.
    void DontInteract() { _canInteract = false; }

    void OnButtonClicked();

    const SkillData* GetSkillData() const { return _skillData; }

    /// With the card's index, once the skill has been applied.
    engine::Event<int> OnSelected;

private:
    void OnFirstRun() override;
    void OnFrame(float deltaTime) override;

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

    engine::Ref<engine::Image> rarityTab;
    engine::Ref<engine::Text> rarityText;

    engine::Ref<engine::Animator> _animator;
    const SkillData* _skillData = nullptr;
    int _cardIndex = 0;
    bool _canInteract = false;
    bool _isRollingIn = false;
};

} // namespace game
