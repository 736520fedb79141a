/*
 * Plays the chest feature from won games to paid rewards, mostly by tapping real buttons on a
 * chest row and its popups. A launch restarts the game, switches the feature on and puts a fresh
 * row on the canvas; game results are raised as events, and waiting is done by moving the stored
 * server time. State passes between launches through the save file, so much of what is checked is
 * what the next launch reads back. Two further tests feed in a prepared save, and one checks the
 * price formula alone.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/lootboxes/LootboxContentPopup.h"
#include "game/progression/lootboxes/LootboxRewardResultsWindow.h"
#include "game/progression/lootboxes/LootboxesService.h"
#include "game/progression/quests/QuestsService.h"
#include "game/server_time/ServerTimeService.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"
#include "support/SaveDump.h"

using namespace engine;
using testing::SizeIs;

namespace game {
namespace {

class LootboxesTest : public GameTest {
protected:
    // The feature must be switched on before its service is asked for, and the row must be made
    // after the services, because it hangs on a canvas of the UI service. The last step gives the
    // new row a frame before anything taps it.
    void Launch() {
        Relaunch();
        StartServices();
        Await(LootboxesService::SwitchOn());
        Step();
        _row = Instantiate(Assets().LoadTemplate<Transform>("Templates/Chests/ChestRow"),
                           Service::UI().GetCanvas(WindowGroup::Default)->GetTransform());
        Step();
    }

    // Raises a loss after each win, so a loss that counted towards a chest would show up in the
    // tests. The save at the end lets a following launch see the wins.
    static void Win(int times) {
        for (int i = 0; i < times; ++i) {
            Service::GameFlow().OnGameEnded.Raise(true);
            Service::GameFlow().OnGameEnded.Raise(false);
        }
        Service::Save().SaveGame(kDefaultSave);
    }

    // Moves the stored time forward from where it stands, then steps so that the running game can
    // notice.
    void LetPass(int seconds) {
        Preferences().SetInt(ServerTimeService::Key, Preferences().GetInt(ServerTimeService::Key) + seconds);
        Step(2);
    }

    bool TapSlot(int index, std::string_view path) { return Tap(_row->Find("Slots")->Child(index), path); }

    // The popup must already be open, since the window found is used straight away.
    template <class Popup>
    bool TapIn(const std::string& name) {
        return Tap(Service::UI().TryGetWindow<Popup>()->GetTransform(), "Safe/Panel/Content/" + name);
    }

    static LootboxSlot& Slot(int index) { return Service::Lootboxes().Slots().at(index); }
    static int Amount(CurrencyType currency) { return Service::Wallet().GetAmountOf(currency); }

private:
    bool Tap(Transform& root, std::string_view path) {
        // The path must lead to an object with a button. The driver advances the game through the
        // fixture's own step, so frames pass during the tap.
        const bool wasTapped = UiDriver([this] { Step(); }).Tap(*root.Find(path)->Object().GetComponent<Button>());
        // Gives whatever the tap opened or closed half a second to settle before the next lookup.
        RunFor(0.5f);
        return wasTapped;
    }

    Ref<Transform> _row;
};

TEST_F(LootboxesTest, TheTutorialChestsComeOneAWinAndWinsCountOnlyWhileASlotIsEmpty) {
    StartServices();
    // Starting the services is not enough: until the feature is switched on, asking for its
    // service throws.
    EXPECT_THROW(Service::Lootboxes(), std::out_of_range);

    Launch();
    // The first two wins fill slots 0 and 1. The third and fourth only add to a count, so slot 2
    // stays empty.
    Win(4);
    EXPECT_EQ(Slot(1).Config()->Name(), "GoldenChest");
    EXPECT_TRUE(Slot(2).IsEmpty());

    Launch();
    // The fifth win overall fills the slot, so the count towards it has come through the save.
    Win(1);
    EXPECT_TRUE(Slot(2).IsOccupied());
    // With no slot empty, five more wins leave the count at 0 and are not banked for later.
    Win(5);
    EXPECT_EQ(Service::Lootboxes().CurrentEmptySlotIndex(), -1);
    EXPECT_EQ(Service::Lootboxes().CurrentWinsCount(), 0);
}

TEST_F(LootboxesTest, AChestUnlocksWhileTheGameIsClosedAndPaysOnce) {
    Launch();
    Win(2);
    ASSERT_TRUE(TapSlot(0, "Occupied/Start"));
    // The result of this tap is left unchecked, because what matters is that a second chest does
    // not unlock while the first one does.
    TapSlot(1, "Occupied/Start");
    EXPECT_FALSE(Slot(1).IsUnlocking());
    // The time moves between two launches, so the unlock has to follow from saved times and not
    // from frames played.
    Preferences().SetInt(ServerTimeService::Key, 3600);

    Launch();
    const int coins = Amount(CurrencyType::Coins);
    ASSERT_TRUE(TapSlot(0, "Completed/Open"));
    EXPECT_TRUE(TapIn<LootboxRewardResultsWindow>("Collect"));
    const int richer = Amount(CurrencyType::Coins);
    EXPECT_GE(richer, coins + 40);

    // A further launch shows that the emptied slot was saved together with the coins, so the chest
    // cannot pay again.
    Launch();
    EXPECT_TRUE(Slot(0).IsEmpty());
    EXPECT_EQ(Amount(CurrencyType::Coins), richer);
}

TEST_F(LootboxesTest, GemsBuyOffTheRestOfTheWaitAndThePriceNeverGoesBelowNothing) {
    // Fixed amounts make the payout exact: 5 coins plus three rewards of 10 give 35.
    WriteContent("Configs/Lootboxes/WoodenChest.yaml", R"(
        {type: LootboxConfig, UIName: Box, Icon: Art/Chests/Wooden, UnlockDurationInSeconds: 1800, RewardsCount: 3,
         CoinsReward: {AmountRange: 5}, Rewards: [{CurrencyLootboxReward: {Weight: 1, AmountRange: 10}}]})");
    // After 700 of the 1800 seconds, 1100 are left and cost 2 gems. After 9000 the wait is long
    // over, and the price is 0 and not a negative number that would pay gems out.
    for (const auto& [secondsPassed, price] : {std::pair(700, 2), std::pair(9000, 0)}) {
        SaveService::DeleteAllSaveFiles();
        Launch();
        Win(1);
        ASSERT_TRUE(TapSlot(0, "Occupied"));
        ASSERT_TRUE(TapIn<LootboxContentPopup>("Start"));

        Launch();
        ASSERT_TRUE(TapSlot(0, "InProgress"));
        LetPass(secondsPassed);
        const int gems = Amount(CurrencyType::Gems);
        const int coins = Amount(CurrencyType::Coins);
        ASSERT_TRUE(TapIn<LootboxContentPopup>("Skip"));
        const GameObject& results = Service::UI().TryGetWindow<LootboxRewardResultsWindow>()->Object();
        // The three rewards are of one kind and share a single entry in the results.
        EXPECT_THAT(results.GetComponentsInChildren<LootboxRewardResultView>(), SizeIs(1));

        // Relaunches without tapping Collect, so the reward must already be in the save by the
        // time the results are shown.
        Launch();
        EXPECT_EQ(Amount(CurrencyType::Gems), gems - price);
        EXPECT_EQ(Amount(CurrencyType::Coins), coins + 35);
    }
}

TEST_F(LootboxesTest, TheSkipPriceIsRoundedUpAndNeverBelowNothing) {
    LootboxesServiceConfig config;
    // A gem covers up to 60 seconds and a started minute counts in full: 3601 seconds cost 61, and
    // 1 second costs 1.
    for (const auto& [seconds, gems] :
         {std::pair(3600, 60), std::pair(3601, 61), std::pair(1, 1), std::pair(0, 0), std::pair(-61, 0)}) {
        EXPECT_EQ(config.GetSkipSecondsCost(seconds), gems) << seconds;
    }
}

TEST_F(LootboxesTest, ASavedSlotIndexThatIsNotThereCountsAsNone) {
    // Slot 17 does not exist. The index loads as -1, and the next win must still find slot 0 by
    // itself.
    const SaveContainers save{{"LootboxesService", {{{"CurrentEmptySlotIndex", SaveValue::Of(17)}}}}};
    WriteFileAtomically(SaveService::GetFilePath(kDefaultSave), SerializeSave(save));
    Launch();
    EXPECT_EQ(Service::Lootboxes().CurrentEmptySlotIndex(), -1);
    Win(1);
    EXPECT_TRUE(Slot(0).IsOccupied());
}

TEST_F(LootboxesTest, TheSamplesQuestsAndChestsLoadAndAreWrittenBackAsTheyWere) {
    const std::optional<SaveDump> dump = SaveDump::Build();
    if (!dump) {
        return;
    }
    // Before the sample's chest unlocks and its quests run out.
    options.simulatedStart = DateTime::FromCivil({2024, 3, 9}, DateTimeKind::Utc);
    // Written before the launch, which reads it. The quest board is added only afterwards, and a
    // few steps pass before its quests are looked at.
    WriteFileAtomically(SaveService::GetFilePath(kDefaultSave), ReadSample("dormant-features.wqj"));
    Launch();
    Service::Quests().AddQuestsPlacement(std::make_unique<SampleQuestsPlacement>());
    Step(3);
    EXPECT_TRUE(Slot(0).IsUnlocking());
    EXPECT_THAT(Service::Quests().GetQuestsPlacement<SampleQuestsPlacement>()->QuestListeners(), SizeIs(3));

    Service::Save().SaveGame(kDefaultSave);
    EXPECT_EQ(dump->FirstLineLost(ReadSample("dormant-features.json"), SaveService::GetFilePath(kDefaultSave)), "");
}

} // namespace
} // namespace game
