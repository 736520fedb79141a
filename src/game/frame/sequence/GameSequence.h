#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/frame/sequence/ISequenceElement.h"

namespace game {

/// One step of a sequence: elements that start in order and are awaited together.
class SequenceElementsContainer {
public:
    void Add(std::unique_ptr<ISequenceElement> element) { _elements.push_back(std::move(element)); }

    /// Fails as soon as one element does.
    engine::Task<> Run(engine::CancellationToken token);

private:
    std::vector<std::unique_ptr<ISequenceElement>> _elements;
};

/// A script of steps that a subclass's constructor writes. It is held by `std::shared_ptr`, and keeps itself alive
/// while it runs.
class GameSequence : public std::enable_shared_from_this<GameSequence> {
public:
    virtual ~GameSequence() = default;

    /// Returns at the first real wait: steps that complete at once run inside the call. An error is logged and ends
    /// the run.
    void Run();

    /// Does nothing before `Run`.
    void Cancel();

    /// Not raised by a run that fails or is interrupted.
    engine::Event<> Finished;

protected:
    GameSequence() = default;

    /// As a new step.
    template <std::derived_from<ISequenceElement> Element>
    void AppendElement(Element element) {
        _containers.emplace_back();
        JoinElement(std::move(element));
    }

    /// Into the last step.
    template <std::derived_from<ISequenceElement> Element>
    void JoinElement(Element element) {
        LastStep().Add(std::make_unique<Element>(std::move(element)));
    }

private:
    static engine::Task<> RunSteps(std::shared_ptr<GameSequence> sequence);

    SequenceElementsContainer& LastStep();

    bool _wasCanceled = false;
    std::optional<engine::CancellationSource> _cancellationTokenSource;
    std::vector<SequenceElementsContainer> _containers;
};

} // namespace game
