#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Sprite;
} // namespace engine

namespace game {

/// One of the avatars that the profile popup offers.
class AvatarElement final : public engine::Component {
public:
    static void Describe(engine::Fields<AvatarElement>& fields);

    engine::Button& GetButton() const;

    void SetUp(const engine::Sprite* avatarSprite, bool isSelected);
    void SwitchSelectionIndicator(bool isSelected);

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::GameObject> selectedIndicator;
};

} // namespace game
