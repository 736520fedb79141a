/*
 * Runs the canvases through input, layout and drawing. Canvases are fitted to the screen before
 * anything else in each phase, since layouts and hits depend on their size. Drawing goes from back
 * to front and hit testing the other way, over the same sorted list.
 */
#include "engine/ui/UserInterface.h"

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTree.h"
#include "engine/ui/Layout.h"

namespace engine {

UiHit UserInterface::HitTest(Vec2 screenPoint) {
    if (!Rect::FromSize(Vec2(0.0f), Screen().Size()).Contains(screenPoint)) {
        return {};
    }
    UpdateLayout();
    const std::vector<Canvas*> canvases = BackToFront();
    // From the front, so the first element hit hides those on the canvases behind it.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (const UiHit hit = HitTestTree((*canvas)->GetTransform(), screenPoint); hit.element) {
            return hit;
        }
    }
    return {};
}

void UserInterface::HandleInput() {
    FitCanvases();
    _router.Update();
}

void UserInterface::UpdateLayout() {
    // Comes first, because layouts divide up the space that the canvases give them.
    FitCanvases();
    SettleLayouts(_layouts);
}

void UserInterface::Draw(DrawList& list) {
    UpdateLayout();
    for (const Canvas* canvas : BackToFront()) {
        DrawTree(canvas->GetTransform(), list);
    }
}

void UserInterface::FitCanvases() {
    _canvases.ForEach([](Canvas& canvas) { canvas.FitToScreen(); });
}

std::vector<Canvas*> UserInterface::BackToFront() {
    std::vector<Canvas*> canvases;
    _canvases.ForEach([&](Canvas& canvas) { canvases.push_back(&canvas); });
    // Stable, so canvases of equal order keep the roster's order and do not swap from frame to
    // frame.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortingOrder);
    return canvases;
}

} // namespace engine
