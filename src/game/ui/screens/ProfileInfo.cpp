/*
 * Fills profile cards and the player's lobby badge from the same profile data, with shared helpers
 * for names and trophy counts. A card is filled on request and skips parts it lacks, while the
 * badge sets up the profile, draws itself and redraws on each name or avatar event.
 */
#include "game/ui/screens/ProfileInfo.h"

#include "engine/assets/Fields.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/ConfigsData.h"
#include "game/progression/player/PlayersInfoConfig.h"
#include "game/progression/player/PlayersInfoService.h"
#include "game/ui/collection/Price.h"

using namespace engine;

namespace game {
namespace {

/// More than any card has room for.
constexpr std::size_t kLongestShownName = 64;

// Scales the measured width by how far the layout shrank the font. At size 40 laid out at 20, a
// width of 300 counts as 150 and fits a box of 149 or more, given the one unit of slack.
bool Fits(const Text& label) {
    const Rect box = label.GetRect().LocalRect();
    const float shrinkage = label.LayoutIn(box).FontSize() / label.FontSize();
    return label.Measure().x * shrinkage <= box.Size().x + 1.0f;
}

/// Literally, on one line, and cut short if it does not fit even at the label's smallest size.
void ShowName(Text& label, const std::string& name) {
    // An empty name counts as blank too, since the search finds nothing in it; the config's name
    // is then shown.
    const bool isBlank = name.find_first_not_of(' ') == std::string::npos;
    // Cutting whole code points keeps a multi-byte character from being split.
    std::u32string shown = DecodeUtf8(isBlank ? ConfigsData::PlayersInfoConfig()->PlayerName : name);
    // Without the min, resize would pad a shorter name with null characters.
    shown.resize(std::min(shown.size(), kLongestShownName));
    std::ranges::replace(shown, U'\n', U' ');
    label.SetLiteral(true);
    label.SetText(EncodeUtf8(shown));
    // The dots are set before the next test, so their width is counted. If nothing fits, the loop
    // ends with the dots alone.
    while (!shown.empty() && !Fits(label)) {
        shown.pop_back();
        label.SetText(EncodeUtf8(shown) + "...");
    }
}

void ShowTrophies(Text& label, int count) {
    label.SetText(Price{CurrencyType::Trophies, count}.ToText());
}

} // namespace

void ProfileInfo::Describe(Fields<ProfileInfo>& fields) {
    fields.Add("profileIcon", &ProfileInfo::profileIcon).Optional();
    fields.Add("nameText", &ProfileInfo::nameText).Optional();
    fields.Add("trophyText", &ProfileInfo::trophyText).Optional();
}

void ProfileInfo::SetUpInfo(const ProfileInfoData& data) {
    if (profileIcon) {
        profileIcon->SetSprite(data.profileIcon);
    }
    if (nameText) {
        ShowName(*nameText, data.nameString);
    }
    if (trophyText) {
        ShowTrophies(*trophyText, data.trophyCount);
    }
}

void PlayerInfo::Describe(Fields<PlayerInfo>& fields) {
    fields.Add("playerNameText", &PlayerInfo::playerNameText);
    fields.Add("trophyText", &PlayerInfo::trophyText);
    fields.Add("playerIcon", &PlayerInfo::playerIcon);
}

void PlayerInfo::OnCreate() {
    PlayersInfoService& players = Service::PlayersInfo();
    // Has to precede Refresh, which reads the profile prepared here.
    players.SetupPlayerProfile();
    Refresh();
    players.OnNameChange.Add(this, [this](const std::string&) { Refresh(); });
    players.OnAvatarChange.Add(this, &PlayerInfo::Refresh);
}

void PlayerInfo::Refresh() {
    const ProfileInfoData& data = Service::PlayersInfo().PlayerProfileData;
    ShowName(*playerNameText, data.nameString);
    ShowTrophies(*trophyText, data.trophyCount);
    playerIcon->SetSprite(data.profileIcon);
}

} // namespace game
