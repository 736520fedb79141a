/*
 * Lets the player change name and avatar, passing each change to the players-info service as soon
 * as it is made. Opening builds the avatar grid, fills the controls from the current profile and
 * then starts listening to them; closing writes the save. The chosen index is held here as well as
 * in the service, and the two move together in the tap handler.
 */
#include "game/ui/screens/PlayerProfilePopUp.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/frame/saves/SaveService.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/ui/screens/AvatarElement.h"

using namespace engine;

namespace game {

void PlayerProfilePopUp::Describe(Fields<PlayerProfilePopUp>& fields) {
    fields.Inherit<Window>();
    fields.Add("playerIcon", &PlayerProfilePopUp::playerIcon);
    fields.Add("playerNameField", &PlayerProfilePopUp::playerNameField);
    fields.Add("avatarElementPrefab", &PlayerProfilePopUp::avatarElementPrefab);
    fields.Add("avatarGrid", &PlayerProfilePopUp::avatarGrid);
    fields.Add("closeButton", &PlayerProfilePopUp::closeButton);
}

void PlayerProfilePopUp::OnWindowOpened() {
    CreateAvatarElements();
    const ProfileInfoData& profile = Service::PlayersInfo().PlayerProfileData;
    playerIcon->SetSprite(profile.profileIcon);
    playerNameField->SetText(profile.nameString);
    Log().Info("PlayerName {}", profile.nameString);
    closeButton->Clicked.Add(this, &PlayerProfilePopUp::Close);
    // Added after SetText, so that filling in the stored name cannot reach the handler as if the
    // player had typed it.
    playerNameField->ValueChanged.Add(this, &PlayerProfilePopUp::OnInputChangeListner);
}

void PlayerProfilePopUp::CreateAvatarElements() {
    _currentAvatarIndex = Service::PlayersInfo().AvatarIndex;
    for (const Sprite* avatar : ConfigsData::PlayersInfoConfig()->AvatarSprites()) {
        // The position in the list before push_back: the third sprite gets 2. This same number
        // goes to the service, so it has to follow the order of the config.
        const int index = static_cast<int>(_avatarElements.size());
        const Ref<AvatarElement> element = Instantiate(avatarElementPrefab, avatarGrid);
        element->SetUp(avatar, index == _currentAvatarIndex);
        element->GetButton().Clicked.Add(this, [this, index] { AvatarButtonListner(index); });
        _avatarElements.push_back(element);
    }
}

void PlayerProfilePopUp::AvatarButtonListner(int index) {
    if (index == _currentAvatarIndex) {
        return;
    }
    Service::PlayersInfo().ChangePlayerAvatar(index);
    _currentAvatarIndex = index;
    // One pass both clears the old mark and sets the new one: with index 2 of four, the elements
    // get false, false, true, false.
    for (int each = 0; const Ref<AvatarElement>& element : _avatarElements) {
        element->SwitchSelectionIndicator(each++ == index);
    }
    // Read back from the profile, so it has to come after ChangePlayerAvatar.
    playerIcon->SetSprite(Service::PlayersInfo().PlayerProfileData.profileIcon);
}

void PlayerProfilePopUp::OnInputChangeListner(const std::string& newText) {
    Service::PlayersInfo().ChangePlayerName(newText);
}

void PlayerProfilePopUp::Close() {
    Window::Close();
    Service::Save().SaveGame(kDefaultSave);
}

} // namespace game
