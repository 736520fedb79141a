#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"

namespace game {

class NarrativeView;

enum class NarrativeStepEnum { Text, SlideIn, SlideOut, SlideBoth, Rotate, Flash, FX, Shake };

/// One beat of a dialog. The kinds are in NarrativeSteps.h.
class INarrativeStep {
public:
    static void Describe(engine::Fields<INarrativeStep>& fields);

    virtual ~INarrativeStep() = default;

    /// Its waits are on scaled time, and end with the overlay.
    virtual engine::Task<> Trigger(engine::Ref<NarrativeView> view) const = 0;

    std::string Name; ///< A label for whoever edits the dialog.

protected:
    explicit INarrativeStep(std::string name) : Name(std::move(name)) {}
};

/// A short scene between up to two characters.
class NarrativeDialogConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<NarrativeDialogConfig>& fields);

    std::string ID; ///< Nothing reads it.
    std::vector<std::shared_ptr<INarrativeStep>> NarrativeSteps;
};

} // namespace game
