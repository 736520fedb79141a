#pragma once

#include <limits>
#include <memory>
#include <stdexcept>

namespace engine {

/// How a task ends that was cancelled, or whose routine died with its owner. It is never logged as an error.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled") {}
};

/// Lets an operation find out that it is no longer wanted. The default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

private:
    friend class CancellationSource;

    /// The unscaled time from which the token counts as cancelled.
    std::shared_ptr<const double> _deadline;
};

class CancellationSource {
public:
    CancellationToken Token() const;

    void Cancel();

    /// Cancels once this many unscaled seconds have passed, unless that happens sooner anyway.
    void CancelAfter(float seconds);

private:
    std::shared_ptr<double> _deadline = std::make_shared<double>(std::numeric_limits<double>::infinity());
};

} // namespace engine
