/*
 * Base of the cards in a collection: it holds the references, object lists and effect settings
 * that cards share, while a derived class decides what a click does. The lists behind the base's
 * own setters are private; those it only describes as fields are protected, for derived classes to
 * switch.
 */
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "game/frame/configs/ItemRarity.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace game {

class HeroCollectionView;

/// A card of a collection. Its template lists the objects that each of its states shows and hides.
class CardView : public engine::Component {
public:
    static void Describe(engine::Fields<CardView>& fields);

    engine::Ref<HeroCollectionView> GetHeroCollectionView() const { return _heroCollectionView; }
    void SetHeroCollectionView(engine::Ref<HeroCollectionView> owner) { _heroCollectionView = owner; }

    virtual void SetUnlocked(bool isUnlocked);
    void SetReadyToUpgrade(bool isReady, bool isUnlocked = true);
    void SetRarity(ItemRarity rarity);

    /// Punches and flashes the card.
    virtual void UpgradeFx();

protected:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // Protected, as the class is abstract and serves only as a base.
    CardView() = default;

    // An override must call this one, or the button stays unconnected and `UpgradeFx` has no rect
    // to animate.
    void OnCreate() override;

    // Runs on a click of `button`, which the base connects in `OnCreate`.
    virtual void OnButtonClicked() = 0;

    std::vector<engine::Ref<engine::Image>> iconImages;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> cardNameText;

    Objects activateOnEquipped;
    Objects activeOnNotEquipped;
    Objects activateOnEmpty;
    Objects deactivateOnEmpty;
    Objects activeIfTeamCard;
    Objects activeIfNotTeamCard;

private:
    engine::Ref<engine::GameObject> badge;
    engine::Ref<engine::Button> button;
    std::vector<engine::Ref<engine::Image>> rarityImages;

    Objects activateOnReadyForUpgrade;
    Objects activateOnLocked;
    Objects deactivateOnLocked;

    engine::Ref<engine::Image> flashImage;
    engine::Color flashColor = engine::kWhite;
    // The flash fades to this colour at its end, so it should match the look of the image at rest.
    engine::Color flashImageOriginalColor = engine::kTransparent;
    float flashDuration = 0.0f;
    engine::Vec2 flashScale{0.0f};
    engine::Ease scaleEase = engine::Ease::OutQuad;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<HeroCollectionView> _heroCollectionView;
};

} // namespace game
