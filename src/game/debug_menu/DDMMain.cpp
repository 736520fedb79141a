/*
 * Builds the pages of the debug menu and carries out what their buttons ask. Init makes the root
 * page, and CreatePage lays each later page over the one before, which stays alive but hidden
 * until BackMenu returns to it. A generator fills a page once, when it is made, so the labels show
 * the state of that moment.
 */
#include "game/debug_menu/DDMMain.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/platform/Build.h"
#include "game/battle/BattleService.h"
#include "game/battle/DifficultyManager.h"
#include "game/debug_menu/DebugService.h"
#include "game/debug_menu/Elements.h"
#include "game/debug_menu/WalletSubmenu.h"
#include "game/flow/GameFlowService.h"
#include "game/flow/Sequences.h"
#include "game/frame/sequence/SequenceService.h"
#include "game/progression/level/LevelContainer.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/screens/SkillUpgradeWindow.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

// Asked at each press and not when the page is built, because the battle may end while the menu is
// open.
bool IsInPlay() {
    return Service::GameFlow().State() == GameState::Gameplay;
}

// Makes one label for each line held right now. Later messages show only when the page is opened
// anew.
void ConsoleContent(const DDMContext& context) {
    for (const std::string& line : Service::Get<DebugService>().ConsoleLines()) {
        DDMLabel::Create(context, line);
    }
}

} // namespace

// The whole text has to be used up: "12" gives 12 and "-3" gives -3, but "12a" leaves a rest, and
// an empty text or "99999999999" already fails in from_chars.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string DDMMain::GetBuildVersion() {
    return fmt::format("Version: {}", build::Version());
}

// Only the address is kept, so the config must outlive the menu.
void DDMMain::Init(const DebugItemsConfig& config) {
    _config = &config;
    CreatePage("Main menu", [this](const DDMContext& context) { MainMenuContent(context); }, /*isRoot=*/true);
}

void DDMMain::CreatePage(std::string_view title, const ContentGenerator& generator, bool isRoot) {
    // For the root page there is no current page yet, so the stack stays empty.
    if (_currentPage) {
        _pagesStack.push_back(_currentPage);
        _currentPage->Object().SetActive(false);
    }
    // An empty callback makes DDMPage hide its back button.
    const Callback<> back = isRoot ? Callback<>() : Callback<>(this, &DDMMain::BackMenu);
    _currentPage = DDMPage::Create(*_config, GetTransform(), title, back, {this, &DDMMain::CloseMenu});
    // Comes after the new page is in place, since the rows go under that page's content parent.
    if (generator) {
        generator({this, _currentPage->ContentParent(), _config});
    }
}

// On the root page the stack is empty and nothing happens. Any other page is destroyed, so opening
// it again runs its generator afresh.
void DDMMain::BackMenu() {
    if (!_pagesStack.empty()) {
        _currentPage->Object().Destroy();
        _currentPage = _pagesStack.back();
        _pagesStack.pop_back();
        _currentPage->Object().SetActive(true);
    }
}

void DDMMain::MainMenuContent(const DDMContext& context) {
    WalletSubmenu::Create(context);
    AddBattleCheats(context);
    DDMButton::Create(context, "Unlock All Heroes", [] { Service::Upgrades().UnlockAllHeroes(); });
    DDMLabel::Create(context, "Difficulty Info: " + Service::Battle().GetDifficultyManager().GetCheatInfo());
    DDMButton::Create(context, "Console", [this] { CreatePage("Console", ConsoleContent); });
    DDMButton::Create(context, "Reset Progress", [] { Preferences().DeleteAll(); });
    AddLevelChoice(context);
    DDMLabel::Create(context, GetBuildVersion());
    if (const Ref<LevelContainer> level = Service::Level().CurrentLevelContainer()) {
        DDMLabel::Create(context, fmt::format("Skill selection: {}", level->IsPro() ? "Pro" : "Noob"));
    }
}

void DDMMain::AddBattleCheats(const DDMContext& context) {
    DDMButton::Create(context, "Win Game", [this] {
        if (IsInPlay()) {
            Service::GameFlow().WinGame();
            CloseMenu();
        }
    });
    // Leaves the menu open, unlike winning or losing the game, so it can be pressed again for the
    // next wave.
    DDMButton::Create(context, "Win Wave", [] {
        if (IsInPlay()) {
            Service::Battle().WaveCompleteCheat();
            Service::GameFlow().WinWave();
        }
    });
    DDMButton::Create(context, "Lose Game", [this] {
        if (IsInPlay()) {
            Service::GameFlow().LoseGame();
            CloseMenu();
        }
    });
}

void DDMMain::AddLevelChoice(const DDMContext& context) {
    DDMInput::Create(context, "Level number", ContentType::IntegerNumber, std::to_string(_levelNumber),
                     [this](const std::string& text) {
                         // Unusable text counts as 0 and is dropped like 0 or -3, which keeps the
                         // last good number: after "7" and then "7x", level 7 is still the one to
                         // start.
                         if (const int number = ParseInteger(text).value_or(0); number >= 1) {
                             _levelNumber = number;
                         }
                     });
    DDMButton::Create(context, "Start Level", [this] { StartLevel(); });
}

void DDMMain::StartLevel() const {
    // Comes before the checks, so an open offer is closed even if the start is then refused.
    if (const Ref<SkillUpgradeWindow> offer = Service::UI().TryGetWindow<SkillUpgradeWindow>()) {
        offer->CloseButtonListner();
    }
    // Anywhere else some other sequence is under way, and a second battle would be started under it. A tutorial's
    // dialog would cover the first skill offer, and stand still with it for ever.
    const bool isInLobby = bool(Service::UI().TryGetWindow<HomeWindow>());
    if ((!isInLobby && !IsInPlay()) || Service::Tutorial().CurrentTutorialStepData() != nullptr) {
        Log().Warning("A level can be started only in the lobby or in a battle, and not during a tutorial");
        return;
    }
    // Has to be set before either way of starting a battle below.
    Service::Level().SetCurrentLevelNo(_levelNumber);
    if (isInLobby) {
        Service::Sequence().StartSequence(std::make_shared<CloseLobbySequence>());
        Service::GameFlow().StartGame();
    } else {
        Service::GameFlow().DebugStartGame();
    }
}

} // namespace game
