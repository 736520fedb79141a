/*
 * Operates the debug menu as a player would, by taps and typed text, and checks its effect on the
 * battle, the wallet, the heroes and the preferences. Each test begins in a running battle of
 * three waves and opens the menu with quick taps in a corner. Controls are found by the start of
 * their visible text, so the labels are part of what is tested.
 */
#include "engine/core/Preferences.h"
#include "engine/input/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiDriver.h"
#include "game/debug_menu/DDMMain.h"
#include "game/debug_menu/DebugService.h"
#include "game/debug_menu/Elements.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/windows/UIService.h"
#include "support/BattleTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;

namespace game {
namespace {

class DebugMenuTest : public BattleTest {
protected:
    DebugMenuTest() {
        // The long interval puts the second Grub far off, so a wave does not run out by itself
        // while a test is busy in the menu.
        const std::string wave = "{Enemies: [{EnemyData: Configs/Creeps/Grub, EnemyCount: 2, SpawnInterval: 600}]}";
        StartBattle({.waves = fmt::format("[{0}, {0}, {0}]", wave)});
        Service::Register(std::make_unique<DebugService>());
        RunFor(2.0f);
    }

    void TapCorner(float pause) {
        driver.Tap(Vec2(10.0f));
        RunFor(pause);
    }

    void Open() {
        for (int taps = 0; taps < 3; ++taps) {
            TapCorner(0.1f);
        }
    }

    // Looked up anew on each call, because the menu comes and goes during a test; the result is
    // null while it is closed. The helpers below use it without asking, so they need an open menu.
    static Ref<DDMMain> Menu() {
        const auto menus = TheWorld().FindAll<DDMMain>();
        return menus.empty() ? nullptr : menus.front();
    }

    template <class T>
    static std::vector<Ref<T>> All() {
        return Menu()->Object().GetComponentsInChildren<T>();
    }

    static Ref<Text> Words(std::string_view start) {
        const auto texts = All<Text>();
        const auto found =
            std::ranges::find_if(texts, [&](const auto& text) { return text->GetText().starts_with(start); });
        return found != texts.end() ? *found : nullptr;
    }

    // The text must be on the current page, as the result of the search is used directly. The step
    // afterwards lets the page react before the next search.
    void Press(std::string_view label) {
        EXPECT_TRUE(driver.Tap(*Words(label)->Object().GetComponentInParent<Button>())) << label;
        Step();
    }

    // Lets the driver advance the same simulated frames as the test while it performs a gesture.
    UiDriver driver{[this] { Step(); }};
};

TEST_F(DebugMenuTest, OnlyThreeQuickTapsInTheCornerOpenIt) {
    // Pauses of 0.6 seconds and taps elsewhere in between keep four corner taps from opening the
    // menu. The second of waiting afterwards separates them from the quick ones.
    for (int taps = 0; taps < 4; ++taps) {
        TapCorner(0.6f);
        driver.Tap(Vec2(200.0f, 10.0f));
    }
    EXPECT_FALSE(Menu());
    RunFor(1.0f);
    Open();
    TapCorner(0.1f);
    // A fourth quick tap must not create another menu over the first.
    EXPECT_THAT(TheWorld().FindAll<DDMMain>(), SizeIs(1));
    EXPECT_FALSE(Words("Back"));
    EXPECT_TRUE(Words("Skill selection: Noob"));
}

TEST_F(DebugMenuTest, ItsPagesChangeTheWalletTheHeroesAndThePreferencesAndShowTheLog) {
    Open();
    const int coins = Service::Wallet().GetAmountOf(CurrencyType::Coins);
    Press("> Wallet");
    // The lone minus is no number and 99999999999 does not fit a 32-bit integer, so both must
    // leave the balance alone. Just the 25 is added.
    for (const char* typed : {"-", "99999999999", "25"}) {
        driver.Fill(*All<InputField>().front(), typed);
        Press("Add");
    }
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coins), coins + 25);
    Press("Back");

    Press("Unlock All Heroes");
    EXPECT_THAT(Service::Upgrades().GetAllUsedUpgrades(), SizeIs(ConfigsData::Upgrades()->HeroDatas().size()));
    Preferences().SetInt("Stale", 1);
    Press("Reset Progress");
    EXPECT_FALSE(Preferences().HasKey("Stale"));

    Log().Warning("Mind the <b>gap");
    Press("Console");
    EXPECT_TRUE(Words("Warning: Mind the <b>gap"));
}

TEST_F(DebugMenuTest, ItEndsBattlesAndStartsAnyLevelInABattleOrInTheLobby) {
    Open();
    Press("Win Wave");
    EXPECT_EQ(Service::Level().CurrentWaveNo(), 2);
    driver.Fill(*All<InputField>().front(), "7");
    // The 0 is refused and the 7 typed before it stays in force, as the level number below shows.
    driver.Fill(*All<InputField>().front(), "0");
    // Starting a level has to work even while a skill choice is pending.
    ASSERT_TRUE(EarnSkillChoice());
    Press("Start Level");
    RunFor(1.0f);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_EQ(Service::Level().CurrentLevelNo(), 7);
    // The wave reached before the start is kept in the new level.
    EXPECT_EQ(Service::Level().CurrentWaveNo(), 2);
    EXPECT_TRUE(Service::Battle().PlayerCastle());

    Press("Lose Game");
    EXPECT_FALSE(Menu());
    RunFor(5.0f);
    ASSERT_TRUE(Service::UI().TryClose<LevelFailedWindow>());
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Lobby; }));

    Open();
    EXPECT_FALSE(Words("Skill selection"));
    Press("Win Game");
    // There is no battle to win in the lobby, so the button has no effect on the state.
    EXPECT_EQ(State(), GameState::Lobby);
    Press("Start Level");
    ASSERT_TRUE(RunUntil([] { return State() == GameState::Gameplay; }));
    Press("Win Game");
    EXPECT_EQ(State(), GameState::Won);
}

TEST_F(DebugMenuTest, ElementsReportThePlayersChangesButNotTheirFirstValues) {
    Open();
    std::vector<std::string> heard;
    // Builds a listener that notes its name with each value. The generic parameter lets one helper
    // serve switches, lists and the slider.
    const auto hear = [&heard](std::string name) {
        return [&heard, name](auto value) { heard.push_back(fmt::format("{} {}", name, value)); };
    };
    const auto options = [] { return std::vector<std::string>{"Low", "High"}; };
    Menu()->CreatePage("Elements", [&](const DDMContext& context) {
        DDMCheckbox::Create(context, "Fog", true, hear("fog"));
        DDMCheckboxSave::Create(context, "Rain", [] { return true; }, hear("rain"), false, hear("keep rain"));
        DDMDropdown::Create(context, "Wind", options, 1, hear("wind"));
        DDMDropdownSave::Create(context, "Tide", options, 1, hear("tide"), true, hear("keep tide"));
        DDMSlider::Create(context, 0.0f, 1.5f, 0.333f, hear("sun"));
    });
    Step();
    EXPECT_EQ(Words("0.3")->GetText(), "0.33");

    // There are four toggles, two of them being the save switches of Rain and Tide, hence the four
    // entries before the tide and sun values. The initial values must not be heard at all.
    for (const Ref<Toggle>& toggle : All<Toggle>()) {
        driver.Tap(*toggle);
    }
    All<Dropdown>().back()->SetValue(0);
    All<Slider>().front()->SetValue(1.0f);
    EXPECT_THAT(heard, ElementsAre("fog false", "rain false", "keep rain true", "keep tide false", "tide 0", "sun 1"));
    EXPECT_FALSE(Words("0.3"));
}

} // namespace
} // namespace game
