/*
 * Plays the lobby as a player would, by tapping and typing, and then compares what the screen
 * shows with what the services hold. A test enters the lobby, reaches windows by their type, and
 * lets game time run where a window has to open or a search has to pass. Relaunch followed by
 * Start plays a quit and a new launch, so what is read after the pair has outlived the running
 * game. State is prepared through the services before the lobby is entered where the lobby is
 * expected to react to it on entry.
 */
#include "engine/input/Screen.h"
#include "engine/platform/Build.h"
#include "engine/platform/Device.h"
#include "engine/platform/Offscreen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/screens/AvatarElement.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/OpponentSearchWindow.h"
#include "game/ui/screens/PlayerProfilePopUp.h"
#include "game/ui/screens/PopupButtons.h"
#include "game/ui/screens/ProfileInfo.h"
#include "game/ui/screens/SettingsWindowSimple.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"
#include "game/ui/tutorial/TutorialService.h"
#include "support/LobbyTest.h"

using namespace engine;

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::Not;
using testing::StartsWith;

// Takes the place of the device driver for as long as it lives, so that opening a web page merely
// records the address. The destructor sets the driver to null rather than to the one before, so
// two of these must not overlap: the end of one would unhook the other.
class Browser final : public DeviceDriver {
public:
    Browser() { Device().SetDriver(this); }
    ~Browser() override { Device().SetDriver(nullptr); }

    OperatingSystem GetOperatingSystem() const override { return OperatingSystem::Desktop; }
    void OpenWebPage(const std::string& opened) override { address = opened; }
    void Vibrate(Vibration /*vibration*/) override {}

    std::string address;
};

TEST_F(LobbyTest, EachTabKeepsItsOwnPageOpenOnAScreenOfAnyShape) {
    EnterLobby();
    // The shapes are 9:16, 3:4 and a very tall 3:7. The area passed with each is shorter than the
    // screen, so the tabs must stay within reach when part of the height is taken away.
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520)}) {
        SCOPED_TRACE(size.y);
        Screen().Resize(size, {{0, 40}, {size.x, size.y - 60}});
        Step();
        ASSERT_TRUE(Tap<HeroMenuButton>());
        const Ref<HeroWindow> heroes = Find<HeroWindow>();
        // A second tap on the open tab must leave the same window in place, not build a new one.
        // The check of heroes itself keeps two failed lookups from passing as equal.
        ASSERT_TRUE(Tap<HeroMenuButton>());
        EXPECT_TRUE(heroes && Find<HeroWindow>() == heroes);
        EXPECT_FALSE(Find<MenuWindow>());

        ASSERT_TRUE(Tap<MenuHomeButton>());
        EXPECT_FALSE(Find<HeroWindow>());
        // The menu being there is not enough: a tap point is found when the button can really be
        // reached on this shape.
        EXPECT_TRUE(UiDriver::FindTapPoint(*Find<MenuWindow>()->StartButton()));
    }
}

TEST_F(LobbyTest, TheHeroTabPointsOutAnUpgradeForAsLongAsItCanBePaid) {
    const HeroData& hero = RoadHero(1);
    // Takes the last child of the tab button to be its hint. A child added after it in the
    // template would make this read the wrong object.
    const auto isHinted = [] { return First<HeroMenuButton>().GetTransform().Children().back()->Object().IsActive(); };
    Service::Upgrades().UnlockHero(hero);
    EnterLobby();
    EXPECT_FALSE(isHinted());

    // Adds exactly the price of the upgrade from level 1. Paying it leaves the wallet with what it
    // held before, so the hint must go out again at once, without the lobby being entered anew.
    Service::Wallet().Add(CurrencyType::Coins, hero.GetUpgradeCost(1));
    EXPECT_TRUE(isHinted());
    Service::Upgrades().TryUpgrade(&hero);
    EXPECT_FALSE(isHinted());
}

