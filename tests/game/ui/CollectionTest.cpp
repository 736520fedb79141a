/*
 * Plays the hero collection as a player would, by simulated taps, and judges the outcome by what
 * the services hold, what the cards say and which buttons can still be tapped. The fixture starts
 * the services with an empty wallet; a test then opens the window, with or without a chosen team,
 * and reaches cards and slots through it, so those helpers need an open window. Expected prices
 * and stats are read from the configs, so the tests follow a change of balance. The last tests
 * show single views on the popup canvas without the flow of the window.
 */
#include "engine/input/Screen.h"
#include "engine/particles/UiParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/progression/upgrades/Stats.h"
#include "game/progression/upgrades/UpgradesConfig.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/CardShake.h"
#include "game/ui/collection/CardUpgradeButton.h"
#include "game/ui/collection/CollectionTabs.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroDetailsView.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/StatViews.h"
#include "game/ui/collection/TeamCollectionView.h"
#include "game/ui/collection/UpgradeView.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"
#include "support/GameTest.h"
#include "support/ShippedHeroes.h"

using namespace engine;

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// The shipped heroes and templates, and an empty wallet.
class CollectionTest : public GameTest {
protected:
    // The services come first because SetWallet reaches the wallet through them.
    CollectionTest() {
        StartServices();
        SetWallet(CurrencyType::Coins, 0);
        SetWallet(CurrencyType::Gems, 0);
    }

    // The lookup is dereferenced unchecked, so the name has to be one that the config knows. The
    // result is the config's own record, which lets tests compare addresses, as with GetHeroData()
    // and &Hero(kIsolde).
    static const HeroData& Hero(const char* name) { return *ConfigsData::Upgrades()->GetHeroData(name); }
    // A locked hero is at level 0, and unlocking takes it to level 1.
    static int LevelOf(const char* name) { return Service::Upgrades().GetUpgradeLevel(Hero(name)); }
    // In slot order. The list can be shorter than the row of slots, as it is with a team of one.
    static const std::vector<std::string>& Team() { return Service::Player().EquippedHeroesName(); }

    // Sets an exact balance by spending all there is before adding: with 8 in the wallet and an
    // amount of 5, it spends 8 and ends at 5.
    static void SetWallet(CurrencyType currency, int amount) {
        Service::Wallet().TrySpend(currency, Service::Wallet().GetAmountOf(currency));
        Service::Wallet().Add(currency, amount);
    }

    // The path starts from the view's own transform. Neither the child nor its component is
    // checked for, so both have to exist in the template.
    template <class T>
    static T& Part(Component& view, std::string_view path) {
        return *view.GetTransform().Find(path)->Object().GetComponent<T>();
    }

    // The template hangs under the popup canvas and has had one frame when the caller gets it. T
    // stays GameObject where a test wants only the children.
    template <class T = GameObject>
    Ref<T> ShowView(const std::string& name) {
        const Ref<T> view = Instantiate(Assets().LoadTemplate<T>("Templates/Collection/" + name),
                                        Service::UI().GetCanvas(WindowGroup::Popup)->GetTransform());
        Step();
        return view;
    }

    void Open() {
        window = Service::UI().CreateWindow<HeroWindow>();
        RunFor(0.5f);
    }

    // Heroes and team are set before the window exists, so it is built from them and a test starts
    // with nothing left to refresh.
    void OpenWithTeam(std::vector<std::string> team) {
        Service::Upgrades().UnlockAllHeroes();
        Service::Player().SetEquippedHeroesName(std::move(team));
        Open();
    }

    HeroCardView& Card(const char* name) { return *window->GetHeroCollectionView().FindCard(&Hero(name)); }
    HeroCardView& Slot(int index) { return *window->GetTeamCollectionView().HeroCardViews().at(index); }

    // An empty slot is tapped through a different button than a filled one, so the slot's state is
    // read anew at each pick. The result tells whether the tap landed, not whether the team
    // changed.
    bool Pick(int slot) {
        return driver.Tap(Slot(slot).IsEmpty() ? *Slot(slot).emptySwitchButton : *Slot(slot).SwitchButton);
    }

    // One flag for each of the three slots. A shaking slot is one that invites the next pick.
    std::vector<bool> Shaking() {
        return {Slot(0).GetCardShake().IsShaking(), Slot(1).GetCardShake().IsShaking(),
                Slot(2).GetCardShake().IsShaking()};
    }

