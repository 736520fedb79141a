/*
 * Opens windows, tracks them until they close, and hands out pooled damage numbers. Each opening
 * goes through Open, which prefers a window from disabledWindows and otherwise instantiates a
 * template under the canvas of its group. AddNewWindow then lists and shows it and subscribes to
 * its Closing event, and OnWindowClosing undoes this and puts a reusable window back among the
 * kept ones. The constructor reads the windows config, so that has to be loaded first.
 */
#include "game/ui/windows/UIService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/TypeName.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/pool/PoolsService.h"
#include "game/ui/hud/DamageView.h"
#include "game/ui/screens/FlyingCurrencyWindow.h"
#include "game/ui/windows/WindowsConfig.h"

using namespace engine;

namespace game {
namespace {

bool HasClassName(const Window& window, std::string_view name) {
    // Compares the exact class, so a subclass of the named window does not match, whereas the IsA
    // filter of the typed calls accepts one.
    return TypeName(typeid(window)) == name;
}

std::out_of_range NotListed(std::string_view className) {
    return std::out_of_range(fmt::format("WindowsConfig lists no {}", className));
}

} // namespace

UIService& Service::UI() {
    return Get<UIService>();
}

UIService::UIService() {
    SetupWindowGroups();
    for (const Template<Window>& prefab : ConfigsData::Windows()->AllWindows()) {
        const Window& window = *prefab;
        // Through a reference, typeid gives the prefab's own class and not Window, which makes it
        // usable as the key.
        Windows[typeid(window)] = prefab;
    }
}

Ref<Window> UIService::CreateWindow(std::string_view windowTypeName, WindowGroup windowGroup) {
    return Open([&](const Window& window) { return HasClassName(window, windowTypeName); },
                [&] { return GetWindowPrefabBy(windowTypeName); }, windowGroup);
}

void UIService::CloseAll() {
    // Loops over a copy, because each Close leads to OnWindowClosing, which erases from
    // currentWindows.
    for (const Ref<Window>& window : std::vector(currentWindows)) {
        if (window) {
            window->Close();
        }
    }
}

void UIService::FlyCurrency(const CurrencyFlight& flight) {
    CreateWindow<FlyingCurrencyWindow>()->StartAnimation(flight);
}

Ref<DamageView> UIService::ShowDamage(Ref<Transform> damageReceiver, int damage, bool stackDamage) {
    Ref<DamageView> single;
    // With stacking, this refers to the map entry, created empty for a new receiver, so the
    // assignment below also stores the view. Without it, the local is filled and nothing is
    // remembered. Stacked hits of 5 and then 7 on one receiver reach the same view.
    Ref<DamageView>& view = stackDamage ? _damageReceivers[damageReceiver] : single;
    if (!view) {
        view = SpawnDamage(damageReceiver);
    }
    view->ShowDamage(damage);
    return view;
}

Ref<DamageView> UIService::SpawnDamage(Ref<Transform> damageReceiver) {
    const Ref<DamageView> view = Service::Pools().Spawn(ConfigsData::Windows()->DamageViewPrefab);
    view->Setup(damageReceiver);
    _damageCrowd.Join(*view);
    return view;
}

void UIService::HideDamage(DamageView& damageView) {
    _damageReceivers.erase(damageView.DamageReceiver());
    _damageCrowd.Leave(damageView);
    Service::Pools().Despawn(damageView);
}

Ref<Window> UIService::FindFirst(const std::vector<Ref<Window>>& windows, const WindowFilter& filter) {
    const auto found = std::ranges::find_if(windows, [&](const Ref<Window>& each) { return each && filter(*each); });
    return found != windows.end() ? *found : nullptr;
}

void UIService::SetupWindowGroups() {
    const Ref<GameObject> root = GameObject::Create("WindowGroups");
    root->KeepAcrossScenes();
    for (const auto& [group, name] : EnumEntries<WindowGroup>()) {
        const Ref<Canvas> canvas = Instantiate(ConfigsData::Windows()->CanvasPrefab(), root->GetTransform());
        canvas->Object().SetName(std::string(name));
        canvas->SetSortingOrder(static_cast<int>(group));
        _windowsGroup.emplace(group, canvas);
    }
}

Template<Window> UIService::GetWindowPrefabBy(const std::type_info& type) const {
    if (const Template<Window>* prefab = Windows.Find(type)) {
        return *prefab;
    }
    throw NotListed(TypeName(type));
}

Template<Window> UIService::GetWindowPrefabBy(std::string_view windowTypeName) const {
    for (const auto& [type, prefab] : Windows) {
        if (HasClassName(*prefab, windowTypeName)) {
            return prefab;
        }
    }
    throw NotListed(windowTypeName);
}

Ref<Window> UIService::Open(const WindowFilter& canReuse, const std::function<Template<Window>()>& getPrefab,
                            WindowGroup windowGroup) {
    const Ref<Window> kept = FindFirst(disabledWindows, canReuse);
    // The template is asked for only when no kept window fits, so an unlisted class throws only
    // then.
    const Ref<Window> window = kept ? kept : Instantiate(getPrefab(), GetCanvas(windowGroup)->GetTransform());
    AddNewWindow(window, bool(kept));
    return window;
}

void UIService::PrepareDisabledWindows() {
    for (const auto& [type, prefab] : Windows) {
        if (!prefab->IsDestroyedOnClose()) {
            const Ref<Window> window = Instantiate(prefab, GetCanvas(WindowGroup::Default)->GetTransform());
            // Hidden and not closed, since it was never opened: Close would raise its events and
            // finish its close task.
            window->Hide();
            disabledWindows.push_back(window);
        }
    }
}

void UIService::AddNewWindow(Ref<Window> window, bool wasDisabled) {
    // The flag is set before the work starts, so the kept windows are made once, during the first
    // opening.
    if (!std::exchange(_areDisabledWindowsPrepared, true)) {
        PrepareDisabledWindows();
    }
    // Listed before Show, so that listeners to Opening can already find it and a close from within
    // Show has an entry to remove.
    currentWindows.push_back(window);
    if (wasDisabled) {
        std::erase(disabledWindows, window);
    }
    window->Show();

    if (window->IsClosing()) {
        // It closed itself as it opened, before anyone could listen.
        NewWindowOpened.Raise(*window);
        // Without this direct call the window would stay in currentWindows.
        OnWindowClosing(window);
        return;
    }
    // The callback is stored so that exactly this one can be removed again when the window closes.
    window->Closing.Add(_closingActions[window] = {this, [this, window] { OnWindowClosing(window); }});
    NewWindowOpened.Raise(*window);
}

void UIService::OnWindowClosing(Ref<Window> window) {
    // There is no entry for a window that closed during its own opening. For the others,
    // unsubscribing keeps a reused window from being handled twice at its next close.
    if (const auto action = _closingActions.extract(window)) {
        window->Closing.Remove(action.mapped());
    }
    std::erase(currentWindows, window);
    // Raised before the window is back among the kept ones, so a listener that opens the same
    // class now does not get this one.
    WindowClosed.Raise(*window);
    if (window && !window->IsDestroyedOnClose()) {
        // Its fade-out has yet to run, so the next opening may pick it in the middle of that;
        // Window::Show completes the fade first.
        disabledWindows.push_back(window);
    }
}

} // namespace game
