/*
 * Puts a switch check in front of the shared record query.
 */
#include "events/BonusGiftManager.h"

#include <utility>

#include "account/model/AccountManager.h"
#include "core/VersionControlManager.h"

namespace Game {

void BonusGiftManager::QueryRecord(StoredQuery<BonusGiftRecord>::Callback callback) {
    const VersionControlManager* switches = Account.VersionControlManager.get();
    // A missing switch manager counts as switched off; the callback then gets null before this
    // call returns, so callers must not rely on a later answer.
    if (!switches || !switches->IsVersionActive(VersionControlManager::BonusGift)) {
        if (callback) callback(nullptr);
        return;
    }
    EventTableAndRecord::QueryRecord(false, std::move(callback));
}

} // namespace Game
