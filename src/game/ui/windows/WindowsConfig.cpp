/*
 * Names the config's fields and registers a check for window classes listed twice. UIService keys
 * its templates by class, so a second one would replace the first.
 */
#include "game/ui/windows/WindowsConfig.h"

#include "engine/assets/Fields.h"
#include "game/ui/hud/DamageView.h"

using namespace engine;

namespace game {

void WindowsConfig::Describe(Fields<WindowsConfig>& fields) {
    fields.Add("canvasPrefab", &WindowsConfig::_canvasPrefab);
    fields.Add("windows", &WindowsConfig::_windows);
    fields.Add("DamageViewPrefab", &WindowsConfig::DamageViewPrefab);
    fields.Check(&WindowsConfig::FindRepeatedClass);
}

std::string WindowsConfig::FindRepeatedClass() const {
    for (std::size_t i = 0; i < _windows.size(); ++i) {
        // Starting after i compares each pair once: three windows give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < _windows.size(); ++j) {
            // Dereferenced first, so that typeid sees the actual class of each template.
            const Window& first = *_windows[i];
            const Window& second = *_windows[j];
            if (typeid(first) == typeid(second)) {
                return fmt::format("Windows at {} and {} indexes have same type({}) in WindowSettings", i, j,
                                   TypeName(typeid(first)));
            }
        }
    }
    return {};
}

} // namespace game
