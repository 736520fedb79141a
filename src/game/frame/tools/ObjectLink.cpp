/*
 * Cuts asset paths and names out of project paths by plain string search, without touching the
 * disk.
 */
#include "game/frame/tools/ObjectLink.h"

namespace game {
namespace {

std::string UpToExtension(std::string_view text) {
    // The last dot counts, so "Coin.big.png" becomes "Coin.big".
    const std::size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        throw std::out_of_range(fmt::format("'{}' has no extension", text));
    }
    return std::string(text.substr(0, dot));
}

} // namespace

std::string AssetPath::ConvertToResourcesPath(std::string_view projectPath) {
    const std::size_t folder = projectPath.find(_resourcesFolderName);
    if (folder == std::string_view::npos) {
        return {};
    }
    // "Assets/_Client/Resources/Ui/Coin.png" gives "Ui/Coin": the folder name ends in a slash, so
    // none is left in front.
    return UpToExtension(projectPath.substr(folder + _resourcesFolderName.size()));
}

std::string AssetPath::NameOf(std::string_view projectPath) {
    // Without a slash, npos + 1 is the start.
    return UpToExtension(projectPath.substr(projectPath.rfind('/') + 1));
}

} // namespace game
