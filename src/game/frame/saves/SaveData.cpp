/*
 * Turns the save containers into bytes and back by way of an object graph. A value read from a
 * save keeps a shared hold on the graph it came from, so it can be decoded to a type later, or
 * written back as it is.
 */
#include "game/frame/saves/SaveData.h"

#include <algorithm>

using namespace engine;

namespace game {

const SavedType& SaveCodec<SaveValue>::Type() {
    static const SavedType type{.name = "System.Object"};
    return type;
}

nrbf::Value SaveCodec<SaveValue>::Encode(const SaveValue& value, nrbf::Graph& graph) {
    // The value handed back may link to objects in the graph it was made in, so the target graph
    // is told of that one too. It is a null pointer for a null value.
    graph.Borrow(value._graph);
    return value._value;
}

SaveValue SaveCodec<SaveValue>::Decode(const nrbf::Value& value, SaveDecoder& decoder) {
    return IsNull(value) ? SaveValue() : SaveValue(decoder.Graph(), value);
}

const SaveValue* SaveData::Find(std::string_view name) const {
    const auto found = std::ranges::find(Properties, name, &PropertyData::Name);
    return found != Properties.end() ? &found->Value : nullptr;
}

std::string SerializeSave(const SaveContainers& containers) {
    nrbf::Graph graph;
    const nrbf::Value root = SaveCodec<SaveContainers>::Encode(containers, graph);
    return nrbf::Write(*std::get<nrbf::Link>(root).object);
}

SaveContainers DeserializeSave(std::string_view bytes) {
    const auto graph = std::make_shared<nrbf::Graph>();
    const nrbf::Link root{&nrbf::Read(bytes, *graph)};
    SaveDecoder decoder(graph);
    return SaveCodec<SaveContainers>::Decode(root, decoder);
}

} // namespace game
