#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "game/flow/GameState.h"
#include "playtest/Player.h"

namespace playtest {

struct BattleReport {
    int level = 0;
    bool won = false;

    /// Either one. If neither did, the player held out to the last wave.
    bool castleFell = false;

    /// On the game's clock, which stands still while a skill is chosen, so that how long the cards take to roll in
    /// does not count.
    double seconds = 0.0;
    int skillChoices = 0;
    float playerHealth = 0.0f;
    int liveObjects = 0;
};

/// Has a player play battle after battle of a game that has just been launched, and keeps the record.
class Campaign final : public engine::Tracked {
public:
    using OnBattle = std::function<void(const BattleReport&)>;

    Campaign(Session& session, Habits habits, OnBattle onBattle = {});

    /// Until so many more battles are over and the lobby is back, or the session is stuck.
    void Play(int battles);

    const std::vector<BattleReport>& Battles() const { return _battles; }

    /// Of how every battle ended, of what the player now owns and of the game's luck. Two runs that differ in
    /// anything that matters differ in this.
    std::uint64_t Hash() const;

private:
    void GameStateChangeListener(game::GameState newState, game::GameState oldState);
    void BeginBattle();
    void EndBattle(bool won);

    Session& _session;
    Player _player;
    OnBattle _onBattle;
    std::vector<BattleReport> _battles;
    BattleReport _running;
    double _battleStart = 0.0; ///< On the game's clock.
};

} // namespace playtest
