/*
 * Fills in each face of a slot's card when it is shown, and passes its clicks to the service or to
 * the content popup. A face holds no slot of its own: it asks its card through Slot(), so Setup()
 * must come before Show() or a click. Starting or opening a chest changes the slot, and the card
 * picks the next face from that.
 */
#include "game/progression/lootboxes/SlotStateViews.h"

#include "engine/assets/Fields.h"
#include "game/frame/tools/DataExtension.h"
#include "game/progression/lootboxes/LootboxContentPopup.h"
#include "game/progression/lootboxes/LootboxesService.h"
#include "game/progression/lootboxes/LootboxesView.h"
#include "game/ui/windows/UIService.h"

using namespace engine;

namespace game {

void SlotStateView::Setup(LootboxSlotView& slotView) {
    _slotView = slotView;
}

LootboxSlot& SlotStateView::Slot() const {
    return _slotView->GetLootboxSlot();
}

void WinStreakSlotStateView::Describe(Fields<WinStreakSlotStateView>& fields) {
    fields.Add("winStreakIndicatorsView", &WinStreakSlotStateView::_winStreakIndicatorsView);
}

void WinStreakSlotStateView::Show() {
    SlotStateView::Show();
    _winStreakIndicatorsView->SetWinStreak(Service::Lootboxes().CurrentWinsCount());
}

void ChestSlotStateView::Describe(Fields<ChestSlotStateView>& fields) {
    fields.Add("lootboxIconImage", &ChestSlotStateView::lootboxIconImage);
}

void ChestSlotStateView::Show() {
    SlotStateView::Show();
    // The slot must hold a chest, since Config() is null for an empty one.
    // LootboxSlotView::StateViewClass() picks chest faces only for occupied slots.
    lootboxIconImage->SetSprite(Slot().Config()->Icon);
}

void ChestSlotStateView::OpenContentPopup() {
    Service::UI().CreateWindow<LootboxContentPopup>(WindowGroup::Popup)->Setup(Slot());
}

void OccupiedSlotStateView::Describe(Fields<OccupiedSlotStateView>& fields) {
    // Inherit brings in the icon field of the base, which Show() needs.
    fields.Inherit<ChestSlotStateView>();
    fields.Add("openButton", &OccupiedSlotStateView::openButton);
    fields.Add("startBubbleButton", &OccupiedSlotStateView::startBubbleButton);
    fields.Add("openDurationText", &OccupiedSlotStateView::openDurationText);
}

void OccupiedSlotStateView::OnCreate() {
    openButton->Clicked.Add(this, [this] { OpenContentPopup(); });
    startBubbleButton->Clicked.Add(this, [this] {
        // StartUnlockSlot() leaves the limit of one unlock at a time to its caller. The button
        // alone can't keep it, because the row updates the buttons only when it is spawned or
        // enabled.
        if (!Service::Lootboxes().UnlockInProgress()) {
            Service::Lootboxes().StartUnlockSlot(Slot());
        }
    });
}

void OccupiedSlotStateView::Show() {
    ChestSlotStateView::Show();
    openDurationText->SetText(FormatReadyToOpenTime(Slot().Config()->UnlockDurationInSeconds));
}

void InProgressSlotStateView::Describe(Fields<InProgressSlotStateView>& fields) {
    fields.Inherit<ChestSlotStateView>();
    fields.Add("timerView", &InProgressSlotStateView::timerView);
    fields.Add("showPopupButton", &InProgressSlotStateView::showPopupButton);
}

void InProgressSlotStateView::OnCreate() {
    showPopupButton->Clicked.Add(this, [this] { OpenContentPopup(); });
}

void InProgressSlotStateView::Show() {
    ChestSlotStateView::Show();
    // The unlock time is set by now, as this face is chosen only while the slot is unlocking.
    timerView->Setup(Slot().UnlockTime());
}

void CompletedSlotStateView::Describe(Fields<CompletedSlotStateView>& fields) {
    fields.Inherit<ChestSlotStateView>();
    fields.Add("openButton", &CompletedSlotStateView::openButton);
}

void CompletedSlotStateView::OnCreate() {
    // The task only tells when the results window is closed, and nothing here waits for that; the
    // rewards are already paid when OpenSlot() returns.
    openButton->Clicked.Add(this, [this] { Service::Lootboxes().OpenSlot(Slot()).Forget(); });
}

} // namespace game
