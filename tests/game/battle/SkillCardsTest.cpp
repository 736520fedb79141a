/*
 * Checks that the numbers printed on each skill card are what the skill does to its hero.
 * NumbersOn pulls the highlighted numbers out of the description, and ClaimsBySkill holds a row
 * for each skill with one Claim per number, in the same order. For each claim the main test
 * recruits a fresh hero, takes the measure, applies the skill, measures again and compares the
 * difference with the card. Measures are lambdas that read the fixture's hero when they are
 * called, so one table serves all heroes. A second test checks that shots at the hero's own creeps
 * reach them on the move.
 */
#include <map>

#include "game/battle/actors/HeroCombatBehaviour.h"
#include "game/battle/skill/AreaHitEffects.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/status_effect/StatusEffects.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "support/WeaponTest.h"

using namespace engine;

namespace game {
namespace {

/// The highlighted numbers of a card, without their signs.
std::vector<float> NumbersOn(const SkillData& skill) {
    const std::string& text = skill.Description;
    std::vector<float> numbers;
    for (auto tag = text.find("<color"); tag != std::string::npos; tag = text.find("<color", tag + 1)) {
        // The search starts after the tag's closing bracket, so digits in the colour itself are
        // not taken for the number. Jumping to the first digit drops a sign, and stof stops at
        // whatever follows: "+25%" gives 25. A highlight without digits would yield the next
        // number in the text, and substr throws if there is none.
        numbers.push_back(std::stof(text.substr(text.find_first_of("0123456789", text.find('>', tag)))));
    }
    return numbers;
}

/// Takes each shipped skill with a hero of the opponent, whose kills open no window, and measures what has changed.
class SkillCardsTest : public WeaponTest {
protected:
    using Measure = std::function<float()>;

    /// How a number on a card follows from a measure before and after the skill.
    struct Claim {
        Measure measure;
        // A plain function pointer, so the lambdas given for it cannot capture anything; whatever
        // needs the fixture belongs in the measure.
        float (*number)(float before, float after);
        // Absolute, in the unit of the card's number.
        float tolerance;
    };

    // Rises and falls count alike, because the card's sign was dropped: 10 to 12.5 gives 25, and 1
    // to 0.7 gives 30. The first measure must not be zero, so a stat that starts at nothing needs
    // Plus instead.
    static Claim Percent(Measure measure) {
        return {std::move(measure), [](float before, float after) { return std::abs(after / before - 1) * 100; }, 1.5f};
    }

    // For cards that speak of a multiple: a factor going from 1 to 2 gives 2, where Percent would
    // give 100.
    static Claim Times(Measure measure) {
        return {std::move(measure), [](float before, float after) { return after / before; }, 0.01f};
    }

    static Claim Plus(Measure measure, float tolerance = 0.01f) {
        return {std::move(measure), [](float before, float after) { return after - before; }, tolerance};
    }

    /// For a number that comes with the skill instead of changing.
    static Claim Once(Measure measure, float tolerance) {
        return {std::move(measure), [](float /*before*/, float after) { return after; }, tolerance};
    }

    template <class Number>
    Measure Stat(Number ActorStats::* stat) {
        // The stat is read from whichever hero is current at the call, so the measure stays valid
        // when Recruit replaces him.
        return [this, stat] { return static_cast<float>(hero->GetActorStats().*stat); };
    }

    /// A reading of a new creep that the hero's effects have just been applied to.
    Measure OfVictim(std::function<float(EnemyActor&)> read, int team = kPlayer) {
        return [=, this] {
            // The creep is of the player's team because the hero under test is the opponent's.
            // Without armour its losses equal the damage dealt.
            const auto creep = SpawnCreep({.team = team, .position = kSpot, .health = kDummyHealth, .armour = 0});
            creep->ApplyOnHitEffects(hero->OnHitEffects(), *hero);
            const float reading = read(*creep);
            // The field is emptied only after the reading; a creep left standing would be within
            // reach of the next measure's areas.
            ClearField();
            return reading;
        };
    }

