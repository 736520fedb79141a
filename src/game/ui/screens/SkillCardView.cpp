/*
 * Shows one skill on a card, rolls it into place and applies the skill when it is tapped.
 * SetUpCard comes first, as it stores the data that the other methods read and makes the card
 * pickable; Animate then blocks taps until OnFrame sees the animator settle. A tap applies the
 * skill, and only then raises OnSelected.
 */
#include "game/ui/screens/SkillCardView.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/SkillService.h"
#include "game/frame/configs/ColorConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/feedback/FeedbackConfig.h"
#include "game/ui/progress_bar/AscensionProgressBarView.h"

using namespace engine;

namespace game {

void SkillCardView::Describe(Fields<SkillCardView>& fields) {
    fields.Add("button", &SkillCardView::button);
    fields.Add("background", &SkillCardView::background).Optional();
    fields.Add("skillIcon", &SkillCardView::skillIcon);
    fields.Add("heroIcon", &SkillCardView::heroIcon);
    fields.Add("skillNameText", &SkillCardView::skillNameText);
    fields.Add("skillDescriptionText", &SkillCardView::skillDescriptionText);
    fields.Add("heroLevelText", &SkillCardView::heroLevelText);
    fields.Add("purchasedObj", &SkillCardView::purchasedObj);
    fields.Add("ascensionProgressBarView", &SkillCardView::ascensionProgressBarView);
    fields.Add("rarityTab", &SkillCardView::rarityTab);
    fields.Add("rarityText", &SkillCardView::rarityText);
}

void SkillCardView::SetUpCard(const SkillData& skillData, int cardIndex) {
    // Only the address is kept, so the skill data has to outlive its use by the card. ShowRarity
    // and ShowHero read it, so it is set before them.
    _skillData = &skillData;
    _cardIndex = cardIndex;
    // Undoes what an earlier pick left behind, so one card can be dealt again on a reroll.
    _canInteract = true;
    button->SetInteractable(true);
    purchasedObj->SetActive(false);
    skillNameText->SetText(skillData.SkillName);
    skillDescriptionText->SetText(skillData.Description);
    skillIcon->SetSprite(skillData.Icon);
    ShowRarity();
    ShowHero();
}

void SkillCardView::Animate(int index) {
    _animator = Object().GetComponent<Animator>();
    // A card without an animator skips the roll and stays pickable at once.
    if (_animator) {
        _animator->SetFloat("Speed", ConfigsData::Feedbacks()->SkillRollAnimSpeed);
        _animator->SetTrigger("Roll");
        _animator->SetInteger("Slot", index);
        _isRollingIn = true;
        button->SetInteractable(false);
    }
}

void SkillCardView::OnButtonClicked() {
    // DontInteract clears its flag but leaves the button enabled, so the tap has to be turned away
    // here.
    if (!_canInteract || _isRollingIn) {
        return;
    }
    button->SetInteractable(false);
    purchasedObj->SetActive(true);
    Service::Skills().OnSkillChosen(*_skillData);
    // Raised last, because the listener checks what the applied skill has changed and may close
    // the window that holds this card.
    OnSelected.Raise(_cardIndex);
}

void SkillCardView::OnFirstRun() {
    button->Clicked.Add(this, &SkillCardView::OnButtonClicked);
}

void SkillCardView::OnFrame(float /*deltaTime*/) {
    // The flag is raised only after an animator was found, which is why the pointer needs no check
    // of its own.
    if (_isRollingIn && _animator->IsSettled()) {
        _isRollingIn = false;
        button->SetInteractable(true);
    }
}

void SkillCardView::ShowRarity() {
    rarityText->SetText(EnumName(_skillData->ItemRarity));
    rarityTab->SetColor(ConfigsData::ColorConfig()->GetRarityColor(_skillData->ItemRarity));
}

void SkillCardView::ShowHero() {
    const Ref<HeroActor> hero = Service::Battle().PlayerCastle()->GetHeroFromSkill(*_skillData);
    if (!hero) {
        return;
    }
    if (const HeroData* heroData = hero->GetHeroData()) {
        heroIcon->SetSprite(heroData->Icon());
        heroLevelText->SetText(fmt::format("Lv{0}", hero->SkilledLevel()));
    }
    ascensionProgressBarView->Setup(*hero);
}

} // namespace game
