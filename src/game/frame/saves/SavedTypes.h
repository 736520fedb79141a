#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/nrbf/Graph.h"

namespace game {

/// A saved value is not what its reader expects.
class WrongSavedType : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A type as the save file knows it.
struct SavedType {
    static SavedType GameClass(std::string_view name, std::vector<engine::nrbf::Member> members);
    static SavedType Array(const SavedType& element);
    static SavedType List(const SavedType& element);

    engine::nrbf::Value NewObject(std::vector<engine::nrbf::Value> members, engine::nrbf::Graph& graph) const;

    /// For an enum or a struct, which must stand inline.
    engine::nrbf::Value NewValueObject(std::vector<engine::nrbf::Value> members, engine::nrbf::Graph& graph) const;

    /// An array with elements of this type.
    engine::nrbf::Value NewArray(std::vector<engine::nrbf::Value> elements, engine::nrbf::Graph& graph) const;

    std::string name;
    engine::nrbf::Type declared;
    std::shared_ptr<const engine::nrbf::ClassLayout> layout; ///< Of a class.
};

/// The three classes that one kind of dictionary is written with.
struct DictionaryTypes {
    DictionaryTypes(const SavedType& key, const SavedType& value, bool keyIsEnum);

    SavedType pair;
    SavedType comparer;
    SavedType dictionary;
};

bool IsNull(const engine::nrbf::Value& value);

/// Throws `WrongSavedType` when there is no such member.
const engine::nrbf::Value& MemberOf(const engine::nrbf::Instance& instance, std::string_view name);

/// Turns one value of a graph into game data, and throws `WrongSavedType` for what does not fit.
///
/// A few bytes can claim two billion nulls, or link to one long text from a thousand places, so it also keeps count
/// of how much it has handed out and refuses what no real save comes near.
class SaveDecoder {
public:
    explicit SaveDecoder(std::shared_ptr<const engine::nrbf::Graph> graph) : _graph(std::move(graph)) {}

    const std::shared_ptr<const engine::nrbf::Graph>& Graph() const { return _graph; }

    /// Classes are told by their names alone: the game's assembly has had more than one.
    const engine::nrbf::Instance& Open(const engine::nrbf::Value& value, const SavedType& type);

    const std::string& Text(const engine::nrbf::Value& value);

    /// The first `count` elements of an array, or all.
    std::vector<const engine::nrbf::Value*> Elements(const engine::nrbf::Value& value, std::optional<int> count = {});

private:
    void Spend(std::size_t amount);

    std::shared_ptr<const engine::nrbf::Graph> _graph;
    std::size_t _spent = 0;
};

} // namespace game
