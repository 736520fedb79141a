/*
 * Feeds random input to a launched session and checks that the game is still in order afterwards,
 * then tampers with the wallet, an upgrade and the team to see that the auditor throws.
 */
#include <gtest/gtest.h>

#include "game/flow/GameFlowService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "playtest/Monkey.h"

using namespace game;

namespace playtest {
namespace {

class MonkeyTest : public testing::Test {
protected:
    MonkeyTest() { session.Launch(); }

    Session session{{.seed = 3, .framesPerSecond = 30}};
};

TEST_F(MonkeyTest, TheGameSurvivesRandomInputAndCanStillBePlayed) {
    Monkey(session).Run(600);
    EXPECT_EQ(session.Errors(), 0);
    EXPECT_FALSE(session.IsStuck());
    EXPECT_EQ(Service::GameFlow().State(), GameState::Lobby);
}

TEST_F(MonkeyTest, TheAuditorNoticesEachKindOfFault) {
    const auto notices = [](const std::function<void()>& fault) {
        // Each fault gets a new auditor, whose first check must pass although earlier faults have
        // left their marks. So what throws afterwards is the change made between the two checks.
        Auditor auditor;
        EXPECT_NO_THROW(auditor.Check());
        fault();
        EXPECT_THROW(auditor.Check(), std::runtime_error);
    };
    const HeroData& hero = *Service::Player().Team().front();
    notices([] { Service::Wallet().Add(CurrencyType::Coins, 10); });
    notices([&] { Service::Upgrades().ResetUpgrade(hero); });
    notices([&] { Service::Player().UpdateHeroAtIndex(hero.Name(), 1); });
}

} // namespace
} // namespace playtest
