#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"
#include "game/frame/services/Service.h"
#include "game/ui/hud/DamageCrowd.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Canvas;
}

namespace game {

class DamageView;

struct CurrencyFlight;

/// A layer of windows. The value is the sorting order of its canvas.
enum class WindowGroup { Underlay = 0, Default = 1, Popup = 3, Overlay = 4 };

/// Opens windows by their class, and knows which are open. A window counts as closed from the moment it starts to
/// fade out.
class UIService final : public IService {
public:
    UIService();

    /// Reuses a kept window, which stays in the layer it was made in, or else makes one. Throws `std::out_of_range`
    /// for a class that `WindowsConfig` does not list.
    template <std::derived_from<Window> T>
    engine::Ref<T> CreateWindow(WindowGroup windowGroup = WindowGroup::Default) {
        return Open(&IsA<T>, [this] { return GetWindowPrefabBy(typeid(T)); }, windowGroup).template As<T>();
    }

    /// The same with a template of the caller's.
    template <std::derived_from<Window> T>
    engine::Ref<T> CreateWindow(const engine::Template<T>& prefab, WindowGroup windowGroup) {
        return Open(&IsA<T>, [&prefab] { return engine::Template<Window>(prefab); }, windowGroup).template As<T>();
    }

    engine::Ref<Window> CreateWindow(std::string_view windowTypeName, WindowGroup windowGroup);

    /// The oldest open `T`; empty if there is none.
    template <std::derived_from<Window> T>
    engine::Ref<T> TryGetWindow() const {
        return FindFirst(currentWindows, &IsA<T>).template As<T>();
    }

    template <std::derived_from<Window> T>
    bool TryClose() {
        const engine::Ref<Window> window = TryGetWindow<T>();
        const bool isOpen = bool(window);
        if (isOpen) {
            window->Close();
        }
        return isOpen;
    }

    void CloseAll();

    void FlyCurrency(const CurrencyFlight& flight);

    engine::Ref<engine::Canvas> GetCanvas(WindowGroup windowGroup) const { return _windowsGroup.at(windowGroup); }

    bool IsAnyWindowsOpened() const { return !currentWindows.empty(); }

    /// In the order they were opened.
    const std::vector<engine::Ref<Window>>& CurrentWindows() const { return currentWindows; }

    /// With `stackDamage` a receiver has one number, which shows its latest hit; without, every hit gets its own.
    engine::Ref<DamageView> ShowDamage(engine::Ref<engine::Transform> damageReceiver, int damage, bool stackDamage);
    engine::Ref<DamageView> SpawnDamage(engine::Ref<engine::Transform> damageReceiver);
    void HideDamage(DamageView& damageView);

    void DeInit() override { CloseAll(); }

    engine::Event<Window&> NewWindowOpened;
    engine::Event<Window&> WindowClosed;

private:
    using WindowFilter = std::function<bool(const Window&)>;

    template <class T>
    static bool IsA(const Window& window) {
        return dynamic_cast<const T*>(&window) != nullptr;
    }

    static engine::Ref<Window> FindFirst(const std::vector<engine::Ref<Window>>& windows, const WindowFilter& filter);

    void SetupWindowGroups();
    engine::Template<Window> GetWindowPrefabBy(const std::type_info& type) const;
    engine::Template<Window> GetWindowPrefabBy(std::string_view windowTypeName) const;
    engine::Ref<Window> Open(const WindowFilter& canReuse, const std::function<engine::Template<Window>()>& getPrefab,
                             WindowGroup windowGroup);
    void PrepareDisabledWindows();
    void AddNewWindow(engine::Ref<Window> window, bool wasDisabled);
    void OnWindowClosing(engine::Ref<Window> window);

    engine::OrderedMap<std::type_index, engine::Template<Window>> Windows;
    std::vector<engine::Ref<Window>> disabledWindows;
    std::vector<engine::Ref<Window>> currentWindows;
    std::map<WindowGroup, engine::Ref<engine::Canvas>> _windowsGroup;
    std::map<engine::Ref<Window>, engine::Callback<>> _closingActions;
    std::map<engine::Ref<engine::Transform>, engine::Ref<DamageView>> _damageReceivers;
    DamageCrowd _damageCrowd;
    bool _areDisabledWindowsPrepared = false;
};

} // namespace game