TEST_F(LobbyTest, AtLevelTwoTheFirstHeroIsTakenBackForTheTutorialAndHerUpgradeRefunded) {
    struct Case {
        int level, heroLevel;
        bool isTakenBack, isRefunded;
    };
    // Level 2 with an untouched hero takes her back and refunds nothing, level 2 with an upgraded
    // hero also returns the price, and level 3 leaves both hero and coins alone.
    for (const Case c : {Case{2, 1, true, false}, Case{2, 2, true, true}, Case{3, 2, false, false}}) {
        SCOPED_TRACE(fmt::format("level {}, hero at {}", c.level, c.heroLevel));
        // Without the removal, the hero, the claim and the coins of one case would be loaded into
        // the next.
        std::filesystem::remove_all(options.dataFolder / "Saves");
        Relaunch();
        Start();
        const HeroData& hero = RoadHero(1);
        Service::Level().SetCurrentLevelNo(c.level);
        // Ten trophies reach reward 1, so its button can be pressed again as soon as the claim is
        // undone.
        Service::Wallet().Add(CurrencyType::Trophies, 10);
        Service::Upgrades().UnlockHero(hero);
        Service::TrophyRoad().SetRewardAsClaimed(1);
        if (c.heroLevel == 2) {
            Service::Wallet().Add(CurrencyType::Coins, hero.GetUpgradeCost(1));
            Service::Upgrades().TryUpgrade(&hero);
        }
        // Read after the upgrade is paid and before the lobby is entered, so that the difference
        // below is the refund alone.
        const int coins = AmountOf(CurrencyType::Coins);

        EnterLobby();
        EXPECT_EQ(Service::Tutorial().CurrentTutorialStepData() != nullptr, c.isTakenBack);
        EXPECT_EQ(Cell(1).ClaimButton()->IsInteractable(), c.isTakenBack);
        // Level 0 is what a hero reports once she is locked again.
        EXPECT_EQ(Service::Upgrades().GetUpgradeLevel(hero), c.isTakenBack ? 0 : c.heroLevel);
        EXPECT_EQ(AmountOf(CurrencyType::Coins) - coins, c.isRefunded ? hero.GetUpgradeCost(1) : 0);
    }
}

TEST_F(LobbyTest, TheProfileKeepsWhatWasTypedAndPickedAndNothingElse) {
    EnterLobby();
    ASSERT_TRUE(Tap<ProfileButton>());
    RunFor(0.5f);
    ASSERT_TRUE(driver.Fill(First<InputField>(), "<b>Robin"));
    EXPECT_THAT(TextsOn(First<PlayerInfo>()), Contains("<b>Robin"));
    // The name looks like markup but must be drawn as typed: the three characters of the tag and
    // the five of Robin make 8. Were the tag obeyed, 5 would be left.
    EXPECT_EQ(First<PlayerInfo>().Object().GetComponentInChildren<Text>()->CharacterCount(), 8);
    ASSERT_TRUE(driver.Tap(TheWorld().FindAll<AvatarElement>().at(2)->GetButton()));
    ASSERT_TRUE(Tap(*Find<PlayerProfilePopUp>(), "Close"));
    RunFor(0.5f);

    ASSERT_TRUE(Tap<ProfileButton>());
    RunFor(0.5f);
    // The second visit types on from the stored name instead of replacing it, and picks no avatar,
    // so the first pick has to survive a close that did not touch it.
    ASSERT_TRUE(driver.Tap(First<InputField>()));
    driver.Type(" of the Greenwood");
    ASSERT_TRUE(Tap(*Find<PlayerProfilePopUp>(), "Close"));

    Relaunch();
    Start();
    // The field stops at 16 characters: the 8 already there plus the first 8 typed, " of the ",
    // whose last space is kept.
    EXPECT_EQ(Service::PlayersInfo().PlayerName, "<b>Robin of the ");
    EXPECT_EQ(Service::PlayersInfo().AvatarIndex, 2);
}

