/*
 * Keeps a short queue of match results, oldest first, and steps a difficulty counter from its
 * newest two. Construction loads the stored letters and applies them once, so a stored "WW" and a
 * step of 1 start the counter at 1. Later results are appended, trimmed to two, judged again and
 * then stored.
 */
#include "game/battle/DifficultyManager.h"

#include <fmt/format.h>

#include "engine/core/Preferences.h"
#include "game/battle/GameConfig.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/level/LevelService.h"

using namespace engine;

namespace game {
namespace {

constexpr std::string_view kPreferenceKey = "LastTwoResults";

} // namespace

DifficultyManager::DifficultyManager() {
    LoadLastTwoResults();
    AdjustDC();
}

void DifficultyManager::ProcessMatchResult(bool isWin) {
    // With a start level of 3, the result of level 4 is the first to count.
    if (Service::Level().CurrentLevelNo() <= ConfigsData::GameConfig()->DifficultyStartAfterLevel) {
        return;
    }
    lastTwoResults.push_back(isWin ? MatchResult::Win : MatchResult::Loss);
    while (lastTwoResults.size() > 2) {
        lastTwoResults.pop_front();
    }
    AdjustDC();
}

std::string DifficultyManager::GetCheatInfo() const {
    return ResultsAsLetters() + fmt::format("| DC:{0}", _currentDC);
}

void DifficultyManager::LoadLastTwoResults() {
    lastTwoResults.clear();
    for (const char letter : Preferences().GetString(kPreferenceKey)) {
        if (letter == 'W' || letter == 'L') {
            lastTwoResults.push_back(letter == 'W' ? MatchResult::Win : MatchResult::Loss);
        }
    }
}

void DifficultyManager::AdjustDC() {
    if (lastTwoResults.size() < 2) {
        return;
    }
    const int step = ConfigsData::GameConfig()->IncreaseDCByAmount;
    // A loss counts at once, while a win needs another right before it: with a step of 1, "WL"
    // gives -1, "WW" gives +1 and "LW" changes nothing.
    if (lastTwoResults.back() == MatchResult::Loss) {
        _currentDC = step != 0 ? _currentDC - step : 0;
    } else if (lastTwoResults[lastTwoResults.size() - 2] == MatchResult::Win) {
        _currentDC += step;
    }
    SaveLastTwoResults();
}

void DifficultyManager::SaveLastTwoResults() const {
    Preferences().SetString(kPreferenceKey, ResultsAsLetters());
}

std::string DifficultyManager::ResultsAsLetters() const {
    std::string letters;
    for (const MatchResult result : lastTwoResults) {
        letters += result == MatchResult::Win ? 'W' : 'L';
    }
    return letters;
}

} // namespace game
