/*
 * Plain records passed between the quest boards and the save codec. Each names itself through
 * `kSavedName` and lists its members in `SavedMembers`, pairing a saved name with a member
 * pointer. A new member has to be added to that list as well.
 */
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "game/frame/saves/SaveCodec.h"

// A quest board as the save file holds it.

namespace game {

enum class Difficulty { Easy, Medium, Hard };

// An enum cannot hold a `kSavedName`, so this overload supplies it. The value is ignored; only the
// parameter's type matters.
constexpr std::string_view SavedName(Difficulty /*difficulty*/) {
    return "_Client.Scripts.Quests.Difficulty";
}

struct QuestVariant;

// Marks a variant as already drawn. It refers to the quest and its target by index, so reordering
// the definitions changes what existing saves mean.
struct UsedQuestIdentifier {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Quests.UsedQuestIdentifier";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"QuestDataIndex", &UsedQuestIdentifier::QuestDataIndex},
                          SavedMember{"VariantIndex", &UsedQuestIdentifier::VariantIndex},
                          SavedMember{"Difficulty", &UsedQuestIdentifier::Difficulty});
    }

    static UsedQuestIdentifier GetFrom(const QuestVariant& variant);

    int QuestDataIndex = 0;
    int VariantIndex = 0;
    // The type is qualified because the member has the same name.
    game::Difficulty Difficulty = game::Difficulty::Easy;
};

struct QuestListenerSave {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Quests.QuestListenerSave";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"QuestDataIndex", &QuestListenerSave::QuestDataIndex},
                          SavedMember{"TargetVariantIndex", &QuestListenerSave::TargetVariantIndex},
                          SavedMember{"Progress", &QuestListenerSave::Progress},
                          SavedMember{"IsClaimed", &QuestListenerSave::IsClaimed});
    }

    static void Describe(engine::Fields<QuestListenerSave>& fields);

    // `QuestsService` fills the first two members by position, so their order matters. The rest
    // then keep their defaults: no progress, not claimed.
    int QuestDataIndex = 0;
    int TargetVariantIndex = 0;
    int Progress = 0;
    bool IsClaimed = false;
};

struct QuestPlacementSave {
    static constexpr std::string_view kSavedName = "_Client.Scripts.Quests.QuestPlacementSave";
    static constexpr auto SavedMembers() {
        return std::tuple(SavedMember{"CompletedQuestsCount", &QuestPlacementSave::CompletedQuestsCount},
                          SavedMember{"ClaimedQuestsCount", &QuestPlacementSave::ClaimedQuestsCount},
                          SavedMember{"ResetQuestsTime", &QuestPlacementSave::ResetQuestsTime},
                          SavedMember{"UsedQuestsVariants", &QuestPlacementSave::UsedQuestsVariants},
                          SavedMember{"QuestsData", &QuestPlacementSave::QuestsData});
    }

    // `QuestsPlacement::Snapshot` initialises this record by position; keep the order of the
    // members.
    int CompletedQuestsCount = 0;
    int ClaimedQuestsCount = 0;
    std::string ResetQuestsTime; ///< UTC, as MM/dd/yyyy HH:mm:ss on every device.
    SavedArray<UsedQuestIdentifier> UsedQuestsVariants;
    SavedArray<QuestListenerSave> QuestsData;
};

} // namespace game
