#pragma once

#include "core/VersionControlManager.h"
#include "events/DoubleAddGoldEvent.h"

namespace Game {

class AccountManager;

// The timed double top-up (switch "129"): "DoubleAddGoldHandler.QueryTable" and
// "DoubleAddGoldHandler.QueryDoubleAddGoldRecord". Its screen is DoubleAddGoldPanel.
class DoubleAddGoldManager : public DoubleAddGoldEvent {
public:
    explicit DoubleAddGoldManager(AccountManager& inAccountManager)
        : DoubleAddGoldEvent(inAccountManager, "DoubleAddGoldHandler.QueryTable",
                             "DoubleAddGoldHandler.QueryDoubleAddGoldRecord", VersionControlManager::DoubleAddGold) {}
};

} // namespace Game
