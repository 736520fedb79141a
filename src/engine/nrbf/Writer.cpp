/*
 * Writes the objects that can be reached from a root as one stream, giving out ids as it goes.
 * WriteStream works through a queue: WriteObject writes the front object, and WriteLink either
 * writes a linked object in place or queues it and leaves a reference. An object gets its id when
 * it is queued or written, and having one means it is not to be queued or written in place again,
 * which ends circles.
 */
#include <queue>
#include <unordered_map>

#include "engine/nrbf/Bytes.h"
#include "engine/nrbf/Graph.h"
#include "engine/nrbf/Record.h"

namespace engine::nrbf {
namespace {

/// Strings and inline objects are written where they are first met; all others wait their turn at the top level.
class Writer {
public:
    std::string WriteStream(const Object& root) {
        Put(Record::Header);
        // Queueing gives the root its id, 1, which the header needs before the root itself is
        // written.
        Put(Enqueue(root));
        Put(std::int32_t{-1});
        Put(std::int32_t{1});
        Put(std::int32_t{0});
        for (; !_waiting.empty(); _waiting.pop()) {
            WriteObject(*_waiting.front());
        }
        Put(Record::End);
        return std::move(_bytes);
    }

private:
    template <class Number>
    void Put(Number number) {
        AppendNumber(_bytes, number);
    }

    std::int32_t IdOf(const Object& object) {
        const auto [entry, isNew] = _objectIds.try_emplace(&object);
        return isNew ? entry->second = ++_lastId : entry->second;
    }

    std::int32_t Enqueue(const Object& object) {
        // Must be asked before IdOf, which makes the very entry that this looks for.
        if (!_objectIds.contains(&object)) {
            _waiting.push(&object);
        }
        return IdOf(object);
    }

    /// A library must be named before the record that mentions it begins.
    void Introduce(const Library& library) {
        // Libraries draw on the same counter as objects: if the last id was 3, the library gets 4,
        // in the map and in the stream. They are told apart by address, so equal names in two
        // strings are written twice.
        if (library && _libraryIds.try_emplace(library.get(), _lastId + 1).second) {
            Put(Record::Library);
            Put(++_lastId);
            AppendText(_bytes, *library);
        }
    }

    void WriteObject(const Object& object) {
        const std::int32_t id = IdOf(object);
        if (const auto* instance = std::get_if<Instance>(&object.content)) {
            WriteInstance(id, *instance);
        } else if (const auto* array = std::get_if<Array>(&object.content)) {
            WriteArray(id, *array);
        } else {
            Put(Record::String);
            Put(id);
            // An object whose content was never set ends up here and makes std::get throw.
            AppendText(_bytes, std::get<std::string>(object.content));
        }
    }

    void WriteInstance(std::int32_t id, const Instance& instance) {
        const ClassLayout& layout = *instance.layout;
        // The first instance with a layout writes it out and lends it its id. If that was object
        // 2, object 7 with the same layout writes only ClassWithId, 7, 2 before its values.
        if (const auto [first, isNew] = _layoutIds.try_emplace(&layout, id); isNew) {
            WriteLayout(id, layout);
        } else {
            Put(Record::ClassWithId);
            Put(id);
            Put(first->second);
        }
        for (std::size_t i = 0; i < layout.members.size(); ++i) {
            // Values pair with members by index; `at` throws if there are too few.
            WriteValue(layout.members[i].type, instance.members.at(i));
        }
    }

    void WriteLayout(std::int32_t id, const ClassLayout& layout) {
        Introduce(layout.library);
        for (const Member& member : layout.members) {
            Introduce(member.type.library);
        }
        // Types are written even if the layout was read without them; its members then have the
        // default kind, Object.
        Put(layout.library ? Record::ClassWithMembersAndTypes : Record::SystemClassWithMembersAndTypes);
        Put(id);
        AppendText(_bytes, layout.name);
        Put(static_cast<std::int32_t>(layout.members.size()));
        for (const Member& member : layout.members) {
            AppendText(_bytes, member.name);
        }
        for (const Member& member : layout.members) {
            Put(member.type.kind);
        }
        for (const Member& member : layout.members) {
            WriteTypeDetails(member.type);
        }
        if (layout.library) {
            Put(_libraryIds.at(layout.library.get()));
        }
    }