    // The driver needs frames to pass while it taps and scrolls, and gets them by stepping this
    // test.
    UiDriver driver{[this] { Step(); }};
    // Empty until Open() runs; Card, Slot and Pick dereference it.
    Ref<HeroWindow> window;
};

TEST_F(CollectionTest, AnUpgradeWaitsForItsPriceAndThenShowsOnTheCardAndInTheTeam) {
    Open();
    // The cost is looked up by the level being left, so 1 gives the price of going from level 1 to
    // level 2.
    const int price = Hero(kWren).GetUpgradeCost(1);
    // The reference is held across both wallet changes, so it is this same label that has to
    // change colour, without being rebuilt.
    const Text& priceText = Part<Text>(*Card(kWren).UpgradeButton, "Price");
    SetWallet(CurrencyType::Coins, price - 1);
    EXPECT_EQ(priceText.GetText(), fmt::format("<sprite name=Coin>{}", price));
    EXPECT_EQ(priceText.GetColor(), kRed);
    // The tap lands although a coin is missing. The button can be reached, and it is the purchase
    // that is refused.
    EXPECT_TRUE(driver.Tap(*Card(kWren).UpgradeButton));
    EXPECT_EQ(LevelOf(kWren), 1);

    Service::Wallet().Add(CurrencyType::Coins, 1);
    EXPECT_EQ(priceText.GetColor(), kWhite);
    driver.Tap(*Card(kWren).UpgradeButton);
    EXPECT_EQ(LevelOf(kWren), 2);
    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coins), 0);

    const auto damage = [](int level) {
        return Hero(kWren).GetCurrentStat<DamageValueStatGroup>()->GetByLevel(level)->Value;
    };
    // The gain is the step to the next level. If damage were 10 at level 2 and 12 at level 3, the
    // text would end in "10 + 2".
    EXPECT_THAT(TextsOn(Card(kWren)),
                Contains(fmt::format("<sprite name=Sword>{} + {}", damage(2), damage(3) - damage(2))));
    // Contains compares whole texts, so some label on the slot has to read exactly "2".
    EXPECT_THAT(TextsOn(Slot(0)), Contains("2"));
    EXPECT_TRUE(Card(kWren).Object().GetComponentInChildren<UiParticleSystem>());
}

TEST_F(CollectionTest, HammeringTheUpgradeButtonEndsAtMaxWithTheCardAsItWas) {
    Open();
    SetWallet(CurrencyType::Coins, 1'000'000);
    int total = 0;
    // Sums the price of each level that can be left, starting at 1. If level 4 were the maximum,
    // the costs of levels 1, 2 and 3 would be added.
    for (int level = 1; !Hero(kWren).IsMaxLevel(level); ++level) {
        total += Hero(kWren).GetUpgradeCost(level);
    }
    // Fifteen taps lead from level 1 to level 16 at most, so a longer ladder in the config needs
    // more taps here. Taps beyond the maximum must cost nothing, which the balance below would
    // give away.
    for (int tap = 0; tap < 15; ++tap) {
        driver.Tap(*Card(kWren).UpgradeButton);
        Step(3);
    }
    // Gives the effects of the last upgrade time to end, since the scale and the particles are
    // checked on a card at rest.
    RunFor(2.0f);

    EXPECT_EQ(Service::Wallet().GetAmountOf(CurrencyType::Coins), 1'000'000 - total);
    EXPECT_THAT(TextsOn(Card(kWren)), Contains("MAX"));
    EXPECT_THAT(TextsOn(Card(kWren)), Not(Contains(testing::HasSubstr(" + "))));
    EXPECT_EQ(Card(kWren).GetTransform().LocalScale(), Vec3(1.0f));
    EXPECT_FALSE(Card(kWren).Object().GetComponentInChildren<UiParticleSystem>());
}

