/*
 * Fills a panel with one toggle per option and keeps it beside its owner. Open builds the rows,
 * settles their layout, places the panel and scrolls to the selected row. Place then runs again
 * each frame, so the panel follows an owner that moves.
 */
#include "engine/ui/DropdownList.h"

#include "engine/assets/Fields.h"
#include "engine/input/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {

void DropdownList::Describe(Fields<DropdownList>& fields) {
    fields.Inherit<Control>();
    fields.Add("panel", &DropdownList::panel);
    fields.Add("row", &DropdownList::row);
    fields.Add("maxHeight", &DropdownList::maxHeight).Above(0.0f);
    fields.Check([](const DropdownList& list) {
        return list.row.Object().GetComponentInChildren<Text>() ? "" : "its row needs a Text";
    });
}

void DropdownList::Open(const RectTransform& owner, std::span<const std::string> options, int selected) {
    _owner = owner;
    const int count = static_cast<int>(options.size());
    for (int index = 0; index < count; ++index) {
        const Ref<Toggle> toggle = Instantiate(row, panel->Content());
        toggle->Object().GetComponentInChildren<Text>()->SetText(options[index]);
        toggle->SetOn(index == selected);
        toggle->Clicked.Add(this, [this, index] {
            // Closing first means that handlers of Picked already find the dropdown closed.
            Close();
            Picked.Raise(index);
        });
    }
    // Place reads the content's height, which is right only once the new rows are laid out.
    SettleLayoutsBelow(GetTransform());
    Place();
    // 1 is the top. Of five options, index 1 gives 1 - 1/4 = 0.75. The divisor is at least 1, so a
    // single option gives 1.
    panel->SetNormalizedPosition(kVertical, 1.0f - static_cast<float>(selected) / std::max(count - 1.0f, 1.0f));
}

void DropdownList::Close() {
    // Once inactive, the list no longer counts as open in Dropdown::OpenList.
    Object().SetActive(false);
    Object().Destroy();
}

void DropdownList::Place() {
    if (!_owner) {
        return;
    }
    const auto toLocal = [this](const Rect& pixels) {
        return Rect{GetRect().ScreenToLocal(pixels.min), GetRect().ScreenToLocal(pixels.max)};
    };
    const Rect owner = toLocal(_owner->ScreenRect());
    const Rect screen = toLocal(Screen().SafeArea());
    const float roomBelow = owner.min.y - screen.min.y;
    const float roomAbove = screen.max.y - owner.max.y;

    // What the panel needs in height beyond its viewport.
    const float rim = panel->GetRect().Size().y - panel->Viewport().Size().y;
    const float height = std::min({panel->Content().Size().y + rim, maxHeight, std::max(roomBelow, roomAbove)});
    // With 300 below, 700 above and rows needing 500, the height is 500 and the panel stands
    // above.
    const float bottom = height <= roomBelow ? owner.min.y - height : owner.max.y;
    panel->GetRect().PlaceAt(Rect::FromSize({owner.min.x, bottom}, {owner.Size().x, height}));
}

} // namespace engine
