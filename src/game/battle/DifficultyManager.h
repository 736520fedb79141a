#pragma once

#include <deque>
#include <string>

namespace game {

/// Eases or hardens the opponent by the player's last two results. They outlast a run; the counter does not.
class DifficultyManager {
public:
    enum class MatchResult { Win, Loss };

    DifficultyManager();

    /// Above 0 is harder.
    int CurrentDC() const { return _currentDC; }

    /// Before the level number moves on. The first few levels do not count.
    void ProcessMatchResult(bool isWin);

    std::string GetCheatInfo() const;

private:
    void LoadLastTwoResults();
    void AdjustDC();
    void SaveLastTwoResults() const;
    std::string ResultsAsLetters() const;

    int _currentDC = 0;
    std::deque<MatchResult> lastTwoResults;
};

} // namespace game
