/*
 * Owns the boards, updates them in the order they were added, and builds listeners from a table of
 * constructors keyed by class name. Boards come back here to create and dispose their quests, so
 * `Initialize` and `Dispose` are called in one place.
 */
#include "game/progression/quests/QuestsService.h"

using namespace engine;

namespace game {

QuestsService& Service::Quests() {
    return Get<QuestsService>();
}

void QuestsService::AddQuestsPlacement(std::unique_ptr<QuestsPlacement> placement) {
    // Loaded first, so a board has been given its save before its first update.
    placement->Load();
    _questsPlacements.push_back(std::move(placement));
}

std::unique_ptr<BaseQuestListener> QuestsService::CreateQuestListener(const QuestVariant& variant) const {
    // Only the two indices are given; a new quest starts at zero progress and unclaimed.
    return CreateQuestListener(*variant.QuestData, {variant.QuestDataIndex, variant.Target->variantIndex});
}

std::unique_ptr<BaseQuestListener> QuestsService::CreateQuestListener(const QuestData& questData,
                                                                      const QuestListenerSave& save) const {
    const auto constructor = _listenerClasses.find(questData.QuestListener);
    if (constructor == _listenerClasses.end()) {
        throw std::out_of_range("There is no quest listener class " + questData.QuestListener);
    }
    std::unique_ptr<BaseQuestListener> listener = constructor->second(questData, save);
    listener->Initialize();
    return listener;
}

void QuestsService::DisposeQuestListener(std::unique_ptr<BaseQuestListener>& listener) {
    // Must precede the reset, which destroys the listener and leaves the caller's pointer null.
    listener->Dispose();
    listener.reset();
}

void QuestsService::OnUpdate() {
    for (const auto& placement : _questsPlacements) {
        placement->OnUpdate();
    }
}

} // namespace game
