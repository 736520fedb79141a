/*
 * Connects the widgets of the battle's HUD to what they show. `OnCreate` binds the cheat buttons
 * and fills in the first state; after that the public methods change single parts, such as the
 * hero cards or the wave's number. `FieldOnScreen` works the other way round, and reads from the
 * header and the dock how much of the screen they leave free.
 */
#include "game/ui/screens/GameplayWindow.h"

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleService.h"
#include "game/flow/GameFlowService.h"
#include "game/progression/level/LevelService.h"
#include "game/ui/hud/BossWavePopUp.h"
#include "game/ui/hud/HeroInfoItem.h"

using namespace engine;

namespace game {

void GameplayWindow::Describe(Fields<GameplayWindow>& fields) {
    fields.Inherit<Window>();
    fields.Add("winWaveButton", &GameplayWindow::_winWaveButton);
    fields.Add("winLevelButton", &GameplayWindow::_winLevelButton);
    fields.Add("loseButton", &GameplayWindow::_loseButton);
    fields.Add("levelText", &GameplayWindow::_levelText);
    fields.Add("waveText", &GameplayWindow::_waveText);
    fields.Add("battleProgressBar", &GameplayWindow::battleProgressBar);
    fields.Add("WaveProgressBar", &GameplayWindow::_waveProgressBar);
    fields.Add("ExperienceBar", &GameplayWindow::_experienceBar);
    // May be absent, so whoever calls `GetTimerFillProgress` has to check the result.
    fields.Add("TimerFillProgress", &GameplayWindow::_timerFillProgress).Optional();
    fields.Add("bossWavePopUp", &GameplayWindow::bossWavePopUp);
    fields.Add("heroInfoItems", &GameplayWindow::heroInfoItems);
    fields.Add("header", &GameplayWindow::_header);
    fields.Add("dock", &GameplayWindow::_dock);
}

// It starts with the whole screen, with y pointing up, and narrows only the height. On a screen
// 2000 high, with header parts whose lower edges are at 1800 and 1700 and a dock that ends at 300,
// the field runs from 300 to 1700.
Rect GameplayWindow::FieldOnScreen() const {
    Rect field = Rect::FromSize(Vec2(0.0f), Vec2(Screen().Size()));
    for (const Ref<RectTransform>& part : _header) {
        // A hidden part covers nothing, so it must not push the upper edge down.
        if (part->Object().IsActiveInHierarchy()) {
            field.max.y = std::min(field.max.y, part->ScreenRect().min.y);
        }
    }
    field.min.y = std::max(field.min.y, _dock->ScreenRect().max.y);
    return field;
}

// Cards and heroes are paired by index: with three cards and two heroes the third card is hidden.
// Heroes beyond the number of cards get none.
void GameplayWindow::SetUpHeroInfoItems(const std::vector<Ref<HeroActor>>& heroes) {
    for (std::size_t i = 0; i < heroInfoItems.size(); ++i) {
        if (i < heroes.size()) {
            heroInfoItems[i]->SetUp(heroes[i]);
        } else {
            heroInfoItems[i]->Object().SetActive(false);
        }
    }
}

void GameplayWindow::SetWaveInfo() {
    _waveText->SetText(fmt::format("Wave {0}", Service::Level().CurrentWaveNo()));
}

void GameplayWindow::ItsBossWave() {
    bossWavePopUp->ShowPopUp();
}

void GameplayWindow::OnCreate() {
    Window::OnCreate();
    BindCheats();
    // The level's number is written only here, while the wave's goes through `SetWaveInfo`, which
    // can be called again for a later wave.
    _levelText->SetText(fmt::format("Level {0}", Service::Level().CurrentLevelNo()));
    SetWaveInfo();
    battleProgressBar->SetPlayersIcon();
    _waveProgressBar->SetProgress(0.0f);
}

void GameplayWindow::BindCheats() {
    _winWaveButton->Clicked.Add(this, [] {
        // The battle completes its wave before the flow is told that it is won. The other two
        // cheats go straight to the flow.
        Service::Battle().WaveCompleteCheat();
        Service::GameFlow().WinWave();
    });
    _winLevelButton->Clicked.Add(this, [] { Service::GameFlow().WinGame(); });
    _loseButton->Clicked.Add(this, [] { Service::GameFlow().LoseGame(); });
}

} // namespace game
