#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The object graph of an MS-NRBF stream as plain data. It holds enough to write back what it does not understand.

namespace engine::nrbf {

/// A stream that breaks the format's rules.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The values are the format's.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

/// The values are the format's.
enum class TypeKind : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

/// The values are the format's.
enum class ArrayShape : std::uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

/// The name of an assembly; null for the standard library.
using Library = std::shared_ptr<const std::string>;

/// What a member or an array's element is declared to be.
struct Type {
    TypeKind kind = TypeKind::Object;
    PrimitiveType primitive = PrimitiveType::Byte; ///< Of `Primitive` and `PrimitiveArray`.
    std::string className;                         ///< Of `SystemClass` and `Class`.
    Library library;                               ///< Of `Class`.
};

struct Member {
    std::string name;
    Type type;
};

struct ClassLayout {
    std::string name;
    Library library;
    std::vector<Member> members;
};

struct Object;

/// In an array, one of these may stand for many elements. It is never expanded: the count is only a claim.
struct Null {
    std::int32_t count = 1;
};

struct Primitive {
    PrimitiveType type = PrimitiveType::Byte;
    std::string bytes; ///< As they stand in the stream.
};

struct Link {
    const Object* object = nullptr;

    /// The object's record stands in this very place, as those of enums and structs must.
    bool isInline = false;
};

using Value = std::variant<Null, Primitive, Link>;

struct Instance {
    std::shared_ptr<const ClassLayout> layout;
    std::vector<Value> members;

    /// Null when the class has no such member.
    const Value* Find(std::string_view memberName) const;
};

struct Array {
    Type elementType;
    ArrayShape shape = ArrayShape::Single;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds; ///< Of the offset shapes.
    std::vector<Value> elements;
};

struct Object {
    std::variant<std::monostate, std::string, Instance, Array> content;
};

/// Owns objects that link to each other, in circles and to any depth.
class Graph {
public:
    Object& Add(Object object = {}) { return _objects.emplace_back(std::move(object)); }

    /// Keeps another graph alive, so that this one may link into it.
    void Borrow(std::shared_ptr<const Graph> other) { _borrowed.push_back(std::move(other)); }

private:
    std::deque<Object> _objects;
    std::vector<std::shared_ptr<const Graph>> _borrowed;
};

/// The string, instance or array that `value` links to; null if it is anything else.
template <class Content>
const Content* Follow(const Value& value) {
    const Link* link = std::get_if<Link>(&value);
    return link != nullptr ? std::get_if<Content>(&link->object->content) : nullptr;
}

/// Reads a stream into `graph` and returns its root. Throws `FormatError`. Whatever the bytes, time and memory are
/// in proportion to their number.
const Object& Read(std::string_view bytes, Graph& graph);

/// The stream of `root` and all that it links to.
std::string Write(const Object& root);

} // namespace engine::nrbf