    void WriteTypeDetails(const Type& type) {
        if (type.kind == TypeKind::Primitive || type.kind == TypeKind::PrimitiveArray) {
            Put(type.primitive);
        }
        if (type.kind == TypeKind::SystemClass || type.kind == TypeKind::Class) {
            AppendText(_bytes, type.className);
        }
        if (type.kind == TypeKind::Class) {
            Put(_libraryIds.at(type.library.get()));
        }
    }

    static Record RecordFor(const Array& array) {
        // The short records have room for one length and for no shape or element kind, so only
        // plain arrays of primitives, strings or objects qualify.
        if (array.shape != ArrayShape::Single || array.lengths.size() != 1) {
            return Record::Array;
        }
        switch (array.elementType.kind) {
            case TypeKind::Primitive: return Record::PrimitiveArray;
            case TypeKind::String: return Record::StringArray;
            case TypeKind::Object: return Record::ObjectArray;
            default: return Record::Array;
        }
    }

    void WriteArray(std::int32_t id, const Array& array) {
        const Record record = RecordFor(array);
        Introduce(array.elementType.library);
        Put(record);
        Put(id);
        if (record == Record::Array) {
            Put(array.shape);
            Put(static_cast<std::int32_t>(array.lengths.size()));
        }
        for (const std::int32_t length : array.lengths) {
            Put(length);
        }
        // Written as held: Reader expects one bound per length for the offset shapes and none
        // otherwise.
        for (const std::int32_t lowerBound : array.lowerBounds) {
            Put(lowerBound);
        }
        if (record == Record::Array) {
            Put(array.elementType.kind);
        }
        WriteTypeDetails(array.elementType);
        for (const Value& element : array.elements) {
            WriteValue(array.elementType, element);
        }
    }

    void WriteValue(const Type& declared, const Value& value) {
        if (const auto* primitive = std::get_if<Primitive>(&value)) {
            // Where the declaration already says primitive, the bytes stand alone; elsewhere a
            // record and the type must tell the reader what follows.
            if (declared.kind != TypeKind::Primitive) {
                Put(Record::TypedPrimitive);
                Put(primitive->type);
            }
            _bytes += primitive->bytes;
        } else if (const auto* link = std::get_if<Link>(&value)) {
            WriteLink(*link);
        } else if (const std::int32_t count = std::get<Null>(value).count; count > 1) {
            // A run that was read with a one-byte count also goes out in this form.
            Put(Record::NullRun);
            Put(count);
        } else {
            Put(Record::Null);
        }
    }

    void WriteLink(const Link& link) {
        const auto& content = link.object->content;
        // Arrays are queued even if they were read in place. Only inline instances lead to deeper
        // recursion, so a long chain of ordinary links costs queue entries and not stack.
        const bool mayStandHere = std::holds_alternative<std::string>(content) ||
                                  (link.isInline && std::holds_alternative<Instance>(content));
        if (mayStandHere && !_objectIds.contains(link.object)) {
            WriteObject(*link.object);
        } else {
            Put(Record::Reference);
            Put(Enqueue(*link.object));
        }
    }

    std::string _bytes;
    std::int32_t _lastId = 0;
    std::queue<const Object*> _waiting;
    std::unordered_map<const Object*, std::int32_t> _objectIds;
    std::unordered_map<const ClassLayout*, std::int32_t> _layoutIds;
    std::unordered_map<const std::string*, std::int32_t> _libraryIds;
};

} // namespace

std::string Write(const Object& root) {
    return Writer().WriteStream(root);
}

} // namespace engine::nrbf
