#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/frame/saves/Saveable.h"

namespace game {

class LootboxConfig;

/// A place for one chest: empty, occupied, unlocking, or completed and waiting to be opened.
class LootboxSlot final : public engine::Tracked, public SaveableState {
public:
    // Neither is there while it is empty.
    const LootboxConfig* Config() const { return _config; }
    const std::optional<std::string>& ConfigName() const { return _configName; }

    /// On the server's clock; not set until the unlock has started.
    engine::DateTime UnlockTime() const { return _unlockTime; }

    bool IsEmpty() const { return _config == nullptr; }
    bool IsOccupied() const { return !IsEmpty(); }
    bool IsUnlocking() const { return IsOccupied() && _unlockTime.IsSet() && !_isCompleted; }
    bool IsCompleted() const { return _isCompleted; }

    /// Negative once the time has passed.
    int SecondsLeft() const;
    int SlotIndex() const;

    void SetEmpty() { Change(nullptr, {}, false); }
    void SetOccupied(const LootboxConfig& config) { Change(&config, {}, false); }
    void SetUnlocking(engine::DateTime unlockTime) { Change(_config, unlockTime, false); }
    void CompleteLootbox() { Change(_config, _unlockTime, true); }

    /// Ends the wait now, and opens the chest.
    void ForceComplete();

    void OnUpdate();

    /// A chest that the content no longer has leaves the slot empty.
    void Load(const SaveData& record);
    std::vector<Saveable> SaveableProperties() override;

    engine::Event<LootboxSlot&> OnStateChanged;

private:
    void Change(const LootboxConfig* config, engine::DateTime unlockTime, bool isCompleted);

    const LootboxConfig* _config = nullptr;
    std::optional<std::string> _configName;
    engine::DateTime _unlockTime;
    bool _isCompleted = false;
};

/// Whole seconds on the server's clock, counted towards zero.
int SecondsUntil(engine::DateTime time);

} // namespace game
