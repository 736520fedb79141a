/*
 * Reads an SVG file into a `Drawing` and has it rasterised. Includes are spliced into the text
 * first, so the fingerprint and the rasteriser both see the whole picture. The root element is
 * then parsed by `Tag`, which gives up each attribute as it is taken, so that what remains can be
 * checked at the end. The helpers throw plain runtime errors, and `Drawing::Read` adds the file's
 * name to them.
 */
#include "engine/art/Drawing.h"

#include <map>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/DataNode.h"
#include "engine/core/Files.h"
#include "engine/platform/Process.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The file itself is at depth 0, so includes may nest eight deep and the ninth level throws.
constexpr int kMaxIncludeDepth = 8;
constexpr float kMaxRasterSide = 4000.0f;

/// The attributes of one start tag.
class Tag {
public:
    // A `start` of `npos` finds no end either, so text without the wanted tag fails here too.
    Tag(std::string_view text, std::size_t start) : _end(text.find('>', start)) {
        if (_end == std::string_view::npos) {
            throw std::runtime_error("it is not a complete SVG file");
        }
        std::string_view rest = text.substr(start, _end - start);
        // Each round consumes one attribute. In `<svg width="10"` the equals sign is at 10 and the
        // name starts at 5, after the last blank. The value ends at the same kind of quote that
        // opened it, so it may contain the other kind. If a name occurs twice, its first value
        // stays.
        for (std::size_t equals = 0; (equals = rest.find('=')) != std::string_view::npos;) {
            const std::size_t open = rest.find_first_of("\"'", equals);
            const std::size_t close = open != std::string_view::npos ? rest.find(rest[open], open + 1) : open;
            if (close == std::string_view::npos) {
                throw std::runtime_error("an attribute lacks its quotes");
            }
            const std::size_t name = rest.find_last_of(" \t\r\n", equals) + 1;
            _values.emplace(rest.substr(name, equals - name), rest.substr(open + 1, close - open - 1));
            rest.remove_prefix(close + 1);
        }
    }

    std::size_t End() const { return _end + 1; }

    /// Each attribute can be taken once. Empty if it is not there.
    std::string Take(const std::string& name) {
        // Removes the entry, so that `RejectUntakenData` sees only what nobody asked for.
        auto entry = _values.extract(name);
        return entry ? std::move(entry.mapped()) : std::string();
    }

    /// One number stands for all of them.
    template <int Count>
    std::optional<glm::vec<Count, float>> TakeNumbers(const std::string& name) {
        std::string text = Take(name);
        if (text.empty()) {
            return std::nullopt;
        }
        std::ranges::replace(text, ',', ' ');
        std::istringstream stream(text);
        const std::vector<float> numbers{std::istream_iterator<float>(stream), {}};
        // The stream stops short of its end at anything that is not a number, so "10px" is
        // refused. So is text of nothing but blanks.
        if (!stream.eof() || (numbers.size() != 1 && numbers.size() != Count)) {
            throw std::runtime_error(fmt::format("{}: expected {} number(s), found '{}'", name, Count, text));
        }
        glm::vec<Count, float> result;
        for (int i = 0; i < Count; ++i) {
            // With a single number the index is always 0, so a border of "8" becomes 8, 8, 8, 8.
            result[i] = numbers[i % numbers.size()];
        }
        return result;
    }

    // The fallback is not checked, which lets `ReadRootElement` pass 0 for a missing side and
    // reject it later.
    float TakePositive(const std::string& name, float fallback) {
        const auto number = TakeNumbers<1>(name);
        if (number && number->x <= 0.0f) {
            throw std::runtime_error(name + " must be above 0");
        }
        return number ? number->x : fallback;
    }

    bool TakeFlag(const std::string& name) {
        const std::string text = Take(name);
        if (!text.empty() && text != "true" && text != "false") {
            throw std::runtime_error(name + " must be true or false");
        }
        return text == "true";
    }

    // Call it after the last take. Only names that start with `data-` count, since the root also
    // carries ordinary SVG attributes.
    void RejectUntakenData() const {
        for (const auto& [name, value] : _values) {
            if (name.starts_with("data-")) {
                throw std::runtime_error(fmt::format("there is no attribute '{}'", name));
            }
        }
    }

private:
    std::size_t _end;
    std::map<std::string, std::string> _values;
};

