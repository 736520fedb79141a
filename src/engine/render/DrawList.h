#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

/// A quad's part in the cut-out. Holes last until the end of the frame.
enum class CutOut {
    None,

    /// Shows nothing, but makes a hole wherever its texture is more than half opaque.
    Hole,

    /// Is drawn everywhere except in the holes made before it.
    AroundHoles,
};

/// How a quad is coloured. All of it but the cut-out travels in the vertices, so it never breaks a batch.
struct Paint {
    /// Multiplies the texture.
    Color tint = kWhite;

    /// Replaces the tinted colour by as much as its alpha says, and leaves the shape's own alpha alone.
    Color flash = kTransparent;

    /// Adds light instead of covering what is behind.
    bool isAdditive = false;

    CutOut cutOut = CutOut::None;
};

/// A corner of a free-form quad.
struct Corner {
    Vec2 position{0.0f}; ///< In screen pixels.
    Vec2 uv{0.0f};       ///< As fractions of the region, from its bottom left.
    Color color = kWhite;
};

/// One frame's quads, back to front. Filling it needs no GL context.
///
/// Every `rect` lies in the xy plane of a local space, which `toScreen` takes to screen pixels (origin bottom left).
class DrawList {
public:
    /// A pixel is `texel * multiply + texel.a * add`.
    struct Vertex {
        Vec2 position;
        Vec2 onSheet;
        std::array<std::uint8_t, 4> multiply;
        std::array<std::uint8_t, 4> addAndLayer; ///< The same at every corner of a quad.

        bool operator==(const Vertex&) const = default;
    };

    /// What a draw call cannot change on the way.
    struct State {
        const Sheet* sheet = nullptr; ///< Null for the pages of the atlas.
        CutOut cutOut = CutOut::None;
        bool isBlended = true;

        bool operator==(const State&) const = default;
    };

    /// One draw call: the next `indexCount` indices.
    struct Batch {
        State state;
        int indexCount = 0;
    };

    void AddQuad(const Mat4& toScreen, const Rect& rect, const TextureRegion& region, const Paint& paint);

    /// The triangles 0-1-2 and 0-2-3, for trails and radial fills. Two corners may be the same.
    void AddFreeQuad(const std::array<Corner, 4>& corners, const TextureRegion& region, const Paint& paint);

    /// Stretches the middle and keeps the sprite's borders at `borderScale` local units a design pixel. Borders that
    /// do not fit are squeezed.
    void AddSliced(const Mat4& toScreen, const Rect& rect, const Sprite& sprite, float borderScale, const Paint& paint);

    /// Shows the part `repeats` of an endless pattern of the region, in which each copy is a unit square: from
    /// (0.5, 0) to (3.5, 1) is three copies side by side, shifted by half of one.
    void AddTiled(const Mat4& toScreen, const Rect& rect, const TextureRegion& region, const Rect& repeats,
                  const Paint& paint);

    /// Until the matching `PopClip`, nothing is drawn outside `screenRect`. Clips nest.
    void PushClip(const Rect& screenRect);
    void PopClip() { _clips.pop_back(); }

    /// What shows where nothing is drawn.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// Empties it for the next frame and keeps its memory.
    void Clear();

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

    /// The last batch with an opaque quad that covers a screen of that size, and so hides all before it; or null.
    const Batch* FindBackdrop(Vec2 screenSize) const;

    /// Every sheet that is drawn from.
    std::span<const Sheet* const> Sheets() const { return _sheets; }

private:
    /// A polygon that is drawn without blending.
    struct Solid {
        std::size_t batch = 0;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
    };

    void AddClipped(std::span<const Corner> polygon, const Texture& texture, const Paint& paint);
    void Append(std::span<const Corner> polygon, const Texture& texture, const Paint& paint);
    Batch& BatchFor(const Sheet& sheet, const State& state);

    Color _background = kBlack;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<const Sheet*> _sheets;
    std::vector<Solid> _solids;
    std::vector<Rect> _clips;
};

} // namespace engine
