#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/DataNode.h"

namespace engine {

/// Where a file of that path and extension lies: in the first of the folders that has one.
std::optional<AssetFile> LocateContent(const std::vector<std::filesystem::path>& folders, const std::string& path,
                                       std::string_view extension);

/// Parses the data files of the content folders, and reads ahead on worker threads.
///
/// An asset is seldom loaded without those it names, so a file read ahead brings the files that it names along with
/// it, and the main thread finds most of them parsed by the time it reaches them. What is read ahead but never taken
/// costs only memory, and its faults are reported only if it is taken.
class DocumentParser {
public:
    static constexpr std::string_view kExtension = ".yaml";

    explicit DocumentParser(std::vector<std::filesystem::path> folders);
    ~DocumentParser();

    DocumentParser(const DocumentParser&) = delete;
    DocumentParser& operator=(const DocumentParser&) = delete;

    /// Has the file, and every data file that it names, parsed on worker threads, unless that has begun already.
    void ReadAhead(const AssetFile& file);

    /// The document, parsed here unless a worker has begun it, in which case this waits for it. Each call for a file
    /// after the first parses it anew. Throws `DataError` for a faulty file.
    DataNode Take(const AssetFile& file);

private:
    struct Shared;

    std::unique_ptr<Shared> _shared;
};

} // namespace engine
