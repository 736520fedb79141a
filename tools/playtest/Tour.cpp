/*
 * Plays through the game in a fixed order and saves a picture of each sight under its name. A
 * `Player` makes the moves until an awaited window or state turns up; what is slow or rare to
 * reach is set up through the game's services. `PlayUntil` gets to a sight, `Picture` takes it,
 * and `Glance` and `Exhibit` also clear it away. Names already taken are remembered, so the last
 * visit can go through the remaining windows. A tour that gets stuck ends with an exception.
 */
#include "playtest/Tour.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/battle/skill/SkillService.h"
#include "game/debug_menu/DebugService.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/lootboxes/LootboxContentPopup.h"
#include "game/progression/lootboxes/LootboxRewardResultsWindow.h"
#include "game/progression/lootboxes/LootboxesService.h"
#include "game/progression/lootboxes/SlotStateViews.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/quests/QuestsService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/collection/HeroCardView.h"
#include "game/ui/collection/HeroCollectionView.h"
#include "game/ui/collection/HeroDetailsView.h"
#include "game/ui/collection/HeroUnlockWindow.h"
#include "game/ui/collection/HeroWindow.h"
#include "game/ui/collection/Price.h"
#include "game/ui/input/JoystickWindow.h"
#include "game/ui/narrative/NarrativeService.h"
#include "game/ui/screens/FlyingCurrencyWindow.h"
#include "game/ui/screens/GameplayWindow.h"
#include "game/ui/screens/HomeScreenButtons.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/screens/LevelCompletedWindow.h"
#include "game/ui/screens/LevelFailedWindow.h"
#include "game/ui/screens/MenuWindow.h"
#include "game/ui/screens/OpponentSearchWindow.h"
#include "game/ui/screens/PlayerProfilePopUp.h"
#include "game/ui/screens/PopupButtons.h"
#include "game/ui/screens/ResourcesWindow.h"
#include "game/ui/screens/SettingsWindowSimple.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/screens/WaveCompletedWindow.h"
#include "game/ui/tutorial/TutorialPopups.h"
#include "game/ui/tutorial/TutorialWindow.h"
#include "game/ui/windows/TooltipWindow.h"
#include "game/ui/windows/UIService.h"
#include "game/ui/windows/WindowsConfig.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// By then the team is full, and coins wait on the trophy road.
constexpr int kSeasonedLevel = 6;
constexpr double kSecondsIntoBattle = 20.0;

/// docs/balance.md: the player never loses one level six times running.
constexpr int kMostLossesRunning = 6;

// Null while no such window is open, so callers that dereference the result must have opened it
// first.
template <class Window>
Ref<Window> Find() {
    return Service::UI().TryGetWindow<Window>();
}

bool IsHandPointing() {
    return Find<TutorialWindow>() && Find<TutorialWindow>()->HoleButton().IsUsable();
}

/// For what no window of the game holds.
Ref<GameObject> ShowOverTheLobby(const std::string& templatePath) {
    return Instantiate(Assets().LoadTemplate(templatePath),
                       Service::UI().GetCanvas(WindowGroup::Popup)->GetTransform());
}

} // namespace

// Subscribes to the game flow at once, so that service must exist already. The callback holds
// `this`, so the tour has to stay where it is.
Tour::Tour(Session& session, std::filesystem::path folder, OnPicture onPicture)
    : _session(session), _player(session, {}), _folder(std::move(folder)), _onPicture(std::move(onPicture)) {
    std::filesystem::create_directories(_folder);
    // A lost level is played again, so a loss is progress too, short of as many losses running as the balance never
    // allows.
    Service::GameFlow().OnStateChanged.Add(this, [this](GameState newState, GameState /*oldState*/) {
        if (newState == GameState::Won || newState == GameState::Lost) {
            _lossesRunning = newState == GameState::Lost ? _lossesRunning + 1 : 0;
            // With a limit of 6, the first five losses in a row note progress and the sixth does
            // not, which leaves the session's stuck limit running. A win sets the count back to 0.
            if (_lossesRunning < kMostLossesRunning) {
                _session.NoteProgress();
            }
        }
    });
}

template <class Window>
Window& Tour::PlayUntil() {
    PlayUntil([] { return bool(Find<Window>()); });
    return *Find<Window>();
}

// Taps the first `Holder` in the world, and throws if there is none or if its button takes no tap.
// The visits go on as if the tap had worked, so a refusal must not pass unnoticed.
template <class Holder>
void Tour::Tap() {
    if (!_session.Driver().Tap(*TheWorld().FindAll<Holder>().at(0)->Object().template GetComponent<Button>())) {
        throw std::runtime_error(fmt::format("The tour cannot tap the {}", TypeName(typeid(Holder))));
    }
}

template <class Window>
void Tour::Picture(double wait) {
    Picture(TypeName(typeid(Window)), wait);
}

// The order matters. The tutorial needs a game that has not been through it, `VisitRareSights`
// ends on the menu over which quests and chests are laid, and `VisitTheRest` needs the names that
// the others have taken.
void Tour::Run() {
    VisitTutorial();
    VisitLobby();
    VisitBattle();
    VisitRareSights();
    VisitQuests();
    VisitChests();
    VisitDebugMenu();
    VisitTheRest();
}

