/*
 * Keeps layouts settled by comparing what each was last arranged for, its rectangle's revision and
 * size, with what holds now. An arrangement may resize the object or its children, which raises
 * revisions on neighbouring levels and makes other layouts stale. `SettleLayouts` therefore
 * repeats its passes until one finds nothing to do or the limit is reached.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/UiCodecs.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

/// A pass carries a change at least one level up or down. The limit is for layouts that contradict each other.
constexpr int kMaxPasses = 12;

} // namespace

void Layout::Describe(Fields<Layout>& fields) {
    fields.Add("fit", &Layout::fit);
    fields.Check(FindMissingRect);
}

bool Layout::ArrangeIfStale() {
    if (_arrangedFor == CurrentInputs()) {
        return false;
    }
    Arrange();
    // Read again after arranging, since `Arrange` itself changes these inputs; the earlier values
    // would leave the layout stale for good.
    _arrangedFor = CurrentInputs();
    return true;
}

bool Layout::Fits(Axis axis) const {
    return fit == Fit::Both || fit == (axis == kHorizontal ? Fit::Width : Fit::Height);
}

void Layout::FitTo(Axis axis, float length) {
    if (Fits(axis)) {
        RectOf(*this).SetSize(axis, length);
    }
}

std::vector<RectTransform*> Layout::Items() const {
    std::vector<RectTransform*> items;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        RectTransform* child = AsRect(GetTransform().Child(i));
        if (child != nullptr && child->Object().IsActive()) {
            const auto item = child->Object().GetComponent<LayoutItem>();
            if (!item || !item->IsIgnored()) {
                items.push_back(child);
            }
        }
    }
    return items;
}

void Layout::OnEnable() {
    RebuildLayout(GetTransform());
    Ui().Layouts().Add(*this);
}

void Layout::OnDisable() {
    Ui().Layouts().Remove(*this);
}

Layout::Inputs Layout::CurrentInputs() const {
    const RectTransform& rect = RectOf(*this);
    // The size is compared as well because a stretched rectangle follows its parent without a new
    // revision.
    return {rect.LayoutRevision(), rect.Size()};
}

void LayoutItem::Describe(Fields<LayoutItem>& fields) {
    fields.Add("ignore", &LayoutItem::ignore);
    fields.Add("weight", &LayoutItem::weight).AtLeast(0.0f);
}

void RebuildLayout(Transform& root) {
    // Marking them all first forces even layouts whose inputs are unchanged to be arranged again.
    for (const Ref<Layout>& layout : root.Object().GetComponentsInChildren<Layout>()) {
        RectOf(*layout).InvalidateLayout();
    }
    SettleLayoutsBelow(root);
}

void SettleLayoutsBelow(Transform& root) {
    Roster<Layout> layouts;
    for (const Ref<Layout>& layout : root.Object().GetComponentsInChildren<Layout>()) {
        if (layout->IsEnabled()) {
            layouts.Add(*layout);
        }
    }
    SettleLayouts(layouts);
}

void SettleLayouts(Roster<Layout>& layouts) {
    bool wasAnyStale = true;
    for (int pass = 0; wasAnyStale && pass < kMaxPasses; ++pass) {
        wasAnyStale = false;
        // `|=` does not short-circuit, so each layout gets its turn in every pass. Those still
        // stale at the limit wait for the next call.
        layouts.ForEach([&](Layout& layout) { wasAnyStale |= layout.ArrangeIfStale(); });
    }
}

} // namespace engine
