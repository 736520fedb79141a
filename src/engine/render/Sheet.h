#pragma once

#include <functional>
#include <optional>

#include "engine/art/Bitmap.h"
#include "engine/core/Handle.h"
#include "engine/render/DetailLayout.h"

namespace engine {

class DrawList;

/// The pixels behind one or more `Texture`s, which the renderer copies to the GPU when they are first drawn and
/// whenever they have changed. It exists with or without a GL context.
class Sheet : public Tracked {
public:
    using PatchVisitor = std::function<void(Vec2Int corner, const Bitmap& pixels)>;

    Vec2Int Size() const { return _size; }

    /// Set for a page of the atlas. All pages are layers of one array texture, so they share a batch.
    std::optional<int> Layer() const { return _layer; }

    /// The smaller sizes that it is also kept at, for drawing it small.
    virtual DetailLayout Details() const { return {_size}; }

    /// Rises with every change.
    virtual int Revision() const = 0;

    /// Visits what has changed after that revision; after 0, everything.
    virtual void ForEachPatchSince(int revision, const PatchVisitor& visit) const = 0;

    /// What the renderer is to draw into it each frame, if its picture comes from a camera.
    virtual const DrawList* Scene() const { return nullptr; }

protected:
    Sheet(Vec2Int size, std::optional<int> layer) : _size(size), _layer(layer) {}

private:
    Vec2Int _size;
    std::optional<int> _layer;
};

} // namespace engine
