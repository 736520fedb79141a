#pragma once

#include <optional>
#include <vector>

#include "engine/core/Roster.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// The lengths of its own rectangle that a layout sets to those of its content.
enum class Fit { None, Width, Height, Both };

/// Decides the places and sizes of its object's children, or its object's own size. It does so when it is enabled,
/// and then at the end of each frame in which something that it depends on has changed.
class Layout : public Component {
public:
    static void Describe(Fields<Layout>& fields);

    /// False if there was nothing to do.
    bool ArrangeIfStale();

protected:
    explicit Layout(Fit defaultFit = Fit::None) : fit(defaultFit) {}

    bool Fits(Axis axis) const;

    /// Sets the object's length along `axis`, if that is one that it fits.
    void FitTo(Axis axis, float length);

    /// The active children that have a rectangle and do not ask to be ignored.
    std::vector<RectTransform*> Items() const;

private:
    struct Inputs {
        unsigned revision = 0;
        Vec2 size{0.0f};

        bool operator==(const Inputs&) const = default;
    };

    void OnEnable() final;
    void OnDisable() final;

    virtual void Arrange() = 0;

    Inputs CurrentInputs() const;

    Fit fit;

    std::optional<Inputs> _arrangedFor;
};

/// Says how the layout of its object's parent is to treat the object.
class LayoutItem final : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    bool IsIgnored() const { return ignore; }

    /// In a row or column, its share of the room that the others leave; with 0 it keeps its own length.
    float Weight() const { return weight; }

private:
    bool ignore = false;
    float weight = 0.0f;
};

/// Arranges the layouts at and below `root` now, instead of at the end of the frame.
void RebuildLayout(Transform& root);

/// The same for only those that are stale.
void SettleLayoutsBelow(Transform& root);

/// Arranges the stale ones until none is left, since each may change what another depends on.
void SettleLayouts(Roster<Layout>& layouts);

} // namespace engine
