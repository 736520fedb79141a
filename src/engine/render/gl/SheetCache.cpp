/*
 * Mirrors sheets in textures and tracks by revision how far each copy has come. Atlas pages share
 * one array texture, and their entries hold only a revision; any other sheet gets a texture of its
 * own. `Update` must have seen a sheet before `Bind` or `Attach` is called with it, since their
 * lookup throws for an unknown handle.
 */
#include "engine/render/gl/SheetCache.h"

#include <GLES3/gl3.h>

#include "engine/render/Atlas.h"

namespace engine {
namespace {

/// Leaves it bound.
GlObject MakeTexture(GLenum target) {
    GlObject texture = GlObject::Texture();
    glBindTexture(target, texture.Name());
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Into the bound texture, at that detail level and all smaller ones.
void Upload(const Sheet& sheet, Vec2Int corner, const Bitmap& patch, int level = 0) {
    // All detail levels lie side by side in GL level 0, each at its own corner.
    const Vec2Int at = sheet.Details().CornerOf(level) + corner;
    if (const std::optional<int> layer = sheet.Layer()) {
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, at.x, at.y, *layer, patch.size.x, patch.size.y, 1, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    if (level + 1 < sheet.Details().levels) {
        // A patch at (8, 4) goes to (4, 2) within the next level, and so on until the last one.
        Upload(sheet, corner / 2, patch.Halved(), level + 1);
    }
}

} // namespace

void SheetCache::Update(std::span<const Sheet* const> sheets) {
    std::erase_if(_copies, [](const auto& entry) { return !entry.first.IsAlive(); });
    // Comes before the copying, because a larger array starts without contents.
    MakeRoomForPages(Atlas().PageCount());
    for (const Sheet* sheet : sheets) {
        Update(*sheet);
    }
}

void SheetCache::Bind(const Sheet* sheet) const {
    if (sheet == nullptr) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, _pages.Name());
    } else {
        glBindTexture(GL_TEXTURE_2D, _copies.at(sheet->GetHandle()).texture.Name());
    }
}

void SheetCache::Attach(const Sheet& sheet) const {
    const GLuint texture = _copies.at(sheet.GetHandle()).texture.Name();
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void SheetCache::MakeRoomForPages(int count) {
    if (count <= _pageCount) {
        return;
    }
    // An array cannot grow, so the pages are copied anew into a larger one.
    std::erase_if(_copies, [](const auto& entry) { return entry.second.texture.Name() == 0; });
    const Vec2Int size = DetailLayout{Vec2Int(kPageSide)}.TextureSize();
    // The assignment swaps, so the old array is deleted with the temporary. The dropped page
    // entries start again at revision 0 when their sheets are next updated.
    _pages = MakeTexture(GL_TEXTURE_2D_ARRAY);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, count);
    _pageCount = count;
}

void SheetCache::Update(const Sheet& sheet) {
    Copy& copy = _copies[sheet.GetHandle()];
    if (copy.revision == sheet.Revision()) {
        return;
    }
    if (!sheet.Layer() && copy.texture.Name() == 0) {
        const Vec2Int size = sheet.Details().TextureSize();
        copy.texture = MakeTexture(GL_TEXTURE_2D);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    }
    Bind(sheet.Layer() ? nullptr : &sheet);
    sheet.ForEachPatchSince(copy.revision, [&](Vec2Int corner, const Bitmap& patch) { Upload(sheet, corner, patch); });
    // Noted last, so that an exception while copying leaves the copy out of date and it is tried
    // again.
    copy.revision = sheet.Revision();
}

} // namespace engine
