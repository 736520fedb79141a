#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "game/ui/windows/Window.h"

namespace game {

class DamageView;

/// The templates that `UIService` makes its canvases, windows and damage numbers from.
class WindowsConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<WindowsConfig>& fields);

    /// Each `WindowGroup` gets a copy.
    const engine::Template<engine::Canvas>& CanvasPrefab() const { return _canvasPrefab; }

    /// No two are of one class.
    const std::vector<engine::Template<Window>>& AllWindows() const { return _windows; }

    engine::Template<DamageView> DamageViewPrefab;

private:
    std::string FindRepeatedClass() const;

    engine::Template<engine::Canvas> _canvasPrefab;
    std::vector<engine::Template<Window>> _windows;
};

} // namespace game
