/*
 * Follows the service registry from start to teardown and checks configs, game states and
 * analytics around it. StartServices brings the registry up and Relaunch ends one simulated run of
 * the application. A reference taken from Service belongs to one launch, so the tests fetch it
 * again after a Relaunch.
 */
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/ServiceHandler.h"
#include "game/frame/analytics/LocalAnalyticsSdk.h"
#include "game/frame/analytics/OrrinWrapper.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/AssetAsyncLoader.h"
#include "game/frame/configs/ConfigPath.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace game {
namespace {

using ServicesTest = GameTest;

// Counts its DeInit calls in an int owned by the test, which must outlive the probe.
class Probe final : public IService {
public:
    explicit Probe(int& deInits) : _deInits(deInits) {}

    void DeInit() override { ++_deInits; }

private:
    int& _deInits;
};

TEST_F(ServicesTest, ServicesAreTornDownWithTheirHostButNotAtTheApplicationsExit) {
    int deInits = 0;
    StartServices();
    Service::Register(std::make_unique<Probe>(deInits));
    // Relaunch plays the application's exit, where the services go without a DeInit call, so the
    // count stays at 0.
    Relaunch();
    EXPECT_EQ(deInits, 0);

    StartServices();
    Service::Register(std::make_unique<Probe>(deInits));
    Service::Register(std::make_unique<Probe>(deInits));
    // Services are found by the exact class they were registered under, so asking for their
    // interface throws although probes are present.
    EXPECT_THROW(Service::Get<IService>(), std::out_of_range);
    TheWorld().FindAll<ServiceHandler>().at(0)->Object().Destroy();
    Step();
    // Two probes went in under one class but a single DeInit arrives. The Step before lets the
    // destruction of the host take place.
    EXPECT_EQ(deInits, 1);
    EXPECT_THROW(Service::Save(), std::out_of_range);
}

TEST_F(ServicesTest, NothingStartsBeforeTheAnalyticsKitIsReady) {
    Spawn("components: {PreloadEntry: }");
    RunFor(2.0f);
    EXPECT_THROW(ConfigsData::App(), std::logic_error);

    Spawn("components: {OrrinWrapper: }");
    // Adding the wrapper is the only change since the two idle seconds above, so it is what
    // releases the waiting entry.
    EXPECT_TRUE(RunUntil([] { return !TheWorld().FindAll<ServiceHandler>().empty(); }));
}

TEST_F(ServicesTest, AMissingConfigIsAnErrorAndOnlyAMissingVariantFailsTheLoad) {
    // Await returns when the load has ended, so the callback has had its chance to store the
    // asset. A load that delivers nothing leaves the pointer null.
    const auto load = [this](const char* path, int variant) {
        const AppConfig* loaded = nullptr;
        Await(
            AssetAsyncLoader<AppConfig>(path, [&](const AppConfig* asset) { loaded = asset; }, variant).StartLoading());
        return loaded;
    };
    EXPECT_EQ(load(ConfigPath::ABWrapperExample, 1)->TargetFrameRate, 30);
    // An asset of another type gives null without a logged error; only the path that has no asset
    // is reported.
    EXPECT_EQ(load(ConfigPath::Pool, -1), nullptr);
    EXPECT_EQ(load("Configs/Nothing", -1), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Asset not load: Configs/Nothing"));
    // A variant index outside the asset's range throws instead of giving null. For AppConfig even
    // index 0 is out of range.
    EXPECT_THROW(load(ConfigPath::ABWrapperExample, 2), std::out_of_range);
    EXPECT_THROW(load(ConfigPath::AppConfig, 0), std::out_of_range);
}

TEST_F(ServicesTest, OnlyTheSkillChoiceStopsTimeAndOnlyTheFirstRunIsTheFirstSession) {
    StartServices();
    GameFlowService& flow = Service::GameFlow();
    flow.SetState(GameState::SkillSelection);
    EXPECT_EQ(Time().TimeScale(), 0.0f);
    // The pause comes on top of the skill choice, and entering the lobby must lift both, or the
    // scale would stay at 0.
    flow.PauseGame();
    flow.SetState(GameState::Lobby);
    EXPECT_EQ(Time().TimeScale(), 1.0f);

    EXPECT_TRUE(flow.IsFirstSession());
    Service::Save().SaveGame(kDefaultSave);
    Relaunch();
    StartServices();
    EXPECT_FALSE(Service::GameFlow().IsFirstSession());
}

TEST_F(ServicesTest, AnalyticsGoToAFileThatNeverOutgrowsItsBound) {
    Spawn("components: {OrrinWrapper: }");
    // At least 600,000 characters go in, and the event sent afterwards must still be found in the
    // file.
    for (int i = 0; i < 600; ++i) {
        OrrinWrapper::TrackCustomEvent(std::string(1000, 'x'));
    }
    OrrinWrapper::OnGameFinished(true, 3, "7");
    const std::string reports = ReadFile(LocalAnalyticsSdk::FilePath());
    EXPECT_LE(reports.size(), LocalAnalyticsSdk::kMaxFileSize);
    EXPECT_THAT(reports, HasSubstr(R"({"completed":true,"event":"level_finished","level":"7","score":3.0,)"));
}

} // namespace
} // namespace game
