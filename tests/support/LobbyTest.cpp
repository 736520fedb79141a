/*
 * Prepares a lobby with a known trophy road and no coins, and finds buttons and reward cells for a
 * test to tap or inspect. The constructor writes the road, starts the services and empties the
 * purse; EnterLobby then moves the game flow on.
 */
#include "support/LobbyTest.h"

#include "game/flow/FlowElements.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"
#include "game/ui/trophy_road/TrophyRoadView.h"

using namespace engine;

namespace game {

LobbyTest::LobbyTest() {
    // Written before Start, because the services read their configuration as they start.
    WriteContent("Configs/TrophyRoadConfig.yaml", R"(
type: TrophyRoadConfig
CoinRewardIcon: Art/Icons/Coin
Rewards:
  - {trophiesRequired: 0}
  - {trophiesRequired: 10, rewardType: HeroUnlock, hero: Configs/Heroes/HeroFireData}
  - {trophiesRequired: 20, rewardType: Currency, amount: 70}
  - {trophiesRequired: 40, rewardType: HeroUnlock, hero: Configs/Heroes/HeroSnowWidowData}
)");
    Start();
    // Spends the exact balance, so a later coin amount is just what the test has earned.
    Service::Wallet().TrySpend(CurrencyType::Coins, AmountOf(CurrencyType::Coins));
}

void LobbyTest::Start() {
    StartServices();
    // The camera element's task is let go, not awaited.
    CreateCameraElement().Execute({}).Forget();
}

void LobbyTest::EnterLobby() {
    Service::GameFlow().ExitOpponentSearch();
    // A few frames let the change of state take effect before the test looks at the lobby.
    Step(5);
}

bool LobbyTest::Tap(const Component& root, const std::string& name) {
    const auto buttons = root.Object().GetComponentsInChildren<Button>();
    // Compares the full name of the button's object and takes the first match. With no match the
    // result is false and nothing is tapped.
    const auto found = std::ranges::find(buttons, name, [](Ref<Button> button) { return button->Object().Name(); });
    return found != buttons.end() && driver.Tap(**found);
}

TrophyRewardElement& LobbyTest::Cell(int rewardId) {
    return *First<TrophyRoadView>().RewardElements().at(rewardId);
}

const HeroData& LobbyTest::RoadHero(int orderNo) {
    // The order number must belong to a hero reward on the road, which has two.
    return *Service::TrophyRoad().GetHeroRewardInOrder(orderNo);
}

int LobbyTest::AmountOf(CurrencyType currency) {
    return Service::Wallet().GetAmountOf(currency);
}

} // namespace game
