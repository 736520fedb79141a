#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The small read-outs on a chest slot's card.

namespace game {

/// Counts down on the server's clock, and is blank once the time has passed.
class TimerView final : public engine::Component {
public:
    static void Describe(engine::Fields<TimerView>& fields);

    void Setup(engine::DateTime endTime);

private:
    void OnFrame(float /*deltaTime*/) override { ShowTime(); }

    void ShowTime();

    engine::Ref<engine::Text> timerText;
    engine::DateTime _endTime;
};

class WinStreakPointView final : public engine::Component {
public:
    static void Describe(engine::Fields<WinStreakPointView>& fields);

    void Setup(bool completed) { fillImage->Object().SetActive(completed); }

private:
    engine::Ref<engine::Image> fillImage;
};

/// A point for each win that the next chest takes.
class WinStreakIndicatorsView final : public engine::Component {
public:
    static void Describe(engine::Fields<WinStreakIndicatorsView>& fields);

    void SetWinStreak(int winsCount);

private:
    void OnCreate() override;

    engine::Ref<engine::Transform> pointsParent;
    engine::Template<WinStreakPointView> winStreakPointPrefab;
    std::vector<engine::Ref<WinStreakPointView>> _winStreakIndicators;
};

} // namespace game
