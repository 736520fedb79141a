/*
 * Runs a program with its three standard streams tied to files in a temporary folder. The
 * constructor fills the input file and spawns; `Output` can read along meanwhile, and `Wait`
 * collects the exit code and both texts. A nonzero `_id` means a child that has yet to be reaped,
 * which either `Wait` or the destructor does.
 */
#include "engine/platform/Process.h"

#include <array>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Files.h"
#include "engine/core/ScopeExit.h"
#include "engine/platform/OpenFile.h"

namespace engine {
namespace {

/// By descriptor. They are files because a pipe that nobody is reading would stall the program.
constexpr std::array kStreamNames{"input", "output", "errors"};

} // namespace

Process::Process(std::vector<std::string> command, std::string_view input) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        const std::filesystem::path file = _streams.Path() / kStreamNames[stream];
        OpenFile::ForWriting(file).Write(stream == STDIN_FILENO ? input : "");
        // The child opens the file afresh, so it reads from the start, and without O_TRUNC, which
        // would wipe the input just written.
        posix_spawn_file_actions_addopen(&actions, stream, file.c_str(), O_RDWR, 0);
    }

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    if (const int error = posix_spawnp(&_id, arguments.front(), &actions, nullptr, arguments.data(), environ)) {
        // A failed start is reported like a failed program: the reason goes into the errors file
        // and `_exitCode` stays 127.
        _id = 0;
        OpenFile::ForWriting(_streams.Path() / kStreamNames[STDERR_FILENO])
            .Write(fmt::format("cannot run {}: {}", command.front(), std::strerror(error)));
    }
}

Process::~Process() {
    if (_id != 0) {
        Signal(SIGKILL);
        waitpid(_id, nullptr, 0);
    }
}

std::string Process::Output() const {
    return ReadFile(_streams.Path() / kStreamNames[STDOUT_FILENO]);
}

void Process::Signal(int signal) const {
    // To `kill`, an id of 0 would mean the caller's whole process group.
    if (_id != 0) {
        kill(_id, signal);
    }
}

ProcessResult Process::Wait() {
    // Clearing `_id` first keeps the destructor from signalling an id the system may have reused,
    // and lets a second call return the same code.
    if (const int id = std::exchange(_id, 0)) {
        int status = 0;
        while (waitpid(id, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by SIGKILL, which is 9, gives 137.
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return {_exitCode, Output(), ReadFile(_streams.Path() / kStreamNames[STDERR_FILENO])};
}

} // namespace engine
