/*
 * Turns wins into chests, starts their unlocking and pays out their rewards. A won game reaches
 * ListenGameEnded(), which counts it and, once a chest is due, puts one in the slot at
 * _currentEmptySlotIndex. StartUnlockSlot() and OpenSlot() later take that slot through its wait
 * and back to empty. The configs have to be loaded before the service is built, because filling
 * the slots and choosing a chest both read them.
 */
#include "game/progression/lootboxes/LootboxesService.h"

#include "engine/core/Log.h"
#include "game/flow/GameFlowService.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/lootboxes/LootboxRewardResultsWindow.h"
#include "game/server_time/ServerTimeService.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {
namespace {

constexpr int kMaxDraws = 101;

const LootboxesServiceConfig& Config() {
    return *ConfigsData::LootboxesServiceConfig();
}

/// One result for each kind, in the order in which the kinds first come up.
LootboxRewardResults MergeResults(const std::vector<const LootboxReward*>& rewards) {
    LootboxRewardResults results;
    for (const LootboxReward* reward : rewards) {
        std::unique_ptr<LootboxRewardResult> result = reward->GetRewardResult();
        if (!result) {
            continue;
        }
        // Results that match are summed into the first of them: draws of 50 and 30 leave one
        // result of 80.
        const auto same =
            std::ranges::find_if(results, [&](const auto& each) { return result->IsDuplicate(each.get()); });
        if (same != results.end()) {
            (*same)->Amount += result->Amount;
        } else {
            results.push_back(std::move(result));
        }
    }
    return results;
}

} // namespace

LootboxesService& Service::Lootboxes() {
    return Get<LootboxesService>();
}

Task<> LootboxesService::SwitchOn() {
    const Task<> configs = ConfigsData::LoadLootboxConfigs();
    co_await configs;
    auto service = std::make_unique<LootboxesService>();
    // Loading comes before registering, so whoever gets the service finds it with its saved state.
    service->Load();
    Service::Register(std::move(service));
}

LootboxesService::LootboxesService() {
    RegisterSaveable();
    Service::GameFlow().OnGameEnded.Add(this, &LootboxesService::ListenGameEnded);
}

bool LootboxesService::UnlockInProgress() const {
    return std::ranges::any_of(_slots, &LootboxSlot::IsUnlocking);
}

int LootboxesService::CurrentEmptySlotIndex() const {
    // The stored index may come from a save or point at a slot that has since been filled, so it
    // is checked at each read.
    const int index = _currentEmptySlotIndex;
    return index >= 0 && index < std::ssize(_slots) && _slots[index].IsEmpty() ? index : -1;
}

void LootboxesService::ListenGameEnded(bool isWin) {
    if (!isWin || !HasEmptySlot()) {
        return;
    }
    // A stored slot that is still empty is kept, even if an earlier one has emptied meanwhile. The
    // check above ensures that a replacement exists, which at() in TryGiveLootbox() relies on.
    if (CurrentEmptySlotIndex() < 0) {
        _currentEmptySlotIndex = FirstEmptySlotIndex();
    }
    // The sum is made in 64 bits, so a count at the largest int stays there instead of
    // overflowing.
    _currentWinsCount = SaturateToInt(std::int64_t{_currentWinsCount} + 1);
    TryGiveLootbox();
}

void LootboxesService::StartUnlockSlot(LootboxSlot& slot) {
    if (slot.IsOccupied()) {
        // The end is stored as a point in time, not as a countdown: 3600 seconds started at 10:00
        // end at 11:00.
        slot.SetUnlocking(Service::ServerTime().ServerTimeUTC().AddSeconds(slot.Config()->UnlockDurationInSeconds));
        Service::Save().SaveGame(kDefaultSave);
    }
}

// This is no coroutine: paying, emptying and saving are done when it returns, so a caller may drop
// the task.
Task<> LootboxesService::OpenSlot(LootboxSlot& slot) {
    if (slot.IsEmpty()) {
        return CompletedTask();
    }
    const LootboxConfig& chest = *slot.Config();
    std::vector<const LootboxReward*> rewards = GetLootboxRewards(chest);
    // Coins and rigged rewards come on top of the drawn ones. They neither count towards
    // RewardsCount nor pass through CanReceive().
    if (chest.CoinsReward) {
        rewards.push_back(&*chest.CoinsReward);
    }
    for (const RiggedLootboxReward& rigged : chest.RiggedLootboxRewards) {
        rewards.push_back(&rigged);
    }
    const LootboxRewardResults results = MergeResults(rewards);
    for (const auto& result : results) {
        result->Apply();
    }

    const auto window = Service::UI().CreateWindow<LootboxRewardResultsWindow>(WindowGroup::Overlay);
    window->Setup(results, chest.Icon);
    slot.SetEmpty();
    Service::Save().SaveGame(kDefaultSave);
    return window->CloseTask();
}