TEST_F(CollectionTest, ALockedHeroIsBoughtOnceForThePriceOnItsButton) {
    Open();
    struct Case {
        const char* hero;
        CurrencyType currency;
        const char* sprite;
        int price;
    };
    for (const Case c : {Case{kTock, CurrencyType::Coins, "Coin", Hero(kTock).UnlockByCoinsPrice},
                         Case{kBram, CurrencyType::Gems, "Gem", Hero(kBram).UnlockByGemsPrice}}) {
        SCOPED_TRACE(c.hero);
        HeroCardView& card = Card(c.hero);
        // One unit short of the price, the nearest balance that must still be refused.
        SetWallet(c.currency, c.price - 1);
        EXPECT_THAT(TextsOn(card), Contains(fmt::format("<sprite name={}>{}", c.sprite, c.price)));
        EXPECT_FALSE(driver.Tap(*card.DeployButton));
        EXPECT_FALSE(driver.Tap(*card.UpgradeButton));
        // Click() goes to the button itself instead of a point on the screen, so the refusal has
        // to come from the purchase.
        card.unlockButton->Click();
        EXPECT_EQ(LevelOf(c.hero), 0);

        // Twice the price leaves enough for a second purchase. With a price of 100, buying once
        // leaves 100 of 200, and a click that paid again would leave 0.
        SetWallet(c.currency, 2 * c.price);
        EXPECT_TRUE(driver.Tap(*card.unlockButton));
        card.unlockButton->Click();
        EXPECT_EQ(LevelOf(c.hero), 1);
        EXPECT_EQ(Service::Wallet().GetAmountOf(c.currency), c.price);
        // Looks for a place to tap without tapping, so no deploy is left pending for the next
        // case.
        EXPECT_TRUE(UiDriver::FindTapPoint(*card.DeployButton));
    }
}

TEST_F(CollectionTest, TwoPicksSwapSlotsAndTheSamePickTwiceCancels) {
    OpenWithTeam({kWren, kEmber, kIsolde});
    Pick(0);
    EXPECT_THAT(Shaking(), ElementsAre(false, true, true));
    EXPECT_TRUE(window->SelectSlotInfo().IsActive());
    // Lets the shake move the cards, so that the zero offset below shows that cancelling puts them
    // back.
    RunFor(0.1f);
    Pick(0);
    EXPECT_THAT(Shaking(), ElementsAre(false, false, false));
    EXPECT_FALSE(window->SelectSlotInfo().IsActive());
    EXPECT_EQ(Slot(1).GetTransform().Find("Body")->Offset(), Vec3(0.0f));

    Pick(0);
    Pick(2);
    EXPECT_THAT(Team(), ElementsAre(kIsolde, kEmber, kWren));
    EXPECT_EQ(Slot(0).GetHeroData(), &Hero(kIsolde));
    // After the swap the first slot still has to stand to the left of the second.
    EXPECT_LT(Slot(0).GetTransform().Position().x, Slot(1).GetTransform().Position().x);
    EXPECT_FALSE(window->SelectSlotInfo().IsActive());
}

TEST_F(CollectionTest, AnEmptySlotTakesADeployedHeroButNoTeamMate) {
    OpenWithTeam({kWren});
    Pick(0);
    // The tap lands, but a hero from the team cannot move to an empty slot. The first pick stays
    // pending, as the hint that is still active shows, although no slot shakes.
    EXPECT_TRUE(Pick(1));
    EXPECT_THAT(Team(), ElementsAre(kWren));
    EXPECT_THAT(Shaking(), ElementsAre(false, false, false));
    EXPECT_TRUE(window->SelectSlotInfo().IsActive());

    // Starting a deploy takes the place of the pending pick, so the next slot tapped receives this
    // hero.
    driver.Tap(*Card(kBram).DeployButton);
    Pick(1);
    EXPECT_THAT(Team(), ElementsAre(kWren, kBram, ""));
    EXPECT_FALSE(Slot(1).IsEmpty());
    EXPECT_FALSE(driver.Tap(*Card(kBram).DeployButton));
    EXPECT_FALSE(driver.Tap(*Card(kWren).DeployButton));
}

TEST_F(CollectionTest, ADeployReplacesAPendingPickAndFreesTheHeroWhoLeaves) {
    OpenWithTeam({kWren, kEmber, kIsolde});
    Pick(0);
    EXPECT_TRUE(driver.Tap(*Card(kMorwen).DeployButton));
    EXPECT_THAT(Team(), ElementsAre(kWren, kEmber, kIsolde));
    // A pending deploy may go to any slot, so all three shake. A picked slot, by contrast, keeps
    // still while the others shake.
    EXPECT_THAT(Shaking(), ElementsAre(true, true, true));
    EXPECT_FALSE(window->GetHeroCollectionView().Object().IsActive());

    Pick(1);
    // The hero lands in slot 1, which was picked after the deploy, and slot 0, picked before it,
    // is untouched.
    EXPECT_THAT(Team(), ElementsAre(kWren, kMorwen, kIsolde));
    EXPECT_FALSE(window->SelectSlotInfo().IsActive());
    EXPECT_FALSE(driver.Tap(*Card(kMorwen).DeployButton));
    EXPECT_TRUE(driver.Tap(*Card(kEmber).DeployButton));
}

