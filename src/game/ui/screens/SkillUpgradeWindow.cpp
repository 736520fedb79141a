/*
 * Deals skill cards into a container, replaces them on a reroll and reports to the game flow when
 * the choice is over. Each card sits at the same index in skillCards as its skill in the offer. A
 * pick either ends the choice or, when an ascension skill is waiting, hands over to a second
 * window whose close button ends it.
 */
#include "game/ui/screens/SkillUpgradeWindow.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/SkillPool.h"
#include "game/battle/skill/SkillService.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/tools/DestroyExtension.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void SkillUpgradeWindow::Describe(Fields<SkillUpgradeWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("skillCardPrefab", &SkillUpgradeWindow::skillCardPrefab);
    fields.Add("skillCardRarePrefab", &SkillUpgradeWindow::skillCardRarePrefab);
    fields.Add("skillCardEpicPrefab", &SkillUpgradeWindow::skillCardEpicPrefab);
    fields.Add("skillCardAscensionPrefab", &SkillUpgradeWindow::skillCardAscensionPrefab);
    fields.Add("container", &SkillUpgradeWindow::container);
    fields.Add("rerollButton", &SkillUpgradeWindow::rerollButton).Optional();
    fields.Add("closeButton", &SkillUpgradeWindow::closeButton);
}

void SkillUpgradeWindow::RerollButtonListner() {
    const auto offer = Service::Skills().GetRandomSkills(SkillPool::kOfferSize);
    if (offer.empty()) {
        Log().Info("-[ NO MORE SKILL AVAILABLE ]-");
        CloseButtonListner();
        return;
    }
    // Bounded by both lists, so neither is read past its end: two offered skills against three
    // cards deal places 0 and 1.
    for (int i = 0; i < std::min(std::ssize(offer), std::ssize(skillCards)); ++i) {
        if (const Ref<SkillCardView> card = skillCards[i]; card->GetSkillData()->ItemRarity != offer[i]->ItemRarity) {
            // Read before the old card is destroyed, then given to its replacement, which would
            // otherwise sit wherever Instantiate puts it.
            const int place = card->GetTransform().SiblingIndex();
            card->Object().Destroy();
            skillCards[i] = MakeCard(offer[i]->ItemRarity, i);
            skillCards[i]->GetTransform().SetSiblingIndex(place);
        }
        Deal(*offer[i], i);
    }
}

void SkillUpgradeWindow::CloseButtonListner() {
    Service::GameFlow().SkillSelected();
    Close();
}

void SkillUpgradeWindow::OnWindowOpened() {
    Log().Info("OnWindowOpened");
    // Clears the container and the list together, so that no reference to a destroyed card stays
    // behind.
    DestroyAllChildren(*container);
    skillCards.clear();
    for (int i = 0; const SkillData* skill : Service::Skills().GetRandomSkills(SkillPool::kOfferSize)) {
        skillCards.push_back(MakeCard(skill->ItemRarity, i));
        // The card has to be in the list already, as Deal finds it by index. The counter moves on
        // only after both calls have used it.
        Deal(*skill, i++);
    }
}

Ref<SkillCardView> SkillUpgradeWindow::CreateCard(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Rare: return Instantiate(skillCardRarePrefab, container);
        case ItemRarity::Epic: return Instantiate(skillCardEpicPrefab, container);
        case ItemRarity::Ascension: return Instantiate(skillCardAscensionPrefab, container);
        default: return Instantiate(skillCardPrefab, container);
    }
}

void SkillUpgradeWindow::OnFirstRun() {
    closeButton->Clicked.Add(this, &SkillUpgradeWindow::CloseButtonListner);
    if (rerollButton) {
        rerollButton->Clicked.Add(this, &SkillUpgradeWindow::RerollButtonListner);
    }
}

Ref<SkillCardView> SkillUpgradeWindow::MakeCard(ItemRarity rarity, int index) {
    const Ref<SkillCardView> card = CreateCard(rarity);
    card->Object().SetName(fmt::format("SkillCardViewCommon{0}", index + 1));
    // Cards from CreateCard alone have no listener, which suits a card that is only shown.
    card->OnSelected.Add(this, &SkillUpgradeWindow::CardSelectedListner);
    return card;
}

void SkillUpgradeWindow::Deal(const SkillData& skill, int index) {
    skillCards[index]->SetUpCard(skill, index);
    // The list counts from 0 but the animator's slots from 1, so the first card rolls into slot 1.
    skillCards[index]->Animate(index + 1);
}

void SkillUpgradeWindow::CardSelectedListner(int /*index*/) {
    // The card has applied its skill before this runs, so the answer already includes the pick.
    // With an ascension skill waiting, SkillSelected is left to the next window, or the battle
    // would go on beneath it.
    if (Service::Skills().CurrentAscensionSkill() == nullptr) {
        Service::GameFlow().SkillSelected();
    } else {
        Service::UI().CreateWindow<AscensionSkillWindow>();
    }
    Close();
}

// Does not call the base version, so no offer is drawn. The current ascension skill must not be
// null, which CardSelectedListner checks before it opens this window.
void AscensionSkillWindow::OnWindowOpened() {
    const Ref<SkillCardView> card = CreateCard(ItemRarity::Ascension);
    card->SetUpCard(*Service::Skills().CurrentAscensionSkill(), 0);
    card->DontInteract();
}

} // namespace game
