#pragma once

#include <array>
#include <vector>

#include "engine/assets/Template.h"
#include "game/frame/configs/ItemRarity.h"
#include "game/ui/screens/SkillCardView.h"
#include "game/ui/windows/Window.h"

namespace game {

/// Offers up to three skills while the battle stands still. However it goes away, the battle goes on.
class SkillUpgradeWindow : public Window {
public:
    static void Describe(engine::Fields<SkillUpgradeWindow>& fields);

    /// Deals a new offer in the same places. A card whose skill is of another rarity than before is dealt anew from
    /// that rarity's template. With nothing to offer, it ends the choice.
    void RerollButtonListner();

    /// Ends the choice without a pick.
    virtual void CloseButtonListner();

    const std::vector<engine::Ref<SkillCardView>>& SkillCards() const { return skillCards; }
    engine::Ref<engine::Button> CloseButton() const { return closeButton; }

    /// One for each rarity.
    std::array<engine::Template<SkillCardView>, 4> CardPrefabs() const {
        return {skillCardPrefab, skillCardRarePrefab, skillCardEpicPrefab, skillCardAscensionPrefab};
    }

protected:
    void OnWindowOpened() override;

    engine::Ref<SkillCardView> CreateCard(ItemRarity rarity);

private:
    void OnFirstRun() override;

    engine::Ref<SkillCardView> MakeCard(ItemRarity rarity, int index);
    void Deal(const SkillData& skill, int index);
    void CardSelectedListner(int index);

    engine::Template<SkillCardView> skillCardPrefab;
    engine::Template<SkillCardView> skillCardRarePrefab;
    engine::Template<SkillCardView> skillCardEpicPrefab;
    engine::Template<SkillCardView> skillCardAscensionPrefab;
    engine::Ref<engine::Transform> container;
    engine::Ref<engine::Button> rerollButton;
    engine::Ref<engine::Button> closeButton;

    std::vector<engine::Ref<SkillCardView>> skillCards;
};

/// Shows the ascension skill that the last pick has added to the pool. It has no offer, so it needs no reroll button.
class AscensionSkillWindow final : public SkillUpgradeWindow {
private:
    void OnWindowOpened() override;
};

} // namespace game
