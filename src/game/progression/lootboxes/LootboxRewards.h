#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/progression/currencies/CurrencyType.h"

namespace game {

class UpgradeData;

/// What one reward of an opened chest came to.
class LootboxRewardResult {
public:
    virtual ~LootboxRewardResult() = default;

    /// Gives it to the player.
    virtual void Apply() const = 0;

    /// Whether the two can be shown as one.
    virtual bool IsDuplicate(const LootboxRewardResult* other) const = 0;

    int Amount = 0;
};

class LootboxCurrencyRewardResult final : public LootboxRewardResult {
public:
    void Apply() const override;
    bool IsDuplicate(const LootboxRewardResult* other) const override;

    game::CurrencyType CurrencyType = game::CurrencyType::Coins;
};

class ILootboxReward {
public:
    virtual ~ILootboxReward() = default;

    virtual bool CanReceive() const = 0;

    /// Null for a reward that comes to nothing.
    virtual std::unique_ptr<LootboxRewardResult> GetRewardResult() const = 0;
};

/// Something that a chest may hold.
class LootboxReward : public ILootboxReward, public IWeightedElement {
public:
    static void Describe(engine::Fields<LootboxReward>& fields);

    float Weight() const override { return _weight; }

private:
    float _weight = 0.0f;
};

class CurrencyLootboxReward final : public LootboxReward {
public:
    static void Describe(engine::Fields<CurrencyLootboxReward>& fields);

    bool CanReceive() const override { return true; }
    std::unique_ptr<LootboxRewardResult> GetRewardResult() const override;

    game::CurrencyType CurrencyType = game::CurrencyType::Coins;
    engine::Vec2Int AmountRange{0}; ///< Both ends can be drawn.
};

/// Cards that a chest promises. The game has no cards, so they come to nothing.
class RiggedLootboxReward final : public LootboxReward {
public:
    static void Describe(engine::Fields<RiggedLootboxReward>& fields);

    bool CanReceive() const override { return true; }
    std::unique_ptr<LootboxRewardResult> GetRewardResult() const override { return nullptr; }

    const UpgradeData* cardData = nullptr;
    int amount = 0;
};

} // namespace game
