// The least that any program must do to show something: one window, cleared once.

#include <GLES3/gl3.h>

#include "engine/platform/GlSurface.h"

int main() {
    engine::GlSurface surface("Probe", {540, 960}, /*mustFit=*/false);
    glClear(GL_COLOR_BUFFER_BIT);
    surface.Present();
    glFinish();
}
