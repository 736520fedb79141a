/*
 * Converts single values to and from the primitives and strings of the save file's graph.
 * Booleans, numbers and date-times become raw bytes tagged with a primitive type, and decoding
 * checks that tag before it reads them. A text becomes an object of its own in the graph, reached
 * through a link, or a null.
 */
#include "game/frame/saves/SaveCodec.h"

#include "engine/core/EnumNames.h"
#include "engine/nrbf/Bytes.h"

using namespace engine;

namespace game {
namespace {

/// A date-time keeps its kind in its top two bits.
constexpr int kKindShift = 62;

// The last branch takes whatever is not named before it, so a type added to `SavedPrimitive` needs
// its own case here.
template <class T>
constexpr nrbf::PrimitiveType kPrimitiveType = std::same_as<T, bool>    ? nrbf::PrimitiveType::Boolean
                                               : std::same_as<T, int>   ? nrbf::PrimitiveType::Int32
                                               : std::same_as<T, float> ? nrbf::PrimitiveType::Single
                                                                        : nrbf::PrimitiveType::DateTime;

} // namespace

template <SavedPrimitive T>
const SavedType& SaveCodec<T>::Type() {
    static const SavedType type{.name = "System." + std::string(EnumName(kPrimitiveType<T>)),
                                .declared = {nrbf::TypeKind::Primitive, kPrimitiveType<T>}};
    return type;
}

template <SavedPrimitive T>
nrbf::Value SaveCodec<T>::Encode(const T& value, nrbf::Graph& /*graph*/) {
    nrbf::Primitive primitive{kPrimitiveType<T>};
    if constexpr (std::same_as<T, DateTime>) {
        const auto kind = static_cast<std::uint64_t>(value.Kind());
        // The shift binds before the `|`, so kind 1 with 5 ticks is stored as 2^62 + 5. Ticks must
        // stay below 2^62, or they would change the kind.
        nrbf::AppendNumber(primitive.bytes, kind << kKindShift | static_cast<std::uint64_t>(value.Ticks()));
    } else {
        nrbf::AppendNumber(primitive.bytes, value);
    }
    return primitive;
}

template <SavedPrimitive T>
T SaveCodec<T>::Decode(const nrbf::Value& value, SaveDecoder& /*decoder*/) {
    const auto* primitive = std::get_if<nrbf::Primitive>(&value);
    // Nothing is converted: an `Int32` where a float is expected is refused.
    if (primitive == nullptr || primitive->type != kPrimitiveType<T>) {
        throw WrongSavedType("expected a " + Type().name);
    }
    nrbf::ByteReader bytes(primitive->bytes);
    if constexpr (std::same_as<T, DateTime>) {
        // The fourth kind is a local time in the hour that the end of daylight saving repeats.
        const auto bits = bytes.TakeNumber<std::uint64_t>();
        const auto kind = std::min(static_cast<DateTimeKind>(bits >> kKindShift), DateTimeKind::Local);
        // The mask drops the two kind bits, so 2^62 + 5 gives back 5 ticks.
        return {static_cast<std::int64_t>(bits & ((1ULL << kKindShift) - 1)), kind};
    } else if constexpr (std::same_as<T, bool>) {
        // Read as a byte, so that any value but zero counts as true.
        return bytes.TakeNumber<std::uint8_t>() != 0;
    } else {
        return bytes.TakeNumber<T>();
    }
}

// The member templates are defined in this source file, so each primitive type must be
// instantiated here for other files to link against it.
template struct SaveCodec<bool>;
template struct SaveCodec<int>;
template struct SaveCodec<float>;
template struct SaveCodec<DateTime>;

const SavedType& SaveCodec<std::optional<std::string>>::Type() {
    static const SavedType type{.name = "System.String", .declared = {nrbf::TypeKind::String}};
    return type;
}

nrbf::Value SaveCodec<std::optional<std::string>>::Encode(const std::optional<std::string>& value, nrbf::Graph& graph) {
    if (!value) {
        return nrbf::Null{};
    }
    return nrbf::Link{&graph.Add({*value})};
}

std::optional<std::string> SaveCodec<std::optional<std::string>>::Decode(const nrbf::Value& value,
                                                                         SaveDecoder& decoder) {
    return IsNull(value) ? std::nullopt : std::optional(decoder.Text(value));
}

} // namespace game
