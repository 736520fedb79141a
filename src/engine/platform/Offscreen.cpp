#include "engine/platform/Offscreen.h"

#include "engine/Engine.h"
#include "engine/input/Screen.h"

namespace engine {

int Offscreen::Draw(Engine& engine) {
    _list.Clear();
    engine.Draw(_list);
    return Draw(_list);
}

int Offscreen::Draw(const DrawList& list) {
    _surface.MakeCurrent();
    const int next = 1 - _drawn;
    std::optional<RenderTarget>& target = _targets[next];
    if (!target || target->Size() != Screen().Size()) {
        // The renderer, told nothing of this, finds that the backdrop has changed with the size.
        target.emplace(Screen().Size());
    }
    target->Bind();
    const int drawCalls = _renderer.Draw(list, target->Size());
    target->Finish();
    _drawn = next;

    if (std::optional<RenderTarget>& after = _targets[1 - next]; after && after->Size() == target->Size()) {
        after->Bind();
        _renderer.Prepare();
    }
    return drawCalls;
}

} // namespace engine
