/*
 * Plays battles through their windows: the HUD with its health bars, damage numbers and hero
 * cards, the skill choice with its rerolls and the ascension, and the screens that end a wave or a
 * level. Tests reach widgets by their path below a window and tap them through a driver that steps
 * the game's frames, so time passes during a tap. A window that closes empties the references to
 * it, so whatever is needed later is read before the tap that closes it. Most waits let an
 * animation settle or a button become ready.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UserInterface.h"
#include "game/battle/skill/SkillData.h"
#include "game/battle/skill/SkillService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/HeroData.h"
#include "game/ui/hud/BossWavePopUp.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/hud/HeroInfoItem.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/MultiplierRoulette.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/screens/WaveCompletedWindow.h"
#include "game/ui/windows/UIService.h"
#include "support/BattleTest.h"
#include "support/Ink.h"

using namespace engine;
using testing::ElementsAre;

namespace game {
namespace {

// The path must exist, since the result of Find is used at once; "." means the object itself.
template <class T>
Ref<T> Part(const auto& whole, std::string_view path) {
    return whole->GetTransform().Find(path)->Object().template GetComponent<T>();
}

/// What a card's template makes of it: its frame, and the ornaments that it shows.
struct CardLook {
    const Sprite* frame = nullptr;
    std::vector<std::string> ornaments;

    bool operator==(const CardLook&) const = default;
};

// Hidden ornaments are left out, so two cards compare equal when they look the same, whatever else
// their templates contain. A card without a Body gives a null frame and no ornaments.
CardLook LookOf(const GameObject& card) {
    CardLook look;
    for (int i = 0; i < card.GetTransform().ChildCount(); ++i) {
        const Transform& body = card.GetTransform().Child(i);
        if (body.Object().Name() != "Body") {
            continue;
        }
        look.frame = body.Object().GetComponent<Image>()->GetSprite();
        for (int j = 0; j < body.ChildCount(); ++j) {
            if (body.Child(j).Object().IsActive()) {
                look.ornaments.push_back(body.Child(j).Object().Name());
            }
        }
    }
    return look;
}

class BattleWindowsTest : public BattleTest {
protected:
    template <class T>
    static Ref<T> Open() {
        // Opens nothing: it looks up a window that is already there, and the reference is empty if
        // there is none. Tests also use it to ask whether a window has appeared.
        return Service::UI().TryGetWindow<T>();
    }

    // The one empty entry stands for a hero with default settings. Wren() needs it, as it takes
    // the first hero in the castle.
    void StartWithWren() { StartBattle({.heroes = {{}}}); }
    HeroActor& Wren() { return *Castle(kPlayer).Heroes().front(); }

    // Finds the first skill of that rarity; the hero must have one, because the result is
    // dereferenced straight away.
    const SkillData& WrensSkill(ItemRarity rarity) {
        return **std::ranges::find(Wren().GetHeroData()->HeroSkills, rarity, &SkillData::ItemRarity);
    }

    /// Returns when the cards have rolled in.
    Ref<SkillUpgradeWindow> EarnAChoice() {
        EXPECT_TRUE(EarnSkillChoice());
        RunFor(1.0f);
        return Open<SkillUpgradeWindow>();
    }

    bool Tap(const auto& whole, std::string_view path = ".") { return driver.Tap(*Part<Button>(whole, path)); }
    static int Coins() { return Service::Wallet().GetAmountOf(CurrencyType::Coins); }

    UiDriver driver{[this] { Step(); }};
};

TEST_F(BattleWindowsTest, TheHudNamesBothSidesAndFollowsTheCastlesHealth) {
    StartWithWren();
    const auto hud = Open<GameplayWindow>();
    EXPECT_EQ(Part<Text>(hud, "Safe/Progress/Level")->GetText(), "Level 1");
    EXPECT_EQ(Part<Text>(hud, "Safe/Progress/Wave")->GetText(), "Wave 1");
    EXPECT_NE(Part<Text>(hud, "Safe/Opponent/Name")->GetText(), "");
    EXPECT_NE(Part<Text>(hud, "Safe/Dock/Player/Name")->GetText(), "");
    // The cheat button must be out of the player's reach, so the tap has to fail.
    EXPECT_FALSE(Tap(hud, "Safe/Cheats/WinLevel"));

    // The bars settle first, so that the colour and the place noted below are those at rest.
    RunFor(1.0f);
    const auto& [fill, flash, icon] = hud->GetBattleProgressBar()->PlayerHealthProgress();
    const Color tint = fill->GetColor();
    const Vec3 place = icon->GetTransform().Position();
    // Each hit lands three frames after the last, while the bar is still flashing. If a flash took
    // its starting colour or place from the one before, the bar would not come back to exactly
    // what was noted.
    for (int hits = 0; hits < 5; ++hits) {
        Castle(kPlayer).ApplyDamage(Hit(50));
        Step(3);
        EXPECT_NE(fill->GetColor(), tint);
    }
    RunFor(1.0f);
    // Five hits of 50 take 250 and leave three quarters, so full health is 1000 and the heal of
    // 100 below brings 0.85.
    EXPECT_NEAR(fill->FillAmount(), 0.75f, 0.01f);
    EXPECT_EQ(hud->GetBattleProgressBar()->EnemyHealthProgress().progressImage->FillAmount(), 1.0f);
    EXPECT_EQ(fill->GetColor(), tint);
    EXPECT_EQ(icon->GetTransform().Position(), place);

    Castle(kPlayer).ApplyHeal(100, false);
    // Three frames after a hit the colour had changed; after a heal it must not.
    Step(3);
    EXPECT_EQ(fill->GetColor(), tint);
    RunFor(0.2f);
    EXPECT_NEAR(fill->FillAmount(), 0.85f, 0.01f);
}

TEST_F(BattleWindowsTest, NoHailPushesANumberIntoTheBars) {
    StartBattle();
    const auto hud = Open<GameplayWindow>();
    RunFor(1.0f);
    const Camera& camera = *Camera::Main();
    const Ref<Transform> receiver = GameObject::Create("Receiver")->GetTransform();
    Offscreen offscreen;
    // How far its ink goes, up the screen for 1 and down for -1.
    const auto hail = [&](int direction, int hits) {
        float farthest = std::numeric_limits<float>::lowest();
        // One number appears every tenth frame, and the 50 extra frames let the last one finish
        // its flight.
        for (int frame = 0; frame < hits * 10 + 50; ++frame) {
            if (frame < hits * 10 && frame % 10 == 0) {
                Service::UI().ShowDamage(receiver, 2228, false)->Setup(direction);
            }
            Step();
            for (const Ref<DamageView>& number : receiver->Object().GetComponentsInChildren<DamageView>()) {
                const Ink ink =
                    Ink::Of(offscreen, *number->Object().GetComponentInChildren<WorldText>(), camera.GetView());
                if (!ink.IsEmpty()) {
                    // Going down, the lower edge is negated, so that in both directions a larger
                    // value means farther.
                    farthest = std::max(farthest, direction > 0 ? ink.box.max.y : -ink.box.min.y);
                }
            }
        }
        return farthest;
    };
    const auto placeAt = [&](float screenY) {
        receiver->SetPosition(camera.ScreenToWorld({Screen().Size().x * 0.5f, screenY, 10.0f}));
        // Handing the height back lets the caller place the receiver and note where it is in one
        // expression.
        return screenY;
    };
    // Screen y grows upwards, so the header's limit is the lower edge of whichever part hangs
    // lower, and the dock's is its upper edge.
    const float header = std::min(Part<RectTransform>(hud, "Safe/Opponent")->ScreenRect().min.y,
                                  Part<RectTransform>(hud, "Safe/Progress")->ScreenRect().min.y);
    const float dock = Part<RectTransform>(hud, "Safe/Dock")->ScreenRect().max.y;
    for (const auto& [direction, bar] : {std::pair(1, header), std::pair(-1, -dock)}) {
        SCOPED_TRACE(direction);
        // Alone, a number just misses the bar, wherever it lands and however it tilts.
        const float middle = placeAt(Screen().Size().y * 0.5f) * static_cast<float>(direction);
        // How far a single number gets from its starting point, measured in mid-screen where no
        // bar is near.
        const float reach = hail(direction, 1) - middle;
        // Leaves 12 pixels between a lone number and the bar. Going down with the dock at 300 and
        // a reach of 100, this is (-300 - 100 - 12) * -1 = 412, so the ink ends at 312.
        placeAt((bar - reach - 12.0f) * static_cast<float>(direction));
        EXPECT_LE(hail(direction, 1), bar);
        // Eight numbers in quick succession start from the same point, and none may be pushed
        // farther than the bar.
        EXPECT_LE(hail(direction, 8), bar);
    }
}

TEST_F(BattleWindowsTest, EachHeroHasACardThatOnlyAnAscensionGilds) {
    StartBattle({.heroes = {{}, {"HeroFireData"}}});
    const auto cards = Open<GameplayWindow>()->Object().GetComponentsInChildren<HeroInfoItem>();
    ASSERT_EQ(cards.size(), 2u);

    // The card shows what is left: a fill of 0.25 reads 0.75. The second hero's different value
    // shows that each card follows its own hero.
    Wren().OnAttackFill(0.25f);
    Castle(kPlayer).Heroes()[1]->OnAttackFill(0.5f);
    RunFor(0.2f);
    EXPECT_EQ(Part<Image>(cards[0], "Charge/Fill")->FillAmount(), 0.75f);
    EXPECT_EQ(Part<Image>(cards[1], "Charge/Fill")->FillAmount(), 0.5f);

    const Color plain = Part<Image>(cards[0], ".")->GetColor();
    // A common skill raises the level on the label but leaves the card's colour alone; only the
    // ascension changes it.
    Wren().SkillUpgrade(WrensSkill(ItemRarity::Common));
    EXPECT_EQ(Part<Text>(cards[0], "Charge/Label")->GetText(), "Lv2");
    EXPECT_EQ(Part<Image>(cards[0], ".")->GetColor(), plain);

    Wren().SkillUpgrade(WrensSkill(ItemRarity::Ascension));
    EXPECT_NE(Part<Image>(cards[0], ".")->GetColor(), plain);
    EXPECT_EQ(Part<Image>(cards[0], "Badge/Weapon")->GetSprite(), WrensSkill(ItemRarity::Ascension).Icon);
}

TEST_F(BattleWindowsTest, TheBossBannerLivesFromItsLatestShowingAndNotDuringAChoice) {
    StartWithWren();
    const auto hud = Open<GameplayWindow>();
    const GameObject& banner = Part<BossWavePopUp>(hud, "BossBanner")->Object();
    hud->ItsBossWave();
    RunFor(1.0f);
    // Shown again after one second. Had the banner kept its first schedule, it would be gone by
    // the time the choice is closed.
    hud->ItsBossWave();
    RunFor(1.0f);
    // The choice takes at least a second. If the banner's time ran on meanwhile, it would not
    // still be active here; afterwards 0.6 s is enough to end it.
    ASSERT_TRUE(Tap(EarnAChoice(), "Safe/Close"));
    EXPECT_TRUE(banner.IsActive());
    RunFor(0.6f);
    EXPECT_FALSE(banner.IsActive());
}

TEST_F(BattleWindowsTest, ARerollDealsEachCardInItsSkillsRarityAndAPickTeachesWhatTheCardShows) {
    StartWithWren();
    const auto window = EarnAChoice();
    ASSERT_EQ(window->SkillCards().size(), 3u);
    const auto templates = window->CardPrefabs();
    int rarityChanges = 0;
    for (int rerolls = 0; rerolls < 8; ++rerolls) {
        // A copy, because the reroll changes the window's list and the old views are compared with
        // the new ones below.
        const std::vector<Ref<SkillCardView>> before = window->SkillCards();
        ASSERT_TRUE(Tap(window, "Safe/Action"));
        const auto& cards = window->SkillCards();
        ASSERT_EQ(cards.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            const ItemRarity rarity = cards[i]->GetSkillData()->ItemRarity;
            SCOPED_TRACE(fmt::format("card {} of reroll {}, {}", i, rerolls, EnumName(rarity)));
            // The templates are indexed by the rarity's numeric value.
            EXPECT_EQ(LookOf(cards[i]->Object()), LookOf(templates.at(static_cast<std::size_t>(rarity)).Object()));
            EXPECT_EQ(Part<Text>(cards[i], "Body/Rarity/Label")->GetText(), EnumName(rarity));
            // The name goes by position and keeps the word Common whatever the rarity, so it says
            // nothing about the skill.
            EXPECT_EQ(cards[i]->Object().Name(), fmt::format("SkillCardViewCommon{}", i + 1));
            EXPECT_EQ(cards[i]->GetTransform().SiblingIndex(), i);
            EXPECT_THAT(cards[i]->Object().GetComponent<Animator>()->StateName(), testing::StartsWith("Roll"));
            // A view is replaced when its card needs another template, so a different reference
            // counts as a change of rarity.
            rarityChanges += before[i] != cards[i] ? 1 : 0;
        }
        // Replaced cards must have left the row at once, not at some later frame.
        EXPECT_EQ(cards.front()->GetTransform().Parent()->ChildCount(), 3);
    }
    // Without a single change of rarity, the checks above would not have tested a replacement.
    EXPECT_GT(rarityChanges, 0);
    RunFor(1.0f);

    const auto& cards = window->SkillCards();
    // Read before the tap, since picking a card closes the window and its cards go with it.
    const std::string name = Part<Text>(cards[1], "Body/Name")->GetText();
    ASSERT_TRUE(Tap(cards[1]));
    ASSERT_EQ(Service::Skills().SelectedSkills().size(), 1u);
    EXPECT_EQ(Service::Skills().SelectedSkills().front()->SkillName, name);
    EXPECT_EQ(Wren().SkilledLevel(), 2);
    EXPECT_EQ(State(), GameState::Gameplay);
    EXPECT_FALSE(window);
}

TEST_F(BattleWindowsTest, ACardTakesATapOnlyOnceItHasRolledIn) {
    StartWithWren();
    ASSERT_TRUE(EarnSkillChoice());
    const auto cards = Open<SkillUpgradeWindow>()->SkillCards();
    ASSERT_EQ(cards.size(), 3u);
    // The cards have only just been created; their places on the screen are known once the layout
    // has run.
    Ui().UpdateLayout();
    std::vector<Vec2> places(cards.size());
    std::ranges::transform(cards, places.begin(), [](const Ref<SkillCardView>& card) {
        return Part<Button>(card, ".")->GetRect().ScreenRect().Center();
    });

    // Taps go to bare points, as a finger would, while the cards are still rolling.
    for (const Vec2& place : places) {
        driver.Tap(place);
    }
    // This press begins too early and is released once the card is shown. It must not count as a
    // pick either, so a tap has to both begin and end on a card that is ready.
    driver.Press(places.back());
    EXPECT_TRUE(RunUntil([&] { return cards.back()->IsShown(); }, 1.0f)) << "The last card has not rolled in";
    driver.Release();
    EXPECT_TRUE(Service::Skills().SelectedSkills().empty());
    EXPECT_EQ(State(), GameState::SkillSelection);

    const SkillData* shown = cards.back()->GetSkillData();
    ASSERT_TRUE(Tap(cards.back()));
    EXPECT_THAT(Service::Skills().SelectedSkills(), ElementsAre(shown));
}

TEST_F(BattleWindowsTest, ATapAnywhereOnACardsFacePicksIt) {
    StartWithWren();
    const auto cards = EarnAChoice()->SkillCards();
    ASSERT_FALSE(cards.empty());
    for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(768, 1024), Vec2Int(1080, 2520)}) {
        Screen().Resize(size);
        // Gives the layout two frames to follow the new screen size before places are read.
        Step(2);
        for (const Ref<SkillCardView>& card : cards) {
            const Ref<Button> button = Part<Button>(card, ".");
            std::vector<Vec2> points;
            const Rect face = Part<Image>(card, "Body")->GetRect().ScreenRect();
            // A grid over the whole face, starting just inside its edges, finds gaps between the
            // parts.
            for (float y = 0.04f; y < 1.0f; y += 0.08f) {
                for (float x = 0.1f; x < 1.0f; x += 0.2f) {
                    points.push_back(face.PointAt({x, y}));
                }
            }
            // The centre of each graphic is tried as well, since a picture or text lying on the
            // card could catch the tap in place of the button.
            for (const Ref<Graphic>& part : card->Object().GetComponentsInChildren<Graphic>()) {
                points.push_back(part->GetRect().ScreenRect().Center());
            }
            for (const Vec2& point : points) {
                EXPECT_EQ(Ui().HitTest(point).control.Get(), button.Get())
                    << card->GetSkillData()->SkillName << " at " << face.FractionsOf(point).x << ", "
                    << face.FractionsOf(point).y << " on " << size.x << "x" << size.y;
            }
        }
    }
    const SkillData* picked = cards.back()->GetSkillData();
    driver.Tap(Part<Text>(cards.back(), "Body/Sheet/Description")->GetRect().ScreenRect().Center());
    EXPECT_THAT(Service::Skills().SelectedSkills(), ElementsAre(picked));
}

TEST_F(BattleWindowsTest, PipsCountUpToTheAscensionWhichIsOnlyShown) {
    StartWithWren();
    // Each round picks the first card and so raises the hero by one level, until the ascension
    // window is there instead of another choice.
    for (int level = 1; !Open<AscensionSkillWindow>(); ++level) {
        const Ref<SkillCardView> card = EarnAChoice()->SkillCards().front();
        const GameObject& pips = card->GetTransform().Find("Body/Sheet/Pips")->Object();
        ASSERT_TRUE(pips.IsActive());
        // Each pip has one image of its own, and as many as the level have a second, lit one: at
        // level 1 the total is one more than the number of pips.
        EXPECT_EQ(std::ssize(pips.GetComponentsInChildren<Image>()), pips.GetTransform().ChildCount() + level);
        // The pip with the level's number is lit only faintly, at less than half opacity.
        EXPECT_LT(Part<Image>(card, fmt::format("Body/Sheet/Pips/Pip{}/Lit", level))->GetColor().a, 0.5f);
        ASSERT_TRUE(Tap(card));
    }
    RunFor(1.0f);
    const auto window = Open<AscensionSkillWindow>();
    const auto card = window->Object().GetComponentInChildren<SkillCardView>();
    EXPECT_EQ(card->GetSkillData(), &WrensSkill(ItemRarity::Ascension));
    EXPECT_FALSE(card->GetTransform().Find("Body/Sheet/Pips")->Object().IsActive());

    const int level = Wren().SkilledLevel();
    // The tap's own result does not matter, only that neither the level nor the state changes. The
    // close button is the way out.
    Tap(card);
    EXPECT_EQ(Wren().SkilledLevel(), level);
    EXPECT_EQ(State(), GameState::SkillSelection);
    ASSERT_TRUE(driver.Tap(*window->CloseButton()));
    EXPECT_EQ(State(), GameState::Gameplay);
}

TEST_F(BattleWindowsTest, EitherButtonOfAnEmptyOfferResumesTheBattle) {
    // Without heroes there is no skill to offer, so the window opens with no cards.
    StartBattle();
    // The message checked at the end is logged at Info level and must not be filtered out. It may
    // appear only once over both rounds.
    Log().SetMinimumLevel(LogLevel::Info);
    for (const char* button : {"Safe/Close", "Safe/Action"}) {
        const auto window = EarnAChoice();
        EXPECT_TRUE(window->SkillCards().empty());
        ASSERT_TRUE(Tap(window, button));
        EXPECT_EQ(State(), GameState::Gameplay);
        EXPECT_FALSE(window);
    }
    EXPECT_THAT(TakeLog(LogLevel::Info), testing::Contains("-[ NO MORE SKILL AVAILABLE ]-").Times(1));
}

TEST_F(BattleWindowsTest, EverySkillsWordsFitItsCard) {
    StartWithWren();
    const Ref<SkillCardView> card = EarnAChoice()->SkillCards().front();
    for (const SkillData* skill : Service::Skills().AllSkills()) {
        // One card is set up again for each skill, so all texts are measured in the same boxes.
        card->SetUpCard(*skill, 0);
        for (const char* path : {"Body/Name", "Body/Sheet/Description"}) {
            const Ref<Text> text = Part<Text>(card, path);
            const Vec2 room = text->GetRect().Size();
            text->SetFontSize(32.0f);
            // The text is wrapped at the width of its box, and the height that results must not
            // exceed the box.
            EXPECT_LE(text->Measure(room.x).y, room.y) << text->GetText();
        }
    }
}

TEST_F(BattleWindowsTest, AVictoryPaysOnceAndAtOnce) {
    StartWithWren();
    Service::Battle().LastWaveIndex = 2;
    const int before = Coins();
    Service::GameFlow().WinGame();
    ASSERT_TRUE(RunUntil([] { return bool(Open<LevelCompletedWindow>()); }));
    const auto victory = Open<LevelCompletedWindow>();
    // Measured as soon as the window is there, before any button is touched. The last check, after
    // Continue, would fail if the reward were paid a second time.
    const int reward = Coins() - before;
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Part<Text>(victory, "Safe/Panel/Prize/Amount")->GetText(), std::to_string(reward));
    RunFor(1.5f);
    EXPECT_TRUE(driver.Tap(*victory->ContinueButton()));
    EXPECT_TRUE(RunUntil([&] { return !victory; }));
    EXPECT_EQ(Coins(), before + reward);
}

TEST_F(BattleWindowsTest, ADefeatPaysNothingAndLeadsToTheLobby) {
    StartWithWren();
    const int before = Coins();
    Service::GameFlow().LoseGame();
    ASSERT_TRUE(RunUntil([] { return bool(Open<LevelFailedWindow>()); }));
    const auto defeat = Open<LevelFailedWindow>();
    RunFor(1.5f);
    EXPECT_TRUE(driver.Tap(*defeat->ContinueButton()));
    // Both must hold in the same frame: the window is gone and the lobby has been reached.
    EXPECT_TRUE(RunUntil([&] { return !defeat && State() == GameState::Lobby; }));
    EXPECT_EQ(Coins(), before);
}

TEST_F(BattleWindowsTest, AMultiplyButtonCountsTheLabelUpAndLeavesTheWayToContinue) {
    StartBattle();
    Service::Battle().LastWaveIndex = 2;
    // The standard window gets an extra button that starts out inactive. That the tap below
    // succeeds shows that the window itself switches it on.
    const auto window = Service::UI().CreateWindow(MakeTemplate<LevelCompletedWindow>(R"(
extends: Templates/Windows/LevelCompletedWindow
components:
  LevelCompletedWindow: {multiplyRewardButton: Multiply, savedMultiplier: 2}
children:
  Multiply:
    extends: Templates/Widgets/GreenButton
    active: false
    components: {Button: {onClick: [LevelCompletedWindow.OnRewardButton]}}
)"),
                                                   WindowGroup::Popup);
    // Noted after the window was created, so a reward paid by then is already included and any
    // further payment would show.
    const int paid = Coins();
    RunFor(2.0f);
    ASSERT_TRUE(Tap(window, "Multiply"));
    RunFor(1.0f);
    // Only the label is doubled by the saved multiplier of 2; the coins stay as they were.
    EXPECT_EQ(Part<Text>(window, "Safe/Panel/Prize/Amount")->GetText(),
              std::to_string(2 * Service::Battle().GetLevelEndReward()));
    EXPECT_EQ(Coins(), paid);
    EXPECT_TRUE(driver.Tap(*window->ContinueButton()));
}

TEST_F(BattleWindowsTest, TheNeedleSweepsEverySectorThereAndBack) {
    const auto roulette = Spawn<MultiplierRoulette>(R"(
extends: Templates/Hud/MultiplierRoulette
components:
  MultiplierRoulette:
    speed: 1
    totalAngleRange: 80
    sectors: [{multiplier: 2}, {multiplier: 3}, {multiplier: 5}]
)");
    std::vector<float> passed;
    // Sixteen readings, 0.125 s apart, cover two seconds. A step of 0.0625 is exact in binary, so
    // the times add up without rounding.
    for (int frames = 0; frames < 16; ++frames) {
        Step(1, 0.0625f);
        Step(1, 0.0625f);
        passed.push_back(roulette->GetMultiplier());
    }
    // The needle turns at the eighth reading and the way back mirrors the way there: the fourth
    // and the twelfth reading are both 3.
    EXPECT_THAT(passed, testing::ElementsAre(2, 2, 3, 3, 5, 5, 5, 5, 5, 5, 5, 3, 3, 2, 2, 2));
    // Back at its starting side, the needle stands at half of the total range, 80 / 2 = 40.
    EXPECT_NEAR(roulette->GetTransform().Find("Needle")->LocalEulerAngles().z, 40.0f, 0.01f);
}

TEST_F(BattleWindowsTest, TheWavesRibbonLeadsToAChoiceAndItsConfettiOutlastsIt) {
    StartWithWren();
    const auto window = Service::UI().CreateWindow<WaveCompletedWindow>();
    // The confetti hangs beside the window under the same parent, not inside it, so it survives
    // when the window is destroyed. It has to be looked up while the window still exists.
    const Ref<Transform> confetti = window->GetTransform().Parent()->Find("Confetti");
    // The choice must open between 1.4 and 1.6 s after the ribbon appears, and the ribbon must be
    // gone by then.
    RunFor(1.4f);
    EXPECT_FALSE(Open<SkillUpgradeWindow>());
    RunFor(0.2f);
    EXPECT_TRUE(Open<SkillUpgradeWindow>());
    EXPECT_FALSE(window);
    EXPECT_TRUE(confetti);
    EXPECT_TRUE(RunUntil([&] { return !confetti; }));
}

} // namespace
} // namespace game
