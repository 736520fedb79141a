#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Something that cameras see. Drawables go from the lowest sorting order to the highest, and within one order from
/// far to near. A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class WorldDrawable : public Component {
public:
    static void Describe(Fields<WorldDrawable>& fields);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    virtual void Draw(DrawList& list, const View& view) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Stage;

    int sortingOrder = 0;
    std::size_t _indexOnStage = 0;
};

/// Makes the drawables on and below its object sort as one, by this order and this object's depth, so that two
/// figures never mix their limbs. Among themselves the parts go by their own orders, then as the template lists them.
/// A group inside a group sorts on its own, as a health bar must.
class SortingGroup final : public Component {
public:
    static void Describe(Fields<SortingGroup>& fields);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int sortingOrder = 0;
};

} // namespace engine
