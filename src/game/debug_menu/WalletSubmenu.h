#pragma once

#include <string>

#include "game/debug_menu/DebugItemsConfig.h"

/// The debug menu's page that adds to each currency. Text that is no whole number adds nothing.
namespace game::WalletSubmenu {

/// Adds the entry that leads to it.
void Create(const DDMContext& context);
void GenerateContent(const DDMContext& context);

/// Coins.
void OnSoftSet(const std::string& value);

/// Gems.
void OnHardSet(const std::string& value);

} // namespace game::WalletSubmenu