    /// The same for a bystander, a moment after `event` has befallen the victim beside it.
    Measure OfBystander(std::function<void(EnemyActor&)> event, std::function<float(EnemyActor&)> read) {
        return OfVictim([=, this](EnemyActor& victim) {
            // The bystander arrives after the victim has been hit, so whatever it shows comes from
            // an area, a blast or the event and not from the hit itself.
            const auto other = SpawnCreep({.team = kPlayer, .position = kSpot, .health = kDummyHealth, .armour = 0});
            event(victim);
            // The only time that passes before the reading; an area or a blast has to act on the
            // bystander within it.
            RunFor(0.05f);
            return read(*other);
        });
    }

    Measure OfRivalHero(std::function<float(TroopActor&)> read) {
        return [=, this] {
            // Each reading places a new rival, so effects from an earlier reading are not counted.
            const auto rival = Shooter();
            rival->ApplyOnHitEffects(hero->OnHitEffects(), *hero);
            return read(*rival);
        };
    }

    /// Of many hits on one creep. `happened` also readies the creep for the next.
    Claim Chance(std::function<bool(EnemyActor&)> happened) {
        const auto percentage = [=, this](EnemyActor& creep) {
            int times = 0;
            // OfVictim has already applied the effects once, so each round first judges the last
            // hit and then deals the next. The hit after the final round goes unread. With 150 of
            // 600 the result is 25.
            for (int i = 0; i < kTrials; ++i) {
                times += int(happened(creep));
                creep.ApplyOnHitEffects(hero->OnHitEffects(), *hero);
            }
            return static_cast<float>(times) * 100.0f / kTrials;
        };
        // Over 600 hits the standard deviation of such a percentage is about 2 points at most, so
        // 5 leaves room for luck. Fewer trials would need a wider tolerance.
        return Plus(OfVictim(percentage), 5.0f);
    }

    static auto Factor(BuffableStatType stat) {
        // Buffing a base of 1 gives the bare factor: 1 means unchanged, 0 a full stop.
        return [stat](TroopActor& troop) { return troop.GetActorStats().GetBuffedStatValue(1.0f, stat); };
    }

    static float Seconds(TroopActor& troop) {
        // Zero when there is no effect, so that Plus gives the full duration for a skill that
        // brings the first one.
        return troop.ActiveEffects().empty() ? 0.0f : troop.ActiveEffects().front()->Duration();
    }

    static float DamagePerSecond(TroopActor& troop) {
        // Looks only at the newest effect. If there is none, or it does no damage over time, the
        // cast gives null and the result is 0.
        const auto last = troop.ActiveEffects().empty() ? nullptr : troop.ActiveEffects().back();
        const auto* effect = dynamic_cast<const DamageOverTimeEffect*>(last.get());
        return effect != nullptr ? static_cast<float>(effect->DamagePerSecond()) : 0.0f;
    }

    Measure ShareOfDamage(const Measure& amount) {
        // Turns points of health into a percentage of the hero's damage at that moment: 5 points
        // at a damage of 10 give 50.
        return [=, this] { return amount() * 100.0f / static_cast<float>(hero->GetActorStats().Damage()); };
    }

    void Recruit(const HeroData& data) {
        // A new hero replaces the old one, so no upgrade from an earlier claim remains.
        hero = Shooter({data.Name()}, kEnemy);
        hero->Init(data, kEnemy, data.LevelCount());
        // The witch takes up her poison with her first attack.
        hero->CombatBehaviour()->PerformNormalAttack(*hero, {});
    }

    std::map<std::string, std::vector<Claim>> ClaimsBySkill();

    static constexpr int kTrials = 600;
    // Victims, bystanders and hot zones share this one spot, so anything with an area is sure to
    // cover them.
    static constexpr Vec3 kSpot{0.0f, 0.0f, 2.0f};

