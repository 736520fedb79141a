#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/progression/currencies/CurrencyType.h"
#include "game/progression/quests/QuestSaves.h"

namespace game {

class BaseQuestListener;

/// One version of a quest: how much is asked, and what it pays.
class QuestTarget {
public:
    static void Describe(engine::Fields<QuestTarget>& fields);

    virtual ~QuestTarget() = default;

    virtual int TargetProgress() const = 0;

    /// Whether something that the quest's listener has seen counts.
    virtual bool IsConditionMet(const std::any& item) const = 0;

    int variantIndex = 0;    ///< Its place among its quest's variants.
    std::string Description; ///< {0} is the target progress.
    game::CurrencyType CurrencyType = game::CurrencyType::Coins;
    int RewardAmount = 0;
    game::Difficulty Difficulty = game::Difficulty::Easy;
};

class AmountTarget final : public QuestTarget {
public:
    static void Describe(engine::Fields<AmountTarget>& fields);

    int TargetProgress() const override { return Amount; }
    bool IsConditionMet(const std::any& /*item*/) const override { return true; }

    int Amount = 1;
};

/// A kind of quest. Saves know it, and each of its variants, by its place in the list: append, never reorder.
struct QuestData {
    static void Describe(engine::Fields<QuestData>& fields);

    std::string QuestListener; ///< The name of a class that `QuestsService` knows.
    std::vector<std::shared_ptr<QuestTarget>> TargetVariants;
};

struct QuestVariant {
    int QuestDataIndex = 0;
    const game::QuestData* QuestData = nullptr;
    const QuestTarget* Target = nullptr;
};

/// The quests of one board.
class QuestsSettings final : public engine::Asset {
public:
    static void Describe(engine::Fields<QuestsSettings>& fields);

    std::vector<QuestVariant> GetQuestVariants(Difficulty difficulty) const;
    QuestListenerSave GetQuestListenerSave(const BaseQuestListener& listener) const;

    /// A random one for an index outside the list.
    const QuestData& TryGetBy(int index) const;

    bool UseDebugQuests = false;
    std::vector<QuestListenerSave> DebugQuests;

    /// The board has one quest for each entry.
    std::vector<Difficulty> QuestsOrder;
    int RefreshDurationInMinutes = 1;
    std::vector<QuestData> QuestsData;
};

} // namespace game
