#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

enum class CurrencyType;

/// A tab of the home window.
class HomeScreenButtonBase : public engine::Component {
public:
    static void Describe(engine::Fields<HomeScreenButtonBase>& fields);

    bool IsDefault() const { return _isDefault; }
    engine::Ref<engine::Button> GetButton() const { return _button; }

    /// A locked tab only shows that it is locked. Any other acts if this changes its state.
    void UpdateState(bool isSelected);

    void OnClick();

    engine::Event<HomeScreenButtonBase&> OnSelected;

protected:
    /// A subclass that overrides it calls it first.
    void OnCreate() override;

private:
    virtual bool IsUnlocked() const = 0;
    virtual void OnSelectAction() = 0;
    virtual void OnDeSelectAction() = 0;

    engine::Ref<engine::Button> _button;
    bool _isDefault = false;
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::GameObject> _selectedState;
    engine::Ref<engine::GameObject> _deSelectedState;

    bool _isSelected = false;
};

class MenuHomeButton final : public HomeScreenButtonBase {
private:
    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
};

/// The tab of the hero window, with an arrow while the player can afford an upgrade.
class HeroMenuButton final : public HomeScreenButtonBase {
public:
    static void Describe(engine::Fields<HeroMenuButton>& fields);

    /// Shows or hides the arrow.
    void CanUpgrade();
    void OnWalletChanged(CurrencyType /*currencyType*/, int /*amount*/) { CanUpgrade(); }

private:
    void OnCreate() override;

    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;

    engine::Ref<engine::GameObject> arrowIndicator;
};

/// A tab that only logs, for trying out the row.
class TestHomeButton final : public HomeScreenButtonBase {
private:
    bool IsUnlocked() const override { return true; }
    void OnSelectAction() override;
    void OnDeSelectAction() override;
};

} // namespace game
