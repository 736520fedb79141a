/*
 * Collects a frame's polygons as vertices, indices and batches. The `Add` methods map their input
 * to the screen, trim it to the texture's ink and hand convex polygons to `AddClipped`, which cuts
 * them to the current clip, and then to `Append`, which writes them out. Only the last batch is
 * ever extended, so polygons stay in the order they were added. Those drawn without blending or
 * cut-out are also noted in `_solids`, where `FindBackdrop` looks for one that covers the screen.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Atlas.h"
#include "engine/render/ConvexPolygon.h"
#include "engine/render/Pattern.h"

namespace engine {
namespace {

/// From this many pixels on, not blending an opaque quad saves more than the draw calls that it costs.
constexpr float kBackdropArea = 400.0f * 400.0f;

constexpr std::uint8_t kFullByte = 255;

const Texture& TextureOf(const TextureRegion& region) {
    return region.texture != nullptr ? *region.texture : Atlas().White();
}

/// The fractions of `uv`, which may be mirrored or a mere line, that lie within `ink`.
Rect InkedPart(const Rect& uv, const Rect& ink) {
    Rect part = kUnitRect;
    for (const int axis : {0, 1}) {
        const float start = uv.min[axis];
        const float length = uv.max[axis] - start;
        if (length != 0.0f) {
            // For a mirrored `uv` from 1 to 0 and ink from 0.2 to 0.7, the divisions give 0.8 and
            // 0.3, which `minmax` puts in order.
            const auto [from, to] = std::minmax({(ink.min[axis] - start) / length, (ink.max[axis] - start) / length});
            part.min[axis] = std::max(from, 0.0f);
            part.max[axis] = std::min(to, 1.0f);
        } else if (start < ink.min[axis] || start > ink.max[axis]) {
            // Without length on this axis, `uv` reads a single line, which is either within the
            // ink or not.
            return {};
        }
    }
    return part;
}

std::array<std::uint8_t, 4> ToBytes(Vec3 colour, float alpha) {
    // The conversion cuts off the fraction, so the added half rounds to the nearest: 0.5 becomes
    // 128.
    const glm::u8vec4 bytes(glm::clamp(Vec4(colour, alpha), 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

DrawList::Vertex PaintedVertex(const Paint& paint, Color corner, int layer) {
    const Color tint = paint.tint * corner;
    // The flash takes its share out of the tint: alpha 0.8 with a flash of 0.25 leaves a weight of
    // 0.6 for the tint and 0.2 for the flash. Both colours are thus multiplied by alpha already.
    // Additive paint keeps its colour but writes an alpha of 0.
    const float alpha = Clamp01(tint.a);
    const float flashed = alpha * Clamp01(paint.flash.a);
    DrawList::Vertex vertex{
        .multiply = ToBytes(Vec3(tint.r, tint.g, tint.b) * (alpha - flashed), paint.isAdditive ? 0.0f : alpha),
        .addAndLayer = ToBytes(Vec3(paint.flash.r, paint.flash.g, paint.flash.b) * flashed, 0.0f),
    };
    // The layer is stored as it is, not scaled like a colour, and so must fit into a byte.
    vertex.addAndLayer.back() = static_cast<std::uint8_t>(layer);
    return vertex;
}

/// The two sides that meet at a polygon's first corner.
glm::mat2 SidesOf(std::span<const Corner> polygon, Vec2 Corner::* coordinate) {
    const Vec2 origin = polygon.front().*coordinate;
    return {polygon[1].*coordinate - origin, polygon.back().*coordinate - origin};
}

/// Where the texture's ink is on the GPU, at the detail level that suits the polygon's size on the screen.
Rect PlaceOfInk(std::span<const Corner> polygon, const Texture& texture) {
    const DetailLayout details = texture.sheet->Details();
    // The texels that one whole unit of `uv` spans at full detail: ink that fills half the picture
    // and a tenth of a sheet 1000 wide gives 0.1 / 0.5 * 1000 = 200.
    const Vec2 texels = texture.onSheet.Size() / texture.ink.Size() * Vec2(details.sheetSize);
    // How `uv` changes for one pixel to the right and one pixel up, which holds for turned and
    // skewed polygons too. The faster change decides the level: 200 texels across 100 pixels make
    // 2, enough for the half size.
    const glm::mat2 uvPerPixel = SidesOf(polygon, &Corner::uv) * glm::inverse(SidesOf(polygon, &Corner::position));
    const float texelsPerPixel = std::max(glm::length(uvPerPixel[0] * texels), glm::length(uvPerPixel[1] * texels));
    return details.PlaceOf(details.LevelFor(texelsPerPixel)).Part(texture.onSheet);
}

/// The polygon is convex, and may run either way round.
bool Encloses(std::span<const DrawList::Vertex> polygon, const Rect& rect) {
    bool hasLeft = false;
    bool hasRight = false;
    Vec2 from = polygon.back().position;
    for (const DrawList::Vertex& to : polygon) {
        const Vec2 edge = to.position - from;
        for (const Vec2& corner : {rect.min, rect.max, rect.PointAt({0.0f, 1.0f}), rect.PointAt({1.0f, 0.0f})}) {
            // The sign tells on which side of the edge the corner lies. The rectangle is enclosed
            // if no two signs differ. A corner right on an edge counts for neither side, and a
            // polygon without area encloses nothing.
            const float side = edge.x * (corner.y - from.y) - edge.y * (corner.x - from.x);
            hasLeft = hasLeft || side > 0.0f;
            hasRight = hasRight || side < 0.0f;
        }
        from = to.position;
    }
    return hasLeft != hasRight;
}

} // namespace

void DrawList::AddQuad(const Mat4& toScreen, const Rect& rect, const TextureRegion& region, const Paint& paint) {
    const Texture& texture = TextureOf(region);
    // Trimming fractions rather than corners lets the same cut serve both the rectangle and `uv`,
    // so the quad keeps its four corners.
    const Rect inked = InkedPart(region.uv, texture.ink);
    if (inked.IsEmpty()) {
        return;
    }
    const auto corner = [&](float x, float y) {
        return Corner{toScreen * Vec4(rect.PointAt({x, y}), 0.0f, 1.0f), region.uv.PointAt({x, y})};
    };
    AddClipped(std::array{corner(inked.min.x, inked.min.y), corner(inked.max.x, inked.min.y),
                          corner(inked.max.x, inked.max.y), corner(inked.min.x, inked.max.y)},
               texture, paint);
}

void DrawList::AddFreeQuad(const std::array<Corner, 4>& corners, const TextureRegion& region, const Paint& paint) {
    const Texture& texture = TextureOf(region);
    // The triangles are 0, 1, 2 and 0, 2, 3. The corners' `uv` comes in as fractions of the
    // region, and must be mapped to the texture before it is clipped to the ink.
    for (const int second : {1, 2}) {
        std::array triangle{corners[0], corners[second], corners[second + 1]};
        for (Corner& corner : triangle) {
            corner.uv = region.uv.PointAt(corner.uv);
        }
        ConvexPolygon inked(triangle);
        inked.Clip(&Corner::uv, texture.ink);
        AddClipped(inked.Corners(), texture, paint);
    }
}

void DrawList::AddSliced(const Mat4& toScreen, const Rect& rect, const Sprite& sprite, float borderScale,
                         const Paint& paint) {
    if (rect.IsEmpty()) {
        return;
    }
    const Vec2 before(sprite.Border().x, sprite.Border().y);
    const Vec2 after(sprite.Border().z, sprite.Border().w);
    // Borders shrink when they do not fit: 20 and 20 in a width of 30 get a scale of 30 / 40 =
    // 0.75, so 15 each, and the middle column is left out as empty. The tiny minimum avoids
    // dividing by zero without a border.
    const Vec2 scale = glm::min(Vec2(borderScale), rect.Size() / glm::max(before + after, 1e-6f));
    const std::array cuts{rect.min, rect.min + before * scale, rect.max - after * scale, rect.max};
    const std::array fractions{Vec2(0.0f), before / sprite.Size(), 1.0f - after / sprite.Size(), Vec2(1.0f)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            if (!cell(cuts).IsEmpty()) {
                AddQuad(toScreen, cell(cuts), sprite.Region().Part(cell(fractions)), paint);
            }
        }
    }
}

void DrawList::AddTiled(const Mat4& toScreen, const Rect& rect, const TextureRegion& region, const Rect& repeats,
                        const Paint& paint) {
    ForEachCopy(rect, repeats,
                [&](const Rect& piece, const Rect& part) { AddQuad(toScreen, piece, region.Part(part), paint); });
}

void DrawList::PushClip(const Rect& screenRect) {
    // Each entry is already cut to those below it, so the last one alone decides what is visible.
    _clips.push_back(_clips.empty() ? screenRect : screenRect.Intersection(_clips.back()));
}

void DrawList::Clear() {
    _background = kBlack;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _sheets.clear();
    _solids.clear();
    _clips.clear();
}

const DrawList::Batch* DrawList::FindBackdrop(Vec2 screenSize) const {
    // A pixel is filled if its centre is covered, so a screen 100 wide needs only 0.5 to 99.5.
    const Rect pixelCentres{Vec2(0.5f), screenSize - 0.5f};
    // Searched from the back, to find the covering polygon that was added last.
    const auto found = std::find_if(_solids.rbegin(), _solids.rend(), [&](const Solid& solid) {
        return Encloses(Vertices().subspan(solid.firstVertex, solid.vertexCount), pixelCentres);
    });
    return found != _solids.rend() ? &_batches[found->batch] : nullptr;
}

void DrawList::AddClipped(std::span<const Corner> polygon, const Texture& texture, const Paint& paint) {
    // No clip at all lets everything through, while an empty one lets nothing through.
    if (_clips.empty()) {
        Append(polygon, texture, paint);
    } else if (!_clips.back().IsEmpty()) {
        ConvexPolygon visible(polygon);
        visible.Clip(&Corner::position, _clips.back());
        Append(visible.Corners(), texture, paint);
    }
}

void DrawList::Append(std::span<const Corner> polygon, const Texture& texture, const Paint& paint) {
    // Clipping may leave fewer than three corners. A tint without alpha shows nothing, flash
    // included, but a hole is kept even then.
    if (polygon.size() < 3 || (paint.tint.a <= 0.0f && paint.cutOut != CutOut::Hole)) {
        return;
    }
    // The parallelogram of the two sides at the first corner: exact for a rectangle, an estimate
    // for other shapes.
    const float area = std::abs(glm::determinant(SidesOf(polygon, &Corner::position)));
    const Rect inkPlace = PlaceOfInk(polygon, texture);
    const Vec2 sheetPerUv = inkPlace.Size() / texture.ink.Size();
    const std::optional<int> layer = texture.sheet->Layer();
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    bool coversAll = texture.isOpaque;
    Vertex vertex{};
    for (const Corner* previous = nullptr; const Corner& corner : polygon) {
        // The paint is worked out again only where the corner colour changes, so a quad of one
        // colour needs it once.
        if (previous == nullptr || corner.color != previous->color) {
            vertex = PaintedVertex(paint, corner.color, layer.value_or(0));
            coversAll = coversAll && vertex.multiply.back() == kFullByte;
        }
        vertex.position = corner.position;
        vertex.onSheet = inkPlace.min + (corner.uv - texture.ink.min) * sheetPerUv;
        _vertices.push_back(vertex);
        previous = &corner;
    }

    // A sheet without a layer is part of the state and parts batches anyway, so its opaque quads
    // skip blending at any size. On a page, an opaque 100 by 100 quad stays blended to share its
    // batch, while one of 500 by 400 does not.
    const bool skipsBlending = coversAll && (!layer || area >= kBackdropArea);
    const State state{layer ? nullptr : texture.sheet, paint.cutOut, !skipsBlending};
    Batch& batch = BatchFor(*texture.sheet, state);
    // A fan around the first corner: five corners from vertex 10 on give 10, 11, 12, then 10, 12,
    // 13, then 10, 13, 14.
    for (std::uint32_t last = first + 2; last < _vertices.size(); ++last) {
        for (const std::uint32_t index : {first, last - 1, last}) {
            _indices.push_back(index);
        }
        batch.indexCount += 3;
    }
    if (!state.isBlended && state.cutOut == CutOut::None) {
        // Kept as an index, since `_batches` may move as it grows. `BatchFor` has just made sure
        // that the last batch is this polygon's.
        _solids.push_back({_batches.size() - 1, first, polygon.size()});
    }
}

DrawList::Batch& DrawList::BatchFor(const Sheet& sheet, const State& state) {
    // Lists each sheet once, in order of first use, including pages, which the state leaves out.
    if (std::ranges::find(_sheets, &sheet) == _sheets.end()) {
        _sheets.push_back(&sheet);
    }
    if (_batches.empty() || _batches.back().state != state) {
        _batches.push_back({state});
    }
    return _batches.back();
}

} // namespace engine
