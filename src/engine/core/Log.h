#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Ambient.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

void WriteToStandardError(LogLevel level, std::string_view message);

/// Passes messages of at least a minimum level to a sink: standard error in the game, a list in tests.
class Logger {
public:
    explicit Logger(LogSink sink) : _sink(std::move(sink)) {}

    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    /// Logs an error of the form "Unhandled exception in <where>: <what>".
    void Exception(std::string_view where, const std::exception_ptr& exception);

    void SetMinimumLevel(LogLevel level) { _minimumLevel = level; }

    /// A second sink, which gets the messages of every level. Null takes it away.
    void SetObserver(LogSink observer) { _observer = std::move(observer); }

private:
    void Write(LogLevel level, fmt::string_view format, fmt::format_args args);

    LogSink _sink;
    LogSink _observer;
    LogLevel _minimumLevel = LogLevel::Info;
};

inline Logger& Log() {
    return Ambient<Logger>::Current();
}

/// Calls into game code on the engine's behalf. An exception is logged and makes the result false; the frame goes on.
template <class Action>
bool RunGuarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Log().Exception(where, std::current_exception());
        return false;
    }
}

} // namespace engine