/// rsvg would follow includes itself, but only downwards, and without telling which files a picture depends on.
std::string ReadWithIncludes(const fs::path& file, int depth = 0) {
    if (depth > kMaxIncludeDepth) {
        throw std::runtime_error("its includes run in a circle");
    }
    std::string text = ReadFile(file);
    for (std::size_t at = 0; (at = text.find("<xi:include", at)) != std::string::npos;) {
        Tag tag(text, at);
        // The path is relative to the file that holds the include, not to the outermost one.
        const std::string included = ReadWithIncludes(file.parent_path() / tag.Take("href"), depth + 1);
        text.replace(at, tag.End() - at, included);
        // Skips the inserted text, whose own includes the recursive call has already replaced.
        at += included.size();
    }
    return text;
}

void ReadRootElement(Drawing& drawing) {
    Tag root(drawing.svg, drawing.svg.find("<svg"));
    Vec4 box(0.0f);
    if (const auto viewBox = root.TakeNumbers<4>("viewBox")) {
        box = *viewBox;
    } else {
        box = {0.0f, 0.0f, root.TakePositive("width", 0.0f), root.TakePositive("height", 0.0f)};
    }
    drawing.size = {box.z, box.w};
    drawing.rasterScale = root.TakePositive("data-scale", drawing.rasterScale);
    // The limit applies after scaling: a side of 1000 passes at scale 4 and fails at 5. The scale
    // must therefore be read first.
    if (std::min(box.z, box.w) <= 0.0f || std::max(box.z, box.w) * drawing.rasterScale > kMaxRasterSide) {
        throw std::runtime_error(fmt::format("it needs a viewBox of up to {} pixels a side", kMaxRasterSide));
    }

    if (const auto point = root.TakeNumbers<2>("data-pivot")) {
        // The attribute is in viewBox coordinates with y downwards, while the pivot is a fraction
        // from the bottom left. In a viewBox of "0 0 200 100" the point 50, 25 gives 0.25, 0.75.
        const Vec2 fromTopLeft = (*point - Vec2(box)) / drawing.size;
        drawing.pivot = {fromTopLeft.x, 1.0f - fromTopLeft.y};
    }
    const Vec4 border = root.TakeNumbers<4>("data-border").value_or(Vec4(0.0f));
    // Comparing with the absolute values finds negative widths. Opposite sides may meet but not
    // overlap.
    if (border != glm::abs(border) || border.x + border.z > box.z || border.y + border.w > box.w) {
        throw std::runtime_error("data-border must lie within the picture");
    }
    drawing.border = border;
    drawing.pixelsPerUnit = root.TakePositive("data-pixels-per-unit", drawing.pixelsPerUnit);
    drawing.repeats = root.TakeFlag("data-repeats");
    root.RejectUntakenData();
}

} // namespace

Drawing Drawing::Read(const AssetFile& file) {
    try {
        Drawing drawing{.name = file.name, .svg = ReadWithIncludes(file.location)};
        ReadRootElement(drawing);
        return drawing;
    } catch (const std::runtime_error& error) {
        throw DataError(file.name, error.what());
    }
}

std::string Drawing::ToPng() const {
    const auto pixels = [this](float length) {
        // A very thin side still gets one pixel: 0.3 at scale 1 would round to 0.
        return std::to_string(std::max(1, RoundHalfToEven(length * rasterScale)));
    };
    const ProcessResult result = RunProcess({"rsvg-convert", "-w", pixels(size.x), "-h", pixels(size.y)}, svg);
    if (result.exitCode != 0) {
        // Keeps the first line of the errors, or all of them if there is no line break.
        throw DataError(name, result.errors.substr(0, result.errors.find('\n')));
    }
    return result.output;
}

Tile Drawing::CutTile(std::string_view png) const {
    return Tile::Cut(Bitmap::FromPng(png), repeats ? Gutter::OppositeEdge : Gutter::EdgePixels);
}

} // namespace engine