void LootboxesService::OnUpdate() {
    for (LootboxSlot& slot : _slots) {
        slot.OnUpdate();
    }
}

void LootboxesService::DeInit() {
    Service::GameFlow().OnGameEnded.Remove(this, &LootboxesService::ListenGameEnded);
}

std::vector<Saveable> LootboxesService::SaveableProperties() {
    return {Saveable("CurrentWinsCount", _currentWinsCount), Saveable("CurrentEmptySlotIndex", _currentEmptySlotIndex),
            Saveable("CurrentTutorialLootboxIndex", _currentTutorialLootboxIndex),
            Saveable::Computed<std::vector<SaveData>>(
                "SlotsSaveData", [this] { return GetSlotsSaveData(); },
                [this](const std::vector<SaveData>& records) { SetSlotsSaveData(records); })
                .Initializable()};
}

std::vector<const LootboxReward*> LootboxesService::GetLootboxRewards(const LootboxConfig& config) {
    std::vector<const LootboxReward*> rewards;
    int draws = 0;
    // A reward that can't be received costs a draw but adds nothing, so the cap ends the loop when
    // too few are receivable. The same reward may be drawn twice, and nothing is applied until the
    // drawing is over.
    for (; std::ssize(rewards) < config.RewardsCount && draws < kMaxDraws; ++draws) {
        if (const LootboxReward* reward = RandomElementByWeight(config.Rewards).get(); reward->CanReceive()) {
            rewards.push_back(reward);
        }
    }
    if (draws == kMaxDraws) {
        Log().Warning("Can't get reward. Exceeded attempts count");
    }
    return rewards;
}

int LootboxesService::FirstEmptySlotIndex() const {
    const auto empty = std::ranges::find_if(_slots, &LootboxSlot::IsEmpty);
    return empty != _slots.end() ? static_cast<int>(empty - _slots.begin()) : -1;
}

bool LootboxesService::IsTutorialChestDue() const {
    return _currentTutorialLootboxIndex >= 0 && _currentTutorialLootboxIndex < std::ssize(Config().TutorialLootboxes);
}

bool LootboxesService::CanGiveLootbox() const {
    // A tutorial chest is due at the first counted win, whatever the count. After those, a setting
    // of 3 gives a chest at the third win since the last one.
    return IsTutorialChestDue() || (_currentWinsCount >= Config().WinsCountToRecieveLootbox && HasEmptySlot());
}

void LootboxesService::TryGiveLootbox() {
    if (CanGiveLootbox()) {
        _slots.at(_currentEmptySlotIndex).SetOccupied(GetNextLootboxConfig());
        _currentWinsCount = 0;
        // This becomes -1 when the new chest took the last empty slot; ListenGameEnded() then
        // picks again after one has been freed.
        _currentEmptySlotIndex = FirstEmptySlotIndex();
    }
}

const LootboxConfig& LootboxesService::GetNextLootboxConfig() {
    if (IsTutorialChestDue()) {
        // Asking for a tutorial chest uses it up, so call this once for each chest given.
        return *Config().TutorialLootboxes[_currentTutorialLootboxIndex++];
    }
    return *RandomElementByWeight(ConfigsData::LootboxConfigs()->Configs());
}

std::vector<SaveData> LootboxesService::GetSlotsSaveData() {
    std::vector<SaveData> records;
    records.reserve(_slots.size());
    for (LootboxSlot& slot : _slots) {
        records.push_back(SaveExtension::GetSaveData(slot));
    }
    return records;
}

void LootboxesService::SetSlotsSaveData(const std::vector<SaveData>& records) {
    _slots.clear();
    for (const SaveData& record : records) {
        _slots.emplace_back().Load(record);
    }
    // Slots are added but never cut: with a SlotCount of 4, two records give four slots, and five
    // records stay five. LootboxesView relies on there being at least SlotCount.
    while (std::ssize(_slots) < Config().SlotCount) {
        _slots.emplace_back();
    }
}

} // namespace game
