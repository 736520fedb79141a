/*
 * Plays whole games through a Session and judges them by battle reports, the level reached, the
 * error count and a hash of the campaign. The first-launch tests repeat at four frame rates while
 * a component inspects the creeps on every frame. The campaign tests play a game more than once
 * and compare the hashes, and the tour checks the pictures it takes. A Session has to be launched
 * before services are asked or a Campaign is played on it.
 */
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/platform/Build.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/EnemyManager.h"
#include "game/battle/actors/EnemyActor.h"
#include "game/battle/actors/HeroActor.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/level/LevelService.h"
#include "playtest/Campaign.h"
#include "playtest/Tour.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// Fails the test if a creep ever stands idle, leaves the field or takes too long to reach a castle.
class StrayWatch final : public Component {
    void OnFrame(float /*deltaTime*/) override {
        // Without an enemy manager the creeps come from the static list instead.
        const Ref<EnemyManager> spawner = Service::Battle().GetEnemyManager();
        // Built anew on each frame, so creeps that attack or are gone drop out of it.
        std::map<Ref<EnemyActor>, float> walkingSince;
        for (const Ref<EnemyActor>& creep : spawner ? spawner->ActiveEnemies() : EnemyManager::Creeps()) {
            const Vec3 distance = glm::abs(creep->GetTransform().Position());
            ASSERT_TRUE(distance.x < 3.5f && distance.y < 0.5f && distance.z < 5.3f) << creep->Object().Name();
            ASSERT_NE(creep->CurrectState(), ActorState::IDLE) << creep->Object().Name();
            if (creep->CurrectState() != ActorState::ATTACK) {
                // try_emplace keeps the time already noted for a creep and notes the present only
                // for a new one. A creep first seen walking at 12 s still has 12 at 42 s, and
                // fails there because 30 is not below 30.
                walkingSince[creep] = _walkingSince.try_emplace(creep, Time().Now()).first->second;
                ASSERT_LT(Time().Now() - walkingSince[creep], 30.0f) << creep->Object().Name();
            }
        }
        // A creep that attacked in this frame is forgotten here, so it gets a fresh 30 seconds
        // when it walks again.
        _walkingSince = std::move(walkingSince);
    }

    std::map<Ref<EnemyActor>, float> _walkingSince;
};

class FirstLaunchTest : public testing::TestWithParam<int> {
protected:
    FirstLaunchTest() {
        _session.Launch();
        GameObject::Create("Watch")->AddComponent<StrayWatch>();
    }

    // Reading the report with at(0) throws if the campaign recorded no battle, which fails the
    // test instead of reading past the end.
    BattleReport PlayToTheLobby() {
        Campaign campaign(_session, {});
        campaign.Play(1);
        EXPECT_EQ(Service::GameFlow().State(), GameState::Lobby);
        EXPECT_EQ(_session.Errors(), 0);
        return campaign.Battles().at(0);
    }

private:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() already works
    // in this initializer.
    Session _session{{.seed = 1, .framesPerSecond = GetParam()}};
};

TEST_P(FirstLaunchTest, ANewPlayerIsDroppedIntoTheFirstLevelAndWinsIt) {
    EXPECT_EQ(Service::GameFlow().State(), GameState::Gameplay);
    const BattleReport battle = PlayToTheLobby();
    EXPECT_TRUE(battle.won);
    EXPECT_GE(battle.skillChoices, 2);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 2);
}

TEST_P(FirstLaunchTest, AnUndefendedCastleFalls) {
    // With almost no reach the hero cannot hold the creeps off, and a million health keeps the
    // enemy castle from falling first. The loss must leave the player on level 1.
    Service::Battle().PlayerCastle()->Heroes().at(0)->GetActorStats().AttackRange = 0.01f;
    Service::Battle().EnemyCastle()->GetHealth() = Health(1'000'000);
    const BattleReport battle = PlayToTheLobby();
    EXPECT_FALSE(battle.won);
    EXPECT_TRUE(battle.castleFell);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, FirstLaunchTest, testing::Values(15, 30, 60, 144),
                         testing::PrintToStringParamName());

TEST(CampaignTest, ANewPlayerWinsThreeLevelsAndOnlyTheSameSeedGivesTheSameGame) {
    const auto play = [](std::uint64_t seed) {
        Session session({.seed = seed, .framesPerSecond = 30});
        session.Launch();
        Campaign campaign(session, {});
        campaign.Play(3);
        // A new player starts on level 1, so level 4 after three battles means that each was won.
        EXPECT_EQ(Service::Level().CurrentLevelNo(), 4);
        EXPECT_EQ(session.Errors(), 0);
        return campaign.Hash();
    };
    // Seed 7 is played again after a game with seed 8, so state that leaks from one session into
    // the next would also change the hash.
    const std::uint64_t hash = play(7);
    EXPECT_NE(play(8), hash);
    EXPECT_EQ(play(7), hash);
}

TEST(CampaignTest, HowLongTheSkillCardsTakeToRollInChangesNoOutcome) {
    const auto play = [](std::string_view rollSpeed) {
        const TemporaryFolder content;
        const std::string config = ReadFile(build::ContentFolder() / "Configs/FeedbackConfig.yaml");
        // The changed copy goes to a temporary folder, listed ahead of the shipped one, which
        // stays untouched. The dot of the pattern does not match a line end, so only the rest of
        // that one line is replaced.
        WriteFileAtomically(content.Path() / "Configs/FeedbackConfig.yaml",
                            std::regex_replace(config, std::regex("SkillRollAnimSpeed: .*"),
                                               fmt::format("SkillRollAnimSpeed: {}", rollSpeed)));
        Session session({.contentFolders = {content.Path(), build::ContentFolder()}, .seed = 5, .framesPerSecond = 30});
        session.Launch();
        Campaign campaign(session, {});
        campaign.Play(2);
        EXPECT_EQ(session.Errors(), 0);
        return campaign.Hash();
    };
    EXPECT_EQ(play("0.5"), play("4"));
}

TEST(TourTest, ItGetsThroughTheTutorialsAndTheLobbyAndDrawsEveryWindow) {
    const TemporaryFolder pictures;
    Session session({.seed = 1, .framesPerSecond = 20, .screenSize = {270, 480}});
    session.Launch();
    Tour(session, pictures.Path(), [](const std::filesystem::path& file, int drawCalls) {
        EXPECT_GT(drawCalls, 0) << file;
    }).Run();
    // The file exists only if the tour got as far as this window and saved its picture.
    EXPECT_TRUE(std::filesystem::exists(pictures.Path() / "SingleUpgradeWindow.png"));
    EXPECT_EQ(session.Errors(), 0);
}

} // namespace
} // namespace playtest
