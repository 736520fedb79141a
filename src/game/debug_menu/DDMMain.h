#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/debug_menu/DebugItemsConfig.h"

namespace game {

/// Nothing for a field's text that is no whole number, or one too large.
std::optional<int> ParseInteger(std::string_view text);

/// The root of an open debug menu: a stack of pages, of which the top one shows.
class DDMMain final : public engine::Component {
public:
    using ContentGenerator = std::function<void(const DDMContext&)>;

    static std::string GetBuildVersion();

    void Init(const DebugItemsConfig& config);

    void CreatePage(std::string_view title, const ContentGenerator& generator, bool isRoot = false);
    void BackMenu();
    void CloseMenu() { Object().Destroy(); }

    void SetRestart(bool restart) { _isNeedRestart = restart; }

private:
    void MainMenuContent(const DDMContext& context);
    void AddBattleCheats(const DDMContext& context);
    void AddLevelChoice(const DDMContext& context);
    void StartLevel() const;

    const DebugItemsConfig* _config = nullptr;
    std::vector<engine::Ref<DDMPage>> _pagesStack;
    engine::Ref<DDMPage> _currentPage;
    int _levelNumber = 1;

    // Nothing reads these two.
    bool _isNeedRestart = false;
    int _waveNumber = 1;
};

} // namespace game
