/*
 * Drives the spawner through scripted waves and hand-placed creeps, and checks what it releases,
 * ticks and picks as targets. Waves go to StartBattle as inline text; Watch then runs the battle
 * and turns each released pair into a time and a hole index, which the first test compares with
 * the script. OnTick carries a lambda into the creeps' own update, so that a test can kill creeps
 * in the middle of the spawner's walk. The last test checks the pattern parser alone, with no
 * battle.
 */
#include "game/battle/SpawnPattern.h"
#include "game/battle/status_effect/StatusEffect.h"
#include "game/progression/level/LevelService.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Optional;

namespace game {
namespace {

class EnemyManagerTest : public BattleTest {
protected:
    struct Releases {
        std::vector<float> times;
        std::vector<int> points;
    };

    /// Watches so many pairs come out.
    Releases Watch(int pairs) {
        const std::vector<Vec3> holes = Spawner().BottomSpawnPoints();
        const EnemyManager::Creeps& creeps = Spawner().ActiveEnemies();
        Releases seen;
        // The clock starts when Watch is called, so the times are relative to that moment and not
        // to the start of the battle.
        for (const float start = Time().Now(); std::ssize(seen.times) < pairs;) {
            EXPECT_TRUE(RunUntil([&creeps, before = creeps.size()] { return creeps.size() > before; }));
            // A release appends the attacker and then its ally, so the last two entries are the
            // newest pair.
            const EnemyActor& attacker = *creeps[creeps.size() - 2];
            const EnemyActor& ally = *creeps.back();
            const Vec3 hole = attacker.GetTransform().Position();
            EXPECT_EQ(attacker.TeamId(), kEnemy);
            EXPECT_EQ(ally.TeamId(), kPlayer);
            EXPECT_LT(glm::length(hole + ally.GetTransform().Position()), 0.001f);
            seen.times.push_back(Time().Now() - start);
            // The match is exact; a position that is no hole yields holes.size(), one past the
            // last valid index.
            seen.points.push_back(static_cast<int>(std::ranges::find(holes, hole) - holes.begin()));
        }
        return seen;
    }
};

/// Lets a test act from inside the spawner's walk of its creeps.
class OnTick final : public StatusEffect {
public:
    explicit OnTick(std::function<void()> action) : StatusEffect(1.0f, nullptr), _action(std::move(action)) {}

    void OnUpdate(float /*deltaTime*/) override { _action(); }

private:
    std::function<void()> _action;
};

void OnEveryTick(EnemyActor& creep, std::function<void()> action) {
    creep.ApplyStatusEffect(std::make_shared<OnTick>(std::move(action)));
}

auto About(float seconds) {
    return FloatNear(seconds, 0.12f);
}

TEST_F(EnemyManagerTest, BatchesComeInMirroredPairsAndTheLastOneWinsTheLevel) {
    StartBattle({.waves = R"([
        {Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 4, StartDelay: 9, SpawnInterval: 0.5, SpawnPattern: "4, 0,,9"},
                   {EnemyData: Configs/Creeps/Grub, EnemyCount: 1, StartDelay: 1, SpawnPattern: ""}]},
        {StatsMultiplier: 2, Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 2, StartDelay: 2, SpawnPattern: "3"}]}])"});

    // Six pairs cover wave one, 4 + 1, and the first of wave two's 2. The opening StartDelay of 9
    // does not show in the times, but the later ones do: 1.5 + 1 = 2.5, then 2.5 + 2 = 4.5.
    const Releases seen = Watch(6);
    EXPECT_THAT(seen.times, ElementsAre(About(0.0f), About(0.5f), About(1.0f), About(1.5f), About(2.5f), About(4.5f)));
    // The pattern holds 4, 0 and 9. The 9, and the fourth release that has no entry of its own,
    // both end up at hole 4.
    EXPECT_THAT(seen.points, ElementsAre(4, 0, 4, 4, 1, 3));
    EXPECT_EQ(Service::Level().CurrentWaveNo(), 2);
    const EnemyManager::Creeps creeps = Spawner().ActiveEnemies();
    EXPECT_EQ(creeps.back()->GetHealth().MaxHealth(), 2 * creeps.front()->GetHealth().MaxHealth());

    SpawnCreep();
    RunFor(1.5f);
    EXPECT_EQ(State(), GameState::Gameplay) << "an extra creep does not count";
    RunFor(1.0f);
    EXPECT_EQ(State(), GameState::Won);
}

