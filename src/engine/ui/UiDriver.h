#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/Control.h"

namespace engine {

class InputField;
class ScrollView;

/// A finger and a keyboard for tests and playtests. It acts through `Input()` alone, so it can do nothing that a
/// player cannot. Every call runs the frames that it takes.
class UiDriver {
public:
    explicit UiDriver(std::function<void()> stepFrame) : _stepFrame(std::move(stepFrame)) {}

    /// A point at which a tap reaches `control`; none if it is covered, clipped, hidden or off the screen.
    static std::optional<Vec2> FindTapPoint(const Control& control);

    /// False, and nothing is done, if the control is out of reach or not usable.
    bool Tap(const Control& control);
    void Tap(Vec2 point);

    /// Drags the scroll views that hold the control, the outermost first, until a tap can reach it. False if it
    /// still cannot be reached, as when it lies under a cover.
    bool ScrollTo(const Control& control);

    /// Lets go in full motion, so what can be flung is.
    void Swipe(Vec2 from, Vec2 to, int frames = 8);

    /// Comes to rest before it lets go.
    void Drag(Vec2 from, Vec2 to, int frames = 8);

    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 1);
    void Release();

    void TurnWheel(Vec2 point, Vec2 notches);
    void Type(std::string_view text);
    void PressKey(Key key, int times = 1);

    /// Taps the field, rubs out what it holds, types `text` and presses Enter. False if it is out of reach.
    bool Fill(const InputField& field, std::string_view text);

private:
    /// Brings the control towards the middle of the view, until it can be tapped or the view goes no further.
    void DragToMiddle(const ScrollView& view, const Control& control);

    void Flush();

    std::function<void()> _stepFrame;
    Vec2 _finger{0.0f};
};

} // namespace engine
