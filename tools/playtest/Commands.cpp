/*
 * Carries out the playtest commands and reports on them as JSON. The commands that take a session
 * launch it first, because the services they read belong to the running game. Results come back as
 * one line for the caller, while campaigns and tours also print lines of their own as they go.
 */
#include "playtest/Commands.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/TypeName.h"
#include "game/flow/Game.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/windows/UIService.h"
#include "playtest/Campaign.h"
#include "playtest/ContentCheck.h"
#include "playtest/Monkey.h"
#include "playtest/Tour.h"

using namespace game;

namespace playtest {
namespace {

// Keeps three decimals: 12.34567 becomes 12.346.
double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

double ResidentMegabytes() {
    long pages = 0;
    long residentPages = 0;
    // The second number is the resident size in pages, so the first is read just to get past it.
    // With pages of 4096 bytes, 25600 of them are 100 megabytes.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void PrintBattle(const BattleReport& battle) {
    Print({{"level", battle.level},
           {"won", battle.won},
           {"castle_fell", battle.castleFell},
           {"seconds", Rounded(battle.seconds)},
           {"skill_choices", battle.skillChoices},
           {"player_health", Rounded(battle.playerHealth)},
           {"live_objects", battle.liveObjects},
           {"rss_mb", Rounded(ResidentMegabytes())}});
}

Line HeroLevels() {
    Line levels = Line::object();
    for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
        levels[hero->Name()] = Service::Upgrades().GetUpgradeLevel(*hero);
    }
    return levels;
}

Line OpenWindows() {
    Line classes = Line::array();
    for (const engine::Ref<Window>& open : Service::UI().CurrentWindows()) {
        const Window& window = *open;
        // Applied to a reference, `typeid` gives the class of the window itself instead of
        // `Window`.
        classes.push_back(engine::TypeName(typeid(window)));
    }
    return classes;
}

} // namespace

// Writes one compact line of JSON. Bytes that are not valid UTF-8 are replaced, since the default
// handling would throw and lose the line.
void Print(const Line& line) {
    // A player's name is whatever the save held.
    fmt::print("{}\n", line.dump(-1, ' ', false, Line::error_handler_t::replace));
    // Output to a pipe is buffered; flushing lets a reader see each line at once, and keeps it if
    // the process dies later.
    std::fflush(stdout);
}

Line RunCheckContent() {
    // Comes before the check, which runs without a launched session.
    RegisterGameTypes();
    return {{"files", CheckContent()}};
}

Line RunState(Session& session, bool writesSave) {
    session.Launch();
    // A session that got stuck at launch is still described, but its state is not written over the
    // save.
    if (writesSave && !session.IsStuck()) {
        Service::Save().SaveGame(kDefaultSave);
    }
    const WalletService& wallet = Service::Wallet();
    return {{"level", Service::Level().CurrentLevelNo()},
            {"coins", wallet.GetAmountOf(CurrencyType::Coins)},
            {"gems", wallet.GetAmountOf(CurrencyType::Gems)},
            {"trophies", wallet.GetAmountOf(CurrencyType::Trophies)},
            {"name", Service::PlayersInfo().PlayerName},
            {"team", Service::Player().EquippedHeroesName()},
            {"hero_levels", HeroLevels()},
            {"windows", OpenWindows()}};
}

Line RunCampaign(Session& session, const CampaignRequest& request) {
    // Taken before the launch, so the wall time includes loading, and filming where it is asked
    // for.
    const auto start = std::chrono::steady_clock::now();
    // Filming is set up before the launch, so that it can take in the start of the game.
    if (!request.filmFolder.empty()) {
        session.Film(request.filmFolder);
    }
    session.Launch();
    // Made after the launch, since its constructor subscribes to the game's state and reads the
    // level. Each battle is printed as it ends, so a long run can be followed.
    Campaign campaign(session, request.habits, PrintBattle);
    campaign.Play(request.battles);

    const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - start;
    // The battles counted may be fewer than requested if the session got stuck.
    return {{"battles", campaign.Battles().size()},
            {"wins", std::ranges::count_if(campaign.Battles(), &BattleReport::won)},
            {"level", Service::Level().CurrentLevelNo()},
            {"game_seconds", Rounded(session.Seconds())},
            {"wall_seconds", Rounded(wallTime.count())},
            {"hash", fmt::format("{:016x}", campaign.Hash())}};
}

Line RunTour(Session& session, const std::filesystem::path& folder) {
    session.Launch();
    // Prints a line for each picture that the tour reports, ahead of the total returned below.
    Tour tour(session, folder, [](const std::filesystem::path& file, int drawCalls) {
        Print({{"file", file.string()}, {"draw_calls", drawCalls}});
    });
    tour.Run();
    return {{"pictures", tour.PictureCount()}};
}

Line RunMonkey(Session& session, int actions) {
    session.Launch();
    Monkey(session).Run(actions);
    // Repeats the number asked for, once the run has returned without throwing.
    return {{"actions", actions}};
}

} // namespace playtest
