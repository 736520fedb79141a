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
    if (!_target || _target->Size() != Screen().Size()) {
        _target.emplace(Screen().Size());
    }
    const int drawCalls = _renderer.Draw(list, _target->Size());
    _target->Finish();
    return drawCalls;
}

} // namespace engine
