#pragma once

#include <deque>
#include <vector>

#include "engine/async/Task.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/progression/lootboxes/LootboxConfig.h"
#include "game/progression/lootboxes/LootboxSlot.h"

namespace game {

/// Fills the chest slots with wins, and opens their chests. The game does not build it, and never raises the
/// `GameFlowService::OnGameEnded` that it lives on.
class LootboxesService final : public IService, public ISaveable {
public:
    /// Loads the chests, and registers the service with what the loaded save holds for it.
    static engine::Task<> SwitchOn();

    LootboxesService();

    std::deque<LootboxSlot>& Slots() { return _slots; }
    bool HasEmptySlot() const { return FirstEmptySlotIndex() >= 0; }
    bool UnlockInProgress() const;

    int CurrentWinsCount() const { return _currentWinsCount; }
    int CurrentTutorialLootboxIndex() const { return _currentTutorialLootboxIndex; }

    /// The slot that gets the next chest; -1 if none is known, or if the saved one is not there or not empty.
    int CurrentEmptySlotIndex() const;

    /// Wins count only while a slot is empty. It does not save.
    void ListenGameEnded(bool isWin);

    /// Saves. It is up to the caller that only one chest unlocks at a time.
    void StartUnlockSlot(LootboxSlot& slot);

    /// Pays, empties the slot and saves inside the call. The task ends when the results have been closed.
    engine::Task<> OpenSlot(LootboxSlot& slot);

    void OnUpdate() override;
    void DeInit() override;

    std::string SaveableName() const override { return "LootboxesService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& /*property*/) override { SetSlotsSaveData({}); }

private:
    static std::vector<const LootboxReward*> GetLootboxRewards(const LootboxConfig& config);

    int FirstEmptySlotIndex() const;
    bool IsTutorialChestDue() const;
    bool CanGiveLootbox() const;
    void TryGiveLootbox();
    const LootboxConfig& GetNextLootboxConfig();

    std::vector<SaveData> GetSlotsSaveData();
    void SetSlotsSaveData(const std::vector<SaveData>& records);

    std::deque<LootboxSlot> _slots;
    int _currentWinsCount = 0;
    int _currentEmptySlotIndex = 0;
    int _currentTutorialLootboxIndex = 0;
};

} // namespace game
