#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/progression/quests/QuestsSettings.h"

namespace game {

/// One running quest. A subclass watches the game from `Initialize` to `Dispose` and raises the progress.
class BaseQuestListener : public engine::Tracked {
public:
    /// A saved variant that the quest no longer has is replaced by a random one.
    BaseQuestListener(const QuestData& questData, const QuestListenerSave& save);

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;

    /// Pays the reward of a completed quest, once. It does not save.
    virtual bool TryClaim();

    int CurrentProgress() const { return _currentProgress; }

    /// Ignored once the quest is complete.
    void SetCurrentProgress(int progress);

    int TargetProgress() const { return _questTarget->TargetProgress(); }
    float Progress01() const;
    bool IsCompleted() const { return _currentProgress >= TargetProgress(); }
    bool IsClaimed() const { return _isClaimed; }
    bool IsClaimable() const { return IsCompleted() && !_isClaimed; }

    int RewardAmount() const { return _questTarget->RewardAmount; }
    CurrencyType GetCurrencyType() const { return _questTarget->CurrencyType; }
    std::string FormattedDescription() const;

    const QuestData& GetQuestData() const { return *_questData; }
    const QuestTarget& GetQuestTarget() const { return *_questTarget; }

    engine::Event<BaseQuestListener&> OnProgressChanged;
    engine::Event<BaseQuestListener&> OnQuestCompleted;
    engine::Event<BaseQuestListener&> OnQuestClaimed;

private:
    const QuestData* _questData;
    const QuestTarget* _questTarget;
    int _currentProgress;
    bool _isClaimed;
};

/// Watches nothing: its progress moves only when it is set.
class SampleQuestListener final : public BaseQuestListener {
public:
    using BaseQuestListener::BaseQuestListener;

    void Initialize() override {}
    void Dispose() override {}
};

} // namespace game
