/*
 * Turns the bytes of a stream into linked objects in one forward pass. ReadStream takes the header
 * and then record after record, while ReadObject, ReadValue and ReadArray call each other where
 * records nest. References are settled by id: EntryFor makes an empty object at the first mention
 * and ReadObject fills it later, so links may point ahead or in circles. Layouts and libraries are
 * also kept by id, but must be read before a record uses them.
 */
#include <bit>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/nrbf/Bytes.h"
#include "engine/nrbf/Graph.h"
#include "engine/nrbf/Record.h"

// Nothing here reserves room by a count that the stream declares: every element is read before it is stored.

namespace engine::nrbf {
namespace {

/// Only structs within structs nest in a stream, so a real one stays far below this.
constexpr int kMaxNesting = 64;

class Reader {
public:
    Reader(std::string_view bytes, Graph& graph) : _bytes(bytes), _graph(graph) {}

    const Object& ReadStream() {
        const Object& root = ReadHeader();
        for (Record record = NextRecord(); record != Record::End; record = NextRecord()) {
            ReadObject(record, 0);
        }
        // This has to wait for the end, since a reference may come before its object. The root is
        // covered too, because ReadHeader made an entry for it.
        for (const auto& [id, entry] : _objects) {
            if (!entry.isDefined) {
                throw FormatError(fmt::format("object {} is referred to but missing", id));
            }
        }
        return root;
    }

private:
    struct Entry {
        Object* object = nullptr;
        bool isDefined = false;
    };

    std::int32_t TakeInt() { return _bytes.TakeNumber<std::int32_t>(); }

    std::int32_t TakeCount(std::int32_t least = 0) {
        const std::int32_t count = TakeInt();
        if (count < least) {
            throw FormatError(fmt::format("{} is not a possible count", count));
        }
        return count;
    }

    template <class Enum>
    Enum TakeEnum(std::string_view what) {
        const auto value = _bytes.TakeNumber<Enum>();
        if (EnumName(value).empty()) {
            throw FormatError(fmt::format("{} is not a known {}", static_cast<int>(value), what));
        }
        return value;
    }

    // The object's address is final from here on: Graph keeps its objects in a deque, whose
    // elements stay put when more are added at the end. So links can be handed out before the
    // content is read.
    Entry& EntryFor(std::int32_t id) {
        Entry& entry = _objects[id];
        if (entry.object == nullptr) {
            entry.object = &_graph.Add();
        }
        return entry;
    }

    Library TakeLibrary() {
        const auto found = _libraries.find(TakeInt());
        if (found == _libraries.end()) {
            throw FormatError("a class belongs to a library that was never named");
        }
        return found->second;
    }

    const Object& ReadHeader() {
        if (_bytes.TakeNumber<Record>() != Record::Header) {
            throw FormatError("the stream has no header");
        }
        const std::int32_t rootId = TakeInt();
        TakeInt();
        if (TakeInt() != 1 || TakeInt() != 0) {
            throw FormatError("the stream is not of version 1.0");
        }
        return *EntryFor(rootId).object;
    }

    /// Libraries may be named in front of any record.
    Record NextRecord() {
        Record record = TakeEnum<Record>("record");
        for (; record == Record::Library; record = TakeEnum<Record>("record")) {
            const std::int32_t id = TakeInt();
            _libraries[id] = std::make_shared<const std::string>(_bytes.TakeText());
        }
        return record;
    }

