/*
 * Declares the faces, one class for each look of a slot, over a base that switches the face's
 * object on and off. The card calls Setup() once, then Show() on the face that fits and Hide() on
 * the others.
 */
#pragma once

#include "engine/ui/Button.h"
#include "game/progression/lootboxes/SlotIndicators.h"

// The faces of a chest slot's card, of which it shows one.

namespace game {

// Only declared here, because LootboxesView.h itself includes this header.
class LootboxSlot;
class LootboxSlotView;

class SlotStateView : public engine::Component {
public:
    virtual void Setup(LootboxSlotView& slotView);
    // Overrides call this first, then fill in their content.
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide() { Object().SetActive(false); }

protected:
    LootboxSlot& Slot() const;

private:
    engine::Ref<LootboxSlotView> _slotView;
};

// It adds nothing, but needs a class of its own because the card chooses faces by type.
class EmptySlotStateView final : public SlotStateView {};

/// Of the slot that gets the next chest.
class WinStreakSlotStateView final : public SlotStateView {
public:
    static void Describe(engine::Fields<WinStreakSlotStateView>& fields);

    void Show() override;

private:
    engine::Ref<WinStreakIndicatorsView> _winStreakIndicatorsView;
};

/// A face with a chest on it.
class ChestSlotStateView : public SlotStateView {
public:
    static void Describe(engine::Fields<ChestSlotStateView>& fields);

    void Show() override;

protected:
    void OpenContentPopup();

private:
    engine::Ref<engine::Image> lootboxIconImage;
};

class OccupiedSlotStateView final : public ChestSlotStateView {
public:
    static void Describe(engine::Fields<OccupiedSlotStateView>& fields);

    void Show() override;
    // Works on the button alone, whether or not the face is shown.
    void ShowStarButton(bool canShow) { startBubbleButton->Object().SetActive(canShow); }

private:
    void OnCreate() override;

    engine::Ref<engine::Button> openButton;
    engine::Ref<engine::Button> startBubbleButton;
    engine::Ref<engine::Text> openDurationText;
};

class InProgressSlotStateView final : public ChestSlotStateView {
public:
    static void Describe(engine::Fields<InProgressSlotStateView>& fields);

    void Show() override;

private:
    void OnCreate() override;

    engine::Ref<TimerView> timerView;
    engine::Ref<engine::Button> showPopupButton;
};

// It needs no Show() of its own, as the icon from the base is all it fills in.
class CompletedSlotStateView final : public ChestSlotStateView {
public:
    static void Describe(engine::Fields<CompletedSlotStateView>& fields);

private:
    void OnCreate() override;

    engine::Ref<engine::Button> openButton;
};

} // namespace game
