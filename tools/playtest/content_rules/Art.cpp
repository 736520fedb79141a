#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;

namespace playtest {
namespace {

void CollectWords(const DataNode& node, std::set<std::string>& words) {
    words.insert(node.text);
    for (const DataNode& item : node.items) {
        CollectWords(item, words);
    }
}

} // namespace

/// A picture that is missing fails the file that names it. This finds those that no file names, alone or by folder.
void CheckArt(Problems& problems) {
    // The program itself names its icon.
    std::set<std::string> named{"Art/WindowIcon"};
    for (const std::string& path : Assets().List("", AssetStore::kDataExtension)) {
        // A file that does not parse has been reported by the loading already.
        try {
            CollectWords(*Assets().FindDocument(path), named);
        } catch (const DataError&) {
        }
    }
    for (const std::string& path : Assets().List("", Sprite::kExtension)) {
        if (!named.contains(path) && !named.contains(path.substr(0, path.rfind('/')))) {
            problems.Add(DataError(Assets().Locate(path, Sprite::kExtension)->name, "nothing uses it").what());
        }
    }
}

} // namespace playtest