    const Object& ReadObject(Record record, int depth) {
        // Top-level records have depth 0 and an object standing inside another adds one, so depth
        // 64 still passes and 65 throws. This bounds the recursion through ReadValue.
        if (depth > kMaxNesting) {
            throw FormatError("records are nested too deeply");
        }
        const std::int32_t id = TakeInt();
        Entry& entry = EntryFor(id);
        // Marked before the content is read, so that an object nested inside itself under the same
        // id is caught as well. `entry` stays valid during nested reads because a std::map does
        // not move its nodes.
        if (std::exchange(entry.isDefined, true)) {
            throw FormatError(fmt::format("object {} is there twice", id));
        }
        auto& content = entry.object->content;
        switch (record) {
            case Record::String: content = std::string(_bytes.TakeText()); break;
            case Record::ClassWithId: content = ReadInstance(TakeKnownLayout(), depth); break;
            case Record::SystemClassWithMembers:
            case Record::ClassWithMembers:
            case Record::SystemClassWithMembersAndTypes:
            case Record::ClassWithMembersAndTypes:
                // The layout is stored before the values are read, so an object nested among them
                // can already name this id with ClassWithId.
                content = ReadInstance(_layouts[id] = ReadLayout(record), depth);
                break;
            case Record::Array:
            case Record::PrimitiveArray:
            case Record::ObjectArray:
            case Record::StringArray: content = ReadArray(record, depth); break;
            default: throw FormatError(fmt::format("a {} record stands where an object should", EnumName(record)));
        }
        return *entry.object;
    }

    // The number taken is the id of an earlier object whose record spelled out the class. Both
    // then share one ClassLayout, and Writer goes by that shared address to write it once.
    std::shared_ptr<const ClassLayout> TakeKnownLayout() {
        const auto found = _layouts.find(TakeInt());
        if (found == _layouts.end()) {
            throw FormatError("an object has the class of one that is missing");
        }
        return found->second;
    }

    std::shared_ptr<const ClassLayout> ReadLayout(Record record) {
        auto layout = std::make_shared<ClassLayout>();
        layout->name = _bytes.TakeText();
        for (std::int32_t left = TakeCount(); left > 0; --left) {
            layout->members.push_back({std::string(_bytes.TakeText())});
        }
        // Without types in the record, the members keep the default kind, Object, and ReadValue
        // then expects a record for each.
        if (record == Record::SystemClassWithMembersAndTypes || record == Record::ClassWithMembersAndTypes) {
            // All the kinds come first and the details follow, so the two loops cannot be merged.
            // An Int32 and a String member give the bytes 0, 1, 8: two kinds, then the one detail.
            for (Member& member : layout->members) {
                member.type.kind = TakeEnum<TypeKind>("kind of type");
            }
            for (Member& member : layout->members) {
                ReadTypeDetails(member.type);
            }
        }
        if (record == Record::ClassWithMembers || record == Record::ClassWithMembersAndTypes) {
            layout->library = TakeLibrary();
        }
        return layout;
    }

    void ReadTypeDetails(Type& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) {
            type.primitive = TakeEnum<PrimitiveType>("primitive type");
        }
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) {
            type.className = _bytes.TakeText();
        }
        if (type.kind == TypeKind::Class) {
            type.library = TakeLibrary();
        }
    }

    Instance ReadInstance(std::shared_ptr<const ClassLayout> layout, int depth) {
        Instance instance{std::move(layout)};
        for (const Member& member : instance.layout->members) {
            instance.members.push_back(ReadValue(member.type, 1, depth));
        }
        return instance;
    }

    Array ReadArray(Record record, int depth) {
        Array array = record == Record::Array ? ReadGeneralArrayHead() : ReadSimpleArrayHead(record);
        std::int64_t left = 1;
        // The lengths multiply to the number of places: 3 and 4 give 12, 3 and 0 give none. Both
        // factors stay below 2^31, so the product fits 64 bits, and checking after each step keeps
        // it so.
        for (const std::int32_t length : array.lengths) {
            left *= length;
            if (left > std::numeric_limits<std::int32_t>::max()) {
                throw FormatError("an array is too large");
            }
        }
        while (left > 0) {
            const Value& element = array.elements.emplace_back(ReadValue(array.elementType, left, depth));
            const Null* nulls = std::get_if<Null>(&element);
            // A run of nulls is one element that fills several places. With 5 places, a run of 3
            // leaves 2, so `elements` can be shorter than the lengths suggest.
            left -= nulls != nullptr ? nulls->count : 1;
        }
        return array;
    }