    // Empty until Recruit or a test sets it, which must happen before any measure is called.
    Ref<HeroActor> hero;
};

std::map<std::string, std::vector<SkillCardsTest::Claim>> SkillCardsTest::ClaimsBySkill() {
    using enum BuffableStatType;
    const auto nothing = [](EnemyActor&) {};
    const Claim damage = Percent(Stat(&ActorStats::BaseDamage));
    const Claim speed = Percent(Stat(&ActorStats::BaseAttackSpeed));
    const Claim reach = Percent(Stat(&ActorStats::ProjectileAffectRadius));
    const Claim critical = Plus(Stat(&ActorStats::CritalDamage));
    const Claim row = Plus(Stat(&ActorStats::ProjectileCount));
    // The count of a fan only matters once it has an angle; before that the hero throws one. Going
    // from no fan to a fan of three therefore counts as plus 2.
    const Claim fan = Plus([this] {
        const ActorStats& stats = hero->GetActorStats();
        return stats.BulkShotAngle > 0.0f ? static_cast<float>(stats.BulkShotProjectilesCount) : 1.0f;
    });
    const Claim pierce = Plus(Stat(&ActorStats::Penetration));
    const Claim bounce = Plus(Stat(&ActorStats::ProjectileBounceCount));
    const Claim targets = Plus(Stat(&ActorStats::TargetCount));
    const Claim atAllies = Plus(Stat(&ActorStats::AttackAlliedCreepsChanceValue));
    const Claim atCastle = Plus([this] { return static_cast<float>(hero->AttackCastleChance); });
    const Claim seconds = Plus(OfVictim(Seconds));
    // The victim starts on the player's team, so finding it on the other means the effect worked.
    // Switching it back readies it for the next trial.
    const Claim turned = Chance([](EnemyActor& creep) {
        const bool hasTurned = creep.TeamId() == kEnemy;
        creep.SwitchTarget(kPlayer);
        return hasTurned;
    });
    // A stun shows as a speed factor of nearly zero. The switch is relied on to lift it, or one
    // stun would count in all later trials.
    const Claim stunned = Chance([](EnemyActor& creep) {
        const bool isStunned = Factor(MoveSpeed)(creep) < 0.01f;
        creep.SwitchTarget(kPlayer);
        return isStunned;
    });
    // The effect comes by chance, so the hit is repeated until it lands. If the hero has nothing
    // to inflict, the loop gives up after kTrials and the duration reads 0.
    const Claim stunSeconds = Plus(OfVictim([this](EnemyActor& creep) {
        for (int i = 0; i < kTrials && creep.ActiveEffects().empty(); ++i) {
            creep.ApplyOnHitEffects(hero->OnHitEffects(), *hero);
        }
        return Seconds(creep);
    }));
    // The dead victim is off the field, so any creep still there has risen. Clearing it is
    // essential: otherwise one success would count in each trial after it.
    const Claim raised = Chance([this](EnemyActor& creep) {
        creep.Die();
        const bool hasRisen = !Spawner().ActiveEnemies().empty();
        ClearField();
        return hasRisen;
    });
    const Claim blast =
        Plus(ShareOfDamage(OfBystander(&EnemyActor::Die, [](EnemyActor& other) { return Lost(other); })), 1.5f);
    // One throw, as though every boomerang went on, with the hero's most wounded creep a little way off. It is short:
    // the experience of the creeps that have died so far is on its way to the bars, and the choice of a skill that it
    // opens would hold the boomerang where it is.
    const Measure rangHeal = [this] {
        ActorStats& stats = hero->GetActorStats();
        // Chance and range are forced for this throw and put back afterwards, because the same
        // hero goes on to take the skill and be measured again.
        const float chance = std::exchange(stats.UnholyRangsChanceValue, 100.0f);
        const float range = std::exchange(stats.AttackRange, 1.0f);
        const Vec3 position = hero->GetTransform().Position();
        const auto foe = SpawnCreep({.team = kPlayer, .position = kSpot, .health = kDummyHealth, .armour = 0});
        const auto patient =
            SpawnCreep({.team = kEnemy, .position = position + Vec3(1.0f, 0.0f, -1.5f), .health = kDummyHealth});
        // Half its health leaves room for the heal to show in full without killing the patient.
        patient->ApplyDamage(Hit(kDummyHealth / 2));
        const int wound = Lost(*patient);
        EXPECT_TRUE(RunUntilGone(Fire(*hero, "Boomerang", *foe)));
        stats.UnholyRangsChanceValue = chance;
        stats.AttackRange = range;
        const auto healed = static_cast<float>(wound - Lost(*patient));
        ClearField();
        return healed;
    };
    // Lays the zones directly from the effects the hero holds, bypassing the chance that a shot
    // would roll. If he holds none nothing is laid, so the reading before the skill is the plain
    // speed.
    const auto layHotZones = [this](EnemyActor&) {
        for (const LeveledHitEffect& held : hero->OnHitEffects()) {
            if (const auto* zone = dynamic_cast<const HotZone*>(held.effect.get())) {
                zone->SpawnHotZone(kSpot);
            }
        }
    };

    // Claims match the card's numbers by position: WrenSiegeShot names the castle chance first and
    // the damage second. Rows that pass kEnemy measure what the hero's shots do to his own side's
    // creeps.
    return {
        {"WrenSharpTips", {damage}},
        {"WrenQuickDraw", {speed}},
        {"WrenKeenEye", {critical}},
        {"WrenVolley", {row}},
        {"WrenFanShot", {fan}},
        {"WrenBodkin", {pierce}},
        {"WrenSiegeShot", {atCastle, damage}},
        {"WrenSunbow", {damage, pierce}},
        {"WrenRicochet", {bounce}},
        {"WrenTwinMark", {targets}},

        {"EmberStoke", {damage}},
        {"EmberKindle", {speed}},
        {"EmberIgnite", {Plus(ShareOfDamage(OfVictim(DamagePerSecond)), 1.5f), seconds}},
        {"EmberFlashpoint", {Percent([this] { return hero->CreateDamage().DamageValue(); })}},
        {"EmberCombustion", {blast}},
        {"EmberHotZone",
         {damage, Plus([this] { return hero->HotZoneChance; }), Percent(OfBystander(layHotZones, Factor(MoveSpeed)))}},
        {"EmberBlueFlame", {damage, pierce}},
        {"EmberMeteors", {fan}},
        {"EmberWildfire", {targets}},

        {"IsoldeSharpIce", {damage}},
        {"IsoldeFlurry", {speed}},
        {"IsoldeFrostbite", {Percent(OfVictim(Factor(MoveSpeed))), seconds}},
        {"IsoldeIcePool", {Percent(OfBystander(nothing, Factor(MoveSpeed))), Plus(OfBystander(nothing, Seconds))}},
        {"IsoldeColdFront", {atCastle, Percent(OfRivalHero(Factor(AttackSpeed))), Plus(OfRivalHero(Seconds))}},
        {"IsoldeIcyWhip", {atAllies, Times(OfVictim(Factor(Health), kEnemy))}},
        {"IsoldeGlacier", {damage, fan}},
        {"IsoldeBlackIce", {Plus(OfBystander(nothing, DamagePerSecond)), damage}},
        {"IsoldeHailstorm", {row}},

        {"MorwenStrongBrew", {damage}},
        {"MorwenCackle", {speed}},
        {"MorwenSlowVenom", {seconds}},
        {"MorwenWither", {Percent(OfVictim(Factor(Damage)))}},
        {"MorwenBeguile", {turned}},
        {"MorwenRaiseDead", {raised}},
        {"MorwenTwinHex", {targets}},
        {"MorwenDoom", {damage, pierce}},
        {"MorwenEnthrall", {turned, damage}},
        {"MorwenCoven", {fan}},

        {"BramHardwood", {damage}},
        {"BramFastHands", {speed}},
        {"BramLongArm", {Percent(Stat(&ActorStats::AttackRange))}},
        {"BramMending",
         {Plus(Stat(&ActorStats::ProjectileOnDespawnHealChance)),
          Plus(Stat(&ActorStats::ProjectileOnDespawnHealDmgPercentageValue))}},
        {"BramUnholyRang", {Plus(Stat(&ActorStats::UnholyRangsChanceValue)), Once(ShareOfDamage(rangHeal), 1.5f)}},
        {"BramDoubleToss", {row}},
        {"BramCyclone", {damage}},
        {"BramTripleRang", {fan}},
        {"BramSkullcrack", {critical}},

        {"TockGunpowder", {damage}},
        {"TockShortFuse", {speed}},
        {"TockBigBang", {reach}},
        {"TockSkipBomb", {bounce}},
        {"TockConcussion", {stunned, stunSeconds}},
        {"TockShockwave", {Percent([this] { return hero->CreateDamage().AffectRadius(); })}},
        {"TockBigBertha", {damage, reach}},
        {"TockBarrage", {targets}},
        {"TockTuneUp", {atAllies, Times(OfVictim(Factor(Damage), kEnemy)), Plus(OfVictim(Seconds, kEnemy))}},
    };
}

TEST_F(SkillCardsTest, EverySkillChangesWhatItsCardSaysByAsMuch) {
    StartBattle();
    auto claimsBySkill = ClaimsBySkill();
    for (const HeroData* data : ConfigsData::Upgrades()->HeroDatas()) {
        for (const SkillData* skill : data->HeroSkills) {
            SCOPED_TRACE(skill->Name());
            const std::vector<float> numbers = NumbersOn(*skill);
            ASSERT_TRUE(claimsBySkill.contains(skill->Name()))
                << skill->Name() << " has no row in ClaimsBySkill() of this file, or a second hero has it: add one "
                << "that measures each highlighted number of its card, in the order of its description";
            const std::vector<Claim>& claims = claimsBySkill.at(skill->Name());
            // Checked before the loop, which indexes both lists with the same i.
            ASSERT_EQ(numbers.size(), claims.size()) << "its row needs a claim for each highlighted number";

            for (std::size_t i = 0; i < claims.size(); ++i) {
                // A fresh hero for each claim: the one before has already taken the skill, so a
                // second claim would find no difference.
                Recruit(*data);
                // Required skills are taken before the first measure, so that the difference is
                // this skill's share alone.
                for (const SkillData* required : skill->RequiredSkills) {
                    hero->SkillUpgrade(*required);
                }
                const float before = claims[i].measure();
                hero->SkillUpgrade(*skill);
                EXPECT_NEAR(claims[i].number(before, claims[i].measure()), numbers[i], claims[i].tolerance);
            }
            // An ascension must also change what the hero throws. The hero here is the one from
            // the last claim, who has the skill by now.
            if (skill->ItemRarity == ItemRarity::Ascension) {
                EXPECT_NE(hero->ProjectilePrefab(), data->ProjectilePrefab);
            }
            // Erasing ends the life of `claims`, so it comes last. It also makes a skill held by
            // two heroes fail the lookup above, and leaves behind only the rows that no hero used.
            claimsBySkill.erase(skill->Name());
        }
    }
    EXPECT_TRUE(claimsBySkill.empty()) << "a skill that no hero has";
}

TEST_F(SkillCardsTest, ShotsAtTheHeroesOwnCreepsCatchThemAsTheyWalk) {
    for (const auto& [asset, skill] :
         {std::pair("HeroSnowWidowData", "IsoldeIcyWhip"), std::pair("HeroBomberData", "TockTuneUp")}) {
        hero = Shooter({asset}, kEnemy);
        hero->SkillUpgrade(Assets().Load<SkillData>(std::string("Configs/Skills/") + skill));
        // At 100 the attack is certain to be meant for an allied creep.
        hero->GetActorStats().AttackAlliedCreepsChanceValue = 100.0f;
        const auto ally = SpawnCreep({.team = kEnemy, .position = {1.0f, 0.0f, -1.7f}});
        // Gives the creep time to get going, so that the shot has to catch a moving target.
        RunFor(1.0f);

        hero->CombatBehaviour()->PerformNormalAttack(*hero, hero->ProjectilePrefab());
        // The factor is 1 without a buff, so passing 2 within two seconds shows that the shot
        // arrived and applied its effect.
        EXPECT_TRUE(RunUntil([&] { return Factor(BuffableStatType::Damage)(*ally) > 2.0f; }, 2.0f)) << skill;
        ClearField();
    }
}

} // namespace
} // namespace game
