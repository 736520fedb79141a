#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace game {

class IAssetAsyncLoader {
public:
    /// The variant index that means the asset itself.
    static constexpr int kNoVariant = -1;

    virtual ~IAssetAsyncLoader() = default;

    /// The loader need not outlive the task.
    virtual engine::Task<> StartLoading() = 0;

protected:
    using Request = engine::Task<const engine::Asset*>;

    static engine::Task<> AssignWhenLoaded(Request request, std::string path, int variant,
                                           std::function<void(const engine::Asset*)> assign);
};

/// Hands over the asset at a path, or one variant of the `ConfigABWrapper` there. An asset that is missing or is no
/// `T` is handed over as null; a variant that is missing fails the task.
template <class T>
class AssetAsyncLoader final : public IAssetAsyncLoader {
public:
    AssetAsyncLoader(std::string assetPath, std::function<void(const T*)> assignAction, int id = kNoVariant)
        : _assetPath(std::move(assetPath)), _assignAction(std::move(assignAction)), _id(id) {}

    engine::Task<> StartLoading() override {
        _loadingRequest = engine::Assets().LoadAsync(_assetPath);
        return AssignWhenLoaded(
            *_loadingRequest, _assetPath, _id,
            [assign = _assignAction](const engine::Asset* asset) { assign(dynamic_cast<const T*>(asset)); });
    }

private:
    std::string _assetPath;
    std::function<void(const T*)> _assignAction;
    std::function<void()> _completeAction; ///< Nothing sets or calls it.
    std::optional<Request> _loadingRequest;
    int _id;
};

/// Hands over every `T` in and below a folder. A folder has no variants.
template <class T>
class ConfigsListLoader {
public:
    engine::Task<> StartLoading(const std::string& path, const std::function<void(std::vector<const T*>)>& assignAction,
                                int /*id*/ = IAssetAsyncLoader::kNoVariant) {
        std::vector<const T*> configs = engine::Assets().LoadAll<T>(path);
        if (configs.empty()) {
            engine::Log().Error("Configs {0} not found in path: {1}", engine::FullTypeName(typeid(T)), path);
        }
        assignAction(std::move(configs));
        return engine::CompletedTask();
    }
};

} // namespace game
