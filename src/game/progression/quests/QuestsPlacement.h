#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/frame/saves/ISaveable.h"
#include "game/progression/quests/BaseQuestListener.h"

namespace game {

/// One board of quests, with its own entry in the save. All its quests are replaced when the server clock passes
/// its refresh time.
class QuestsPlacement : public engine::Tracked, public ISaveable {
public:
    ~QuestsPlacement() override;

    /// Null until they have loaded. What the save holds waits for them.
    virtual const QuestsSettings* GetQuestsSettings() const = 0;

    virtual void OnUpdate();

    /// Refreshes now. Rewards that were not claimed are lost.
    void ResetQuests();

    void CreateQuests();
    void CreateQuests(const std::vector<QuestListenerSave>& quests);

    /// One that has not come up since all of its difficulty last had. Nothing, and an error, if there is none at all.
    std::optional<QuestVariant> GetQuestVariantByDifficulty(Difficulty difficulty);

    /// A quest whose definition is gone is dropped. A refresh time that cannot be read has passed.
    void LoadQuests(const QuestPlacementSave& save);

    const std::vector<std::unique_ptr<BaseQuestListener>>& QuestListeners() const { return _questListeners; }
    engine::DateTime ResetQuestsTime() const { return _resetQuestsTime; }
    engine::TimeSpan TillNextQuestsRefresh() const;
    int CompletedQuestsCount() const { return _completedQuestsCount; }
    int ClaimedQuestsCount() const { return _claimedQuestsCount; }

    std::vector<Saveable> SaveableProperties() override;
    void FillInitializableProperty(const Saveable& property) override;

    engine::Event<> OnQuestsRefreshed;
    engine::Event<BaseQuestListener&> OnQuestCompleted;
    engine::Event<BaseQuestListener&> OnQuestClaimed;

protected:
    QuestsPlacement() { RegisterSaveable(); }

private:
    QuestPlacementSave Snapshot() const;
    void BeginPeriod();
    void DisposeQuests();
    void Adopt(std::unique_ptr<BaseQuestListener> listener);
    void AdoptSaved(const std::vector<QuestListenerSave>& quests);
    void ListenQuestCompleted(BaseQuestListener& listener);
    void ListenQuestClaimed(BaseQuestListener& listener);

    bool _isInitialized = false;
    std::optional<QuestPlacementSave> _saveAwaitingSettings;
    engine::DateTime _resetQuestsTime;
    int _completedQuestsCount = 0;
    int _claimedQuestsCount = 0;
    std::vector<std::unique_ptr<BaseQuestListener>> _questListeners;
    std::vector<UsedQuestIdentifier> _usedQuestsVariants;
};

class SampleQuestsPlacement final : public QuestsPlacement {
public:
    static constexpr const char* SampleQuestsSettingsPath = "Configs/Quests/SampleQuestsSettings";

    SampleQuestsPlacement();

    const QuestsSettings* GetQuestsSettings() const override { return _questsSettings; }
    std::string SaveableName() const override { return "SampleQuestsPlacement"; }

private:
    const QuestsSettings* _questsSettings = nullptr;
};

} // namespace game
