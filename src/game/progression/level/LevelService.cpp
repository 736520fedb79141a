/*
 * Turns the player's level number into a place in the funnel, and from there finds the level's
 * data, its progress and a wave count over the whole campaign. Numbers past the levels that are
 * played once wrap round the looped list, so a high number still has a level. Lookups of the
 * current level go through the clamped `CurrentLevelNo`, not the raw field.
 */
#include "game/progression/level/LevelService.h"

#include <span>

#include "engine/core/Log.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelFunnelConfig.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view kCurrentLevelNo = "CurrentLevelNo";

std::int64_t CountWaves(std::span<const LevelData* const> levels) {
    std::int64_t waves = 0;
    for (const LevelData* level : levels) {
        waves += std::ssize(level->Waves);
    }
    return waves;
}

} // namespace

LevelService& Service::Level() {
    return Get<LevelService>();
}

// The funnel is bound once, here, so a later change of `SelectedFunnelId` does not reach this
// service.
LevelService::LevelService() : _funnel(ConfigsData::LevelFunnel()->LevelFunnel()) {
    RegisterSaveable();
}

int LevelService::CurrentLevelNo() const {
    // A stored 0 reads as 1, which keeps the current level out of the error branch of
    // `LevelNoToLevelInFunnelId`.
    return std::clamp(_currentLevelNo, 1, std::numeric_limits<int>::max() - 1);
}

void LevelService::SetCurrentWaveId(int waveId) {
    _currentWaveId = waveId;
    _maxReachedWaveId = std::max(_maxReachedWaveId, waveId);
}

LevelInFunnelId LevelService::LevelNoToLevelInFunnelId(int levelNo) const {
    if (levelNo < 1) {
        Log().Error("Level number cannot be less than 1");
        return {};
    }
    const int playedOnce = static_cast<int>(_funnel.NonLoopedLevels.size());
    if (levelNo <= playedOnce) {
        return {levelNo - 1, false};
    }
    // With 10 levels played once and 4 looped, level 11 gives index 0, level 14 gives 3, and level
    // 15 is back at 0.
    return {(levelNo - playedOnce - 1) % static_cast<int>(_funnel.LoopedLevels.size()), true};
}

const LevelData& LevelService::GetLevelDataForLevel(int levelNo) const {
    const auto [index, isLooped] = LevelNoToLevelInFunnelId(levelNo);
    // A level number below 1 comes here as index -1, which `at` answers with an exception.
    return *(isLooped ? _funnel.LoopedLevels : _funnel.NonLoopedLevels).at(index);
}

Template<LevelContainer> LevelService::CurrentLevelContainerPrefab() const {
    return CurrentLevelData().levelContainerPrefab;
}

void LevelService::SetCurrentLevelContainerInstance(const Ref<LevelContainer>& container) {
    _currentLevelContainer = container;
}

float LevelService::LevelProgression() const {
    // On wave id 1 of 4 waves this is 2 / 4 = 0.5.
    return static_cast<float>(CurrentWaveNo()) / static_cast<float>(CurrentLevelData().Waves.size());
}

int LevelService::GetGlobalWaveNo() const {
    const std::span once = _funnel.NonLoopedLevels;
    const std::span looped = _funnel.LoopedLevels;
    const auto [index, isLooped] = CurrentLevelInFunnelId();
    // With two levels of 5 waves played once and looped levels of 3 and 4, level 6 has index 1
    // after one full cycle: 3 + 10 + 1 * 7 = 20 waves before it, so its first wave is number 21.
    std::int64_t before = CountWaves((isLooped ? looped : once).first(index));
    if (isLooped) {
        const std::int64_t cycles = (CurrentLevelNo() - std::ssize(once) - 1) / std::ssize(looped);
        before += CountWaves(once) + cycles * CountWaves(looped);
    }
    return SaturateToInt(before + CurrentWaveNo());
}

std::vector<Saveable> LevelService::SaveableProperties() {
    return {Saveable(kCurrentLevelNo, _currentLevelNo).Initializable(),
            Saveable("MaxReachedWaveId", _maxReachedWaveId).Initializable()};
}

void LevelService::FillInitializableProperty(const Saveable& property) {
    if (property.Name() == kCurrentLevelNo) {
        _currentLevelNo = 1;
    }
}

} // namespace game
