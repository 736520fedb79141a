#pragma once

#include "engine/assets/Template.h"

namespace game {

class HeroActor;
class ProjectileBase;
class SkillData;

/// Something that a skill does to its hero at the moment it is taken.
class SkillEquipAction {
public:
    virtual ~SkillEquipAction() = default;

    virtual void Execute(HeroActor& heroActor, const SkillData& skillData) const = 0;
};

/// Gives the hero another shot for the rest of the battle.
class ChangeProjectileSkillEquipAction final : public SkillEquipAction {
public:
    static void Describe(engine::Fields<ChangeProjectileSkillEquipAction>& fields);

    void Execute(HeroActor& heroActor, const SkillData& skillData) const override;

private:
    engine::Template<ProjectileBase> projectilePrefab;
};

} // namespace game
