/*
 * Keeps the children of a time line with their start times, and remembers the loop and phase last
 * shown so that the next step knows what it has passed.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Motion.h"

namespace engine {

/// Plays other motions along a time line.
class SequenceMotion final : public Motion {
public:
    // The length starts at zero and grows as motions are added.
    explicit SequenceMotion(Handle target) : Motion(target, 0.0f) {}

    /// A null `motion` takes no time.
    void Append(std::shared_ptr<Motion> motion);
    void Join(std::shared_ptr<Motion> motion);
    void AppendInterval(float seconds);

private:
    struct Entry {
        double start;
        std::shared_ptr<Motion> motion;
    };

    void Show(int loop, double phase) override;
    void ShowStart() override;
    void OnKilled() override;

    void SweepTo(double phase);
    void RewindEntries();

    std::vector<Entry> _entries;
    // Where Join places a motion; Append and AppendInterval first move it to the end.
    double _lastStart = 0.0;
    int _shownLoop = 0;
    double _shownPhase = 0.0;
};

} // namespace engine
