#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/ScopeExit.h"

namespace engine {

/// The objects that a system works on, in the order they joined. It may be changed while it is being walked.
/// Members are not owned: each must leave before it is freed.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (_walks == 0) {
            CloseGaps();
        }
        _members.push_back(&member);
    }

    void Remove(const T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found != _members.rend()) {
            *found = nullptr;
            _hasGaps = true;
        }
    }

    /// Visits those who were members when the walk began and still are when their turn comes.
    template <class Visit>
    void ForEach(Visit visit) {
        if (_walks == 0) {
            CloseGaps();
        }
        ++_walks;
        const ScopeExit done([this] { --_walks; });
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) {
                visit(*member);
            }
        }
    }

private:
    void CloseGaps() {
        if (std::exchange(_hasGaps, false)) {
            std::erase(_members, nullptr);
        }
    }

    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

} // namespace engine
