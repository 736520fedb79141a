#include "engine/text/TextPictures.h"

#include <deque>
#include <limits>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/art/Tile.h"
#include "engine/core/Clock.h"
#include "engine/render/Sheet.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

struct KeyHash {
    std::size_t operator()(const TextPictureKey& key) const {
        std::size_t hash = static_cast<std::size_t>(key.pixelsPerEm) * 31 + key.letterColor[0];
        for (const TextPictureKey::Glyph& glyph : key.glyphs) {
            hash = hash * 1'000'003 + glyph.id * 131 + static_cast<std::size_t>(glyph.offset.x);
        }
        return hash;
    }
};

/// Where a glyph's pixels go, counted from the top left of the picture.
struct Placed {
    const GlyphBitmap* bitmap;
    Vec2Int topLeft;
};

/// Lays `colour` over the picture as much as each pixel of the glyph covers.
void Cover(Bitmap& picture, const Placed& glyph, const std::array<std::uint8_t, 4>& colour) {
    for (int y = 0; y < glyph.bitmap->size.y; ++y) {
        for (int x = 0; x < glyph.bitmap->size.x; ++x) {
            const int coverage = glyph.bitmap->At(x, y) * colour[3];
            Pixel& pixel = picture.At(glyph.topLeft.x + x, glyph.topLeft.y + y);
            for (int channel = 0; channel < 4; ++channel) {
                const int laid = (channel < 3 ? colour[channel] : 255) * coverage / (255 * 255);
                pixel[channel] = static_cast<std::uint8_t>(laid + pixel[channel] * (255 - coverage / 255) / 255);
            }
        }
    }
}

/// A picture made ready for a sheet, with its place about the first glyph's origin.
struct Drawn {
    Tile tile;
    Rect rect;
};

/// The outlines of all glyphs, then all letters over them, with a clear pixel all round.
Drawn Draw(const TextPictureKey& key) {
    std::vector<std::array<Placed, 2>> glyphs;
    Vec2Int min(std::numeric_limits<int>::max());
    Vec2Int max(std::numeric_limits<int>::min());
    for (const TextPictureKey::Glyph& glyph : key.glyphs) {
        const GlyphKey letter{glyph.typeface, glyph.id, key.pixelsPerEm, key.isBold};
        GlyphKey outline = letter;
        outline.outlineWidth = key.outlineWidth;
        outline.outlineDrop = key.outlineDrop;
        auto& both = glyphs.emplace_back();
        for (int layer = 0; layer < 2; ++layer) {
            const GlyphBitmap& bitmap = Glyphs().Coverage(layer == 0 ? outline : letter);
            // Bitmaps count their rows down from their top left, which lies up from the origin.
            const Vec2Int topLeft = glyph.offset + bitmap.topLeft;
            both[layer] = {&bitmap, {topLeft.x, -topLeft.y}};
            if (!bitmap.coverage.empty()) {
                min = glm::min(min, both[layer].topLeft);
                max = glm::max(max, both[layer].topLeft + bitmap.size);
            }
        }
    }
    if (min.x > max.x) {
        return {};
    }
    Bitmap picture = Bitmap::Blank(max - min + 2);
    for (int layer = 0; layer < 2; ++layer) {
        for (auto& both : glyphs) {
            both[layer].topLeft += 1 - min;
            Cover(picture, both[layer], layer == 0 ? key.outlineColor : key.letterColor);
        }
    }
    const Vec2 bottomLeft(static_cast<float>(min.x - 1), static_cast<float>(-max.y - 1));
    return {Tile::Cut(picture, Gutter::Transparent), Rect::FromSize(bottomLeft, Vec2(max - min + 2))};
}

} // namespace

/// A sheet that is filled picture by picture and emptied all at once.
class TextPictureCache::Page final : public Sheet {
public:
    Page() : Sheet(Vec2Int(kSheetSide), std::nullopt) {}

    /// They are drawn at about the size they were made at, so smaller copies would go unused.
    DetailLayout Details() const override { return {Size(), 1}; }

