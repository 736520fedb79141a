#include "engine/assets/DocumentParser.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

DataNode Parse(const AssetFile& file) {
    try {
        return DataNode::ParseYaml(ReadFile(file.location), file.name);
    } catch (const fs::filesystem_error& error) {
        throw DataError(file.name, error.code().message());
    }
}

/// Only a text that could be a path into a folder is looked for on the disk.
bool MayNameFile(const std::string& text) {
    return text.find('/') != std::string::npos &&
           std::ranges::none_of(text, [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == ':'; });
}

void CollectNamedFiles(const DataNode& node, const std::vector<fs::path>& folders, std::vector<AssetFile>& files) {
    if (node.IsScalar() && MayNameFile(node.text)) {
        if (std::optional<AssetFile> file = LocateContent(folders, node.text, DocumentParser::kExtension)) {
            files.push_back(*std::move(file));
        }
    }
    for (const DataNode& item : node.items) {
        CollectNamedFiles(item, folders, files);
    }
}

} // namespace

std::optional<AssetFile> LocateContent(const std::vector<fs::path>& folders, const std::string& path,
                                       std::string_view extension) {
    const std::string relative = path + std::string(extension);
    for (const fs::path& content : folders) {
        std::error_code unreachable;
        if (fs::is_regular_file(content / relative, unreachable)) {
            const fs::path folderName = (content / "").parent_path().filename();
            return AssetFile{.path = path, .name = (folderName / relative).string(), .location = content / relative};
        }
    }
    return std::nullopt;
}

/// What the main thread and the workers share.
struct DocumentParser::Shared {
    enum class Stage { Waiting, Parsing, Parsed, Taken };

    struct Entry {
        Stage stage = Stage::Waiting;
        std::optional<DataNode> document;
        std::exception_ptr error;
    };

    explicit Shared(std::vector<fs::path> contentFolders) : folders(std::move(contentFolders)) {}

    /// Needs the lock. Without threads to be had, the main thread parses each file when it takes it.
    void Queue(const std::vector<AssetFile>& files) {
        for (const AssetFile& file : files) {
            if (isClosed || !entries.try_emplace(file.path).second) {
                continue;
            }
            waiting.push_back(file);
            if (idleWorkers > 0 || std::ssize(workers) == kMostWorkers) {
                wake.notify_one();
                continue;
            }
            try {
                workers.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                continue;
            }
        }
    }

    /// The newest files first: they are the likeliest to be wanted soon.
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            ++idleWorkers;
            wake.wait(lock, [this] { return isClosed || !waiting.empty(); });
            --idleWorkers;
            if (isClosed) {
                return;
            }
            const AssetFile file = std::move(waiting.back());
            waiting.pop_back();
            entries[file.path].stage = Stage::Parsing;
            lock.unlock();

            std::optional<DataNode> document;
            std::exception_ptr error;
            std::vector<AssetFile> named;
            try {
                document = Parse(file);
                CollectNamedFiles(*document, folders, named);
            } catch (...) {
                error = std::current_exception();
            }

            lock.lock();
            entries[file.path] = {.stage = Stage::Parsed, .document = std::move(document), .error = error};
            Queue(named);
            parsed.notify_all();
        }
    }

    /// A few workers keep well ahead of the main thread. More would take the cores that it and the driver need.
    static constexpr int kMostWorkers = 4;

    const std::vector<fs::path> folders;
    std::mutex mutex;
    std::condition_variable parsed;
    std::condition_variable wake;         ///< Of an idle worker, when there is a file for it or the parser goes.
    std::map<std::string, Entry> entries; ///< By asset path, for every file that was queued or taken.
    std::deque<AssetFile> waiting;
    std::vector<std::thread> workers;
    int idleWorkers = 0;
    bool isClosed = false;
};

DocumentParser::DocumentParser(std::vector<fs::path> folders) : _shared(std::make_unique<Shared>(std::move(folders))) {}

/// Each worker finishes the file that it is at, so that none is still parsing while the program exits.
DocumentParser::~DocumentParser() {
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->isClosed = true;
        _shared->waiting.clear();
    }
    _shared->wake.notify_all();
    for (std::thread& worker : _shared->workers) {
        worker.join();
    }
}

void DocumentParser::ReadAhead(const AssetFile& file) {
    const std::scoped_lock lock(_shared->mutex);
    _shared->Queue({file});
}

DataNode DocumentParser::Take(const AssetFile& file) {
    Shared& shared = *_shared;
    std::unique_lock lock(shared.mutex);
    auto [found, isNew] = shared.entries.try_emplace(file.path);
    Shared::Entry& entry = found->second;
    if (isNew || entry.stage == Shared::Stage::Waiting || entry.stage == Shared::Stage::Taken) {
        // Waiting for a worker to reach it would be slower than parsing it here.
        std::erase_if(shared.waiting, [&file](const AssetFile& queued) { return queued.path == file.path; });
        entry.stage = Shared::Stage::Taken;
        lock.unlock();
        DataNode document = Parse(file);
        std::vector<AssetFile> named;
        CollectNamedFiles(document, shared.folders, named);
        lock.lock();
        shared.Queue(named);
        return document;
    }
    shared.parsed.wait(lock, [&entry] { return entry.stage == Shared::Stage::Parsed; });
    entry.stage = Shared::Stage::Taken;
    if (const std::exception_ptr error = std::exchange(entry.error, nullptr)) {
        std::rethrow_exception(error);
    }
    return *std::exchange(entry.document, std::nullopt);
}

} // namespace engine