TEST_F(LobbyTest, AQuitWithTheProfileOpenKeepsWhatWasTypedAndPicked) {
    EnterLobby();
    ASSERT_TRUE(Tap<ProfileButton>());
    RunFor(0.5f);
    ASSERT_TRUE(driver.Fill(First<InputField>(), "Robin"));
    ASSERT_TRUE(driver.Tap(TheWorld().FindAll<AvatarElement>().at(2)->GetButton()));

    // The pop-up is still open here, so storing the name and the avatar must not depend on its
    // Close button.
    Relaunch();
    Start();
    EXPECT_EQ(Service::PlayersInfo().PlayerName, "Robin");
    EXPECT_EQ(Service::PlayersInfo().AvatarIndex, 2);
}

TEST_F(LobbyTest, TheBadgeMakesSenseOfAnyName) {
    EnterLobby();
    // Sets the name through the service, past the limit of the field, and reads the first text on
    // the badge straight away, with no frame in between.
    const auto shown = [](const std::string& name) {
        Service::PlayersInfo().ChangePlayerName(name);
        return TextsOn(First<PlayerInfo>()).front();
    };
    // A name that is empty or made of spaces shows as "Player", and a line break becomes a space
    // so that the badge stays on one line.
    EXPECT_EQ(shown(""), "Player");
    EXPECT_EQ(shown("  "), "Player");
    EXPECT_EQ(shown("Робин 勇者"), "Робин 勇者");
    EXPECT_EQ(shown("Two\nlines"), "Two lines");
    // Longer than the field allows, as a save from elsewhere might have it.
    EXPECT_THAT(shown(std::string(100'000, 'W')), testing::MatchesRegex("W{16,24}\\.\\.\\."));
}

// Gathers names through the field first, then checks each place that shows them: the field by its
// pixels, the others by measuring their text.
TEST_F(LobbyTest, EveryNameThatTheFieldTakesShowsWholeInTheFieldOnTheBadgeInTheSearchAndInBattleOnAScreenOfAnyShape) {
    EnterLobby();
    ASSERT_TRUE(Tap<ProfileButton>());
    RunFor(0.5f);
    InputField& field = First<InputField>();
    std::vector<std::string> names;
    // The widest letters of the font, with accents and without, and names with a space that were once cut.
    for (const char* typed :
         {"ŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒŒ", "WWWWWWWWWWWWWWWWWW", "ŴÆÅÉÖÜÑÂÊÎÔÛÄËÏŸ", "Zoë Brightwater", "Bartholomew Quin"}) {
        ASSERT_TRUE(driver.Fill(field, typed));
        // Keeps what the field let through, not what was typed, since the later checks look for
        // exactly this text.
        names.push_back(Service::PlayersInfo().PlayerName);
    }
    // Confirms that the names reach the limit of 16. If the field took fewer, the widths below
    // would prove less than they seem to.
    ASSERT_EQ(names.at(1), std::string(16, 'W'));

    // Looks for the first text that equals the name and compares its width with its box. Measure
    // gives the width at the nominal font size, so it is scaled to the size that the layout chose:
    // 300 wide at size 30, laid out at size 20, counts as 200. One unit is allowed for rounding. A
    // name that is not found counts as not shown.
    const auto showsWhole = [](const Component& root, const std::string& name) {
        for (const Ref<Text>& text : root.Object().GetComponentsInChildren<Text>()) {
            if (text->GetText() == name) {
                const Rect box = text->GetRect().LocalRect();
                const float fontSize = text->LayoutIn(box).FontSize();
                return text->Measure().x * fontSize / text->FontSize() <= box.Size().x + 1.0f;
            }
        }
        return false;
    };
    // The step after Resize lets the layout follow before anything is measured. The names are
    // captured by reference, so shortening the list later shortens these loops too. The check
    // returns nothing because an ASSERT inside it leaves by a plain return, which ends that check
    // and not the loops.
    const auto atEveryShape = [&](const std::function<void(const std::string&)>& check) {
        for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(540, 1260)}) {
            SCOPED_TRACE(size.y);
            Screen().Resize(size, {{0, 0}, size});
            Step();
            for (const std::string& name : names) {
                SCOPED_TRACE(name);
                check(name);
            }
        }
    };

    // The field is measured in the picture, as the player sees it: the dark columns of its letters must keep clear of
    // the edges of its viewport, which a letter that is cut or slid aside reaches.
    Offscreen offscreen;
    const auto fieldShowsWhole = [&] {
        const Screenshot shot = offscreen.Capture(GetEngine());
        const Rect viewport =
            field.GetTransform().Find("Viewport")->Object().GetComponent<RectTransform>()->ScreenRect();
        // A column is inked when some pixel in the middle half of the height has red, green and
        // blue all below 0x90. Alpha is not looked at.
        const auto isInked = [&](int x) {
            for (float y = viewport.PointAt({0.0f, 0.25f}).y; y < viewport.PointAt({0.0f, 0.75f}).y; y += 1.0f) {
                const Pixel& pixel = shot.At({static_cast<float>(x) + 0.5f, y});
                if (std::ranges::all_of(std::span(pixel).first(3), [](int channel) { return channel < 0x90; })) {
                    return true;
                }
            }
            return false;
        };
        // Rounds inwards so that each column lies wholly inside the viewport: edges at 10.3 and
        // 50.7 give columns 11 to 49.
        const int left = CeilToInt(viewport.min.x);
        const int right = FloorToInt(viewport.max.x) - 1;
        int inked = 0;
        for (int x = left; x <= right; ++x) {
            if (isInked(x)) {
                // The two outermost columns on each side count as the edge.
                const bool isAtAnEdge = x < left + 2 || x > right - 2;
                EXPECT_FALSE(isAtAnEdge) << "a letter reaches the edge at " << x - left << " of " << right - left;
                ++inked;
            }
        }
        // Tells whether there was any ink, so that an empty field cannot pass. Ink at an edge is
        // reported above and does not change the result.
        return inked > 0;
    };
    atEveryShape([&](const std::string& name) {
        ASSERT_TRUE(driver.Tap(field));
        driver.PressKey(Key::End);
        // One press removes one character, so code points are counted, not bytes: "Zoë" takes 3
        // presses although it is 4 bytes long.
        driver.PressKey(Key::Backspace, static_cast<int>(DecodeUtf8(field.GetText()).size()));
        driver.Type(name);
        ASSERT_EQ(field.GetText(), name);
        EXPECT_TRUE(fieldShowsWhole()) << "while it is typed";
        driver.PressKey(Key::Enter);
        // Measured again because leaving the field may place its text differently from when the
        // caret is in it.
        EXPECT_TRUE(fieldShowsWhole()) << "once it is entered";
    });
    ASSERT_TRUE(Tap(*Find<PlayerProfilePopUp>(), "Close"));

    atEveryShape([&](const std::string& name) {
        Service::PlayersInfo().ChangePlayerName(name);
        Step();
        EXPECT_TRUE(showsWhole(First<PlayerInfo>(), name));
    });

    // The widest is enough from here on. The search and the battle show the name that they were opened with.
    names.resize(1);
    Service::PlayersInfo().ChangePlayerName(names.front());
    ASSERT_TRUE(driver.Tap(*Find<MenuWindow>()->StartButton()));
    RunFor(0.5f);
    // The search ends by itself after a while, so this must stay brief: each shape costs a single
    // step.
    atEveryShape([&](const std::string& name) { EXPECT_TRUE(showsWhole(*Find<OpponentSearchWindow>(), name)); });
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Find<GameplayWindow>()); }));
    atEveryShape([&](const std::string& name) { EXPECT_TRUE(showsWhole(*Find<GameplayWindow>(), name)); });
}

