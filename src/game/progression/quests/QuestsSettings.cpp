#include "game/progression/quests/QuestsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "game/progression/quests/BaseQuestListener.h"

using namespace engine;

namespace game {

UsedQuestIdentifier UsedQuestIdentifier::GetFrom(const QuestVariant& variant) {
    return {variant.QuestDataIndex, variant.variantIndex(), variant.Target->Difficulty};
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
    fields.Add("TargetVariants", &QuestData::TargetVariants).NotEmpty();
}

int QuestData::IndexOf(const QuestTarget& target) const {
    const auto found = std::ranges::find_if(TargetVariants, [&](const auto& each) { return each.get() == &target; });
    return static_cast<int>(found - TargetVariants.begin());
}

void QuestsSettings::Describe(Fields<QuestsSettings>& fields) {
    fields.Add("UseDebugQuests", &QuestsSettings::UseDebugQuests);
    fields.Add("DebugQuests", &QuestsSettings::DebugQuests);
    fields.Add("QuestsOrder", &QuestsSettings::QuestsOrder);
    fields.Add("RefreshDurationInMinutes", &QuestsSettings::RefreshDurationInMinutes).Required().Above(0);
    fields.Add("QuestsData", &QuestsSettings::QuestsData).NotEmpty();
}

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
    const QuestData& questData = listener.GetQuestData();
    return {static_cast<int>(&questData - QuestsData.data()), questData.IndexOf(listener.GetQuestTarget()),
            listener.CurrentProgress(), listener.IsClaimed()};
}

const QuestData& QuestsSettings::TryGetBy(int index) const {
    const int count = static_cast<int>(QuestsData.size());
    return QuestsData[index >= 0 && index < count ? index : Random().Range(0, count)];
}

} // namespace game
