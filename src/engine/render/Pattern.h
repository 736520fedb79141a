#pragma once

#include "engine/core/Rect.h"

namespace engine {

/// Lays the part `repeats` of an endless pattern of unit squares over `rect`, and calls `visit(piece, part)` for
/// each square: with the piece of `rect` that it covers, and the fractions of the square that show there.
template <class Visit>
void ForEachCopy(const Rect& rect, const Rect& repeats, Visit visit) {
    // Anything finer is no longer a pattern, and would take unbounded time.
    constexpr float kMaxRepeats = 256.0f;

    const Vec2 start = glm::fract(glm::min(repeats.min, repeats.max));
    const Rect shown = Rect::FromSize(start, glm::min(glm::abs(repeats.Size()), kMaxRepeats));
    const glm::bvec2 isMirrored = glm::lessThan(repeats.max, repeats.min);
    const Rect target{glm::mix(rect.min, rect.max, isMirrored), glm::mix(rect.max, rect.min, isMirrored)};
    const Vec2Int count(CeilToInt(shown.max.x), CeilToInt(shown.max.y));
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 origin(column, row);
            const Rect piece = shown.Intersection(Rect::FromSize(origin, Vec2(1.0f)));
            if (!piece.IsEmpty()) {
                visit(target.Part({shown.FractionsOf(piece.min), shown.FractionsOf(piece.max)}),
                      Rect{piece.min - origin, piece.max - origin});
            }
        }
    }
}

} // namespace engine
