#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
} // namespace engine

// The pieces of a collection that has several pages.

namespace game {

enum class CollectionTabType { None, Units, Modules };

class CollectionTabButton final : public engine::Component {
public:
    static void Describe(engine::Fields<CollectionTabButton>& fields);

    void SetSelected(bool isSelected);

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::GameObject> SelectedState;
    engine::Ref<engine::GameObject> DeSelectedState;
    CollectionTabType TabType = CollectionTabType::None;
};

/// A page. Whenever it is shown it starts at the top, and its cards pop up.
class CollectionTabContainer final : public engine::Component {
public:
    static void Describe(engine::Fields<CollectionTabContainer>& fields);

    CollectionTabType TabType = CollectionTabType::None;
    engine::Ref<engine::Transform> CardsContainer;

private:
    void OnEnable() override;

    engine::Ref<engine::ScrollView> _scrollRect;
    float animationDuration = 0.25f;
    float betweenItemsDelay = 0.1f; ///< Nothing reads it.
    engine::Ease animationEase = engine::Ease::InOutQuad;
};

class CollectionTabbedView final : public engine::Component {
public:
    static void Describe(engine::Fields<CollectionTabbedView>& fields);

    engine::Ref<engine::RectTransform> Background() const { return background; }

private:
    engine::Ref<engine::RectTransform> background;
};

} // namespace game
