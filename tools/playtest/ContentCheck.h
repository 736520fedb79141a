#pragma once

#include <set>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/assets/Asset.h"

namespace playtest {

/// What is wrong with the content. Each problem is logged as an error, once however many assets run into it.
class Problems {
public:
    /// `field` is the way to the value in the asset's file, such as "Waves/2/Enemies", with lists counted from 0. The
    /// line that is blamed is that of as much of the way as the file has.
    template <class... Args>
    void Add(const engine::Asset& asset, std::string_view field, fmt::format_string<Args...> format, Args&&... args) {
        AddAt(asset.Path(), field, fmt::format(format, std::forward<Args>(args)...));
    }

    /// For a text that names its file already.
    void Add(const std::string& problem);

    bool IsEmpty() const { return _problems.empty(); }

private:
    void AddAt(const std::string& path, std::string_view field, std::string_view message);

    std::set<std::string> _problems;
};

/// Loads every asset and copies every template of the running engine, which must know the game's classes, and looks
/// for art that nothing uses. If all that is sound, it goes on to the other rules of `content_rules/`. Returns the
/// number of files.
int CheckContent();

} // namespace playtest
