/*
 * Fills a hero's card once and then keeps it current from the hero's own events. SetUp stores the
 * hero, subscribes to level-ups and to the attack gauge, and draws the starting state; after that
 * LevelUpHero and AttackFillListner run as callbacks.
 */
#include "game/ui/hud/HeroInfoItem.h"

#include "engine/assets/Fields.h"
#include "engine/tween/ViewTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/actors/HeroActor.h"
#include "game/battle/skill/SkillData.h"
#include "game/progression/upgrades/HeroData.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kFillTweenId = "FillTween";
constexpr float kFillTime = 0.1f;

} // namespace

void HeroInfoItem::Describe(Fields<HeroInfoItem>& fields) {
    fields.Add("frameImage", &HeroInfoItem::frameImage);
    fields.Add("fillImage", &HeroInfoItem::fillImage);
    fields.Add("weaponIcon", &HeroInfoItem::weaponIcon);
    fields.Add("heroIcon", &HeroInfoItem::heroIcon);
    fields.Add("levelText", &HeroInfoItem::levelText);
    fields.Add("ascensionFrameColor", &HeroInfoItem::ascensionFrameColor);
}

void HeroInfoItem::SetUp(Ref<HeroActor> hero) {
    _hero = hero;
    _heroData = hero->GetHeroData();
    hero->OnSkilledLevelUp.Add(this, [this](const SkillData& skill, int level) { LevelUpHero(&skill, level); });
    hero->OnAttackFill = {this, &HeroInfoItem::AttackFillListner};
    // Null skips the ascension branch, so this only writes the level; the base weapon icon is set
    // below.
    LevelUpHero(nullptr, hero->SkilledLevel());
    heroIcon->SetSprite(_heroData->Icon());
    weaponIcon->SetSprite(_heroData->WeaponIcon);
}

void HeroInfoItem::LevelUpHero(const SkillData* skillData, int level) {
    levelText->SetText(fmt::format("Lv{0}", level));
    if (skillData != nullptr && skillData->ItemRarity == ItemRarity::Ascension) {
        frameImage->SetColor(ascensionFrameColor);
        weaponIcon->SetSprite(skillData->Icon);
    }
}

void HeroInfoItem::AttackFillListner(float value) {
    // A gauge still moving is stopped first, so that two tweens do not drive one fill. The kill
    // goes by image, since every card shares the id.
    if (IsTweeningWithId(kFillTweenId)) {
        KillTweens(fillImage);
    }
    // A value of 0.25 fills the gauge to 0.75.
    TweenFill(fillImage, 1.0f - value, kFillTime).SetId(kFillTweenId);
}

} // namespace game