void Tour::VisitTutorial() {
    PlayUntil([] { return Service::Narrative().IsPlaying(); });
    Picture("Dialog", 2 * kSettlingSeconds);
    PlayUntil<ImageTutorialWindow>();
    Picture<ImageTutorialWindow>();
    PlayUntil<VideoTutorialWindow>();
    Picture<VideoTutorialWindow>();
    PlayUntil(IsHandPointing);
    Picture<TutorialWindow>();
    PlayUntil<HeroUnlockWindow>();
    Picture<HeroUnlockWindow>();
}

void Tour::VisitLobby() {
    PlayUntil([] { return Service::Level().CurrentLevelNo() >= kSeasonedLevel && Find<MenuWindow>(); });
    Picture<HomeWindow>(0.0);
    Picture<MenuWindow>();
    PlayUntil<FlyingCurrencyWindow>();
    Picture<FlyingCurrencyWindow>(0.1);
    Picture<ResourcesWindow>();

    VisitHeroes();
    Tap<ProfileButton>();
    Glance(*Find<PlayerProfilePopUp>());
    Tap<SettingsButton>();
    Glance(*Find<SettingsWindowSimple>());
}

void Tour::VisitHeroes() {
    Tap<HeroMenuButton>();
    Picture<HeroWindow>();

    const auto& cards = Find<HeroWindow>()->GetHeroCollectionView().HeroCardViews();
    const HeroCardView& first = *cards.front();
    // Adds what the upgrade costs, so the tap does not depend on what earlier battles left in the
    // wallet.
    Service::Wallet().Add(CurrencyType::Coins, Service::Upgrades().GetUpgradeCost(*first.GetHeroData()));
    _session.Driver().Tap(*first.UpgradeButton);
    Picture("HeroUpgrade", 0.2);

    const HeroCardView& last = *cards.back();
    const Price price = UnlockPriceOf(*last.GetHeroData());
    Service::Wallet().Add(price.currency, price.amount);
    _session.Driver().Tap(*last.unlockButton);
    _session.Driver().Tap(*last.DeployButton);
    // A hero being deployed hides the collection until a slot is chosen, and the picture shows
    // that choice left open.
    Picture("HeroDeploy");

    Exhibit("HeroDetails",
            [&](GameObject& view) { view.GetComponent<HeroDetailsView>()->Setup(*first.GetHeroData()); });
    Exhibit("UpgradesList");
    Tap<MenuHomeButton>();
}

void Tour::VisitBattle() {
    const OpponentSearchWindow& search = PlayUntil<OpponentSearchWindow>();
    Picture("Searching", 0.0);
    // The window stays the same; a cancel button that is no longer usable marks its second stage,
    // pictured under the window's own name.
    PlayUntil([&search] { return !search.CancelButton()->IsUsable(); });
    Picture<OpponentSearchWindow>(0.4);

    const double midBattle = _session.Seconds() + kSecondsIntoBattle;
    // Both are needed, since after twenty seconds the game may have left `Gameplay`.
    PlayUntil([&] { return _session.Seconds() > midBattle && Service::GameFlow().State() == GameState::Gameplay; });
    Picture<GameplayWindow>(0.0);
    PlayUntil<SkillUpgradeWindow>();
    Picture<SkillUpgradeWindow>(2 * kSettlingSeconds);
    PlayUntil<LevelCompletedWindow>();
    Picture<LevelCompletedWindow>();
}

/// What a battle seldom or never shows is brought about by hand.
void Tour::VisitRareSights() {
    PlayUntil([] { return Service::GameFlow().State() == GameState::Gameplay; });
    Service::Skills().AddAscensionSkills(*Service::Player().Team().front());
    Glance(*Service::UI().CreateWindow<AscensionSkillWindow>());
    Glance(*Service::UI().CreateWindow<WaveCompletedWindow>(), 0.6);

    const Ref<JoystickWindow> joystick = Service::UI().CreateWindow<JoystickWindow>();
    joystick->SetConstantVisibility(true);
    Glance(*joystick, 0.1);

    ConfigsData::LoadTooltipConfig().Forget();
    // The load above is not awaited, so the player plays on until the config is there. An open
    // skill offer is waited out too, or it would share the picture.
    PlayUntil([] { return ConfigsData::TooltipConfig() && !Find<SkillUpgradeWindow>(); });
    const Ref<TooltipWindow> tooltip = Service::UI().CreateWindow<TooltipWindow>(WindowGroup::Overlay);
    tooltip->Setup(Service::Battle().PlayerCastle()->GetTransform());
    Glance(*tooltip, 0.1);

    // The play above may have ended in another state, and the defeat is to come out of a running
    // battle.
    PlayUntil([] { return Service::GameFlow().State() == GameState::Gameplay; });
    Service::GameFlow().LoseGame();
    PlayUntil<LevelFailedWindow>();
    Picture<LevelFailedWindow>();
    // Leaves the lobby in place for the visits that follow, which draw over it and look up its
    // menu.
    PlayUntil<MenuWindow>();
}

