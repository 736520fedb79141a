/*
 * Describes types by the names and layouts the save file uses, builds objects and arrays from
 * them, and reads them back with checks. The factories compose: a list or dictionary type is made
 * from the SavedType of its elements, whose name goes into the generic name and whose declared
 * type goes into the members. Reading goes through SaveDecoder, which compares type names with the
 * assembly parts removed and charges whatever it hands out to one running total.
 */
#include "game/frame/saves/SavedTypes.h"

#include <fmt/format.h>

using namespace engine;

namespace game {
namespace {

// The first limit holds for one collection, the second for the sum of all that one SaveDecoder
// hands out, 4,194,304 in its own units.
constexpr int kMaxElements = 4096;
constexpr std::size_t kMaxDecodedSize = 4 << 20;

const nrbf::Library& GameLibrary() {
    static const auto library =
        std::make_shared<const std::string>("Scripts, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    return library;
}

std::string AsArgument(const SavedType& type) {
    constexpr std::string_view kStandard =
        "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
    // A type without a library is taken to live in the standard one, so System.Int32 becomes
    // "[System.Int32, mscorlib, ...]". The brackets keep the commas of the assembly name apart
    // from those between arguments.
    return fmt::format("[{}, {}]", type.name, type.declared.library ? *type.declared.library : kStandard);
}

// A null library makes it a system class. The name and library go into both the declared type and
// the layout, and the two must agree.
SavedType Class(const std::string& name, const nrbf::Library& library, std::vector<nrbf::Member> members) {
    return {.name = name,
            .declared = {library ? nrbf::TypeKind::Class : nrbf::TypeKind::SystemClass, {}, name, library},
            .layout = std::make_shared<const nrbf::ClassLayout>(nrbf::ClassLayout{name, library, std::move(members)})};
}

SavedType Generic(std::string_view name, const std::vector<std::string>& arguments, std::vector<nrbf::Member> members) {
    // The number after the backtick is the count of arguments: a list of one type starts with
    // "System.Collections.Generic.List`1[[".
    const std::string fullName =
        fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), fmt::join(arguments, ","));
    return Class(fullName, nullptr, std::move(members));
}

nrbf::Type ArrayOf(nrbf::Type element) {
    switch (element.kind) {
        case nrbf::TypeKind::Primitive: element.kind = nrbf::TypeKind::PrimitiveArray; break;
        case nrbf::TypeKind::String: element.kind = nrbf::TypeKind::StringArray; break;
        case nrbf::TypeKind::Object: element.kind = nrbf::TypeKind::ObjectArray; break;
        // Other kinds keep their kind, and only the class name changes, from "A" to "A[]".
        default: element.className += "[]";
    }
    return element;
}

nrbf::Member IntMember(std::string name) {
    return {std::move(name), {nrbf::TypeKind::Primitive, nrbf::PrimitiveType::Int32}};
}

/// "List`1[[System.Int32, mscorlib]]" becomes "List`1[[System.Int32]]".
std::string WithoutAssemblies(std::string_view name) {
    std::string bare;
    bool inAssembly = false;
    for (const char c : name) {
        // A comma starts the skipping and the next bracket ends it, and the bracket is kept. The
        // comma between two arguments is dropped as well: "[[A, m],[B, m]]" becomes "[[A][B]]".
        // That does no harm as long as both names in a comparison pass through here.
        inAssembly = c == ',' || (inAssembly && c != '[' && c != ']');
        if (!inAssembly) {
            bare += c;
        }
    }
    return bare;
}

} // namespace

SavedType SavedType::GameClass(std::string_view name, std::vector<nrbf::Member> members) {
    return Class(std::string(name), GameLibrary(), std::move(members));
}

SavedType SavedType::Array(const SavedType& element) {
    // An array type has no layout, so it serves as a declared type or as an element, but not for
    // NewObject.
    return {.name = element.name + "[]", .declared = ArrayOf(element.declared)};
}

SavedType SavedType::List(const SavedType& element) {
    return Generic("List", {AsArgument(element)},
                   {{"_items", ArrayOf(element.declared)}, IntMember("_size"), IntMember("_version")});
}

// Values carry no names here, so they must come in the order of the layout's members.
nrbf::Value SavedType::NewObject(std::vector<nrbf::Value> members, nrbf::Graph& graph) const {
    return nrbf::Link{&graph.Add({nrbf::Instance{layout, std::move(members)}})};
}

