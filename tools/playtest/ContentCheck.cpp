/*
 * Loads each audio, sprite, text and video file and each data file, copies the templates among
 * them, and then runs the art check and the table of rules. Exceptions become entries in one
 * shared `Problems`, so a bad file does not keep the next from being tried. The rules run only if
 * loading found nothing wrong.
 */
#include "playtest/ContentCheck.h"

#include <sstream>

#include "engine/assets/AssetStore.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/video/VideoClip.h"
#include "playtest/content_rules/Rules.h"

using namespace engine;

namespace playtest {
namespace {

// A list takes a step as an index counted from 0, and gives null past its end; other nodes take it
// as a key.
const DataNode* FindChild(const DataNode& node, const std::string& step) {
    if (!node.IsList()) {
        return node.Find(step);
    }
    const std::size_t index = std::stoul(step);
    return index < node.items.size() ? &node.items[index] : nullptr;
}

/// `file` is blamed for a failure that does not say where it is.
template <class Action>
void Attempt(Problems& problems, std::string_view file, const Action& action) {
    try {
        action();
    } catch (const DataError& error) {
        problems.Add(error.what());
    } catch (const std::exception& error) {
        problems.Add(DataError(file, error.what()).what());
    }
}

template <class Action>
int ForEachFile(Problems& problems, std::string_view extension, const Action& action) {
    const std::vector<std::string> paths = Assets().List("", extension);
    for (const std::string& path : paths) {
        Attempt(problems, Assets().Locate(path, extension)->name, [&] { action(path); });
    }
    return static_cast<int>(paths.size());
}

template <FileAsset... Ts>
int LoadFiles(Problems& problems) {
    return (ForEachFile(problems, Ts::kExtension, [](const std::string& path) { Assets().Load<Ts>(path); }) + ...);
}

int LoadData(Problems& problems) {
    // Hooks expect the battle or the window that their template belongs in, so the copies are never woken.
    const Ref<GameObject> shelf = GameObject::Create("Shelf");
    // Has to come before the first copy, which would otherwise be made under an active parent.
    shelf->SetActive(false);
    const int files = ForEachFile(problems, AssetStore::kDataExtension, [&shelf](const std::string& path) {
        if (const Template<> original = Assets().FindTemplate(path)) {
            Instantiate(original, shelf->GetTransform());
        }
    });
    shelf->DestroyImmediately();
    return files;
}

} // namespace

void Problems::Add(const std::string& problem) {
    if (_problems.insert(problem).second) {
        Log().Error("{}", problem);
    }
}

void Problems::AddAt(const std::string& path, std::string_view field, std::string_view message) {
    const DataNode* blamed = Assets().FindDocument(path);
    std::istringstream way{std::string(field)};
    // Stops at the last step that exists: for `Waves/2/Enemies` with only two waves, index 2 is
    // out of range and the blame stays on `Waves`.
    for (std::string step; std::getline(way, step, '/') && FindChild(*blamed, step) != nullptr;) {
        blamed = FindChild(*blamed, step);
    }
    Add(DataError(*blamed, message).what());
}

int CheckContent() {
    Problems problems;
    const int files = LoadFiles<AudioClip, Sprite, TextAsset, VideoClip>(problems) + LoadData(problems);
    // Taken before the art check, so what that finds does not hold back the rules, while one
    // failed load does.
    const bool loads = problems.IsEmpty();
    Attempt(problems, "content", [&] { CheckArt(problems); });
    if (loads) {
        for (const Rule rule : kRules) {
            Attempt(problems, "content", [&] { rule(problems); });
        }
    }
    return files;
}

} // namespace playtest
