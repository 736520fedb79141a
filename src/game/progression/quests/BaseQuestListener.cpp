/*
 * Holds the progress and claim state of one quest, measured against a target picked at
 * construction. Progress comes in through `SetCurrentProgress`, which announces completion, and
 * `TryClaim` then pays into the wallet.
 */
#include "game/progression/quests/BaseQuestListener.h"

#include <fmt/format.h>

#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/progression/currencies/WalletService.h"

using namespace engine;

namespace game {
namespace {

const QuestTarget* TargetAt(const QuestData& questData, int index) {
    const auto& variants = questData.TargetVariants;
    return index >= 0 && index < std::ssize(variants) ? variants[index].get() : RandomElement(variants).get();
}

} // namespace

// Keeps pointers into the quest data, which must outlive the listener. Restored progress raises no
// events.
BaseQuestListener::BaseQuestListener(const QuestData& questData, const QuestListenerSave& save)
    : _questData(&questData),
      _questTarget(TargetAt(questData, save.TargetVariantIndex)),
      _currentProgress(save.Progress),
      _isClaimed(save.IsClaimed) {}

bool BaseQuestListener::TryClaim() {
    if (!IsClaimable()) {
        return false;
    }
    // Set before the payment and the event, so a handler that claims again gets false.
    _isClaimed = true;
    Service::Wallet().Add(GetCurrencyType(), RewardAmount());
    OnQuestClaimed.Raise(*this);
    return true;
}

void BaseQuestListener::SetCurrentProgress(int progress) {
    if (IsCompleted()) {
        return;
    }
    _currentProgress = progress;
    OnProgressChanged.Raise(*this);
    // With a target of 10, a jump from 8 to 12 stores 12 and raises progress, then completion.
    if (progress >= TargetProgress()) {
        OnQuestCompleted.Raise(*this);
    }
}

float BaseQuestListener::Progress01() const {
    return Clamp01(static_cast<float>(_currentProgress) / static_cast<float>(TargetProgress()));
}

std::string BaseQuestListener::FormattedDescription() const {
    return fmt::format(fmt::runtime(_questTarget->Description), TargetProgress());
}

} // namespace game
