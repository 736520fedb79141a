/*
 * Declares the popup for a chest slot and the two small views inside it. The popup passes each
 * view its numbers from its own `Setup`, and a view holds nothing but the text that it writes to.
 * `Setup` has to come before either button is clicked, because their handlers work on the slot
 * that it stores.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/windows/Window.h"

namespace game {

class LootboxSlot;

// Shows the total as an upper limit, so 8 reads "Max 8x".
class LootboxCardsCountView final : public engine::Component {
public:
    static void Describe(engine::Fields<LootboxCardsCountView>& fields);

    void Setup(int cardsCount);

private:
    engine::Ref<engine::Text> cardsCountText;
};

// Shows both ends, so 10 and 20 read "10 - 20".
class LootboxCoinsRewardView final : public engine::Component {
public:
    static void Describe(engine::Fields<LootboxCoinsRewardView>& fields);

    void Setup(engine::Vec2Int coinsRange);

private:
    engine::Ref<engine::Text> coinsCountText;
};

/// Says what a chest may hold, and lets the player start its wait or buy the rest of it off.
class LootboxContentPopup final : public Window {
public:
    static void Describe(engine::Fields<LootboxContentPopup>& fields);

    /// The slot must be occupied.
    void Setup(LootboxSlot& slot);

private:
    void OnCreate() override;
    void OnFrame(float /*deltaTime*/) override { ShowCountdown(); }

    int SkipPrice() const;
    void ShowCountdown();
    void StartUnlocking();
    void CompleteWithGems();

    engine::Ref<engine::Text> lootboxNameText;
    engine::Ref<engine::Text> unlockDurationText;
    engine::Ref<engine::Text> completeWithGemsCostText;
    engine::Ref<engine::Image> lootboxIconImage;
    engine::Ref<engine::Button> startUnlockingButton;
    engine::Ref<engine::Button> completeWithGemsButton;
    engine::Ref<LootboxCardsCountView> cardsCountView;
    engine::Ref<LootboxCoinsRewardView> coinsRewardView;

    // Stored by `Setup`. `ShowCountdown` tests it before use, since it runs on each frame.
    engine::Ref<LootboxSlot> _lootboxSlot;
};

} // namespace game
