#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "game/progression/quests/QuestItemView.h"

namespace game {

class QuestsPlacement;

/// The quests of one board as a list, those to claim first and the claimed last, and the time to its refresh.
class QuestsView : public engine::Component {
public:
    static void Describe(engine::Fields<QuestsView>& fields);

    void SetUp();
    void ResetScroll();
    void UpdateRefreshTime();
    void OrderItemViews();

protected:
    QuestsView() = default;

private:
    virtual QuestsPlacement& GetQuestsPlacement() const = 0;

    void OnFirstRun() override;
    void OnEnable() override { ResetScroll(); }
    void OnFrame(float /*deltaTime*/) override { UpdateRefreshTime(); }

    void ListenQuestCompleted(BaseQuestListener& /*listener*/) { OrderItemViews(); }
    void ListenQuestClaimed(BaseQuestListener& /*listener*/) { OrderItemViews(); }

    /// Of the hours within the day, the minutes and the seconds.
    std::string _refreshTimeFormat = "{0:02}:{1:02}:{2:02}";
    engine::Ref<engine::Text> _refreshTimeText;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::Transform> _questsContainer;
    engine::Template<QuestItemView> _questItemViewPrefab;

    std::vector<engine::Ref<QuestItemView>> _questItemViews;
    std::string timerTextLocalized;
};

class SampleQuestsView final : public QuestsView {
private:
    QuestsPlacement& GetQuestsPlacement() const override;
};

} // namespace game
