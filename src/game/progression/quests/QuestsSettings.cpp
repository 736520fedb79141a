/*
 * Declares how quest settings are read from data and checked, and finds quests in them by
 * difficulty, by listener or by index. A quest is known by its place in QuestsData and a variant
 * by its variantIndex, which is stamped on while the data loads; the identifiers and saves built
 * here carry these numbers, not pointers. GetQuestVariants goes from the lists to pointers,
 * GetQuestListenerSave from a running listener back to indices.
 */
#include "game/progression/quests/QuestsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/progression/quests/BaseQuestListener.h"

using namespace engine;

namespace game {
namespace {

// Works through shared pointers, so the targets themselves are changed although the vector is
// passed by value. A target shared by two lists would keep only the index stamped last.
std::vector<std::shared_ptr<QuestTarget>> Indexed(std::vector<std::shared_ptr<QuestTarget>> variants) {
    for (int index = 0; index < std::ssize(variants); ++index) {
        variants[index]->variantIndex = index;
    }
    return variants;
}

} // namespace

UsedQuestIdentifier UsedQuestIdentifier::GetFrom(const QuestVariant& variant) {
    return {variant.QuestDataIndex, variant.Target->variantIndex, variant.Target->Difficulty};
}

void QuestListenerSave::Describe(Fields<QuestListenerSave>& fields) {
    fields.Add("QuestDataIndex", &QuestListenerSave::QuestDataIndex);
    fields.Add("TargetVariantIndex", &QuestListenerSave::TargetVariantIndex);
    fields.Add("Progress", &QuestListenerSave::Progress);
    fields.Add("IsClaimed", &QuestListenerSave::IsClaimed);
}

void QuestTarget::Describe(Fields<QuestTarget>& fields) {
    fields.Add("Description", &QuestTarget::Description).NotEmpty();
    fields.Add("CurrencyType", &QuestTarget::CurrencyType);
    fields.Add("RewardAmount", &QuestTarget::RewardAmount).AtLeast(0);
    fields.Add("Difficulty", &QuestTarget::Difficulty);
}

void AmountTarget::Describe(Fields<AmountTarget>& fields) {
    fields.Inherit<QuestTarget>();
    fields.Add("Amount", &AmountTarget::Amount).Required().Above(0);
}

void QuestData::Describe(Fields<QuestData>& fields) {
    fields.Add("QuestListener", &QuestData::QuestListener).NotEmpty();
    fields.Add("TargetVariants", &QuestData::TargetVariants).WrittenAs(&Indexed).NotEmpty();
}

void QuestsSettings::Describe(Fields<QuestsSettings>& fields) {
    fields.Add("UseDebugQuests", &QuestsSettings::UseDebugQuests);
    fields.Add("DebugQuests", &QuestsSettings::DebugQuests);
    fields.Add("QuestsOrder", &QuestsSettings::QuestsOrder);
    fields.Add("RefreshDurationInMinutes", &QuestsSettings::RefreshDurationInMinutes).Required().Above(0);
    fields.Add("QuestsData", &QuestsSettings::QuestsData).NotEmpty();
}

// The variants point into QuestsData, so they hold only while this asset lives and that vector is
// not resized. They come in list order, and the result is empty if no target has the difficulty.
std::vector<QuestVariant> QuestsSettings::GetQuestVariants(Difficulty difficulty) const {
    std::vector<QuestVariant> variants;
    for (int index = 0; index < std::ssize(QuestsData); ++index) {
        for (const auto& target : QuestsData[index].TargetVariants) {
            if (target->Difficulty == difficulty) {
                variants.push_back({index, &QuestsData[index], target.get()});
            }
        }
    }
    return variants;
}

QuestListenerSave QuestsSettings::GetQuestListenerSave(const BaseQuestListener& listener) const {
    // The quest's index is its distance from the start of the vector, so the listener must refer
    // to an element of this very QuestsData, not to a copy or to another board's quest. For the
    // third element the subtraction gives 2.
    return {static_cast<int>(&listener.GetQuestData() - QuestsData.data()), listener.GetQuestTarget().variantIndex,
            listener.CurrentProgress(), listener.IsClaimed()};
}

const QuestData& QuestsSettings::TryGetBy(int index) const {
    const int count = static_cast<int>(QuestsData.size());
    // With 3 quests, 0 to 2 are used as they are, while -1 or 3 leads to a random draw. The list
    // must not be empty, which the NotEmpty rule on QuestsData demands.
    return QuestsData[index >= 0 && index < count ? index : Random().Fork().Range(0, count)];
}

} // namespace game
