/*
 * Runs a board of quests: fills it, replaces it when the server clock reaches the refresh time,
 * and converts it to and from its save record. A save that arrives before the settings is parked,
 * and `OnUpdate` applies it once they are there. Quests enter through `Adopt` and leave through
 * `DisposeQuests`, which connect and disconnect the board's counters.
 */
#include "game/progression/quests/QuestsPlacement.h"

#include <sstream>

#include "engine/core/EnumNames.h"
#include "game/frame/configs/AssetAsyncLoader.h"
#include "game/frame/tools/EnumerableRandomExtensions.h"
#include "game/progression/quests/QuestsService.h"
#include "game/server_time/ServerTimeService.h"

using namespace engine;

namespace game {
namespace {

std::string ToSavedText(DateTime time) {
    const CivilTime t = time.ToCivil();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour, t.minute, t.second);
}

/// The earliest moment for any text that `ToSavedText` could not have written.
DateTime FromSavedText(const std::string& text) {
    CivilTime t;
    char separator = 0;
    std::istringstream(text) >> t.month >> separator >> t.day >> separator >> t.year >> t.hour >> separator >>
        t.minute >> separator >> t.second;
    // Separators are read without being checked, so the parsed time is written out again and
    // compared. This also refuses unpadded text: a month of 3 must stand as 03.
    const std::optional<DateTime> time = DateTime::FromCivil(t, DateTimeKind::Utc);
    return time && ToSavedText(*time) == text ? *time : DateTime();
}

} // namespace

QuestsPlacement::~QuestsPlacement() {
    // Subclass overrides are gone by now, so `DisposeQuests` must not call the pure virtual
    // `GetQuestsSettings`.
    DisposeQuests();
}

void QuestsPlacement::OnUpdate() {
    if (_saveAwaitingSettings && GetQuestsSettings() != nullptr) {
        // Empties the parked save before loading it. The settings are present, so `LoadQuests`
        // cannot park it again.
        LoadQuests(*std::exchange(_saveAwaitingSettings, std::nullopt));
        OnQuestsRefreshed.Raise();
    }
    // `_isInitialized` is set only by a load that had the settings, which `ResetQuests` relies on.
    // A restored board that is overdue is refilled in this same update.
    if (_isInitialized && Service::ServerTime().ServerTimeUTC() >= _resetQuestsTime) {
        ResetQuests();
    }
}

void QuestsPlacement::ResetQuests() {
    CreateQuests();
    OnQuestsRefreshed.Raise();
}

void QuestsPlacement::CreateQuests() {
    BeginPeriod();
    // A difficulty listed twice gives two quests; one without variants is skipped, leaving a
    // shorter board.
    for (const Difficulty difficulty : GetQuestsSettings()->QuestsOrder) {
        if (const std::optional<QuestVariant> variant = GetQuestVariantByDifficulty(difficulty)) {
            Adopt(Service::Quests().CreateQuestListener(*variant));
        }
    }
}

void QuestsPlacement::CreateQuests(const std::vector<QuestListenerSave>& quests) {
    // Starts a full new period, whereas `LoadQuests` keeps the saved refresh time.
    BeginPeriod();
    AdoptSaved(quests);
}

std::optional<QuestVariant> QuestsPlacement::GetQuestVariantByDifficulty(Difficulty difficulty) {
    const std::vector<QuestVariant> all = GetQuestsSettings()->GetQuestVariants(difficulty);
    if (all.empty()) {
        Log().Error("No quests for difficulty {0}", EnumName(difficulty));
        return std::nullopt;
    }
    std::vector<QuestVariant> unused = all;
    for (const UsedQuestIdentifier& used : _usedQuestsVariants) {
        std::erase_if(unused, [&used](const QuestVariant& variant) {
            return variant.QuestDataIndex == used.QuestDataIndex && variant.Target->variantIndex == used.VariantIndex;
        });
    }
    if (unused.empty()) {
        // Forgets this difficulty only. With four variants, four draws give each once; the fifth
        // starts over from all four and may repeat the last.
        std::erase_if(_usedQuestsVariants, [difficulty](const auto& used) { return used.Difficulty == difficulty; });
        unused = all;
    }
    const QuestVariant chosen = RandomElement(unused);
    _usedQuestsVariants.push_back(UsedQuestIdentifier::GetFrom(chosen));
    return chosen;
}

