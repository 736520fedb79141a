/*
 * Audits a running game by comparing what the wallet received with what the player had earned.
 * Events keep the books between checks: wallet changes are booked as road or battle payments, and
 * entering the won state counts a win. `Check` then compares these books with the services and
 * throws at the first mismatch. An auditor must be made while the services are running, since its
 * constructor reads the opening balances from them.
 */
#include "playtest/Auditor.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/player/PlayerService.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/progression/upgrades/UpgradesService.h"
#include "game/ui/screens/HomeWindow.h"
#include "game/ui/tutorial/TutorialService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;
using namespace game;

namespace playtest {
namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
    if (!holds) {
        throw std::runtime_error(fmt::format(complaint, std::forward<Args>(args)...));
    }
}

std::int64_t WorthOfClaimedRewards() {
    std::int64_t worth = 0;
    for (int id = 0; const TrophyRoadRewardData& reward : ConfigsData::TrophyRoadConfig()->Rewards) {
        // The id is the reward's index, so it must advance for rewards of other types too; that is
        // why the claim is asked first.
        if (Service::TrophyRoad().IsRewardClaimed(id++) && reward.rewardType == TrophyRoadRewardType::Currency) {
            worth += reward.amount;
        }
    }
    return worth;
}

void CheckTeam() {
    const std::vector<std::string>& team = Service::Player().EquippedHeroesName();
    for (const std::string& name : team) {
        // Empty names are empty slots, and may repeat.
        Require(name.empty() || std::ranges::count(team, name) == 1, "{} stands in two slots", name);
    }
}

} // namespace

// Rewards claimed before the audit count as paid, so that the books start out balanced.
Auditor::Auditor() : _paidByRoad(WorthOfClaimedRewards()) {
    for (const auto& currency : EnumEntries<CurrencyType>()) {
        _wallet[currency.value] = Service::Wallet().GetAmountOf(currency.value);
    }
    Service::Wallet().OnChanged.Add(this, &Auditor::OnWalletChanged);
    Service::GameFlow().OnStateChanged.Add(this, [this](GameState newState, GameState oldState) {
        _wins += newState == GameState::Won && oldState != GameState::Won ? 1 : 0;
    });
    // No level is known yet, so each counts as risen from 0; this records the levels to compare
    // with later.
    CheckLevels();
}

void Auditor::OnWalletChanged(CurrencyType currency, int total) {
    // Stores the new total and takes the old one: from 100 to 130 is a gain of 30. Spending gives
    // a negative gain, which is recorded but not booked as a payment.
    const std::int64_t gain = std::int64_t{total} - std::exchange(_wallet[currency], total);
    // An open home window marks the gain as the lobby's; otherwise it is a battle's.
    if (gain > 0 && Service::UI().TryGetWindow<HomeWindow>()) {
        _paidByRoad += gain;
    } else if (gain > 0) {
        // Counts payments, not amounts: two payments of one currency after a single win are one
        // too many.
        ++_battlePayments[currency];
    }
}

void Auditor::Check() {
    for (const auto& [currency, amount] : _wallet) {
        Require(amount >= 0, "The wallet holds {} {}", amount, EnumName(currency));
    }
    CheckTeam();
    // Must run before `CheckRewards`, because it takes the tutorial's refund out of `_paidByRoad`.
    CheckLevels();
    CheckRewards();
}

void Auditor::CheckLevels() {
    for (const HeroData* hero : ConfigsData::Upgrades()->HeroDatas()) {
        const int level = Service::Upgrades().GetUpgradeLevel(*hero);
        const int before = std::exchange(_levels[hero->Name()], level);
        if (level < before) {
            const bool isLentToTutorial = hero == Service::TrophyRoad().GetHeroRewardInOrder(1) &&
                                          Service::Tutorial().CurrentTutorialStepData() != nullptr;
            Require(isLentToTutorial, "{} fell from level {} to {}", hero->Name(), before, level);
            // The refund reached the wallet as a gain in the lobby, but no reward stands for it. A
            // fall from level 2 takes off the price of the upgrade from level 1.
            _paidByRoad -= before == 2 ? hero->GetUpgradeCost(1) : 0;
        }
    }
}

void Auditor::CheckRewards() const {
    const std::int64_t due = WorthOfClaimedRewards();
    Require(_paidByRoad == due, "The trophy road has paid {} for rewards worth {}", _paidByRoad, due);
    for (const auto& [currency, payments] : _battlePayments) {
        Require(payments <= _wins, "{} were paid {} times for {} wins", EnumName(currency), payments, _wins);
    }
}

} // namespace playtest
