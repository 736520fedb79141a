#pragma once

#include "engine/core/Color.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle: over its parent, and over the siblings before it.
/// The canvas finds it by itself, so subclasses have all their hooks free.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    RectTransform& GetRect() { return RectOf(*this); }
    const RectTransform& GetRect() const { return RectOf(*this); }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

    /// Whether a tap on it stops there, however transparent it is. Only images do unless told otherwise.
    bool CatchesHits() const { return catchesHits; }
    void SetCatchesHits(bool catches) { catchesHits = catches; }

    virtual bool Covers(Vec2 screenPoint) const { return GetRect().ContainsScreenPoint(screenPoint); }

    /// The length it would like along `axis`; the height is the one for its present width. A subclass calls
    /// `GetRect().InvalidateLayout()` whenever the answer may have changed.
    virtual float PreferredLength(Axis axis) const { return GetRect().Size()[axis]; }

    /// `toScreen` takes the space of `GetRect().LocalRect()` to pixels. `inherited` is what the groups and buttons
    /// above multiply every colour by; it does not include `GetColor()`.
    virtual void Draw(DrawList& list, const Mat4& toScreen, Color inherited) const = 0;

private:
    Color color = kWhite;
    bool catchesHits = false;
};

} // namespace engine
