/*
 * Turns a draw list into GL calls, batch by batch. Sheets that have a scene of their own are drawn
 * first, by recursion, into their textures, because the list's batches may read them. One vertex
 * array and one pair of buffers serve every list, so a list is uploaded only after those nested
 * scenes are done. Each batch that is drawn sets its program, texture, blending, stencil test and
 * colour mask afresh and relies on nothing from the batch before.
 */
#include "engine/render/gl/Renderer.h"

#include <cstddef>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// Maps pixels to clip space: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 - 1 = -0.5. The
// layer arrives as a normalised byte, so page 3 comes in as 3/255 and the factor 255 restores it.
// `flat` keeps it from being interpolated.
constexpr std::string_view kVertexShader = R"(
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 cornerOnSheet;
layout(location = 2) in vec4 cornerMultiply;
layout(location = 3) in vec4 cornerAddAndLayer;
out vec2 onSheet;
out vec4 multiply;
flat out vec4 addAndLayer;

void main() {
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
    onSheet = cornerOnSheet;
    multiply = cornerMultiply;
    addAndLayer = cornerAddAndLayer * vec4(1.0, 1.0, 1.0, 255.0);
}
)";

// Works with premultiplied colours, so the added colour is scaled by the texel's alpha: at alpha
// 0.5 an addition of 0.5 contributes 0.25, and clear texels stay clear. A hole discards texels up
// to half alpha, which keeps them from marking the stencil.
constexpr std::string_view kFragmentShader = R"(
precision highp float;
#if READS_PAGES
uniform highp sampler2DArray sheet;
#define PLACE vec3(onSheet, addAndLayer.w)
#else
uniform highp sampler2D sheet;
#define PLACE onSheet
#endif
in vec2 onSheet;
in vec4 multiply;
flat in vec4 addAndLayer;
out vec4 pixel;

void main() {
    vec4 texel = texture(sheet, PLACE);
#if MAKES_HOLE
    if (texel.a <= 0.5) {
        discard;
    }
#endif
    pixel = texel * multiply + vec4(texel.a * addAndLayer.rgb, 0.0);
}
)";

/// GL takes an offset into a buffer in the guise of a pointer.
const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

void DescribeAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised to 0..1, floats are passed as they are. The call also records the
    // buffer bound to `GL_ARRAY_BUFFER`.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), AsPointer(offset));
}

void SetEnabled(GLenum capability, bool isEnabled) {
    (isEnabled ? glEnable : glDisable)(capability);
}

void SetColorWritten(bool isWritten) {
    glColorMask(isWritten, isWritten, isWritten, isWritten);
}

void Clear(const DrawList& list, bool isCovered) {
    const bool cutsOut = std::ranges::any_of(
        list.Batches(), [](const DrawList::Batch& batch) { return batch.state.cutOut != CutOut::None; });
    const Color background = list.Background();
    // `glClear` obeys the colour mask, which a hole drawn last would have left off.
    SetColorWritten(true);
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClear((isCovered ? 0 : GL_COLOR_BUFFER_BIT) | (cutsOut ? GL_STENCIL_BUFFER_BIT : 0));
}

} // namespace

Renderer::Renderer() {
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, onSheet));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, multiply));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, addAndLayer));
    // This blending, the stencil operation and the dithering are set here once and not again for
    // each draw.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDisable(GL_DITHER);
}

int Renderer::Draw(const DrawList& list, Vec2Int size) {
    const int drawCalls = DrawBatches(list, size);
    glFlush();
    return drawCalls;
}

int Renderer::DrawBatches(const DrawList& list, Vec2Int size) {
    int drawCalls = 0;
    // Must come before `DrawScene` and `Apply`, which look up the copies made here.
    _sheets.Update(list.Sheets());
    for (const Sheet* sheet : list.Sheets()) {
        drawCalls += sheet->Scene() != nullptr ? DrawScene(*sheet) : 0;
    }

    Upload(list);
    const DrawList::Batch* backdrop = list.FindBackdrop(size);
    // Set only now, since a nested scene sets the viewport to its own size.
    glViewport(0, 0, size.x, size.y);
    Clear(list, backdrop != nullptr);

    std::size_t firstIndex = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto indices = list.Indices().subspan(firstIndex, batch.indexCount);
        const auto draw = [&] {
            glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, AsPointer(firstIndex * sizeof(indices[0])));
        };
        // The backdrop covers what was drawn before it, but holes still count, because they write
        // the stencil that later batches test.
        const bool isHidden = backdrop != nullptr && &batch < backdrop && batch.state.cutOut != CutOut::Hole;
        if (!isHidden) {
            Apply(batch.state, size);
            const Sheet* sheet = batch.state.sheet;
            if (&batch == backdrop && sheet != nullptr && sheet->Scene() == nullptr) {
                // Indices 8, 9, 10, 8, 10, 11 give `first(12).subspan(8)`, which is vertices 8 to
                // 11. This relies on the first index being the batch's lowest and the last its
                // highest.
                const auto vertices = list.Vertices().first(indices.back() + 1).subspan(indices.front());
                _backdrop.Show({sheet->GetHandle(), sheet->Revision(), size, {vertices.begin(), vertices.end()}}, draw);
                // Without a GPU the rasteriser lays it while the rest is handed over.
                glFlush();
            } else {
                draw();
            }
            ++drawCalls;
        }
        // Hidden batches advance it too, or the following ones would read the wrong indices.
        firstIndex += indices.size();
    }
    return drawCalls;
}

int Renderer::DrawScene(const Sheet& sheet) {
    const GlObject framebuffer = GlObject::Framebuffer();
    // Declared after the framebuffer, so the former binding is back before the framebuffer is
    // deleted.
    const DrawingInto drawing(framebuffer);
    _sheets.Attach(sheet);
    return DrawBatches(*sheet.Scene(), sheet.Size());
}

void Renderer::Upload(const DrawList& list) {
    // The vertex array brings its index buffer along, but the `GL_ARRAY_BUFFER` binding is not
    // part of it and needs its own call.
    glBindVertexArray(_layout.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Vertices())), list.Vertices().data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(list.Indices())), list.Indices().data(),
                 GL_STREAM_DRAW);
}

void Renderer::Apply(const DrawList::State& state, Vec2Int size) {
    const bool makesHole = state.cutOut == CutOut::Hole;
    const GLuint program = ProgramFor({.readsPages = state.sheet == nullptr, .makesHole = makesHole}).Name();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    _sheets.Bind(state.sheet);
    SetEnabled(GL_BLEND, state.isBlended);
    SetEnabled(GL_STENCIL_TEST, state.cutOut != CutOut::None);
    SetColorWritten(!makesHole);
    // A hole writes 1 wherever a fragment survives. Other cut-out batches pass only where the
    // stencil is still 0, and replacing that with their reference 0 changes nothing.
    glStencilFunc(makesHole ? GL_ALWAYS : GL_EQUAL, makesHole ? 1 : 0, 0xFF);
}

const GlObject& Renderer::ProgramFor(Variant variant) {
    GlObject& program = _programs[variant];
    // An entry just made by the lookup is empty. If compiling throws, it stays empty and the next
    // call tries again.
    if (program.Name() == 0) {
        const std::string switches =
            fmt::format("#define READS_PAGES {:d}\n#define MAKES_HOLE {:d}\n", variant.readsPages, variant.makesHole);
        program = GlObject::Program(kVertexShader, switches + std::string(kFragmentShader));
    }
    return program;
}

} // namespace engine
