/*
 * Opens one font file through two libraries: FreeType for pixels, HarfBuzz for metrics and
 * shaping. Glyph ids link the two: `Shape` returns them and `Rasterize` takes them. HarfBuzz
 * lengths are converted to ems on the way out, while FreeType works at the pixel size that each
 * `Rasterize` call sets. The const methods still write to a shared shaping buffer or to the face,
 * so calls on one object must not overlap.
 */
#include "engine/text/Typeface.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb-ot.h>

#include "engine/assets/DataNode.h"

namespace engine {
namespace {

// HarfBuzz positions are whole numbers, so this is their precision: 1024 units are 0.25 em.
constexpr int kUnitsPerEm = 4096;
constexpr float kFreeTypeUnitsPerPixel = 64.0f;

// A caret and a typewriter must be able to stop between any two letters.
constexpr std::array kNoLigatures{
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

float ToEms(hb_position_t units) {
    return static_cast<float>(units) / kUnitsPerEm;
}

// The slot belongs to the face and is overwritten by the next glyph, hence the copy. Rows go one
// at a time, as `pitch` may be wider than the row's pixels.
GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap bitmap{.size = Vec2Int(source.width, source.rows), .topLeft = {slot.bitmap_left, slot.bitmap_top}};
    for (std::ptrdiff_t y = 0; y < bitmap.size.y; ++y) {
        const std::uint8_t* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + source.width);
    }
    return bitmap;
}

} // namespace

// Members are destroyed from last to first, so the face goes before the library that it belongs
// to.
struct Typeface::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> font;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Typeface::Typeface(const std::filesystem::path& file) : _handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool isOpen = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Owned before the check, so that the throw below still releases whatever was opened.
    _handles->library.reset(library);
    _handles->face.reset(face);
    if (!isOpen || !FT_IS_SCALABLE(face)) {
        throw DataError(file.string(), "cannot be read as a font");
    }

    // The font keeps its own references to these two, so they may go out of scope here.
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    _handles->font.reset(hb_font_create(tables.get()));
    hb_font_set_scale(_handles->font.get(), kUnitsPerEm, kUnitsPerEm);
}

Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->font.get(), code, &glyph) != 0;
}

float Typeface::CapHeight() const {
    hb_position_t height = 0;
    // The fallback gives an estimate for a font that does not state this height.
    hb_ot_metrics_get_position_with_fallback(_handles->font.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return ToEms(height);
}

std::vector<ShapedGlyph> Typeface::Shape(std::u32string_view text) const {
    hb_buffer_t* buffer = _handles->buffer.get();
    hb_buffer_clear_contents(buffer);
    // Shaping has left glyphs in the buffer, so it must be declared to hold characters again.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned index = 0; index < text.size(); ++index) {
        // The index travels through shaping as the cluster, and comes back below as `character`.
        hb_buffer_add(buffer, text[index], index);
    }
    // What is not set here would be taken from the device's locale, and a layout must be the same everywhere.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(_handles->font.get(), buffer, kNoLigatures.data(), kNoLigatures.size());

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // After shaping, `codepoint` holds a glyph id. Characters that merge share the lowest
        // cluster: an `e` at 4 and an accent at 5 that form one glyph give `character` 4.
        glyphs[i] = {.id = infos[i].codepoint,
                     .character = infos[i].cluster,
                     .advance = ToEms(positions[i].x_advance),
                     .offset = {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)}};
    }
    return glyphs;
}

GlyphBitmap Typeface::Rasterize(std::uint32_t glyph, int pixelsPerEm, bool isBold) const {
    FT_Face face = _handles->face.get();
    // Without hinting, shapes scale evenly with the size; without embedded bitmaps, there is an
    // outline to embolden.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (isBold) {
        const float gain = kBoldGain * static_cast<float>(pixelsPerEm);
        // Only the width grows. At 64 pixels per em the gain is 0.03 * 64 = 1.92 pixels, or 123
        // FreeType units.
        FT_Outline_EmboldenXY(&face->glyph->outline, RoundHalfToEven(gain * kFreeTypeUnitsPerPixel), 0);
    }
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? CopyBitmap(*face->glyph) : GlyphBitmap();
}

} // namespace engine
