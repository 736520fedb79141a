#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Handle.h"
#include "game/progression/currencies/CurrencyType.h"

namespace playtest {

/// Keeps books of its own on a running game, to find what no sequence of taps may bring about: a reward paid twice, a
/// negative amount, a hero who stands in two slots or has lost a level.
class Auditor final : public engine::Tracked {
public:
    Auditor();

    /// Throws `std::runtime_error` with what is wrong.
    void Check();

private:
    void OnWalletChanged(game::CurrencyType currency, int total);

    void CheckLevels();
    void CheckRewards() const;

    std::map<game::CurrencyType, int> _wallet;
    std::map<std::string, int> _levels;

    // Since the audit began.
    int _wins = 0;
    std::map<game::CurrencyType, int> _battlePayments;

    /// All that the lobby has paid, and had paid before the audit, less what the tutorial refunded.
    std::int64_t _paidByRoad;
};

} // namespace playtest
