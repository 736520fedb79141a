#pragma once

#include "engine/core/Handle.h"
#include "game/frame/saves/ISaveable.h"
#include "game/progression/currencies/CurrencyType.h"

namespace game {

/// The player's amounts as they are saved. Only `WalletService` changes them.
class Wallet final : public engine::Tracked, public ISaveable {
public:
    Wallet() { RegisterSaveable(); }

    const engine::OrderedMap<CurrencyType, int>& Resources() const { return _currencies; }

    std::string SaveableName() const override { return "Wallet"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

    /// A currency that the save lacks starts at 0, not at a new player's amount.
    void ValidateProperty(const Saveable& property) override;

private:
    friend class WalletService;

    engine::OrderedMap<CurrencyType, int> _currencies;
};

} // namespace game
