/*
 * Holds the chest in one slot, the time it unlocks and whether it is done. Loading and forced
 * completion both end in `Change`, which sets the whole state and then tells the listeners. Waits
 * are measured against the server's clock.
 */
#include "game/progression/lootboxes/LootboxSlot.h"

#include "game/frame/configs/ConfigsData.h"
#include "game/progression/lootboxes/LootboxesService.h"
#include "game/server_time/ServerTimeService.h"

using namespace engine;

namespace game {

int SecondsUntil(DateTime time) {
    const TimeSpan left = time - Service::ServerTime().ServerTimeUTC();
    // Part seconds are dropped, so 1.9 seconds left give 1. A time in the past gives a negative
    // number.
    return SaturateToInt(std::chrono::duration_cast<std::chrono::seconds>(left).count());
}

int LootboxSlot::SecondsLeft() const {
    return SecondsUntil(_unlockTime);
}

int LootboxSlot::SlotIndex() const {
    const auto& slots = Service::Lootboxes().Slots();
    // Compares addresses, so a copy of a slot is not found and gives -1.
    const auto found = std::ranges::find_if(slots, [this](const LootboxSlot& slot) { return &slot == this; });
    return found != slots.end() ? static_cast<int>(found - slots.begin()) : -1;
}

void LootboxSlot::ForceComplete() {
    // Making the unlock time the present one leaves nothing to wait for before the slot is opened.
    Change(_config, Service::ServerTime().ServerTimeUTC(), true);
    Service::Lootboxes().OpenSlot(*this).Forget();
}

void LootboxSlot::OnUpdate() {
    if (IsUnlocking() && Service::ServerTime().ServerTimeUTC() >= _unlockTime) {
        CompleteLootbox();
    }
}

void LootboxSlot::Load(const SaveData& record) {
    SaveExtension::SetFromSaveData(*this, &record);
    // The save holds just the name, so the chest is looked up again. If no chest has that name,
    // the unlock time is cleared too.
    const LootboxConfig* config = ConfigsData::LootboxConfigs()->GetConfig(_configName.value_or(""));
    Change(config, config != nullptr ? _unlockTime : DateTime(), false);
}

std::vector<Saveable> LootboxSlot::SaveableProperties() {
    return {Saveable("ConfigName", _configName), Saveable("UnlockTime", _unlockTime)};
}

void LootboxSlot::Change(const LootboxConfig* config, DateTime unlockTime, bool isCompleted) {
    _config = config;
    _configName = config != nullptr ? std::optional(config->Name()) : std::nullopt;
    _unlockTime = unlockTime;
    _isCompleted = isCompleted;
    // Raised last, so that listeners see the new values together.
    OnStateChanged.Raise(*this);
}

} // namespace game
