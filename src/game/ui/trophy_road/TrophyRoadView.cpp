/*
 * Builds one cell for each configured reward and moves the bar from the trophy count last shown to
 * the present one. OnCreate makes and fills the cells, then ShowProgress sizes the bar, puts it at
 * LastAnimTrophyAmount and hands over to TryStartAnim. From there the tweens work through SetFill,
 * which moves the fill, the marker and the scroll position together. A reward's id is its index
 * both in the configuration and in rewardElements, so the two must keep the same order.
 */
#include "game/ui/trophy_road/TrophyRoadView.h"

#include "engine/assets/Fields.h"
#include "engine/async/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/currencies/WalletService.h"
#include "game/progression/trophy_road/TrophyRoadConfig.h"
#include "game/progression/trophy_road/TrophyRoadService.h"
#include "game/ui/trophy_road/TrophyRewardElement.h"

using namespace engine;

namespace game {
namespace {

/// The fill's end is kept in the middle of a view of this width.
constexpr float kFocusWidth = 400.0f;
constexpr float kScrollTolerance = 0.01f;
constexpr float kScrollTime = 0.5f;
constexpr float kPauseAfterScroll = 0.5f;
constexpr float kSegmentTime = 1.0f;

const std::vector<TrophyRoadRewardData>& Rewards() {
    return ConfigsData::TrophyRoadConfig()->Rewards;
}

int LastRewardId() {
    return static_cast<int>(Rewards().size()) - 1;
}

/// The cells are evenly spaced, however many trophies lie between them.
float FillAt(int trophies) {
    const TrophyRoadService& road = Service::TrophyRoad();
    const int reached = road.CalculateReachedRewardId(trophies);
    // At the last reward there is no next one to measure a percentage to, and the bar is full
    // however many trophies come on top.
    if (reached == LastRewardId()) {
        return 1.0f;
    }
    // With five rewards the bar has four gaps, so a player halfway from reward 1 to reward 2 gets
    // 1.5 / 4 = 0.375.
    const float cells = static_cast<float>(reached) + road.GetPercentageToTheNextReward(trophies);
    return cells / static_cast<float>(LastRewardId());
}

} // namespace

void TrophyRoadView::Describe(Fields<TrophyRoadView>& fields) {
    fields.Add("trophyRewardElementPrefab", &TrophyRoadView::trophyRewardElementPrefab);
    fields.Add("rewardElementsParent", &TrophyRoadView::rewardElementsParent);
    fields.Add("rewardsProgressTr", &TrophyRoadView::rewardsProgressTr);
    fields.Add("rewardsProgressFill", &TrophyRoadView::rewardsProgressFill);
    fields.Add("scrollRect", &TrophyRoadView::scrollRect);
    fields.Add("progressMarker", &TrophyRoadView::progressMarker);
}

ScrollView& TrophyRoadView::ScrollRect() const {
    return *scrollRect;
}

void TrophyRoadView::OnCreate() {
    // SetupElements indexes rewardElements, so the cells have to exist first.
    CreateElements();
    SetupElements();
    ShowProgress().Forget();
}

void TrophyRoadView::CreateElements() {
    // Cells already under the parent are not in rewardElements and would stay beside the new ones
    // without ever being set up.
    for (const auto& leftover : rewardElementsParent->Object().GetComponentsInChildren<TrophyRewardElement>()) {
        leftover->Object().Destroy();
    }
    while (rewardElements.size() < Rewards().size()) {
        rewardElements.push_back(Instantiate(trophyRewardElementPrefab, rewardElementsParent));
    }
    if (rewardElements.size() > 1) {
        rewardElements[1]->AddTutorialButton();
    }
}

void TrophyRoadView::SetupElements() {
    const int reached = Service::TrophyRoad().CalculateReachedRewardId();
    for (int rewardId = 0; rewardId <= LastRewardId(); ++rewardId) {
        SetupElement(rewardId, rewardId <= reached);
    }
}

void TrophyRoadView::SetupElement(int rewardId, bool isReached) {
    const bool isClaimed = Service::TrophyRoad().IsRewardClaimed(rewardId);
    rewardElements[rewardId]->Setup(rewardId, Rewards()[rewardId], isReached, isClaimed);
}

Task<> TrophyRoadView::ShowProgress() {
    co_await Yield(Timing::Late);
    const float pitch = RectOf(*trophyRewardElementPrefab).SizeDelta().x;
    // Five cells have four gaps between them, so at a pitch of 300 the bar is 1200 long.
    rewardsProgressTr->SetSize(kHorizontal, pitch * static_cast<float>(LastRewardId()));
    // Has to come before SetFill, which reads the sizes of the bar, the content and the viewport.
    SettleLayoutsBelow(scrollRect->GetTransform());
    SetFill(FillAt(Service::TrophyRoad().LastAnimTrophyAmount));
    TryStartAnim();
}

void TrophyRoadView::TryStartAnim() {
    const int last = Service::TrophyRoad().LastAnimTrophyAmount;
    const int current = Service::Wallet().GetAmountOf(CurrencyType::Trophies);
    if (last == current) {
        return;
    }
    const float position = scrollRect->NormalizedPosition().x;
    // PlayFillAnim sets the scroll position from its first update on, so a strip that stands
    // elsewhere is brought there smoothly first instead of jumping.
    const float target = ScrollPositionAt(FillAt(last));
    if (std::abs(position - target) <= kScrollTolerance) {
        PlayFillAnim(last, current);
        return;
    }
    const auto scroll = [this](float to) { scrollRect->SetNormalizedPosition(kHorizontal, to); };
    StartSequence(this)
        .Append(TweenValue(this, position, target, kScrollTime, scroll).SetEase(Ease::InOutQuint))
        .AppendInterval(kPauseAfterScroll)
        .AppendCallback([this, last, current] { PlayFillAnim(last, current); });
}

// Splits the way at each reward passed. With rewards at 0, 50, 100 and 200, going from 30 to 120
// gives 30 to 50, 50 to 100 and 100 to 120, one second each. Going down from 120 to 30 skips the
// loop and gives a single segment that runs backwards.
void TrophyRoadView::PlayFillAnim(int start, int end) {
    const TweenSequence segments = StartSequence(this);
    int next = Service::TrophyRoad().CalculateReachedRewardId(start) + 1;
    // The comparison is strict so that a reward at exactly `end` is left to the last segment,
    // which then counts as reaching it.
    for (; next <= LastRewardId() && Rewards()[next].trophiesRequired < end; ++next) {
        const int required = Rewards()[next].trophiesRequired;
        segments.Append(TweenSegment(next, start, required, true));
        start = required;
    }
    segments.Append(TweenSegment(next, start, end, next <= LastRewardId() && Rewards()[next].trophiesRequired == end));
    // Stored only once the whole sequence has run; until then the old amount stands, and a new
    // view would start from it again.
    segments.OnComplete([end] { Service::TrophyRoad().LastAnimTrophyAmount = end; });
}

// `rewardId` may be one past the last reward, but only when `reachesReward` is false, so nothing
// may index with it outside the reached cases.
Tween TrophyRoadView::TweenSegment(int rewardId, int from, int to, bool reachesReward) {
    // A first reward that needs no trophies leaves the bar no distance to cover, so its cell plays
    // at once instead of after an empty second.
    if (from == 0 && to == 0) {
        return DelayedCall(this, 0.0f, [this, rewardId] { rewardElements[rewardId]->PlayReachedAnim(); });
    }
    const auto show = [this](float fill) { SetFill(fill); };
    Tween segment = TweenValue(this, FillAt(from), FillAt(to), kSegmentTime, show).SetEase(Ease::InOutSine);
    if (reachesReward) {
        segment.OnComplete([this, rewardId] {
            // Asks for the claimed state again, so a claim made while the bar was moving is kept.
            SetupElement(rewardId, true);
            rewardElements[rewardId]->PlayReachedAnim();
        });
    }
    return segment;
}

void TrophyRoadView::SetFill(float fill) {
    rewardsProgressFill->SetFillAmount(fill);
    // Takes the bar's anchored x as its left end: at x 100, with a width of 1200 and a fill of
    // 0.375, the tip is at 550.
    const float tip = rewardsProgressTr->AnchoredPosition().x + rewardsProgressTr->Size().x * Clamp01(fill);
    progressMarker->SetAnchoredPosition({tip, progressMarker->AnchoredPosition().y});
    scrollRect->SetNormalizedPosition(kHorizontal, ScrollPositionAt(fill));
}

float TrophyRoadView::ScrollPositionAt(float fill) const {
    const float width = rewardsProgressTr->Size().x;
    // Also keeps the division below from meeting a zero or negative width.
    if (width <= kFocusWidth || scrollRect->Content().Size().x <= scrollRect->Viewport().Size().x) {
        return 0.0f;
    }
    // A bar of 1200 gives a stretch of 1.5. The strip then stays at 0 up to a fill of 1/6, which
    // is half of kFocusWidth, passes 0.5 at half, and stays at 1 from 5/6 on.
    const float stretch = width / (width - kFocusWidth);
    return Clamp01(stretch * fill - (stretch - 1.0f) / 2.0f);
}

} // namespace game