    int Revision() const override { return _emptiedAt + static_cast<int>(_patches.size()); }

    void ForEachPatchSince(int revision, const PatchVisitor& visit) const override {
        const std::size_t first = revision < _emptiedAt ? 0 : static_cast<std::size_t>(revision - _emptiedAt);
        for (const auto& [corner, bitmap] : std::span(_patches).subspan(std::min(first, _patches.size()))) {
            visit(corner, bitmap);
        }
    }

    const TextPicture* Find(const TextPictureKey& key) {
        const auto found = _pictures.find(key);
        return found != _pictures.end() ? Use(found->second.picture) : nullptr;
    }

    /// A copy, for another page.
    std::optional<Drawn> Copy(const TextPictureKey& key) const {
        const auto found = _pictures.find(key);
        if (found == _pictures.end()) {
            return std::nullopt;
        }
        const Kept& kept = found->second;
        return Drawn{{kept.shape, kept.patch ? _patches[*kept.patch].second : Bitmap{}}, kept.picture.rect};
    }

    /// Null if there is no room left.
    const TextPicture* TryAdd(const TextPictureKey& key, const Drawn& drawn) {
        if (drawn.tile.bitmap.pixels.empty()) {
            return Use(_pictures.emplace(key, Kept{}).first->second.picture);
        }
        const std::optional<Vec2Int> corner = _packer.Place(drawn.tile.bitmap.size);
        if (!corner) {
            return nullptr;
        }
        const TileShape& shape = drawn.tile.shape;
        const Texture& texture =
            _textures.emplace_back(Texture{this, shape.ink, shape.InkOnSheet(*corner, Size()), false});
        _patches.emplace_back(*corner, drawn.tile.bitmap);
        const Kept kept{{{&texture}, drawn.rect}, drawn.tile.shape, _patches.size() - 1};
        return Use(_pictures.emplace(key, kept).first->second.picture);
    }

    bool IsInUse() const { return _usedIn == Time().FrameCount(); }

    void Empty() {
        _emptiedAt = Revision() + 1;
        _patches.clear();
        _pictures.clear();
        _textures.clear();
        _packer = ShelfPacker(kSheetSide);
    }

    std::size_t PictureCount() const { return _pictures.size(); }

private:
    struct Kept {
        TextPicture picture;
        TileShape shape;
        std::optional<std::size_t> patch; ///< None for a text with nothing to draw.
    };

    const TextPicture* Use(const TextPicture& picture) {
        _usedIn = Time().FrameCount();
        return &picture;
    }

    ShelfPacker _packer{kSheetSide};
    std::vector<std::pair<Vec2Int, Bitmap>> _patches;
    std::unordered_map<TextPictureKey, Kept, KeyHash> _pictures;
    std::deque<Texture> _textures;
    int _emptiedAt = 0;
    std::int64_t _usedIn = -1;
};

TextPictureCache::TextPictureCache() : _pages{std::make_unique<Page>(), std::make_unique<Page>()} {}

TextPictureCache::~TextPictureCache() = default;

const TextPicture* TextPictureCache::Find(const TextPictureKey& key) {
    Page& current = *_pages[_current];
    if (const TextPicture* found = current.Find(key)) {
        return found;
    }
    // What is still drawn from the other page moves over, so that texts of one frame share a sheet again.
    Page& other = *_pages[1 - _current];
    const std::optional<Drawn> copied = other.Copy(key);
    const Drawn drawn = copied ? *copied : Draw(key);
    if (glm::any(glm::greaterThan(drawn.tile.bitmap.size, Vec2Int(kSheetSide / 2)))) {
        return nullptr;
    }
    if (const TextPicture* added = current.TryAdd(key, drawn)) {
        return added;
    }
    if (other.IsInUse()) {
        return copied ? other.Find(key) : nullptr;
    }
    other.Empty();
    _current = 1 - _current;
    return other.TryAdd(key, drawn);
}

std::size_t TextPictureCache::PictureCount() const {
    return _pages[0]->PictureCount() + _pages[1]->PictureCount();
}

} // namespace engine
