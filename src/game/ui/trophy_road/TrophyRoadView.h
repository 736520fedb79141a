#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
} // namespace engine

namespace game {

class TrophyRewardElement;

/// The strip of the road's rewards. Its bar starts where the player last saw it, and fills up to the present count of
/// trophies cell by cell.
class TrophyRoadView final : public engine::Component {
public:
    static void Describe(engine::Fields<TrophyRoadView>& fields);

    /// Brings every cell up to date.
    void SetupElements();

    /// In the order of the road.
    const std::vector<engine::Ref<TrophyRewardElement>>& RewardElements() const { return rewardElements; }
    engine::ScrollView& ScrollRect() const;

private:
    void OnCreate() override;

    void CreateElements();
    void SetupElement(int rewardId, bool isReached);
    engine::Task<> ShowProgress();
    void TryStartAnim();
    void PlayFillAnim(int start, int end);
    engine::Tween TweenSegment(int rewardId, int from, int to, bool reachesReward);

    void SetFill(float fill);
    float ScrollPositionAt(float fill) const;

    engine::Template<TrophyRewardElement> trophyRewardElementPrefab;
    engine::Ref<engine::Transform> rewardElementsParent;
    engine::Ref<engine::RectTransform> rewardsProgressTr;
    engine::Ref<engine::Image> rewardsProgressFill;
    engine::Ref<engine::ScrollView> scrollRect;

    /// Rides on the end of the filled part.
    engine::Ref<engine::RectTransform> progressMarker;

    std::vector<engine::Ref<TrophyRewardElement>> rewardElements;
};

} // namespace game
