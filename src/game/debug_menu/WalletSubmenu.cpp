/*
 * Builds the wallet page of the debug menu, with a row for each currency. A row shows the amount
 * held and takes a number to add. The rows and the two setters all pass their text to one helper,
 * which parses it before it touches the wallet.
 */
#include "game/debug_menu/WalletSubmenu.h"

#include "engine/core/EnumNames.h"
#include "game/debug_menu/DDMMain.h"
#include "game/debug_menu/Elements.h"
#include "game/progression/currencies/WalletService.h"

using namespace engine;

namespace game::WalletSubmenu {
namespace {

void Add(CurrencyType currency, const std::string& text) {
    if (const std::optional<int> amount = ParseInteger(text)) {
        Service::Wallet().Add(currency, *amount);
    }
}

} // namespace

void Create(const DDMContext& context) {
    // Copies `context.Main` into the lambda, so that the lambda does not depend on `context` still
    // existing when it runs.
    DDMSubmenu::Create(context, "Wallet", [menu = context.Main] { menu->CreatePage("Wallet", GenerateContent); });
}

void GenerateContent(const DDMContext& context) {
    for (const auto& entry : EnumEntries<CurrencyType>()) {
        const CurrencyType currency = entry.value;
        // The amount is read once, while the row is built.
        DDMInputButton::Create(context, entry.name, "Add", ContentType::IntegerNumber,
                               std::to_string(Service::Wallet().GetAmountOf(currency)),
                               [currency](const std::string& text) { Add(currency, text); });
    }
}

void OnSoftSet(const std::string& value) {
    Add(CurrencyType::Coins, value);
}

void OnHardSet(const std::string& value) {
    Add(CurrencyType::Gems, value);
}

} // namespace game::WalletSubmenu
