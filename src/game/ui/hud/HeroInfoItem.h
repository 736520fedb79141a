#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class HeroActor;
class HeroData;
class SkillData;

/// The HUD's card of one of the player's heroes: the skilled level, and how near the next attack is.
class HeroInfoItem final : public engine::Component {
public:
    static void Describe(engine::Fields<HeroInfoItem>& fields);

    void SetUp(engine::Ref<HeroActor> hero);

    /// `skillData` may be null. An ascension skill gilds the frame and takes the weapon's place.
    void LevelUpHero(const SkillData* skillData, int level);

    /// The gauge shows 1 - `value`: the seconds until the next attack.
    void AttackFillListner(float value);

    const HeroData* GetHeroData() const { return _heroData; }

private:
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> fillImage;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Text> levelText;
    engine::Color ascensionFrameColor;

    engine::Ref<HeroActor> _hero;
    const HeroData* _heroData = nullptr;
};

} // namespace game
