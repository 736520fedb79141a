#pragma once

#include "engine/core/Event.h"
#include "game/frame/services/Service.h"
#include "game/progression/currencies/Wallet.h"

namespace game {

/// The one way to read and change the player's currencies. It never saves, and an amount stops at the limits of an
/// `int`.
class WalletService final : public IService {
public:
    const Wallet& CurrentWallet() const { return _currentWallet; }

    int GetAmountOf(CurrencyType type) const;
    bool CanSpend(CurrencyType type, int amount) const { return GetAmountOf(type) >= amount; }
    bool TrySpend(CurrencyType type, int amount);
    void Add(CurrencyType type, int amount);

    /// With the new total, after `OnAdded` or `OnSpent`.
    engine::Event<CurrencyType, int> OnChanged;
    engine::Event<CurrencyType, int> OnAdded;
    engine::Event<CurrencyType, int> OnSpent;

private:
    void Change(CurrencyType type, std::int64_t difference);

    Wallet _currentWallet;
};

} // namespace game
