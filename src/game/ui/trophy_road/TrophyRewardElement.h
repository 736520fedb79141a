#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Sprite;
class Text;
class UiParticleSystem;
} // namespace engine

namespace game {

struct TrophyRoadRewardData;

/// One cell of the trophy road: still ahead, waiting to be claimed, or claimed.
class TrophyRewardElement final : public engine::Component {
public:
    static void Describe(engine::Fields<TrophyRewardElement>& fields);

    /// `trophyRoadRewardData` is a row of the road's configuration.
    void Setup(int rewardId, const TrophyRoadRewardData& trophyRoadRewardData, bool isReached, bool isClaimed);

    /// Does nothing unless the cell is reached and not claimed.
    void ClaimReward();

    engine::Ref<engine::Button> ClaimButton() const { return claimButton; }

    /// Makes the claim button the one that tutorials point at.
    void AddTutorialButton();

    void PlayReachedAnim();
    void PlayScaleAnim() { _isPulsing = true; }

private:
    void OnFrame(float deltaTime) override;

    void ShowReward();
    void ShowState();
    void StopScaleAnim();
    void GrantHero();
    void GrantCurrency();

    engine::Ref<engine::Text> pointsToReachText;
    engine::Ref<engine::Transform> pointsToReachParent;
    engine::Ref<engine::Transform> rewardParent;
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> rewardAmount;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Image> dotIcon;
    const engine::Sprite* dotReached = nullptr;
    const engine::Sprite* dotNotReached = nullptr;
    engine::Ref<engine::Image> rewardBg;
    const engine::Sprite* rewardBgActive = nullptr;
    const engine::Sprite* rewardBgUpcoming = nullptr;
    const engine::Sprite* rewardBgReceived = nullptr;
    engine::Ref<engine::GameObject> iconCheck;
    engine::Ref<engine::GameObject> receivedCover;
    engine::Ref<engine::GameObject> readyGlow;
    engine::Ref<engine::UiParticleSystem> collectedParticle;

    /// Radians a second.
    float scaleSpeed = 2.0f;
    float scaleAmount = 0.2f;

    engine::Ref<engine::RectTransform> rectTransform;
    int _rewardId = 0;
    const TrophyRoadRewardData* _trophyRoadRewardData = nullptr;
    bool _isReached = false;
    bool _isClaimed = false;
    bool _isPulsing = false;
    engine::Vec3 _originalScale{1.0f};
};

} // namespace game
