/*
 * Routes the account model's notifications and reads to one process-wide links object, which
 * Install writes and Current looks up on each call. The base class doubles as the fallback: its
 * empty bodies and null answers let a subclass override just the calls it serves.
 */
#include "account/model/AccountModelLinks.h"

namespace Game {

namespace {

// Returned by reference so that Install can assign through it; created on first use, whatever the
// static initialisation order.
std::shared_ptr<AccountModelLinks>& Installed() {
    static std::shared_ptr<AccountModelLinks> links;
    return links;
}

} // namespace

void AccountModelLinks::LoginApplied(AccountManager&, const JsonReply&) {}

void AccountModelLinks::ItemsReplaced(AccountManager&, const std::vector<std::shared_ptr<ItemData>>&) {}

void AccountModelLinks::CurrencyChanged(AccountManager&, Currency, int) {}

void AccountModelLinks::LevelRose(AccountManager&) {}

void AccountModelLinks::ItemsChanged(AccountManager&, const std::string&) {}

void AccountModelLinks::ItemReplaced(AccountManager&, const std::shared_ptr<ItemData>&) {}

void AccountModelLinks::PetAdded(AccountManager&) {}

std::shared_ptr<StarInfo> AccountModelLinks::Star(AccountManager&) {
    return nullptr;
}

void AccountModelLinks::ItemsExchanged(AccountManager&, int, int) {}
void AccountModelLinks::RewardReceived(AccountManager&, const CreateItemResult&) {}

void AccountModelLinks::QueryActivitySettings(AccountManager&) {}

void AccountModelLinks::QueryFirstFailGame(AccountManager&) {}

std::shared_ptr<RecoverItemData> AccountModelLinks::BattlePoints(AccountManager&) {
    return nullptr;
}

std::shared_ptr<BattlePassData> AccountModelLinks::BattlePass(AccountManager&) {
    return nullptr;
}

std::shared_ptr<BattlePassBuyRecord> AccountModelLinks::BattlePassPurchase(AccountManager&) {
    return nullptr;
}

AccountModelLinks& AccountModelLinks::Current() {
    static AccountModelLinks defaults;
    const auto& installed = Installed();
    // Installing null brings the defaults back.
    return installed ? *installed : defaults;
}

// The previous links are released here and destroyed if nothing else holds them, so a reference
// from Current must not be kept across this call.
void AccountModelLinks::Install(std::shared_ptr<AccountModelLinks> links) {
    Installed() = std::move(links);
}

} // namespace Game
