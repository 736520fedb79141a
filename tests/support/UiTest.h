#pragma once

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UserInterface.h"
#include "support/EngineTest.h"

namespace engine {

/// A canvas of 1000 x 2000 units on a screen of half as many pixels, and a finger.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Puts a tree onto the canvas, and makes it the one that `Get` looks in.
    Ref<GameObject> Show(std::string_view yaml);

    template <class T = RectTransform>
    Ref<T> Get(std::string_view path = ".") {
        return _shown->GetTransform().Find(path)->Object().GetComponent<T>();
    }

    /// The screen point of a place on the canvas, measured from its bottom left.
    Vec2 At(float x, float y) const { return Vec2(x, y) * canvas->ScaleFactor(); }

    /// Left, bottom, right and top on the canvas, rounded.
    std::array<int, 4> Bounds(std::string_view path = ".");

    Ref<Canvas> canvas;
    UiDriver driver{[this] { Step(); }};

private:
    Ref<GameObject> _shown;
};

} // namespace engine
