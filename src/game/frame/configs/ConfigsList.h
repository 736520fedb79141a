#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace game {

/// The assets of one class in one folder.
template <class T>
class ConfigsList final : public engine::Tracked {
public:
    explicit ConfigsList(std::vector<const T*> configs) : _configs(std::move(configs)) {}

    const std::vector<const T*>& Configs() const { return _configs; }

    /// The first with exactly that asset name, or null.
    const T* GetConfig(std::string_view configName) const {
        const auto found = std::ranges::find(_configs, configName, &T::Name);
        return found != _configs.end() ? *found : nullptr;
    }

private:
    std::vector<const T*> _configs;
};

} // namespace game
