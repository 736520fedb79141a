/*
 * Shows the build's version and wires up the close and privacy policy buttons, all once at
 * creation. The policy opens from a local page when the asset store has one, and on the web
 * otherwise.
 */
#include "game/ui/screens/SettingsWindowSimple.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/Fields.h"
#include "engine/platform/Build.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frame/configs/AppConfig.h"
#include "game/frame/configs/ConfigsData.h"

using namespace engine;

namespace game {

void SettingsWindowSimple::Describe(Fields<SettingsWindowSimple>& fields) {
    fields.Inherit<Window>();
    fields.Add("versionLabel", &SettingsWindowSimple::_versionLabel);
    fields.Add("closeButton", &SettingsWindowSimple::_closeButton);
    fields.Add("privacyPolicyButton", &SettingsWindowSimple::_privacyPolicyButton);
}

void SettingsWindowSimple::OnCreate() {
    Window::OnCreate();
    _versionLabel->SetText(fmt::format("v{}", build::Version()));
    _closeButton->Clicked.Add(this, &Window::Close);
    _privacyPolicyButton->Clicked.Add(this, &SettingsWindowSimple::OpenPrivacyPolicy);
}

void SettingsWindowSimple::OpenPrivacyPolicy() {
    const std::string& address = ConfigsData::App()->PrivacyPolicyAddress;
    // The same configured address serves as the key for the local lookup and as the web address,
    // so changing it affects both paths. A page found locally is opened without trying the web.
    if (const std::optional<AssetFile> page = Assets().Locate(address, ".html")) {
        Device().OpenLocalPage(page->location);
    } else {
        Device().OpenWebPage(address);
    }
}

} // namespace game
