/*
 * Hands the component types of the progress bars to the engine's type registry in one call. They
 * are grouped as the bars, the updaters that draw a bar's value, the parts of the health view, and
 * the bars that stand on their own. The base class `ProgressBarViewUpdater` is not in the list: it
 * is abstract, so only its concrete subclasses can be created.
 */
#include "game/ui/progress_bar/ProgressBarTypes.h"

#include "engine/assets/Fields.h"
#include "game/ui/progress_bar/AscensionProgressBarView.h"
#include "game/ui/progress_bar/BattleProgressBar.h"
#include "game/ui/progress_bar/EntityHealthView.h"
#include "game/ui/progress_bar/EntityHealthViewSeparator.h"
#include "game/ui/progress_bar/ProgressBar.h"
#include "game/ui/progress_bar/ProgressBarViewUpdaters.h"
#include "game/ui/progress_bar/SimpleBars.h"

using namespace engine;

namespace game {

void RegisterProgressBarTypes(TypeRegistry& types) {
    types.AddComponents<AnimatedProgressBar, InstantProgressBar, LerpedProgressBar>();
    types.AddComponents<HpSpriteRendererWidthProgressBarViewUpdater, ImageFillProgressViewUpdater,
                        SizeDeltaProgressViewUpdater, SliderProgressViewUpdater,
                        SpriteRendererWidthProgressBarViewUpdater, TextProgressViewUpdater,
                        UiElementPositionViewUpdater>();
    types.AddComponents<EntityHealthView, EntityHealthViewSeparator, EntityHealthViewStyle>();
    types.AddComponents<AscensionProgressBarView, BattleProgressBar, CardProgressBar, ExperienceBar, TimerFillProgress,
                        WaveProgressBar>();
}

} // namespace game
