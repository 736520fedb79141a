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

/// What the main thread and the workers share. Workers own it too, as the last of them is still on its way out when
/// the parser is gone.
struct DocumentParser::Shared {
    enum class Stage { Waiting, Parsing, Parsed, Taken };

    struct Entry {
        Stage stage = Stage::Waiting;
        std::optional<DataNode> document;
        std::exception_ptr error;
    };

    explicit Shared(std::vector<fs::path> contentFolders) : folders(std::move(contentFolders)) {}

    /// Needs the lock. Says how many workers to start, which is done without it.
    int Queue(const std::vector<AssetFile>& files) {
        int starts = 0;
        for (const AssetFile& file : files) {
            if (isClosed || !entries.try_emplace(file.path).second) {
                continue;
            }
            waiting.push_back(file);
            if (std::cmp_less(workers, waiting.size()) && workers < kMostWorkers) {
                ++workers;
                ++starts;
            }
        }
        return starts;
    }

    /// Without threads to be had, the main thread parses each file when it takes it.
    static void StartWorkers(int count, const std::shared_ptr<Shared>& self) {
        for (int started = 0; started < count; ++started) {
            try {
                std::thread([self] { self->Work(self); }).detach();
            } catch (const std::system_error&) {
                const std::scoped_lock lock(self->mutex);
                --self->workers;
                self->idle.notify_all();
            }
        }
    }

    /// The newest files first: they are the likeliest to be wanted soon.
    void Work(const std::shared_ptr<Shared>& self) {
        std::unique_lock lock(mutex);
        while (!isClosed && !waiting.empty()) {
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
            const int starts = Queue(named);
            lock.unlock();
            parsed.notify_all();
            StartWorkers(starts, self);
            lock.lock();
        }
        --workers;
        idle.notify_all();
    }

    /// A few workers keep well ahead of the main thread. More would take the cores that it and the driver need.
    static constexpr int kMostWorkers = 4;

    const std::vector<fs::path> folders;
    std::mutex mutex;
    std::condition_variable parsed;
    std::condition_variable idle;         ///< Told when a worker ends.
    std::map<std::string, Entry> entries; ///< By asset path, for every file that was queued or taken.
    std::deque<AssetFile> waiting;
    int workers = 0;
    bool isClosed = false;
};

DocumentParser::DocumentParser(std::vector<fs::path> folders) : _shared(std::make_shared<Shared>(std::move(folders))) {}

/// Each worker finishes the file that it is at, so that none is still parsing while the program exits.
DocumentParser::~DocumentParser() {
    std::unique_lock lock(_shared->mutex);
    _shared->isClosed = true;
    _shared->waiting.clear();
    _shared->idle.wait(lock, [this] { return _shared->workers == 0; });
}

void DocumentParser::ReadAhead(const AssetFile& file) {
    std::unique_lock lock(_shared->mutex);
    const int starts = _shared->Queue({file});
    lock.unlock();
    Shared::StartWorkers(starts, _shared);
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
        const int starts = shared.Queue(named);
        lock.unlock();
        Shared::StartWorkers(starts, _shared);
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
