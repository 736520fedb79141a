#pragma once

#include "engine/core/Ambient.h"
#include "engine/core/Rect.h"

namespace engine {

/// The size of what the game is drawn on, in real pixels with the origin at the bottom left. The window keeps it up
/// to date; without a window it is whatever it was set to.
class Display {
public:
    Vec2Int Size() const { return _size; }

    /// The part that no notch or system bar covers.
    Rect SafeArea() const { return _safeArea; }

    void Resize(Vec2Int size) { Resize(size, Rect::FromSize(Vec2(0.0f), size)); }

    void Resize(Vec2Int size, const Rect& safeArea) {
        _size = size;
        _safeArea = safeArea;
    }

private:
    Vec2Int _size{540, 960};
    Rect _safeArea = Rect::FromSize(Vec2(0.0f), _size);
};

inline Display& Screen() {
    return Ambient<Display>::Current();
}

} // namespace engine
