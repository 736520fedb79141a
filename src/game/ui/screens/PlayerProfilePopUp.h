#pragma once

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/ui/windows/Window.h"

namespace engine {
class Button;
class Image;
class InputField;
} // namespace engine

namespace game {

class AvatarElement;

/// Where the player changes name and avatar. Both take effect at once, and are saved when it closes.
class PlayerProfilePopUp final : public Window {
public:
    static void Describe(engine::Fields<PlayerProfilePopUp>& fields);

    void AvatarButtonListner(int index);
    void OnInputChangeListner(const std::string& newText);

    void Close() override;

private:
    void OnWindowOpened() override;

    void CreateAvatarElements();

    engine::Ref<engine::Image> playerIcon;
    engine::Ref<engine::InputField> playerNameField;
    engine::Template<AvatarElement> avatarElementPrefab;
    engine::Ref<engine::Transform> avatarGrid;
    engine::Ref<engine::Button> closeButton;

    int _currentAvatarIndex = 0;
    std::vector<engine::Ref<AvatarElement>> _avatarElements;
};

} // namespace game
