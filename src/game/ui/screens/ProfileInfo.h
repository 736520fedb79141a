#pragma once

#include "engine/scene/Component.h"
#include "game/progression/player/ProfileInfoData.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

/// A profile card. Its template may leave out any of its three parts.
class ProfileInfo : public engine::Component {
public:
    static void Describe(engine::Fields<ProfileInfo>& fields);

    void SetUpInfo(const ProfileInfoData& data);

private:
    engine::Ref<engine::Image> profileIcon;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> trophyText;
};

/// The player's badge in the lobby. It follows changes of name and avatar.
class PlayerInfo final : public engine::Component {
public:
    static void Describe(engine::Fields<PlayerInfo>& fields);

private:
    void OnCreate() override;

    void Refresh();

    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> trophyText;
    engine::Ref<engine::Image> playerIcon;
};

} // namespace game