TEST_F(EnemyManagerTest, CreepsMayDieAndTheBattleMayStopWhileTheyAreTicked) {
    StartBattle({.waves = "[{Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 99, SpawnInterval: 0}]}]"});
    const Ref<EnemyActor> first = SpawnCreep();
    const Ref<EnemyActor> second = SpawnCreep();
    const Ref<EnemyActor> third = SpawnCreep();
    const Ref<EnemyActor> fourth = SpawnCreep();
    int lastTicks = 0;
    // The second creep kills one before it and one after it in the list, so the walk has to
    // survive removals on both sides of its position.
    OnEveryTick(*second, [&] {
        first->Kill();
        third->Kill();
    });
    OnEveryTick(*fourth, [&] {
        ++lastTicks;
        Service::GameFlow().SetState(GameState::SkillSelection);
    });

    Step();
    EXPECT_EQ(lastTicks, 1);
    // The wave of 99 has no interval, so finding just these two also shows that it released
    // nothing in that step.
    EXPECT_THAT(Spawner().ActiveEnemies(), ElementsAre(second, fourth));
}

TEST_F(EnemyManagerTest, TargetsAreOpponentsNearestFirstAndOldestAmongEquals) {
    const auto at = [this](float x, int team = kEnemy) { return SpawnCreep({.team = team, .position = {x, 0, 0}}); };
    const Ref<EnemyActor> far = at(4.0f);
    const Ref<EnemyActor> older = at(2.0f);
    const Ref<EnemyActor> younger = at(-2.0f);
    const Ref<EnemyActor> ally = at(0.0f, kPlayer);
    const Transform& centre = ally->GetTransform();

    // A range of 0 means no limit, while 2.0 below still includes creeps exactly 2 away.
    EXPECT_THAT(Spawner().GetEnemyTarget(*ally, 9, 0.0f), ElementsAre(older, younger, far));
    EXPECT_THAT(Spawner().GetEnemyTarget(*ally, 9, 2.0f), ElementsAre(older, younger));
    EXPECT_THAT(Spawner().GetEnemyTarget(*ally, 1, 9.0f), ElementsAre(older));
    EXPECT_THAT(Spawner().GetEnemyTarget(*ally, 9, 1.9f), IsEmpty());
    EXPECT_TRUE(Spawner().IsAnyTargetInRange(*ally, 2.0f));
    EXPECT_FALSE(Spawner().IsAnyTargetInRange(*ally, 1.9f));
    EXPECT_EQ(Spawner().GetClosestTarget(centre, kPlayer, 0.1f), older);
    EXPECT_EQ(Spawner().GetClosestTargetExcluding(centre, kPlayer, older).As<EnemyActor>(), younger);
    EXPECT_FALSE(Spawner().GetClosestTargetExcluding(centre, kEnemy, ally));
}

TEST(SpawnPatternTest, OnlyWholeNumbersMakeAPattern) {
    EXPECT_THAT(ParseSpawnPattern(" 2 ,,-1,2,"), Optional(ElementsAre(2, -1, 2)));
    EXPECT_THAT(ParseSpawnPattern("\t3,\n+1\r\n"), Optional(ElementsAre(3, 1)));
    // An empty entry is skipped, but one of blanks alone, as in "1, ,2", spoils the whole pattern.
    // So do a second sign and a number too large for a 32-bit int.
    for (const char* text : {"left", "1 2", "1.5", "1, ,2", "99999999999", "+-1", "++1", "+"}) {
        EXPECT_EQ(ParseSpawnPattern(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace game