void Tour::VisitQuests() {
    Service::Quests().AddQuestsPlacement(std::make_unique<SampleQuestsPlacement>());
    _session.Wait(kSettlingSeconds);
    const auto& quests = Service::Quests().GetQuestsPlacement<SampleQuestsPlacement>()->QuestListeners();
    // Three stages for one picture: the first quest claimed, the second full but unclaimed, the
    // third at half its target.
    quests.at(0)->SetCurrentProgress(quests.at(0)->TargetProgress());
    quests.at(0)->TryClaim();
    quests.at(1)->SetCurrentProgress(quests.at(1)->TargetProgress());
    quests.at(2)->SetCurrentProgress(quests.at(2)->TargetProgress() / 2);

    const Ref<GameObject> board = ShowOverTheLobby("Templates/Quests/QuestBoard");
    Picture("Quests");
    board->Destroy();
}

void Tour::VisitChests() {
    constexpr int kWinsForThreeChestsAndABit = 6;
    LootboxesService::SwitchOn().Forget();
    _session.Wait(kSettlingSeconds);
    // Fetched only after the wait, since `SwitchOn` goes on by itself and is not awaited.
    LootboxesService& chests = Service::Lootboxes();
    for (int wins = 0; wins < kWinsForThreeChestsAndABit; ++wins) {
        chests.ListenGameEnded(true);
    }
    chests.Slots().at(0).CompleteLootbox();
    // A lobby with chests would have them in place of its logo, which would otherwise peek out from behind them.
    const Ref<GameObject> logo = Find<MenuWindow>()->GetTransform().Find("Safe/Logo")->Object();
    logo->SetActive(false);
    const Ref<GameObject> row = ShowOverTheLobby("Templates/Chests/ChestRow");
    // With the first slot completed above and this one under way, the row shows slots in different
    // stages. The tap below also needs it, to find an `InProgressSlotStateView`.
    chests.StartUnlockSlot(chests.Slots().at(1));
    Picture("Chests");

    Tap<InProgressSlotStateView>();
    Glance(*Find<LootboxContentPopup>());
    chests.Slots().at(1).ForceComplete();
    Glance(*Find<LootboxRewardResultsWindow>());
    row->Destroy();
    logo->SetActive(true);
}

void Tour::VisitDebugMenu() {
    // The tour registers this service itself, before the `Get` calls that look it up.
    Service::Register(std::make_unique<DebugService>());
    Service::Get<DebugService>().ShowDebugMenu();
    Picture("DebugMenu");
    Service::Get<DebugService>().CloseDebugMenu();
}

void Tour::VisitTheRest() {
    for (const Template<Window>& prefab : ConfigsData::Windows()->AllWindows()) {
        const Window& prototype = *prefab;
        // Through a reference to a polymorphic object, `typeid` gives the actual class, hence the
        // same name that `Picture` files it under. A `LevelFailedWindow` is in `_taken` by now and
        // is passed over.
        if (const std::string name = TypeName(typeid(prototype)); !_taken.contains(name)) {
            Glance(*Service::UI().CreateWindow(name, WindowGroup::Overlay));
        }
    }
}

void Tour::PlayUntil(const std::function<bool()>& hasArrived) {
    if (!_player.ActUntil(hasArrived)) {
        const std::filesystem::path file = _folder / "Stuck.png";
        _session.SavePicture(file);
        throw std::runtime_error(fmt::format("The tour is stuck; see {}", file.string()));
    }
}

void Tour::Picture(const std::string& name, double wait) {
    _session.Wait(wait);
    const std::filesystem::path file = _folder / (name + ".png");
    _onPicture(file, _session.SavePicture(file));
    _taken.insert(name);
    // Each picture starts the stuck limit afresh, so it bounds the way to the next sight and not
    // the whole tour.
    _session.NoteProgress();
}

void Tour::Exhibit(const std::string& name, const std::function<void(GameObject&)>& setUp) {
    Transform& canvas = Service::UI().GetCanvas(WindowGroup::Overlay)->GetTransform();
    const Ref<GameObject> dim = Instantiate(Assets().LoadTemplate("Templates/Widgets/Dim"), canvas);
    const Ref<GameObject> view =
        Instantiate(Assets().LoadTemplate("Templates/Collection/" + name), dim->GetTransform());
    if (setUp) {
        setUp(*view);
    }
    Picture(name);
    // The view hangs under the dim, so both go, and at once, before the next picture.
    dim->DestroyImmediately();
}

void Tour::Glance(Window& window, double wait) {
    // The window may close by itself while `Picture` waits. The reference then tests as false, and
    // `Close` is not called on it.
    const Ref<Window> shown = window;
    Picture(TypeName(typeid(window)), wait);
    if (shown) {
        shown->Close();
    }
    // Gives the closing window time to leave before the next sight.
    _session.Wait(kSettlingSeconds);
}

} // namespace playtest