TEST_F(LobbyTest, TheSettingsShowTheVersionAndOpenThePrivacyPolicy) {
    // The driver is replaced for the length of one call, and the address is copied out before that
    // ends. The lambda returns a value, which rules out ASSERT, hence the EXPECTs.
    const auto openPolicy = [this] {
        const Browser browser;
        EnterLobby();
        EXPECT_TRUE(Tap<SettingsButton>());
        RunFor(0.5f);
        EXPECT_THAT(TextsOn(*Find<SettingsWindowSimple>()), Contains(fmt::format("v{}", build::Version())));
        EXPECT_TRUE(Tap(*Find<SettingsWindowSimple>(), "Privacy"));
        EXPECT_TRUE(Tap(*Find<SettingsWindowSimple>(), "Close"));
        EXPECT_FALSE(Find<SettingsWindowSimple>());
        return browser.address;
    };
    // With no address configured, a page that comes with the game is opened from disk.
    EXPECT_THAT(openPolicy(), AllOf(StartsWith("file:///"), EndsWith("/Pages/Privacy.html")));

    WriteContent("Configs/AppConfig.yaml", "{type: AppConfig, PrivacyPolicyAddress: 'https://example.org/privacy'}");
    // The new configuration takes effect with the next launch.
    Relaunch();
    Start();
    EXPECT_EQ(openPolicy(), "https://example.org/privacy");
}

