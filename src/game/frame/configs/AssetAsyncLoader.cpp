/*
 * Waits for one asset, picks a variant of it if asked to, and hands the result to the caller's
 * function.
 */
#include "game/frame/configs/AssetAsyncLoader.h"

#include "game/frame/configs/ConfigABWrapper.h"

using namespace engine;

namespace game {

// The arguments are taken by value so that the coroutine keeps its own copies while it waits.
Task<> IAssetAsyncLoader::AssignWhenLoaded(Request request, std::string path, int variant,
                                           std::function<void(const Asset*)> assign) {
    const Asset* asset = co_await request;
    // Without a variant a missing asset is only logged, and null goes on to `assign`. With one,
    // the cast below also gives null and the task throws.
    if (asset == nullptr) {
        Log().Error("Asset not load: {}", path);
    }
    if (variant != kNoVariant) {
        const auto* wrapper = dynamic_cast<const ConfigABWrapper*>(asset);
        // With three variants, 0 to 2 are accepted and 3 throws, as does any negative index other
        // than `kNoVariant`.
        if (wrapper == nullptr || variant < 0 || variant >= std::ssize(wrapper->Configs())) {
            throw std::out_of_range(fmt::format("{} has no variant {}", path, variant));
        }
        asset = wrapper->Configs()[variant];
    }
    assign(asset);
}

} // namespace game