void QuestsPlacement::LoadQuests(const QuestPlacementSave& save) {
    if (GetQuestsSettings() == nullptr) {
        // Nothing else changes yet, so the board stays uninitialised and does not refresh.
        _saveAwaitingSettings = save;
        return;
    }
    _completedQuestsCount = save.CompletedQuestsCount;
    _claimedQuestsCount = save.ClaimedQuestsCount;
    _resetQuestsTime = FromSavedText(save.ResetQuestsTime);
    _usedQuestsVariants = save.UsedQuestsVariants;
    DisposeQuests();
    AdoptSaved(save.QuestsData);
    _isInitialized = true;
}

TimeSpan QuestsPlacement::TillNextQuestsRefresh() const {
    return _resetQuestsTime - Service::ServerTime().ServerTimeUTC();
}

std::vector<Saveable> QuestsPlacement::SaveableProperties() {
    return {Saveable::Computed<QuestPlacementSave>(
                "_questPlacementSave", [this] { return Snapshot(); },
                [this](const QuestPlacementSave& save) { LoadQuests(save); })
                .Initializable()};
}

void QuestsPlacement::FillInitializableProperty(const Saveable& /*property*/) {
    // An empty board whose refresh is overdue, so that it is filled as soon as it can be.
    LoadQuests({});
    // False if the empty save was only parked; `OnUpdate` then takes over.
    if (_isInitialized) {
        CreateQuests();
    }
}

QuestPlacementSave QuestsPlacement::Snapshot() const {
    if (_saveAwaitingSettings) {
        // Saving before the settings arrive must write the parked record back, not an empty board
        // over it.
        return *_saveAwaitingSettings;
    }
    QuestPlacementSave save{
        _completedQuestsCount, _claimedQuestsCount, ToSavedText(_resetQuestsTime), {_usedQuestsVariants}};
    for (const auto& listener : _questListeners) {
        save.QuestsData.push_back(GetQuestsSettings()->GetQuestListenerSave(*listener));
    }
    return save;
}

void QuestsPlacement::BeginPeriod() {
    DisposeQuests();
    // Counted from now, not from the missed refresh. With 60 minutes, a refresh due at 10:00 but
    // made at 13:00 sets the next to 14:00.
    _resetQuestsTime =
        Service::ServerTime().ServerTimeUTC() + std::chrono::minutes(GetQuestsSettings()->RefreshDurationInMinutes);
}

void QuestsPlacement::DisposeQuests() {
    // The member is emptied first, so the board no longer lists quests that are being disposed.
    for (auto& listener : std::exchange(_questListeners, {})) {
        // Disconnected before disposal, so nothing raised there is counted.
        listener->OnQuestCompleted.Remove(this, &QuestsPlacement::ListenQuestCompleted);
        listener->OnQuestClaimed.Remove(this, &QuestsPlacement::ListenQuestClaimed);
        QuestsService::DisposeQuestListener(listener);
    }
}

void QuestsPlacement::Adopt(std::unique_ptr<BaseQuestListener> listener) {
    // The listener has been initialised already, so its events reach the board only from here on.
    listener->OnQuestCompleted.Add(this, &QuestsPlacement::ListenQuestCompleted);
    listener->OnQuestClaimed.Add(this, &QuestsPlacement::ListenQuestClaimed);
    _questListeners.push_back(std::move(listener));
}

void QuestsPlacement::AdoptSaved(const std::vector<QuestListenerSave>& quests) {
    const std::vector<QuestData>& definitions = GetQuestsSettings()->QuestsData;
    for (const QuestListenerSave& quest : quests) {
        // With five definitions, indices 0 to 4 are kept and a saved 5 is dropped.
        if (quest.QuestDataIndex >= 0 && quest.QuestDataIndex < std::ssize(definitions)) {
            Adopt(Service::Quests().CreateQuestListener(definitions[quest.QuestDataIndex], quest));
        }
    }
}

void QuestsPlacement::ListenQuestCompleted(BaseQuestListener& listener) {
    // Raised before the event, so handlers read the new count. A refresh does not reset it.
    ++_completedQuestsCount;
    OnQuestCompleted.Raise(listener);
}

void QuestsPlacement::ListenQuestClaimed(BaseQuestListener& listener) {
    ++_claimedQuestsCount;
    OnQuestClaimed.Raise(listener);
}

SampleQuestsPlacement::SampleQuestsPlacement() {
    const Callback<const QuestsSettings*> assign(this,
                                                 [this](const QuestsSettings* loaded) { _questsSettings = loaded; });
    // Loading is not waited for; until the callback assigns the settings, `GetQuestsSettings`
    // returns null.
    AssetAsyncLoader<QuestsSettings>(SampleQuestsSettingsPath, assign).StartLoading().Forget();
}

} // namespace game