TEST_F(LobbyTest, ADoubleTapOnStartSearchesOncePresentsTheOpponentAndStartsOneBattle) {
    EnterLobby();
    const Ref<Button> start = Find<MenuWindow>()->StartButton();
    // The point is taken while the button is still there. After the first click the menu gives way
    // to the search.
    const Vec2 point = *UiDriver::FindTapPoint(*start);
    // Two direct clicks try the handler itself, and the tap tries what now lies under the finger.
    // Its result is left unchecked, as it may hit nothing.
    start->Click();
    start->Click();
    driver.Tap(point);
    ASSERT_EQ(TheWorld().FindAll<OpponentSearchWindow>().size(), 1U);
    const Ref<OpponentSearchWindow> search = Find<OpponentSearchWindow>();
    // The opponent is already chosen when the search opens but must stay off the screen until
    // presented.
    const std::string opponent = Service::PlayersInfo().EnemyProfileData.nameString;
    EXPECT_FALSE(Find<MenuWindow>());
    EXPECT_THAT(TextsOn(*search), AllOf(Contains("Player"), Not(Contains(opponent))));

    // Stops 0.2 seconds short of the configured time, up to which cancelling must remain possible.
    RunFor(ConfigsData::PlayersInfoConfig()->OpponentSearchTime.x - 0.2f);
    EXPECT_TRUE(search->CancelButton()->IsUsable());
    // The button going dead marks the moment of the presentation, from which there is no way back
    // to the lobby.
    ASSERT_TRUE(RunUntil([&] { return !search->CancelButton()->IsUsable(); }));
    EXPECT_THAT(TextsOn(*search), Contains(opponent));

    // The reference turns empty when the window is destroyed.
    ASSERT_TRUE(RunUntil([&] { return !search; }));
    EXPECT_EQ(Service::GameFlow().State(), GameState::Gameplay);
    EXPECT_EQ(TheWorld().FindAll<LevelContainer>().size(), 1U);
}

TEST_F(LobbyTest, ACancelledSearchNeverStartsABattle) {
    EnterLobby();
    ASSERT_TRUE(driver.Tap(*Find<MenuWindow>()->StartButton()));
    RunFor(0.5f);
    ASSERT_TRUE(driver.Tap(*Find<OpponentSearchWindow>()->CancelButton()));
    // Lets time pass in which a search that went on despite the cancel would show itself.
    RunFor(8.0f);
    EXPECT_EQ(Service::GameFlow().State(), GameState::Lobby);
    EXPECT_TRUE(UiDriver::FindTapPoint(*Find<MenuWindow>()->StartButton()));
    EXPECT_THAT(TheWorld().FindAll<LevelContainer>(), testing::IsEmpty());
}

} // namespace
} // namespace game