TEST_F(CollectionTest, ClosingSavesTheTeamAndForgetsAPendingPick) {
    OpenWithTeam({kWren, kEmber, kIsolde});
    Pick(0);
    Pick(1);
    // This deploy gets no slot before the window closes, so it must leave no trace in the saved
    // team.
    driver.Tap(*Card(kTock).DeployButton);
    window->Close();

    // The services are started again after the relaunch, so the team read below has to come from
    // what was saved.
    Relaunch();
    StartServices();
    EXPECT_THAT(Team(), ElementsAre(kEmber, kWren, kIsolde));
}

TEST_F(CollectionTest, ASwapAndADeployOutliveAQuitFromThePage) {
    OpenWithTeam({kWren, kEmber});
    Pick(0);
    Pick(1);
    driver.Tap(*Card(kTock).DeployButton);
    // The window is not closed before the relaunch, so the swap and the deploy must both have been
    // saved without waiting for that.
    Pick(2);

    Relaunch();
    StartServices();
    EXPECT_THAT(Team(), ElementsAre(kEmber, kWren, kTock));
}

TEST_F(CollectionTest, EveryButtonIsInReachAndFitsAFingerOnEveryScreen) {
    OpenWithTeam({kWren, kEmber, kIsolde});
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520)}) {
        Screen().Resize(size);
        Step(2);
        for (const Ref<Button>& button : window->Object().GetComponentsInChildren<Button>()) {
            // Skips a button that sits on the same object as a card view. Buttons further down
            // inside a card are still measured.
            if (!button->Object().GetComponent<HeroCardView>()) {
                SCOPED_TRACE(fmt::format("{} at {}x{}", button->Object().Name(), size.x, size.y));
                EXPECT_TRUE(driver.ScrollTo(*button));
                // The shorter side counts, so a button of 300 by 120 would fail.
                EXPECT_GE(std::min(button->GetRect().Size().x, button->GetRect().Size().y), 130.0f);
            }
        }
    }
}

TEST_F(CollectionTest, OnlyTheRoadsThirdHeroIsFollowedByTheDeployTutorial) {
    // Order 3 comes last because nothing in the loop ends the tutorial step that it starts, and a
    // later order would find that step still current.
    for (const int order : {1, 2, 4, 3}) {
        const HeroData& hero = *Service::TrophyRoad().GetHeroRewardInOrder(order);
        const Ref<HeroUnlockWindow> popup = Service::UI().CreateWindow<HeroUnlockWindow>();
        popup->SetHeroData(hero);
        RunFor(1.0f);
        EXPECT_THAT(TextsOn(*popup), testing::IsSupersetOf({hero.DisplayedName, hero.Description}));
        EXPECT_TRUE(driver.Tap(*popup->claimButton));
        EXPECT_EQ(Service::Tutorial().CurrentTutorialStepData() != nullptr, order == 3);
    }
}

TEST_F(CollectionTest, TheDetailsPanelUpgradesItsHeroAndTakesItsStageWithIt) {
    Open();
    const Ref<HeroDetailsView> details = ShowView<HeroDetailsView>("HeroDetails");
    SetWallet(CurrencyType::Coins, 1'000'000);
    details->Setup(Hero(kTock));
    // The wallet is full, so what keeps this button out of reach is that the hero is locked.
    EXPECT_FALSE(driver.Tap(Part<Button>(*details, "Upgrade")));
    EXPECT_EQ(details->Object().GetComponentsInChildren<StatView>().size(), Hero(kTock).Stats.size());

    details->Setup(Hero(kWren));
    EXPECT_FALSE(driver.Tap(Part<Button>(*details, "Equip")));
    // Upgrades until the button can no longer be tapped. The limit of 100 turns a button that
    // stays available into a failed check instead of an endless loop.
    for (int taps = 0; taps < 100 && driver.Tap(Part<Button>(*details, "Upgrade")); ++taps) {
    }
    EXPECT_THAT(TextsOn(*details), Contains("MAX"));
    EXPECT_THAT(TextsOn(Card(kWren)), Contains("MAX"));

    // This Ref does not keep the texture alive. It turns false once the texture is gone, which is
    // how the test sees that the panel released it.
    const Ref<RenderTexture> film = Part<RawImage>(*details, "Stage/Preview").GetTexture();
    EXPECT_TRUE(film);
    details->Object().Destroy();
    Step(2);
    EXPECT_FALSE(film);
}

