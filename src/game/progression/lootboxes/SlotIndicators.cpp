/*
 * Shows the time left of an unlock and the wins gathered towards the next chest. TimerView is
 * given an end time and renews its text each frame, while the win points change only when
 * SetWinStreak() is called.
 */
#include "game/progression/lootboxes/SlotIndicators.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Layout.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/tools/DataExtension.h"
#include "game/frame/tools/DestroyExtension.h"
#include "game/progression/lootboxes/LootboxConfig.h"
#include "game/progression/lootboxes/LootboxSlot.h"

using namespace engine;

namespace game {

void TimerView::Describe(Fields<TimerView>& fields) {
    fields.Add("timerText", &TimerView::timerText);
}

void TimerView::Setup(DateTime endTime) {
    _endTime = endTime;
    // The text is set before the layout is rebuilt, so that the layout fits the new text. Later
    // frames change only the text.
    ShowTime();
    RebuildLayout(GetTransform());
}

void TimerView::ShowTime() {
    timerText->SetText(FormatOpeningTime(SecondsUntil(_endTime)));
}

void WinStreakPointView::Describe(Fields<WinStreakPointView>& fields) {
    fields.Add("fillImage", &WinStreakPointView::fillImage);
}

void WinStreakIndicatorsView::Describe(Fields<WinStreakIndicatorsView>& fields) {
    fields.Add("pointsParent", &WinStreakIndicatorsView::pointsParent);
    fields.Add("winStreakPointPrefab", &WinStreakIndicatorsView::winStreakPointPrefab);
}

void WinStreakIndicatorsView::OnCreate() {
    // Whatever already lies under the parent goes first, so that it holds just the points made
    // here.
    DestroyAllChildren(*pointsParent);
    for (int i = 0; i < ConfigsData::LootboxesServiceConfig()->WinsCountToRecieveLootbox; ++i) {
        _winStreakIndicators.push_back(Instantiate(winStreakPointPrefab, pointsParent));
    }
    // A streak set before this point is lost, as the points did not exist yet.
    SetWinStreak(0);
}

void WinStreakIndicatorsView::SetWinStreak(int winsCount) {
    for (int i = 0; i < std::ssize(_winStreakIndicators); ++i) {
        // With three points, 2 wins fill the first two, and 5 wins fill all three.
        _winStreakIndicators[i]->Setup(i < winsCount);
    }
}

} // namespace game
