/*
 * Builds one card for each configured chest slot and keeps the card's face in step with the slot.
 * LootboxesView instantiates the cards and binds them to the service's slots; each card then
 * listens to its slot and swaps faces by itself. Whether the start buttons show is decided for the
 * whole row at once, in UpdateSlots().
 */
#include "game/progression/lootboxes/LootboxesView.h"

#include "engine/assets/Fields.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/lootboxes/LootboxesService.h"

using namespace engine;

namespace game {

void LootboxSlotView::Describe(Fields<LootboxSlotView>& fields) {
    fields.Add("slotStateViews", &LootboxSlotView::_slotStateViews).NotEmpty();
}

void LootboxSlotView::OnCreate() {
    // The faces reach their slot through this card, so they need it before the first Show().
    for (const Ref<SlotStateView>& view : _slotStateViews) {
        view->Setup(*this);
    }
}

void LootboxSlotView::Setup(LootboxSlot& slot) {
    _lootboxSlot = slot;
    slot.OnStateChanged.Add(this, &LootboxSlotView::ListenSlotStateChanged);
    UpdateStateView();
}

void LootboxSlotView::UpdateStateView() {
    const std::type_info& wanted = StateViewClass();
    for (const Ref<SlotStateView>& entry : _slotStateViews) {
        SlotStateView& view = *entry;
        // The match is on the exact class, so a class derived from a face would not be shown in
        // its place.
        if (typeid(view) == wanted) {
            view.Show();
        } else {
            view.Hide();
        }
    }
}

// Show() leaves the button alone, so a setting made while the occupied face is hidden still holds
// when it appears.
void LootboxSlotView::ShowStartButton(bool canShow) {
    for (const Ref<SlotStateView>& view : _slotStateViews) {
        if (const auto occupied = view.As<OccupiedSlotStateView>()) {
            occupied->ShowStarButton(canShow);
            return;
        }
    }
}

bool LootboxSlotView::IsOpening() const {
    return _lootboxSlot && _lootboxSlot->IsUnlocking();
}

const std::type_info& LootboxSlotView::StateViewClass() const {
    // This test has to come first, as the slot that gets the next chest is also empty. The faces
    // that read the slot's Config() are reached only after the test for empty.
    if (_lootboxSlot->SlotIndex() == Service::Lootboxes().CurrentEmptySlotIndex()) {
        return typeid(WinStreakSlotStateView);
    }
    if (_lootboxSlot->IsEmpty()) {
        return typeid(EmptySlotStateView);
    }
    if (_lootboxSlot->IsCompleted()) {
        return typeid(CompletedSlotStateView);
    }
    return _lootboxSlot->IsUnlocking() ? typeid(InProgressSlotStateView) : typeid(OccupiedSlotStateView);
}

void LootboxesView::Describe(Fields<LootboxesView>& fields) {
    fields.Add("slotsParent", &LootboxesView::slotsParent);
    fields.Add("lootboxSlotViewPrefab", &LootboxesView::lootboxSlotViewPrefab);
}

void LootboxesView::SpawnSlots() {
    std::vector<Ref<Transform>> children = slotsParent->Children();
    std::ranges::reverse(children);
    for (const Ref<Transform>& child : children) {
        child->Object().SetActive(false);
        child->Object().Destroy();
    }
    _slots.clear();
    for (int index = 0; index < ConfigsData::LootboxesServiceConfig()->SlotCount; ++index) {
        _slots.push_back(Instantiate(lootboxSlotViewPrefab, slotsParent));
        _slots.back()->Setup(Service::Lootboxes().Slots().at(index));
    }
    UpdateSlots();
}

void LootboxesView::UpdateSlots() {
    // One unlocking chest takes the start button from all the cards, so the whole row is checked
    // before any card is told.
    _anyBoxOpening = std::ranges::any_of(_slots, &LootboxSlotView::IsOpening);
    for (const Ref<LootboxSlotView>& card : _slots) {
        card->ShowStartButton(!_anyBoxOpening);
    }
}

} // namespace game
