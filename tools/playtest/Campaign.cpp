/*
 * Lets a player act until enough battles are over, and records each of them from the game's state
 * changes. `Play` drives the loop, while the listener opens and closes the running report as the
 * player's actions move the game along. Each start and end of a battle is noted as progress with
 * the session, whose being stuck ends the loop. `Hash` condenses the record and the player's
 * possessions, to compare two runs.
 */
#include "playtest/Campaign.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/World.h"
#include "game/battle/BattleService.h"
#include "game/battle/CastleActor.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/level/LevelService.h"
#include "game/progression/upgrades/UpgradesService.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

/// FNV-1a, which unlike `std::hash` is the same everywhere.
std::uint64_t HashOf(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // Read as unsigned, so that a byte above 127 is not sign-extended into the upper bits.
    for (const unsigned char byte : text) {
        hash = (hash ^ byte) * 0x100000001B3;
    }
    return hash;
}

} // namespace

Campaign::Campaign(Session& session, Habits habits, OnBattle onBattle)
    : _session(session), _player(session, habits), _onBattle(std::move(onBattle)) {
    Service::GameFlow().OnStateChanged.Add(this, &Campaign::GameStateChangeListener);
    // Gives the running report a level and a start time before the first state change arrives.
    BeginBattle();
}

void Campaign::Play(int battles) {
    // Counts on from the battles already recorded: after 2 battles, `Play(3)` goes on to the
    // fifth.
    const std::ptrdiff_t goal = std::ssize(_battles) + battles;
    while ((std::ssize(_battles) < goal || Service::GameFlow().State() != GameState::Lobby) && !_session.IsStuck()) {
        _player.Act();
    }
}

void Campaign::GameStateChangeListener(GameState newState, GameState oldState) {
    // Coming back from a skill choice continues the same battle; a new report would lose its
    // choices and its start time.
    if (newState == GameState::Gameplay && oldState != GameState::SkillSelection) {
        BeginBattle();
    } else if (newState == GameState::SkillSelection) {
        ++_running.skillChoices;
    } else if (newState == GameState::Won || newState == GameState::Lost) {
        EndBattle(newState == GameState::Won);
    }
}

void Campaign::BeginBattle() {
    // The fields that are not named fall back to their defaults, so nothing is carried over from
    // the last battle.
    _running = {.level = Service::Level().CurrentLevelNo()};
    _battleStart = Time().Now(TimeBase::Scaled);
    _session.NoteProgress();
}

void Campaign::EndBattle(bool won) {
    const BattleService& battle = Service::Battle();
    _running.won = won;
    _running.castleFell = battle.PlayerCastle()->IsDead() || battle.EnemyCastle()->IsDead();
    _running.seconds = Time().Now(TimeBase::Scaled) - _battleStart;
    _running.playerHealth = battle.PlayerCastle()->HealthProgress();
    _running.liveObjects = TheWorld().ObjectCount();
    _battles.push_back(_running);
    _session.NoteProgress();
    if (_onBattle) {
        _onBattle(_running);
    }
}

std::uint64_t Campaign::Hash() const {
    std::string state;
    for (const BattleReport& battle : _battles) {
        // Numbers are written in the shortest form that reads back exactly, so even a tiny
        // difference in the seconds changes the hash. The separators keep 1 and 23 apart from 12
        // and 3.
        state += fmt::format("{} {} {} {} {};", battle.level, battle.won, battle.seconds, battle.skillChoices,
                             battle.playerHealth);
    }
    for (const auto& currency : EnumEntries<CurrencyType>()) {
        state += fmt::format("{};", Service::Wallet().GetAmountOf(currency.value));
    }
    for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
        state += fmt::format("{};", Service::Upgrades().GetUpgradeLevel(*hero));
    }
    // Draws from a copy, so that taking the hash does not change the luck of the battles that
    // follow.
    RandomGenerator luck = Random();
    return HashOf(state + fmt::format("{}", luck.NextDouble()));
}

} // namespace playtest
