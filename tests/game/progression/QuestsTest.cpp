/*
 * Follows quests on a sample board through progress, claiming and refresh, with a restart between
 * the stages. Opening the board relaunches the game, registers the board and steps until its
 * quests are there, so a test must save first whatever it wants to find again. Other tests write
 * the board's save by hand to try times and quests that cannot be used, or replace the settings
 * file to run short of variants.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/quests/QuestsService.h"
#include "game/progression/quests/QuestsView.h"
#include "game/server_time/ServerTimeService.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace game {
namespace {

class QuestsTest : public GameTest {
protected:
    // Used both for the first opening and for each restart. The save made before the settings have
    // loaded puts the earlier state at risk on purpose, and the tests then check that it is still
    // there.
    void OpenBoard() {
        Relaunch();
        StartServices();
        Service::Quests().AddQuestsPlacement(std::make_unique<SampleQuestsPlacement>());
        // The settings are still on their way, and what the save holds must not be lost meanwhile.
        Service::Save().SaveGame(kDefaultSave);
        Step(3);
    }

    // Replaces the whole save file, so it must be called before the board is opened.
    void WriteSave(const QuestPlacementSave& board) {
        WriteFileAtomically(
            SaveService::GetFilePath(kDefaultSave),
            SerializeSave({{"SampleQuestsPlacement", {{{"_questPlacementSave", SaveValue::Of(board)}}}}}));
    }

    static QuestsPlacement& Board() { return *Service::Quests().GetQuestsPlacement<SampleQuestsPlacement>(); }
    static BaseQuestListener& Quest(int index) { return *Board().QuestListeners().at(index); }

    static std::vector<std::string> Descriptions() {
        std::vector<std::string> descriptions;
        for (const auto& quest : Board().QuestListeners()) {
            descriptions.push_back(quest->FormattedDescription());
        }
        return descriptions;
    }
};

TEST_F(QuestsTest, AQuestIsProgressedClaimedByATapAndRefreshedAcrossRestarts) {
    OpenBoard();
    const std::vector<std::string> firstDay = Descriptions();
    ASSERT_THAT(firstDay, SizeIs(4));
    // Partial progress: it has to survive the restart, yet not be enough for a claim.
    Quest(2).SetCurrentProgress(3);
    Service::Save().SaveGame(kDefaultSave);

    OpenBoard();
    EXPECT_EQ(Descriptions(), firstDay);
    EXPECT_EQ(Quest(2).CurrentProgress(), 3);
    EXPECT_FALSE(Quest(2).TryClaim());

    const Ref<GameObject> screen = Instantiate(Assets().LoadTemplate("Templates/Quests/QuestBoard"),
                                               Service::UI().GetCanvas(WindowGroup::Default)->GetTransform());
    const auto rows = [&screen] { return screen->GetComponentsInChildren<QuestItemView>(); };
    Step();
    Quest(2).SetCurrentProgress(Quest(2).TargetProgress());
    // Progress falls back after the target was reached, and the quest must still count as
    // completed and claimable.
    Quest(2).SetCurrentProgress(0);
    RunFor(1.0f);
    // A completed quest moves to the top row. Once claimed, it moves to the bottom.
    ASSERT_EQ(rows().front()->QuestListener().Get(), &Quest(2));

    const int coins = Service::Wallet().GetAmountOf(CurrencyType::Coins);
    EXPECT_TRUE(UiDriver([this] { Step(); }).Tap(*rows().front()->Object().GetComponentInChildren<Button>()));
    EXPECT_EQ(rows().back()->QuestListener().Get(), &Quest(2));
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coins), coins + Quest(2).RewardAmount());
    Service::Save().SaveGame(kDefaultSave);

    OpenBoard();
    // The claim itself was saved, so a restart does not offer the reward a second time.
    EXPECT_FALSE(Quest(2).TryClaim());
    // A little more than a day passes, which brings the refresh. It is saved and opened again, so
    // the new quests are read back from the file.
    Preferences().SetInt(ServerTimeService::Key, 25 * 3600);
    Step();
    Service::Save().SaveGame(kDefaultSave);

    OpenBoard();
    // The totals outlive the quests they were counted on.
    EXPECT_EQ(Board().CompletedQuestsCount(), 1);
    EXPECT_EQ(Board().ClaimedQuestsCount(), 1);
    // While unused variants remain, a refresh must not bring back one from the first day.
    for (const std::string& description : Descriptions()) {
        EXPECT_EQ(std::ranges::count(firstDay, description), 0) << description << " came again before its turn";
    }
}

TEST_F(QuestsTest, AnUnreadableTimeMeansRefreshNowAndAQuestWithoutADefinitionIsDropped) {
    // The time is month first and can be read, so the saved quests are kept and not refreshed.
    // Entries 9 and -1 match no definition and are dropped, which leaves one quest of three.
    QuestPlacementSave save{.ResetQuestsTime = "03/15/2025 06:00:00", .QuestsData = {{{9, 0}, {2, 0, 12}, {-1, 0}}}};
    WriteSave(save);
    OpenBoard();
    EXPECT_THAT(Descriptions(), ElementsAre("Pick 20 skills"));
    EXPECT_EQ(Board().ResetQuestsTime().ToCivil(), (CivilTime{2025, 3, 15, 6}));

    // Among these are a day-first time, a day that does not exist, and one without leading zeros.
    // The saved list would yield one quest, so finding four shows that the board was refreshed.
    for (const char* time : {"15.03.2025 06:00:00", "02/30/2099 06:00:00", "3/15/2025 6:00:00 AM", ""}) {
        save.ResetQuestsTime = time;
        WriteSave(save);
        OpenBoard();
        EXPECT_THAT(Descriptions(), SizeIs(4)) << time;
    }
}

TEST_F(QuestsTest, VariantsComeRoundAgainOnceAllHaveBeenUsed) {
    // The order asks for three Easy quests and a Hard one, but there is one definition with two
    // variants and none for Hard.
    WriteContent("Configs/Quests/SampleQuestsSettings.yaml", R"(
        type: QuestsSettings
        QuestsOrder: [Easy, Hard, Easy, Easy]
        RefreshDurationInMinutes: 5
        QuestsData:
          - QuestListener: SampleQuestListener
            TargetVariants: [{AmountTarget: {Description: A, Amount: 1}}, {AmountTarget: {Description: B, Amount: 1}}])");
    OpenBoard();
    // The Hard place is skipped with an error. The first two quests use up both variants, and the
    // third has to repeat one instead of staying empty.
    ASSERT_THAT(Descriptions(), SizeIs(3));
    EXPECT_NE(Descriptions()[0], Descriptions()[1]);
    EXPECT_THAT(TakeErrors(), ElementsAre("No quests for difficulty Hard"));
}

} // namespace
} // namespace game
