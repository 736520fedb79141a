/*
 * Shows a board's quests as rows and counts down to the next refresh. A subclass supplies the
 * board through GetQuestsPlacement; its refresh event rebuilds the rows, while its completed and
 * claimed events only sort them again. The countdown is written anew each frame.
 */
#include "game/progression/quests/QuestsView.h"

#include "engine/assets/Fields.h"
#include "game/progression/quests/QuestsService.h"

using namespace engine;

namespace game {

void QuestsView::Describe(Fields<QuestsView>& fields) {
    fields.Add("refreshTimeFormat", &QuestsView::_refreshTimeFormat);
    fields.Add("refreshTimeText", &QuestsView::_refreshTimeText);
    fields.Add("scrollRect", &QuestsView::_scrollRect);
    fields.Add("questsContainer", &QuestsView::_questsContainer);
    fields.Add("questItemViewPrefab", &QuestsView::_questItemViewPrefab);
}

void QuestsView::OnFirstRun() {
    SetUp();
    QuestsPlacement& placement = GetQuestsPlacement();
    placement.OnQuestsRefreshed.Add(this, &QuestsView::SetUp);
    placement.OnQuestCompleted.Add(this, &QuestsView::ListenQuestCompleted);
    placement.OnQuestClaimed.Add(this, &QuestsView::ListenQuestClaimed);
    timerTextLocalized = "Teams.Quests.NewQuestsIn";
}

void QuestsView::SetUp() {
    // The exchange empties the member before the old rows are destroyed, so the loop below starts
    // from an empty list and no destroyed row stays in it.
    for (const Ref<QuestItemView>& row : std::exchange(_questItemViews, {})) {
        row->Object().Destroy();
    }
    for (const auto& listener : GetQuestsPlacement().QuestListeners()) {
        _questItemViews.push_back(Instantiate(_questItemViewPrefab, _questsContainer));
        _questItemViews.back()->SetUp(*listener);
    }
    OrderItemViews();
}

void QuestsView::ResetScroll() {
    _scrollRect->SetNormalizedPosition(kVertical, 1.0f);
}

void QuestsView::UpdateRefreshTime() {
    using namespace std::chrono;
    // A refresh that is overdue gives a negative time, which is shown as zero.
    const TimeSpan left = std::max(GetQuestsPlacement().TillNextQuestsRefresh(), TimeSpan::zero());
    // Whole days are dropped, as the format has no place for them: 26 hours and 5 minutes reads
    // 02:05:00.
    const hh_mm_ss withinDay(floor<seconds>(left) % days(1));
    const std::string countdown = fmt::format(fmt::runtime(_refreshTimeFormat), withinDay.hours().count(),
                                              withinDay.minutes().count(), withinDay.seconds().count());
    _refreshTimeText->SetText(timerTextLocalized + ": " + countdown);
}

void QuestsView::OrderItemViews() {
    std::ranges::stable_sort(_questItemViews, {}, [](const Ref<QuestItemView>& row) {
        // False sorts before true, so a claimable quest (false, false) comes first, one in
        // progress (true, false) next and a claimed one (true, true) last. The stable sort keeps
        // the present order among equals.
        return std::pair(!row->QuestListener()->IsClaimable(), row->QuestListener()->IsClaimed());
    });
    // Sorting the vector moves nothing on screen; the sibling indices carry the new order over to
    // the container's children.
    for (int index = 0; index < std::ssize(_questItemViews); ++index) {
        _questItemViews[index]->GetTransform().SetSiblingIndex(index);
    }
}

QuestsPlacement& SampleQuestsView::GetQuestsPlacement() const {
    return *Service::Quests().GetQuestsPlacement<SampleQuestsPlacement>();
}

} // namespace game
