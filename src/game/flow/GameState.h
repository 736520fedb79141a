#pragma once

namespace game {

/// Where the game stands. The battle moves only in `Gameplay`.
enum class GameState { Preload, Lobby, Gameplay, Won, Lost, WaveComplete, SkillSelection };

} // namespace game
