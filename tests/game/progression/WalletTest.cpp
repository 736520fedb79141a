/*
 * Checks the wallet's starting amounts, its events, limits and saved form, and two users of it:
 * the rule for flying pieces and the currency view. The fixture writes its own currency
 * configuration in the constructor, so it is in place before a test starts the services.
 */
#include "game/progression/currencies/CurrencyView.h"
#include "game/progression/currencies/WalletConfig.h"
#include "support/ProgressionTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace game {
namespace {

using enum CurrencyType;
using Amounts = OrderedMap<CurrencyType, int>;

class WalletTest : public ProgressionTest {
protected:
    WalletTest() {
        WriteContent("Configs/WalletConfig.yaml", R"(
type: WalletConfig
currencyData:
  - {currencyType: Coins, InitialValue: 50, Icon: Art/Icons/Coin}
  - {currencyType: Gems, InitialValue: 5, Icon: Art/Icons/Gem}
  - {currencyType: Trophies, Icon: Art/Icons/Trophy}
  - {currencyType: XP, Icon: Art/Icons/Experience}
RatioData: [{Range: [0, 10], Divisor: 1}, {Range: [10, 1000], Divisor: 10}])");
    }
};

// Writes all three events into one list, so that a test can check their order as well as their
// amounts. It must be created after the services, whose wallet it subscribes to.
struct Ledger : Tracked {
    Ledger() {
        Service::Wallet().OnAdded.Add(this, &Ledger::Added);
        Service::Wallet().OnSpent.Add(this, &Ledger::Spent);
        Service::Wallet().OnChanged.Add(this, &Ledger::Changed);
    }

    void Added(CurrencyType /*type*/, int amount) { lines.push_back(fmt::format("+{}", amount)); }
    void Spent(CurrencyType /*type*/, int amount) { lines.push_back(fmt::format("-{}", amount)); }
    void Changed(CurrencyType /*type*/, int total) { lines.push_back(fmt::format("={}", total)); }

    std::vector<std::string> lines;
};

TEST_F(WalletTest, EveryChangeIsAnnouncedAndNoMoreIsSpentThanIsHeld) {
    StartServices();
    WalletService& wallet = Service::Wallet();
    EXPECT_THAT(Entries(wallet.CurrentWallet().Resources()),
                ElementsAre(Pair(Coins, 50), Pair(Gems, 5), Pair(Trophies, 0), Pair(XP, 0)));
    TakeSave();
    const Ledger ledger;
    EXPECT_TRUE(wallet.TrySpend(Coins, 50));
    EXPECT_FALSE(wallet.TrySpend(Coins, 1));
    wallet.Add(Gems, 25);
    // The amount moved is announced before the new total, and the refused spend of 1 leaves no
    // line.
    EXPECT_THAT(ledger.lines, ElementsAre("-50", "=0", "+25", "=30"));
    EXPECT_FALSE(TakeSave());
}

TEST_F(WalletTest, AnAmountStopsAtTheLimit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    StartServices();
    // 50 is already held, so a plain sum would overflow.
    Service::Wallet().Add(Coins, kMost);
    EXPECT_EQ(Service::Wallet().GetAmountOf(Coins), kMost);
    // The lowest int has no positive counterpart, so negating it would overflow too; the total
    // must stay put.
    Service::Wallet().TrySpend(Coins, std::numeric_limits<int>::min());
    EXPECT_EQ(Service::Wallet().GetAmountOf(Coins), kMost);
}

TEST_F(WalletTest, ASaveGainsTheCurrenciesItLacksAtZeroAndKeepsUnknownOnes) {
    const auto unknown = static_cast<CurrencyType>(9);
    Store("Wallet", "Resources", SaveValue::Of(Amounts{{unknown, 3}, {Coins, 7}}));
    StartServices();
    Service::Save().SaveGame(kDefaultSave);
    // Gems get 0 and not the configured 5, since initial values are not used for a wallet that was
    // saved. Value 9 has no configuration and still keeps its 3.
    EXPECT_THAT(Entries(Stored<Amounts>("Wallet", "Resources")),
                ElementsAre(Pair(unknown, 3), Pair(Coins, 7), Pair(Gems, 0), Pair(Trophies, 0), Pair(XP, 0)));
}

TEST_F(WalletTest, TheFirstRangeThatHoldsAnAmountSaysHowManyPiecesFly) {
    StartServices();
    // The upper end of a range is excluded: 10 falls in the second one and gives 10 / 10 = 1.
    // Halves go to the even number, so 2.5 gives 2 and 3.5 gives 4. 1000 is in neither range and
    // comes back as it is.
    for (const auto& [amount, pieces] : {std::pair{7, 7}, {10, 1}, {25, 2}, {35, 4}, {1000, 1000}}) {
        EXPECT_EQ(ConfigsData::Wallet()->GetFlyingCurrencyAmount(amount), pieces) << amount;
    }
}

TEST_F(WalletTest, AViewFollowsItsOwnCurrencyForAsLongAsItLives) {
    StartServices();
    const Ref<GameObject> view = Spawn(R"(
rect: {}
components:
  Text:
  CurrencyView: {currencyType: Gems, amountFormat: "x{0}", amountText: ., iconImage: Icon}
children:
  Icon: {extends: Templates/Widgets/Icon})");
    const Ref<Text> label = view->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "x5");
    Service::Wallet().Add(Gems, 3);
    Service::Wallet().Add(Coins, 1);
    EXPECT_EQ(label->GetText(), "x8");
    view->DestroyImmediately();
    // There is nothing left to compare; the test passes if this event no longer reaches the
    // destroyed view.
    Service::Wallet().Add(Gems, 1);
}

} // namespace
} // namespace game
