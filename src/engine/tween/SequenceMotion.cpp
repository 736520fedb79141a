/*
 * Lays child motions out on a time line and plays them by handing each one its local time. Adding
 * a child fixes its start and, if need be, lengthens the whole. Show turns a loop and a phase into
 * sweeps over the children, and SweepTo and RewindEntries share the last shown phase, which tells
 * whether a sweep runs forwards or backwards.
 */
#include "engine/tween/SequenceMotion.h"

#include <stdexcept>

namespace engine {

void SequenceMotion::Append(std::shared_ptr<Motion> motion) {
    // This happens even for a null motion, so a Join that follows starts at the current end.
    _lastStart = _duration;
    Join(std::move(motion));
}

void SequenceMotion::Join(std::shared_ptr<Motion> motion) {
    if (motion == nullptr) {
        return;
    }
    // Later starts are computed from this length, so it must be finite and fixed when the motion
    // is added.
    if (motion->settings.loops < 0 || motion->settings.isSpeedBased) {
        throw std::invalid_argument("A tween in a sequence must have a known length");
    }
    // A motion that already has a parent is refused below, so the top of this chain is the one
    // ancestor left that could close a cycle.
    const Motion* outermost = this;
    while (outermost->IsNested()) {
        outermost = outermost->_parent;
    }
    if (motion->IsNested() || motion.get() == outermost) {
        throw std::invalid_argument("A tween can be in one sequence only, and not in itself");
    }
    motion->_parent = this;
    // The maximum keeps a short joined motion from cutting the line: a start of 1 with a delay of
    // 0.5 and loops of 2 seconds in all ends at 3.5.
    _duration = std::max(_duration, _lastStart + motion->settings.delay + motion->LengthOfAllLoops());
    _entries.push_back({_lastStart, std::move(motion)});
}

void SequenceMotion::AppendInterval(float seconds) {
    _lastStart = _duration;
    _duration += std::max(seconds, 0.0f);
}

void SequenceMotion::Show(int loop, double phase) {
    // Children can run callbacks that kill or restart this sequence, so the count is compared
    // after each sweep and the rest of a stale pass is dropped.
    const std::uint32_t move = _moves;
    // Every loop that a long frame has passed over is played out, so that none of its callbacks is lost.
    while (_shownLoop < loop) {
        _loop = _shownLoop;
        SweepTo(RunsBackwards(_loop) ? 0.0 : 1.0);
        if (WasInterrupted(move)) {
            return;
        }
        _loop = ++_shownLoop;
        // A loop that runs backwards starts from the end, where the children already stand, so
        // only a forward loop needs them rewound.
        if (!RunsBackwards(_loop)) {
            RewindEntries();
            if (WasInterrupted(move)) {
                return;
            }
        }
    }
    _shownLoop = loop;
    SweepTo(phase);
}

void SequenceMotion::ShowStart() {
    _shownLoop = 0;
    RewindEntries();
}

void SequenceMotion::OnKilled() {
    for (const Entry& entry : _entries) {
        entry.motion->Kill();
    }
}

void SequenceMotion::SweepTo(double phase) {
    const std::uint32_t move = _moves;
    // The exchange stores the new phase before any child plays.
    const bool isBackwards = phase < std::exchange(_shownPhase, phase);
    if (isBackwards && phase <= 0.0) {
        RewindEntries();
        return;
    }
    const double time = phase * _duration;
    // Children later on the line get a negative time: halfway through 4 seconds, one that starts
    // at 3 is given -1.
    for (std::size_t i = 0, count = _entries.size(); i < count && !WasInterrupted(move); ++i) {
        const Entry& entry = _entries[isBackwards ? count - 1 - i : i];
        entry.motion->PlayTo(time - entry.start);
    }
}

void SequenceMotion::RewindEntries() {
    _shownPhase = 0.0;
    // Last to first, so that a value which several entries drive is left at the start of the earliest.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        _entries[i].motion->Rewind();
    }
}

} // namespace engine
