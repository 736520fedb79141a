#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Template.h"
#include "engine/core/Callback.h"
#include "game/frame/services/Service.h"

namespace game {

class NarrativeDialogConfig;
class NarrativeEvents;
class NarrativeView;

class NarrativeGlobalConfig final : public engine::Asset {
public:
    static void Describe(engine::Fields<NarrativeGlobalConfig>& fields);

    engine::Template<NarrativeView> NarrativeViewPrefab;
};

/// Plays dialogs, a step at a time, on an overlay that lasts the whole run.
class NarrativeService final : public IService {
public:
    NarrativeService();

    /// `callback` is called when the dialog has ended; at once if there is none.
    void Play(const NarrativeDialogConfig* dialog, engine::Callback<> callback);

    void PlayNextStep();

    /// For the rest of this dialog, what lies behind it is seen and can be tapped.
    void UncoverScreen();

    /// Ends the dialog.
    void Hide();

    bool IsPlaying() const { return _currentDialog != nullptr; }

private:
    engine::Ref<NarrativeEvents> _events;
    engine::Callback<> _callback;
    const NarrativeDialogConfig* _currentDialog = nullptr;
    std::size_t _dialogStep = 0;
};

} // namespace game
