#pragma once

#include <span>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace engine {

/// The open list of a `Dropdown`. It is the root of a canvas of its own, so that nothing clips or covers it, and a tap
/// beside its panel closes it.
class DropdownList final : public Control {
public:
    static void Describe(Fields<DropdownList>& fields);

    /// The panel hangs below `owner`, or stands above it if there is more room there.
    void Open(const RectTransform& owner, std::span<const std::string> options, int selected);
    void Close();

    /// With the option's index, once the list has closed.
    Event<int> Picked;

private:
    void OnFrame(float /*deltaTime*/) override { Place(); }
    void OnClick(Vec2 /*point*/) override { Close(); }

    void Place();

    /// A child of the list's object. It takes the owner's width and as much height as the rows need.
    Ref<ScrollView> panel;

    /// Its first text shows an option, and it is on for the selected one.
    Template<Toggle> row;
    float maxHeight = 900.0f;

    Ref<const RectTransform> _owner;
};

} // namespace engine