    Array ReadSimpleArrayHead(Record record) {
        Array array{.lengths = {TakeCount()}};
        array.elementType.kind = record == Record::PrimitiveArray ? TypeKind::Primitive
                                 : record == Record::StringArray  ? TypeKind::String
                                                                  : TypeKind::Object;
        ReadTypeDetails(array.elementType);
        return array;
    }

    Array ReadGeneralArrayHead() {
        Array array{.shape = TakeEnum<ArrayShape>("shape of array")};
        // At least one dimension is demanded; with none, the product in ReadArray would stay 1 and
        // call for an element.
        for (std::int32_t left = TakeCount(1); left > 0; --left) {
            array.lengths.push_back(TakeCount());
        }
        // Relies on the offset shapes standing last in ArrayShape. One bound is read for each
        // length.
        while (array.shape >= ArrayShape::SingleOffset && array.lowerBounds.size() < array.lengths.size()) {
            array.lowerBounds.push_back(TakeInt());
        }
        array.elementType.kind = TakeEnum<TypeKind>("kind of type");
        ReadTypeDetails(array.elementType);
        return array;
    }

    /// `room` is how many places a run of nulls may fill.
    Value ReadValue(const Type& declared, std::int64_t room, int depth) {
        // Primitive places hold bare bytes with no record byte in front, so NextRecord must not
        // run for them.
        if (declared.kind == TypeKind::Primitive) {
            return ReadPrimitive(declared.primitive);
        }
        switch (const Record record = NextRecord()) {
            case Record::Null: return Null{};
            case Record::NullRun256: return NullRun(_bytes.TakeNumber<std::uint8_t>(), room);
            case Record::NullRun: return NullRun(TakeInt(), room);
            case Record::TypedPrimitive: return ReadPrimitive(TakeEnum<PrimitiveType>("primitive type"));
            case Record::Reference: return Link{EntryFor(TakeInt()).object};
            // Whatever else comes must be a whole object in this place; ReadObject throws if it is
            // not. The mark lets Writer put an instance in place again.
            default: return Link{&ReadObject(record, depth + 1), true};
        }
    }

    static Null NullRun(std::int32_t count, std::int64_t room) {
        // A count below 1 would not bring ReadArray's loop nearer its end, and one above `room`
        // would overshoot it.
        if (count < 1 || count > room) {
            throw FormatError("a run of nulls does not fit its place");
        }
        return {count};
    }

    // Nothing is decoded: the cursor moves past the value, and the difference between what was
    // left before and after gives the bytes to copy.
    Primitive ReadPrimitive(PrimitiveType type) {
        const std::string_view start = _bytes.Rest();
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: _bytes.Take(1); break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: _bytes.Take(2); break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: _bytes.Take(4); break;
            case PrimitiveType::Decimal: _bytes.TakeText(); break;
            case PrimitiveType::Char: {
                // The first byte of a UTF-8 sequence has as many leading ones as the sequence has bytes.
                const int length = std::countl_one(_bytes.TakeNumber<std::uint8_t>());
                // 0x41 has no leading ones and takes no more bytes; 0xE2 has three and takes two
                // more.
                _bytes.Take(static_cast<std::size_t>(std::max(length - 1, 0)));
                break;
            }
            default: _bytes.Take(8);
        }
        return {type, std::string(start.substr(0, start.size() - _bytes.Rest().size()))};
    }

    ByteReader _bytes;
    Graph& _graph;
    std::map<std::int32_t, Entry> _objects;
    std::map<std::int32_t, std::shared_ptr<const ClassLayout>> _layouts;
    std::map<std::int32_t, Library> _libraries;
};

} // namespace

// The result lives in `graph` and is valid as long as that is. If reading throws, the objects made
// so far stay in `graph`.
const Object& Read(std::string_view bytes, Graph& graph) {
    return Reader(bytes, graph).ReadStream();
}

} // namespace engine::nrbf