TEST_F(CollectionTest, TheDetailsPanelShowsEveryStatOfEveryHeroWithoutScrollingOnEveryScreen) {
    Open();
    const Ref<HeroDetailsView> details = ShowView<HeroDetailsView>("HeroDetails");
    const RectTransform& viewport = *AsRect(*details->GetTransform().Find("Card/Stats/Viewport"));
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520)}) {
        Screen().Resize(size);
        for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
            details->Setup(*hero);
            Step(2);
            SCOPED_TRACE(fmt::format("{} at {}x{}", hero->DisplayedName, size.x, size.y));
            const auto rows = details->Object().GetComponentsInChildren<StatView>();
            ASSERT_EQ(rows.size(), hero->Stats.size());
            for (const Ref<StatView>& row : rows) {
                const Rect shown = AsRect(row->GetTransform())->ScreenRect();
                // The overlap equals the row only if the row lies wholly inside. A row from 0 to
                // 40 in a viewport from 10 to 200 would overlap from 10 to 40 and fail.
                EXPECT_EQ(shown.Intersection(viewport.ScreenRect()), shown);
            }
        }
    }
}

TEST_F(CollectionTest, ARowOfAnUpgradeListFollowsTheWalletAndItsLevel) {
    Service::Upgrades().UnlockAllHeroes();
    const auto rows = ShowView("UpgradesList")->GetComponentsInChildren<UpgradeView>();
    ASSERT_EQ(rows.size(), 3U);
    const Button& button = Part<Button>(*rows[0], "Head/Upgrade");
    EXPECT_FALSE(driver.Tap(button));

    // The exact price pays for one upgrade and empties the wallet, which is why the button ends up
    // not interactable.
    SetWallet(CurrencyType::Coins, Hero(kWren).GetUpgradeCost(1));
    EXPECT_TRUE(driver.Tap(button));
    EXPECT_THAT(TextsOn(*rows[0]),
                testing::IsSupersetOf(
                    {std::string("Lv 2"), fmt::format("{}<sprite name=Coin>", Hero(kWren).GetUpgradeCost(2))}));
    EXPECT_THAT(TextsOn(*rows[1]), Contains("Lv 1"));
    EXPECT_FALSE(button.IsInteractable());
}

TEST_F(CollectionTest, TheSmallViewsShowAGainWaitForAPriceAndPopUpTheirCards) {
    const Ref<CardStatView> stat = ShowView<CardStatView>("CardStat");
    stat->Setup(nullptr, "12%", "+3%");
    EXPECT_THAT(TextsOn(*stat), ElementsAre("12%<color=#1B7030> +3%</color>"));

    int clicks = 0;
    const Ref<CardUpgradeButton> upgrade = ShowView<CardUpgradeButton>("CardUpgradeButton");
    upgrade->OnClick = [&clicks] { ++clicks; };
    upgrade->Setup(CurrencyType::Gems, 5);
    // With no gems this tap must not count. The one after the wallet holds exactly 5 is the single
    // click expected.
    driver.Tap(Part<Button>(*upgrade, "."));
    SetWallet(CurrencyType::Gems, 5);
    driver.Tap(Part<Button>(*upgrade, "."));
    EXPECT_EQ(clicks, 1);

    auto& page = Part<CollectionTabContainer>(*ShowView<CollectionTabbedView>("TabbedView"), "Background/Modules");
    // The card is put in while the page is still inactive, because activating the page is what
    // shrinks its cards to zero, at once and before any frame, and then grows them to full size.
    const Ref<GameObject> card = Spawn("rect: {}", page.CardsContainer);
    page.Object().SetActive(true);
    EXPECT_EQ(card->GetTransform().LocalScale(), Vec3(0.0f));
    RunFor(0.3f);
    EXPECT_EQ(card->GetTransform().LocalScale(), Vec3(1.0f));
}

} // namespace
} // namespace game
