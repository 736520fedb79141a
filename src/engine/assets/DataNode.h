#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a data file that remembers where it was written.
struct DataNode {
    enum class Kind { Null, Scalar, List, Map };

    /// Throws `DataError` for bad syntax and for a key that a map has twice.
    static DataNode ParseYaml(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map, or null.
    const DataNode* Find(std::string_view entryKey) const;
    DataNode* Find(std::string_view entryKey);

    /// A piece of this node's key or text as a value of its own, to be read and blamed like any other.
    DataNode Word(std::string word) const {
        return {.kind = Kind::Scalar, .text = std::move(word), .file = file, .line = line};
    }

    /// For error messages: "'12x'", "a list of 2", "a map" or "nothing".
    std::string Summary() const;

    Kind kind = Kind::Null;
    std::string key; ///< Of an entry of a map.
    std::string text;
    bool isQuoted = false;
    std::vector<DataNode> items; ///< Of a list or a map, in the file's order.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A fault in a content file. Its text begins with "file:line: ", or with "file: " if the file has no lines.
class DataError : public std::runtime_error {
public:
    DataError(const DataNode& where, std::string_view message);
    DataError(std::string_view file, std::string_view message);
};

} // namespace engine
