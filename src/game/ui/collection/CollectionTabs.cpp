/*
 * Gives the pages of a collection and their tab buttons their visual behaviour. A button swaps two
 * objects to show whether it is selected; a page resets its scroll position and replays the
 * entrance of its cards when it is enabled. The tab types are only stored here, so matching a
 * button to its page is left to the caller.
 */
#include "game/ui/collection/CollectionTabs.h"

#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace game {

void CollectionTabButton::Describe(Fields<CollectionTabButton>& fields) {
    fields.Add("Button", &CollectionTabButton::Button);
    fields.Add("SelectedState", &CollectionTabButton::SelectedState);
    fields.Add("DeSelectedState", &CollectionTabButton::DeSelectedState);
    fields.Add("TabType", &CollectionTabButton::TabType);
}

void CollectionTabButton::SetSelected(bool isSelected) {
    SelectedState->SetActive(isSelected);
    DeSelectedState->SetActive(!isSelected);
}

void CollectionTabContainer::Describe(Fields<CollectionTabContainer>& fields) {
    fields.Add("TabType", &CollectionTabContainer::TabType);
    fields.Add("CardsContainer", &CollectionTabContainer::CardsContainer);
    fields.Add("scrollRect", &CollectionTabContainer::_scrollRect);
    fields.Add("animationDuration", &CollectionTabContainer::animationDuration).AtLeast(0.0f);
    fields.Add("betweenItemsDelay", &CollectionTabContainer::betweenItemsDelay).AtLeast(0.0f);
    fields.Add("animationEase", &CollectionTabContainer::animationEase);
}

void CollectionTabContainer::OnEnable() {
    // In normalized coordinates x = 0 is the left edge and y = 1 the top.
    _scrollRect->SetNormalizedPosition({0.0f, 1.0f});
    for (const Ref<Transform>& card : CardsContainer->Children()) {
        // Inactive cards are skipped and keep the scale they have.
        if (card->Object().IsActive()) {
            // A page reopened during the animation would otherwise have two tweens driving the
            // same scale.
            KillTweens(card);
            TweenScale(card, 1.0f, animationDuration).From(0.0f).SetEase(animationEase);
        }
    }
}

void CollectionTabbedView::Describe(Fields<CollectionTabbedView>& fields) {
    fields.Add("background", &CollectionTabbedView::background);
}

} // namespace game
