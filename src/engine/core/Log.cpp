/*
 * Formats messages and passes them to the sink and, if set, the observer; Exception unpacks a
 * captured exception and reports it through Error, which ends in Write.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/EnumNames.h"

namespace engine {

void WriteToStandardError(LogLevel level, std::string_view message) {
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    const std::string line = fmt::format("[{}] {}\n", EnumName(level), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Logger::Exception(std::string_view where, const std::exception_ptr& exception) {
    try {
        // Throwing it again is what lets the handlers below tell a std::exception, which has a
        // text, from anything else.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        Error("Unhandled exception in {}: {}", where, error.what());
    } catch (...) {
        Error("Unhandled exception in {}", where);
    }
}

void Logger::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    if (level >= _minimumLevel) {
        _sink(level, fmt::vformat(format, args));
    }
    // Outside the level test, so the observer also gets messages the sink is spared.
    if (_observer) {
        _observer(level, fmt::vformat(format, args));
    }
}

} // namespace engine
