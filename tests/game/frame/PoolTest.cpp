/*
 * Follows pooled copies from spawn to despawn, reuse and destruction. A small component writes its
 * own history, and the pool limit of two makes a surplus appear with the third copy. Destruction
 * may take effect only with the next frame, hence the Step calls before some checks. One test
 * works on ObjectPool directly with plain ints, and another goes through the sequence elements.
 */
#include "engine/assets/Fields.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "game/frame/pool/IPoolable.h"
#include "game/frame/pool/Pool.h"
#include "game/frame/pool/PoolsService.h"
#include "game/frame/sequence/Elements.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace game {
namespace {

// Writes '+' for a spawn and '-' for a despawn. A '?' means the object was inactive during OnSpawn
// or still active during OnDespawn, so a history also proves the order of activation and callback.
class Spark final : public Component, public IPoolable {
public:
    void OnSpawn() override { history += Object().IsActive() ? '+' : '?'; }
    void OnDespawn() override { history += Object().IsActive() ? '?' : '-'; }

    std::string history;
};

class PoolTest : public GameTest {
protected:
    PoolTest() {
        // Has to be written before StartServices, so that the services start with this limit.
        WriteContent("Configs/PoolConfig.yaml", "{type: PoolConfig, MaxPoolSize: 2}");
        Types().AddComponents<Spark>();
        StartServices();
        prefab = MakeTemplate<Spark>("{transform: {scale: 2}, components: {Spark: }}");
    }

    // Needs an existing pool, as at(0) throws when there is none.
    static Pool& ThePool() { return *TheWorld().FindAll<Pool>().at(0); }

    Template<Spark> prefab;
};

TEST_F(PoolTest, TheCopyReleasedLastComesBackFirstAndTheSurplusIsDestroyed) {
    PoolsService& pools = Service::Pools();
    const std::array sparks{pools.Spawn(prefab), pools.Spawn(prefab), pools.Spawn(prefab)};
    sparks[1]->GetTransform().SetLocalScale(0.1f);
    // With room for two, copies 0 and 1 are kept and copy 2 is destroyed. Copy 1 went in last and
    // so comes out first.
    for (const Ref<Spark>& spark : sparks) {
        pools.Despawn(spark);
    }
    // Copy 0 already rests in the pool. Taking it in twice would later hand one copy to two users,
    // so the second release only warns.
    pools.Despawn(sparks[0]);
    EXPECT_THAT(TakeLog(LogLevel::Warning), ElementsAre(HasSubstr("already been released")));
    Step();
    EXPECT_FALSE(sparks[2]);
    EXPECT_EQ(ThePool().CountAll(), 2);

    const Ref<Spark> again = pools.Spawn(prefab, Vec3(1, 2, 3), kNoRotation);
    EXPECT_EQ(again, sparks[1]);
    EXPECT_EQ(again->history, "+-+");
    EXPECT_EQ(again->GetTransform().Position(), Vec3(1, 2, 3));
    // The 0.1 set before the release is gone, because a respawn brings back the template's scale
    // of 2.
    EXPECT_EQ(again->GetTransform().LocalScale(), Vec3(2.0f));
}

TEST_F(PoolTest, ACopyDiesWithItsParentUnlessItWasDespawned) {
    const Ref<GameObject> level = GameObject::Create("Level");
    const Ref<Spark> active = Service::Pools().Spawn(prefab, level->GetTransform());
    const Ref<Spark> free = Service::Pools().Spawn(prefab, level->GetTransform());
    Service::Pools().Despawn(active, 5.0f);
    Service::Pools().Despawn(free);
    level->Destroy();
    // Six seconds run past the 5 s delay, so the late despawn comes due for a copy that has died
    // with its parent.
    RunFor(6.0f);
    EXPECT_FALSE(active);
    // IsSpawned is true for a copy resting in its pool, so it does not tell whether the copy is in
    // use.
    EXPECT_TRUE(Service::Pools().IsSpawned(free));
    EXPECT_EQ(ThePool().CountAll(), 1);
}

TEST_F(PoolTest, ADelayedDespawnRunsWhileTimeIsStopped) {
    const Ref<Spark> spark = Service::Pools().Spawn(prefab);
    Time().SetTimeScale(0.0f);
    Service::Pools().Despawn(spark, 0.5f);
    // The delay of 0.5 s counts unscaled time: nothing has happened after 0.4 s, and the copy is
    // back after 0.6 s.
    RunFor(0.4f);
    EXPECT_EQ(spark->history, "+");
    RunFor(0.2f);
    EXPECT_EQ(spark->history, "+-");
}

TEST_F(PoolTest, APoolThatWasDestroyedOrWentWithItsSceneIsMadeAgain) {
    Service::Pools().Despawn(Service::Pools().Spawn(prefab));
    Await(Service::Pools().DestroyAllPools());
    Step();
    EXPECT_TRUE(TheWorld().FindAll<Spark>(Search::IncludeInactive).empty());

    Service::Pools().Despawn(Service::Pools().Spawn(prefab));
    TheWorld().UnloadScenes();
    // A history of '+' alone means a new copy. The one released before the scene went would read
    // '+-+'.
    EXPECT_EQ(Service::Pools().Spawn(prefab)->history, "+");
    EXPECT_THROW(Service::Pools().Spawn(Template<Spark>()), std::invalid_argument);
}

TEST_F(PoolTest, AClearedPoolNeverHandsOutWhatItIsDestroying) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool([&] { return ++made; }, {}, {}, [&](int element) { destroyed.push_back(element); }, true, 0,
                         5);
    {
        int element = 0;
        // The lease gives the element back at the end of the scope, so the pool holds 1 when it is
        // disposed.
        const PooledObject<int> lease = pool.Get(element);
        EXPECT_EQ(pool.CountActive(), 1);
    }
    pool.Dispose();
    EXPECT_THAT(destroyed, ElementsAre(1));
    // The factory counts up, so 2 is a newly made element. Getting 1 would mean the pool still
    // held what it had destroyed.
    EXPECT_EQ(pool.Get(), 2);
}

TEST_F(PoolTest, ASequenceReturnsWhatItTookFromAPoolAndDestroysTheRest) {
    for (const bool usePooling : {true, false}) {
        Ref<Spark> spark;
        // The spawn must complete inside Execute, since the next line already uses the copy.
        SpawnPrefabElement<Spark>(prefab, usePooling, [&](Ref<Spark> copy) { spark = copy; }).Execute({}).Forget();
        DespawnPrefabElement(spark).Execute({}).Forget();
        Step();
        // The pooled copy lives on with its history, while the other is destroyed by the Step and
        // its Ref turns false.
        EXPECT_EQ(spark ? spark->history : "gone", usePooling ? "+-" : "gone");
    }
}

} // namespace
} // namespace game
