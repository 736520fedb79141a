#include "engine/ui/UiDriver.h"

#include <ranges>

#include "engine/input/Screen.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UserInterface.h"

namespace engine {
namespace {

/// Enough for a scroll view to forget the finger's speed.
constexpr int kRestingFrames = 30;

/// Enough for one that springs back from beyond its ends to come to rest.
constexpr int kSettlingFrames = 300;

/// A control that cannot be brought in by so many drags lies beyond the view's ends.
constexpr int kMostDrags = 20;

/// As a fraction of the screen's shorter side, well beyond what a tap may wander.
constexpr float kShortestDrag = 0.05f;

/// As a fraction of the viewport, so that the finger stays on it.
constexpr float kLongestDrag = 0.8f;

} // namespace

std::optional<Vec2> UiDriver::FindTapPoint(const Control& control) {
    Ui().UpdateLayout();
    const Rect bounds = control.GetRect().ScreenRect();
    for (const float y : {0.5f, 0.15f, 0.85f}) {
        for (const float x : {0.5f, 0.15f, 0.85f}) {
            Vec2 point = bounds.min + bounds.Size() * Vec2(x, y);
            if (Ui().HitTest(point).control.Get() == &control) {
                return point;
            }
        }
    }
    return std::nullopt;
}

bool UiDriver::Tap(const Control& control) {
    const std::optional<Vec2> point = control.IsUsable() ? FindTapPoint(control) : std::nullopt;
    if (point) {
        Tap(*point);
    }
    return point.has_value();
}

bool UiDriver::ScrollTo(const Control& control) {
    std::vector<Ref<ScrollView>> views;
    for (Ref<Transform> each = control.GetTransform().Parent(); each; each = each->Parent()) {
        if (const Ref<ScrollView> view = each->Object().GetComponent<ScrollView>()) {
            views.push_back(view);
        }
    }
    // An inner view can only be dragged once the outer ones show it.
    for (const Ref<ScrollView>& view : views | std::views::reverse) {
        DragToMiddle(*view, control);
    }
    return FindTapPoint(control).has_value();
}

void UiDriver::DragToMiddle(const ScrollView& view, const Control& control) {
    const Vec2 screen = Screen().Size();
    const float shortest = kShortestDrag * std::min(screen.x, screen.y);
    for (int drag = 0; drag < kMostDrags && !FindTapPoint(control); ++drag) {
        const Rect shown = view.Viewport().ScreenRect().Intersection({Vec2(0.0f), screen});
        const Vec2 wanted = (shown.Center() - control.GetRect().ScreenRect().Center()) * view.Freedom();
        const Vec2 travel = glm::clamp(wanted, shown.Size() * -kLongestDrag / 2.0f, shown.Size() * kLongestDrag / 2.0f);
        if (shown.IsEmpty() || glm::length(travel) < shortest) {
            return;
        }
        const Vec2 before = view.NormalizedPosition();
        const Vec2 from = shown.Center() - travel / 2.0f;
        Drag(from, from + travel);
        for (int frame = 0; frame < kSettlingFrames && view.IsMoving(); ++frame) {
            _stepFrame();
        }
        if (view.NormalizedPosition() == before) {
            return;
        }
    }
}

void UiDriver::Tap(Vec2 point) {
    Press(point);
    Release();
}

void UiDriver::Swipe(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void UiDriver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    MoveTo(to, kRestingFrames);
    Release();
}

void UiDriver::Press(Vec2 point) {
    _finger = point;
    Input().SendMouseDown(point);
    Flush();
}

void UiDriver::MoveTo(Vec2 point, int frames) {
    const Vec2 from = std::exchange(_finger, point);
    for (int frame = 1; frame <= frames; ++frame) {
        Input().SendMouseMove(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        Flush();
    }
}

void UiDriver::Release() {
    Input().SendMouseUp(_finger);
    Flush();
}

void UiDriver::TurnWheel(Vec2 point, Vec2 notches) {
    _finger = point;
    Input().SendMouseMove(point);
    Input().SendWheel(notches);
    Flush();
}

void UiDriver::Type(std::string_view text) {
    Input().SendText(std::string(text));
    Flush();
}

void UiDriver::PressKey(Key key, int times) {
    for (int i = 0; i < times; ++i) {
        Input().SendKey(key);
    }
    Flush();
}

bool UiDriver::Fill(const InputField& field, std::string_view text) {
    const auto length = static_cast<int>(DecodeUtf8(field.GetText()).size());
    if (!Tap(field)) {
        return false;
    }
    PressKey(Key::End);
    PressKey(Key::Backspace, length);
    Type(text);
    PressKey(Key::Enter);
    return true;
}

void UiDriver::Flush() {
    while (Input().HasPendingEvents()) {
        _stepFrame();
    }
}

} // namespace engine
