#pragma once

#include "engine/core/Ref.h"
#include "game/frame/saves/ISaveable.h"
#include "game/frame/services/Service.h"
#include "game/progression/level/LevelData.h"

namespace game {

class LevelFunnelData;

/// Where in the funnel a level number lies.
struct LevelInFunnelId {
    int index = -1;
    bool isLooped = false;

    bool operator==(const LevelInFunnelId&) const = default;
};

/// Knows which level and which wave the player is on.
class LevelService final : public IService, public ISaveable {
public:
    LevelService();

    /// From 1, whatever the save says, and with room for one more.
    int CurrentLevelNo() const;
    void SetCurrentLevelNo(int levelNo) { _currentLevelNo = levelNo; }

    /// From 0. Setting it raises `MaxReachedWaveId` along with it.
    int CurrentWaveId() const { return _currentWaveId; }
    void SetCurrentWaveId(int waveId);
    int CurrentWaveNo() const { return _currentWaveId + 1; }

    int MaxReachedWaveId() const { return _maxReachedWaveId; }
    void SetMaxReachedWaveId(int waveId) { _maxReachedWaveId = waveId; }

    /// A number below 1 is an error, and has index -1.
    LevelInFunnelId LevelNoToLevelInFunnelId(int levelNo) const;
    LevelInFunnelId CurrentLevelInFunnelId() const { return LevelNoToLevelInFunnelId(CurrentLevelNo()); }

    const LevelData& GetLevelDataForLevel(int levelNo) const;
    const LevelData& CurrentLevelData() const { return GetLevelDataForLevel(CurrentLevelNo()); }
    engine::Template<LevelContainer> CurrentLevelContainerPrefab() const;

    /// The copy that is in the scene; dead between battles.
    const engine::Ref<LevelContainer>& CurrentLevelContainer() const { return _currentLevelContainer; }
    void SetCurrentLevelContainerInstance(const engine::Ref<LevelContainer>& container);

    /// The fraction of the level's waves that have begun.
    float LevelProgression() const;

    /// The number of the current wave, counted from the first level.
    int GetGlobalWaveNo() const;

    std::string SaveableName() const override { return "LevelService"; }
    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

private:
    int _currentLevelNo = 0;
    int _maxReachedWaveId = 0;
    int _currentWaveId = 0;
    engine::Ref<LevelContainer> _currentLevelContainer;
    const LevelFunnelData& _funnel;
};

} // namespace game
