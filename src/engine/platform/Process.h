#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/TemporaryFolder.h"

namespace engine {

struct ProcessResult {
    int exitCode = 0; ///< 128 and the signal's number if one ended it; 127 if it could not start.
    std::string output;
    std::string errors;
};

/// Another program, which is killed if it still runs at the end of the scope.
class Process {
public:
    /// `command` begins with the program, which is looked for on the path. No shell is involved.
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    ~Process();

    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// What it has printed so far.
    std::string Output() const;

    void Signal(int signal) const;
    ProcessResult Wait();

private:
    TemporaryFolder _streams;
    int _id = 0; ///< 0 when it is not running.
    int _exitCode = 127;
};

inline ProcessResult RunProcess(std::vector<std::string> command, std::string_view input = {}) {
    return Process(std::move(command), input).Wait();
}

} // namespace engine