nrbf::Value SavedType::NewValueObject(std::vector<nrbf::Value> members, nrbf::Graph& graph) const {
    return nrbf::Link{&graph.Add({nrbf::Instance{layout, std::move(members)}}), true};
}

nrbf::Value SavedType::NewArray(std::vector<nrbf::Value> elements, nrbf::Graph& graph) const {
    // The length is taken before the elements are moved away on the next line.
    nrbf::Array array{.elementType = declared, .lengths = {static_cast<std::int32_t>(elements.size())}};
    array.elements = std::move(elements);
    return nrbf::Link{&graph.Add({std::move(array)})};
}

// The dictionary is built from the declared types of the pair and the comparer. Fields are
// initialized in the order of their declaration, so these two must stay declared before it.
DictionaryTypes::DictionaryTypes(const SavedType& key, const SavedType& value, bool keyIsEnum)
    : pair(Generic("KeyValuePair", {AsArgument(key), AsArgument(value)},
                   {{"key", key.declared}, {"value", value.declared}})),
      comparer(Generic(keyIsEnum ? "EnumEqualityComparer" : "GenericEqualityComparer", {AsArgument(key)}, {})),
      dictionary(Generic("Dictionary", {AsArgument(key), AsArgument(value)},
                         {IntMember("Version"),
                          {"Comparer", comparer.declared},
                          IntMember("HashSize"),
                          {"KeyValuePairs", ArrayOf(pair.declared)}})) {}

bool IsNull(const nrbf::Value& value) {
    return std::holds_alternative<nrbf::Null>(value);
}

const nrbf::Value& MemberOf(const nrbf::Instance& instance, std::string_view name) {
    const nrbf::Value* member = instance.Find(name);
    if (member == nullptr) {
        throw WrongSavedType(fmt::format("a {} lacks its {}", WithoutAssemblies(instance.layout->name), name));
    }
    return *member;
}

const nrbf::Instance& SaveDecoder::Open(const nrbf::Value& value, const SavedType& type) {
    const auto* instance = nrbf::Follow<nrbf::Instance>(value);
    if (instance == nullptr || WithoutAssemblies(instance->layout->name) != WithoutAssemblies(type.name)) {
        throw WrongSavedType("expected a " + WithoutAssemblies(type.name));
    }
    // The name is charged on each opening, so many links to one object with a long name add up.
    Spend(instance->layout->name.size() + instance->members.size());
    return *instance;
}

const std::string& SaveDecoder::Text(const nrbf::Value& value) {
    const auto* text = nrbf::Follow<std::string>(value);
    if (text == nullptr) {
        throw WrongSavedType("expected a System.String");
    }
    Spend(text->size());
    return *text;
}

std::vector<const nrbf::Value*> SaveDecoder::Elements(const nrbf::Value& value, std::optional<int> count) {
    const auto* array = nrbf::Follow<nrbf::Array>(value);
    if (array == nullptr || array->lengths.size() != 1) {
        throw WrongSavedType("expected an array");
    }
    const int wanted = count.value_or(array->lengths.front());
    // The count comes from the file and may be negative or more than the array holds. Zero is
    // allowed and gives an empty result.
    if (wanted < 0 || wanted > std::min(array->lengths.front(), kMaxElements)) {
        throw WrongSavedType(fmt::format("a collection claims {} elements", wanted));
    }
    // Charged before the vector grows, so a refused claim costs no memory.
    Spend(static_cast<std::size_t>(wanted) * sizeof(nrbf::Value));

    std::vector<const nrbf::Value*> elements;
    for (auto element = array->elements.begin(); std::ssize(elements) < wanted; ++element) {
        const auto* nulls = std::get_if<nrbf::Null>(&*element);
        const std::ptrdiff_t repeats = nulls != nullptr ? nulls->count : 1;
        // One null entry can stand for a run of them, and is repeated as the same pointer. With
        // five wanted, a value, a run of three nulls and a value give 1 + 3 + 1 elements. A run
        // that goes past the wanted count is cut off there.
        elements.insert(elements.end(), std::min(repeats, wanted - std::ssize(elements)), &*element);
    }
    return elements;
}

// The total only grows. Exactly the limit still passes, and one more throws.
void SaveDecoder::Spend(std::size_t amount) {
    _spent += amount;
    if (_spent > kMaxDecodedSize) {
        throw WrongSavedType("a value is far too large");
    }
}

} // namespace game
