#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "game/frame/services/Service.h"
#include "game/progression/quests/QuestsPlacement.h"

namespace game {

/// Runs the quest boards, of which the game adds none, and makes their quests.
class QuestsService final : public IService {
public:
    QuestsService() { AddListenerClass<SampleQuestListener>(); }

    /// Lets `QuestData` name the class.
    template <std::derived_from<BaseQuestListener> T>
    void AddListenerClass() {
        _listenerClasses[engine::TypeName(typeid(T))] = [](const QuestData& questData, const QuestListenerSave& save) {
            return std::make_unique<T>(questData, save);
        };
    }

    /// Switches a board on, with whatever the loaded save holds for it.
    void AddQuestsPlacement(std::unique_ptr<QuestsPlacement> placement);

    /// The first that is a `T`; empty if there is none.
    template <std::derived_from<QuestsPlacement> T>
    engine::Ref<T> GetQuestsPlacement() const {
        for (const auto& placement : _questsPlacements) {
            if (T* match = dynamic_cast<T*>(placement.get())) {
                return match;
            }
        }
        return {};
    }

    // Both throw `std::out_of_range` for a class that was not added.
    std::unique_ptr<BaseQuestListener> CreateQuestListener(const QuestVariant& variant) const;
    std::unique_ptr<BaseQuestListener> CreateQuestListener(const QuestData& questData,
                                                           const QuestListenerSave& save) const;

    static void DisposeQuestListener(std::unique_ptr<BaseQuestListener>& listener);

    void OnUpdate() override;

private:
    using Constructor = std::function<std::unique_ptr<BaseQuestListener>(const QuestData&, const QuestListenerSave&)>;

    std::map<std::string, Constructor> _listenerClasses;
    std::vector<std::unique_ptr<QuestsPlacement>> _questsPlacements;
};

} // namespace game
