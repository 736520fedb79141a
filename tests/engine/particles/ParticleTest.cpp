/*
 * Plays particle effects and trails in simulated time and judges them by the quads they add to a
 * draw list, not by their internal state. A test spawns an object from YAML, advances it with Step
 * or RunFor, draws it and reads the particles back from the vertices. Sixty default steps make one
 * second, which the expected distances and counts rely on.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/particles/UiParticleSystem.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleTest() {
        WriteContent("Art/Dot.svg",
                     R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><path d="M0 0H8V8H0z"/></svg>)");
    }

    Ref<ParticleSystem> Play(std::string_view fields) {
        const auto system =
            Spawn<ParticleSystem>(fmt::format("components: {{ParticleSystem: {{sprite: Art/Dot, {}}}}}", fields));
        system->Play();
        return system;
    }

    /// Seen from the front, a pixel to the unit.
    static DrawList Drawn(WorldDrawable& drawable) {
        DrawList list;
        drawable.Draw(list, View());
        return list;
    }

    // A particle is drawn as one quad of four vertices in a row, so the midpoint of the opposite
    // corners i and i + 2 is its centre, and the number of centres is the number of living
    // particles.
    static std::vector<Vec2> Centres(const DrawList& list) {
        std::vector<Vec2> centres;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
            centres.push_back((list.Vertices()[i].position + list.Vertices()[i + 2].position) / 2.0f);
        }
        return centres;
    }
};

TEST_F(ParticleTest, BirthsAndDeathsDoNotDependOnTheFrameRate) {
    struct Case {
        std::string_view fields;
        std::size_t aliveAfterASecond;
    };
    // With rate 10, delay 0.05 and lifetime 0.5, the particles born at 0.55, 0.65, 0.75, 0.85 and
    // 0.95 are alive after a second. The delay keeps births off the exact moment of counting. In
    // the last case the burst gives 2 and the births at 0, 0.1 and 0.2 give 3 more.
    for (const Case c : {
             Case{"burst: 7, lifetime: 2", 7},
             Case{"burst: 7, lifetime: 0.9", 0},
             Case{"burst: 7, delay: 1.1", 0},
             Case{"rate: 10, delay: 0.05, lifetime: 0.5", 5},
             Case{"burst: 2, rate: 10, emitFor: 0.25, lifetime: 2", 5},
         }) {
        for (const float frame : {0.1f, kFrame}) {
            SCOPED_TRACE(fmt::format("{} in frames of {}", c.fields, frame));
            const auto system = Play(c.fields);
            RunFor(1.0f, frame);
            EXPECT_EQ(Centres(Drawn(*system)).size(), c.aliveAfterASecond);
        }
    }
}

TEST_F(ParticleTest, AParticleFliesFromWhereItWasBornUnlessItIsLocal) {
    // After one second at speed 3, gravity 4 has pulled the particle down by 4 / 2 = 2, and drag
    // 30 has stopped it after 3 / 30 = 0.1. Only the local one goes along to x = 50.
    for (const auto& [fields, expected] : {
             std::pair{"gravity: 4", Vec2(13.0f, -2.0f)},
             {"drag: 30", Vec2(10.1f, 0.0f)},
             {"local: true", Vec2(53.0f, 0.0f)},
         }) {
        SCOPED_TRACE(fields);
        const auto system = Play(fmt::format("burst: 1, lifetime: 2, speed: 3, direction: 0, spread: 0, {}", fields));
        system->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
        Step();
        system->GetTransform().SetPosition({50.0f, 0.0f, 0.0f});
        Step(59);
        EXPECT_LT(glm::distance(Centres(Drawn(*system)).at(0), expected), 1e-3f);
    }
}

TEST_F(ParticleTest, AnEffectPlaysStopsAndLastsAsAWholeAndLeavesTheGamesDrawsAlone) {
    // This copy is taken before the effect plays, so the two generators still agree at the end
    // only if the particles drew nothing from the game's own.
    RandomGenerator untouched = Random();
    const auto effect = Spawn<ParticleSystem>(R"(
components: {ParticleSystem: }
children: {Smoke: {components: {ParticleSystem: {sprite: Art/Dot, rate: 20, emitFor: 2, lifetime: [1, 1.5]}}}}
)");
    const auto smoke = effect->GetTransform().Child(0).Object().GetComponent<ParticleSystem>();
    // The child emits for 2 seconds and its longest lifetime is 1.5, so the whole effect lasts
    // 3.5.
    EXPECT_EQ(effect->Duration(), 3.5f);
    effect->Play();
    RunFor(0.48f);
    effect->Stop();
    RunFor(0.4f);
    // Births at 0, 0.05 and so on up to 0.45 make 10 before the stop. The oldest is 0.88 seconds
    // old here, below the shortest lifetime of 1, so stopping must not have removed it.
    EXPECT_EQ(Centres(Drawn(*smoke)).size(), 10u);

    effect->Play();
    effect->Object().SetActive(false);
    effect->Object().SetActive(true);
    Step();
    EXPECT_TRUE(Drawn(*smoke).Vertices().empty());

    effect->Play();
    effect->Object().DestroyImmediately();
    Step(2);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(ParticleTest, UnscaledParticlesOnACanvasPlayWhileTheGameIsPaused) {
    Spawn(R"(
extends: Templates/Widgets/Canvas
children:
  Confetti:
    rect: {size: 0}
    components: {UiParticleSystem: {sprite: Art/Dot, rate: 10, lifetime: 5, playOnEnable: true, unscaled: true}}
)");
    Time().SetTimeScale(0.0f);
    RunFor(0.45f);
    DrawList list;
    GetEngine().Draw(list);
    EXPECT_EQ(Centres(list).size(), 5u);
}

TEST_F(ParticleTest, ATrailCoversTheWayOfItsLifetimeUntilItIsCleared) {
    const auto trail = Spawn<TrailRenderer>("components: {TrailRenderer: {lifetime: 0.26}}");
    for (int frame = 1; frame <= 60; ++frame) {
        trail->GetTransform().SetPosition(kRight * static_cast<float>(frame));
        Step();
    }
    const DrawList list = Drawn(*trail);
    ASSERT_FALSE(list.Vertices().empty());
    // The lifetime of 0.26 seconds is 15.6 frames of one unit each, so the trail reaches back to
    // the point laid 16 frames before x = 60.
    const auto [tail, head] =
        std::ranges::minmax(list.Vertices(), {}, [](const auto& each) { return each.position.x; });
    EXPECT_EQ(tail.position.x, 44.0f);
    EXPECT_EQ(head.position.x, 60.0f);

    trail->Clear();
    trail->GetTransform().SetPosition(Vec3(0.0f));
    Step();
    EXPECT_TRUE(Drawn(*trail).Vertices().empty());
}

} // namespace
} // namespace engine
