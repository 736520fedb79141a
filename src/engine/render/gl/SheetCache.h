#pragma once

#include <map>
#include <span>

#include "engine/render/Sheet.h"
#include "engine/render/gl/GlObject.h"

namespace engine {

/// The GPU's copies of the sheets. A sheet is copied when it is first drawn, and after that only what has changed.
class SheetCache {
public:
    /// Brings the copies of these sheets up to date, and frees those of sheets that are gone.
    void Update(std::span<const Sheet* const> sheets);

    /// Null binds the array of atlas pages.
    void Bind(const Sheet* sheet) const;

    /// Makes the copy, which is no page, what the bound framebuffer draws into.
    void Attach(const Sheet& sheet) const;

private:
    struct Copy {
        GlObject texture; ///< Empty for a page.
        int revision = 0;
    };

    void MakeRoomForPages(int count);
    void Update(const Sheet& sheet);

    std::map<Handle, Copy> _copies;
    GlObject _pages;
    int _pageCount = 0;
};

} // namespace engine
