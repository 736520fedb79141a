/*
 * Turns nodes of a data file into the field values that the codecs in the header ask for. The
 * `ReadPlain` overloads share a few helpers for numbers, vectors and curve keys, which go back
 * through `ReadValue` for their parts, so that a bad element is blamed at its own node. Text that
 * does not fit goes to `context.Expected` or `context.Fail`, and the code after such a call relies
 * on it not returning. The last three functions do the untemplated part of reading enums,
 * registered kinds and asset references.
 */
#include "engine/assets/Codecs.h"

#include <charconv>
#include <cmath>

namespace engine::detail {
namespace {

// The whole text must be one number: "12x" stops early, "1.5" read as an `int` stops at the dot,
// and a number too large for the type sets `error`. Lists, maps and nulls have an empty text, so
// they fail as well.
template <class Number>
Number ReadNumber(const DataNode& node, const ReadContext& context, std::string_view what) {
    Number number{};
    const char* end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, number);
    // `from_chars` takes "inf" and "nan" for a `float`, hence the test for a finite value.
    if (node.isQuoted || error != std::errc() || stop != end || !std::isfinite(static_cast<double>(number))) {
        context.Expected(node, what);
    }
    return number;
}

/// A list with a number for each axis, or one number for all.
template <class Vector>
Vector ReadVector(const DataNode& node, const ReadContext& context) {
    using Axis = typename Vector::value_type;
    // The scalar 2 read as a `Vec3` gives (2, 2, 2).
    if (node.IsScalar()) {
        return Vector(ReadValue<Axis>(node, context));
    }
    if (!node.IsList() || std::ssize(node.items) != Vector::length()) {
        context.Expected(node, fmt::format("a list of {} numbers", Vector::length()));
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = ReadValue<Axis>(node.items[static_cast<std::size_t>(axis)], context);
    }
    return vector;
}

// The size is checked first because the first two numbers are indexed without a further test. With
// two numbers, the slopes keep the defaults of `Curve::Key`.
Curve::Key ReadCurveKey(const DataNode& node, const ReadContext& context) {
    if (!node.IsList() || node.items.size() < 2 || node.items.size() > 4) {
        context.Expected(node, "[time, value], [time, value, slope] or [time, value, in slope, out slope]");
    }
    const auto numbers = ReadValue<std::vector<float>>(node, context);
    Curve::Key key{.time = numbers[0], .value = numbers[1]};
    if (numbers.size() > 2) {
        key.inSlope = numbers[2];
        // With three numbers the last is also the third, so [0, 1, 2] has slope 2 on both sides;
        // [0, 1, 2, 5] goes in with 2 and out with 5.
        key.outSlope = numbers.back();
    }
    return key;
}

} // namespace

void ReadPlain(bool& value, const DataNode& node, const ReadContext& context) {
    if (node.isQuoted || (node.text != "true" && node.text != "false")) {
        context.Expected(node, "true or false");
    }
    value = node.text == "true";
}

void ReadPlain(int& value, const DataNode& node, const ReadContext& context) {
    value = ReadNumber<int>(node, context, "a whole number");
}

void ReadPlain(float& value, const DataNode& node, const ReadContext& context) {
    value = ReadNumber<float>(node, context, "a number");
}

// Quoted or not makes no difference here, so 12 is read as the text "12". A key without a value is
// a null and is refused, while "" gives an empty text.
void ReadPlain(std::string& value, const DataNode& node, const ReadContext& context) {
    if (!node.IsScalar()) {
        context.Expected(node, "a text");
    }
    value = node.text;
}

void ReadPlain(Vec2& value, const DataNode& node, const ReadContext& context) {
    value = ReadVector<Vec2>(node, context);
}

void ReadPlain(Vec3& value, const DataNode& node, const ReadContext& context) {
    value = ReadVector<Vec3>(node, context);
}

void ReadPlain(Vec4& value, const DataNode& node, const ReadContext& context) {
    value = ReadVector<Vec4>(node, context);
}

void ReadPlain(Vec2Int& value, const DataNode& node, const ReadContext& context) {
    value = ReadVector<Vec2Int>(node, context);
}

void ReadPlain(Quat& value, const DataNode& node, const ReadContext& context) {
    // `ReadVector` would take a single number for all three angles, so a scalar has to be refused
    // before it.
    if (!node.IsList()) {
        context.Expected(node, "a list of 3 angles");
    }
    value = FromEuler(ReadVector<Vec3>(node, context));
}

void ReadPlain(Color& value, const DataNode& node, const ReadContext& context) {
    // YAML takes an unquoted # after a space for the start of a comment, which leaves a null with
    // no text to parse; the message therefore asks for quotes.
    const std::optional<Color> color = Color::Parse(node.text);
    if (!color) {
        context.Expected(node, "a colour in quotes, such as \"#33193F\"");
    }
    value = *color;
}

void ReadPlain(Curve& value, const DataNode& node, const ReadContext& context) {
    if (!node.IsList()) {
        context.Expected(node, "a list of keys");
    }
    std::vector<Curve::Key> keys;
    keys.reserve(node.items.size());
    for (const DataNode& item : node.items) {
        keys.push_back(ReadCurveKey(item, context));
    }
    // `Curve` judges the keys as a whole and knows nothing of files, so its complaint is tied to
    // the node of the list here.
    try {
        value = Curve(std::move(keys));
    } catch (const std::invalid_argument& error) {
        context.Fail(node, error.what());
    }
}

void ReadPlain(Layer& value, const DataNode& node, const ReadContext& context) {
    const Layer* layer = Types().FindLayer(node.text);
    if (layer == nullptr) {
        context.Expected(node, "the name of a layer");
    }
    value = *layer;
}

void ReadPlain(LayerMask& value, const DataNode& node, const ReadContext& context) {
    // Starts from an empty mask, so the layers listed replace those that the field held before. An
    // empty list leaves it empty, and a single name outside a list is refused.
    value = {};
    for (const Layer layer : ReadValue<std::vector<Layer>>(node, context)) {
        value = value | LayerMask::Of(layer);
    }
}

// Compares exactly, including case. The result indexes `names`, so the caller must keep its values
// in the same order.
std::size_t ReadChoice(const DataNode& node, const ReadContext& context, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.text);
    if (found == names.end()) {
        context.Expected(node, fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<std::size_t>(found - names.begin());
}

DataNode SplitKind(const DataNode& node, const ReadContext& context) {
    if (node.IsScalar()) {
        // The node made for a bare class name is a null with no items: "Box" gives the key "Box"
        // and no fields.
        return {.key = node.text, .file = node.file, .line = node.line};
    }
    if (!node.IsMap() || node.items.size() != 1) {
        context.Expected(node, "'Class' or 'Class: {fields}'");
    }
    // The one entry already has the class as its key and the fields as its content: {Box: {size:
    // 2}} gives the key "Box" and a map with `size`.
    return node.items.front();
}

void LoadNamedAsset(const DataNode& node, const ReadContext& context,
                    const std::function<void(const std::string&)>& load) {
    if (!node.IsScalar()) {
        context.Expected(node, "the path of an asset");
    }
    // Only `AssetNotFound` is caught. A `DataError` from inside the named file passes through and
    // keeps its own position there.
    try {
        load(node.text);
    } catch (const AssetNotFound& error) {
        context.Fail(node, error.what());
    }
}

} // namespace engine::detail
