#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace game {

class StatView;
class UpgradeData;

/// A row of an upgrade list: one thing to upgrade, with its level, its stats and a button with the price.
class UpgradeView final : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradeView>& fields);

    void Init(const UpgradeData& upgradeData);
    void UpdateView();

private:
    void OnCreate() override;

    engine::Ref<engine::Button> _button;
    engine::Template<StatView> statViewPrefab;
    engine::Ref<engine::Transform> statsParent;
    engine::Ref<engine::Transform> upgradeArrow;
    engine::Ref<engine::Text> _upgradeNameText;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _priceText;
    std::string _levelFormat = "Lv {0}";
    engine::Ref<engine::Image> _iconImage;

    // "Active" is while an upgrade is possible.
    std::vector<engine::Ref<engine::GameObject>> _enableIfActiveObjects;
    std::vector<engine::Ref<engine::GameObject>> _disableIfActiveObjects;

    const UpgradeData* _upgradeData = nullptr;
};

/// Fills its own object with a row for each of `upgradeDatas`.
class UpgradesList final : public engine::Component {
public:
    static void Describe(engine::Fields<UpgradesList>& fields);

private:
    void OnFirstRun() override;

    engine::Template<UpgradeView> upgradeViewPrefab;
    std::vector<const UpgradeData*> upgradeDatas;
};

} // namespace game
