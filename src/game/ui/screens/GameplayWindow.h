#pragma once

#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "game/ui/progress_bar/BattleProgressBar.h"
#include "game/ui/progress_bar/SimpleBars.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class RectTransform;
} // namespace engine

namespace game {

class BossWavePopUp;
class HeroActor;
class HeroInfoItem;

/// The battle's HUD. It works nothing out: the level, the spawner and the battle find it and tell it what to show.
class GameplayWindow final : public Window {
public:
    static void Describe(engine::Fields<GameplayWindow>& fields);

    /// Cards that are left over are hidden.
    void SetUpHeroInfoItems(const std::vector<engine::Ref<HeroActor>>& heroes);

    /// Shows the number of the current wave.
    void SetWaveInfo();

    void UpdateHealthProgress(float value, bool isPlayer) { battleProgressBar->UpdateHealthProgress(value, isPlayer); }
    void ItsBossWave();

    engine::Ref<BattleProgressBar> GetBattleProgressBar() const { return battleProgressBar; }
    engine::Ref<WaveProgressBar> GetWaveProgressBar() const { return _waveProgressBar; }
    engine::Ref<ExperienceBar> GetExperienceBar() const { return _experienceBar; }
    engine::Ref<TimerFillProgress> GetTimerFillProgress() const { return _timerFillProgress; }

    /// The part of the screen between the header with the castles' health and the dock, where the field shows.
    engine::Rect FieldOnScreen() const;

    /// Win the wave, win the level, lose: for trying levels out, and hidden in the shipped game.
    std::array<engine::Ref<engine::Button>, 3> CheatButtons() const {
        return {_winWaveButton, _winLevelButton, _loseButton};
    }

private:
    void OnCreate() override;

    void BindCheats();

    engine::Ref<engine::Button> _winWaveButton;
    engine::Ref<engine::Button> _winLevelButton;
    engine::Ref<engine::Button> _loseButton;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _waveText;
    engine::Ref<BattleProgressBar> battleProgressBar;
    engine::Ref<WaveProgressBar> _waveProgressBar;
    engine::Ref<ExperienceBar> _experienceBar;
    engine::Ref<TimerFillProgress> _timerFillProgress;
    engine::Ref<BossWavePopUp> bossWavePopUp;
    std::vector<engine::Ref<HeroInfoItem>> heroInfoItems;
    std::vector<engine::Ref<engine::RectTransform>> _header;
    engine::Ref<engine::RectTransform> _dock;
};

} // namespace game
