/*
 * Reads and changes the wallet's amounts and announces each change. Events are raised after the
 * new amount is stored, so listeners that ask for it get the new one.
 */
#include "game/progression/currencies/WalletService.h"

#include "engine/core/Math.h"

using namespace engine;

namespace game {

WalletService& Service::Wallet() {
    return Get<WalletService>();
}

int WalletService::GetAmountOf(CurrencyType type) const {
    const int* amount = _currentWallet.Resources().Find(type);
    return amount != nullptr ? *amount : 0;
}

bool WalletService::TrySpend(CurrencyType type, int amount) {
    if (!CanSpend(type, amount)) {
        return false;
    }
    // Widened before the negation, which could overflow in an int.
    Change(type, -std::int64_t{amount});
    OnSpent.Raise(type, amount);
    OnChanged.Raise(type, GetAmountOf(type));
    return true;
}

void WalletService::Add(CurrencyType type, int amount) {
    Change(type, amount);
    OnAdded.Raise(type, amount);
    OnChanged.Raise(type, GetAmountOf(type));
}

void WalletService::Change(CurrencyType type, std::int64_t difference) {
    // The sum is 64-bit and is then clamped: 2147483647 plus 1 stays 2147483647 instead of
    // wrapping round.
    _currentWallet._currencies[type] = SaturateToInt(GetAmountOf(type) + difference);
}

} // namespace game
