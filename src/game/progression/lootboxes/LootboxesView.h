#pragma once

#include <vector>

#include "game/progression/lootboxes/SlotStateViews.h"

namespace game {

/// The card of one chest slot.
class LootboxSlotView final : public engine::Component {
public:
    static void Describe(engine::Fields<LootboxSlotView>& fields);

    void Setup(LootboxSlot& slot);
    void UpdateStateView();
    void ShowStartButton(bool canShow);

    LootboxSlot& GetLootboxSlot() const { return *_lootboxSlot; }
    bool IsOpening() const;

private:
    void OnCreate() override;

    void ListenSlotStateChanged(LootboxSlot& /*slot*/) { UpdateStateView(); }
    const std::type_info& StateViewClass() const;

    std::vector<engine::Ref<SlotStateView>> _slotStateViews;
    engine::Ref<LootboxSlot> _lootboxSlot;
};

/// The row of chest slots. It decides whether they offer to start only when it is enabled.
class LootboxesView final : public engine::Component {
public:
    static void Describe(engine::Fields<LootboxesView>& fields);

    void SpawnSlots();
    void UpdateSlots();

private:
    void OnCreate() override { SpawnSlots(); }
    void OnEnable() override { UpdateSlots(); }

    engine::Ref<engine::Transform> slotsParent;
    engine::Template<LootboxSlotView> lootboxSlotViewPrefab;
    std::vector<engine::Ref<LootboxSlotView>> _slots;
    bool _anyBoxOpening = false;
};

} // namespace game
