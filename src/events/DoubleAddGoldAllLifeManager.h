#pragma once

#include "core/VersionControlManager.h"
#include "events/DoubleAddGoldEvent.h"

namespace Game {

class AccountManager;

// The lifetime double top-up (switch "262"): "DoubleAddGold_AllLife_Handler.QueryTable" and
// "DoubleAddGold_AllLife_Handler.QueryRecord". It has no screen of its own.
class DoubleAddGoldAllLifeManager : public DoubleAddGoldEvent {
public:
    explicit DoubleAddGoldAllLifeManager(AccountManager& inAccountManager)
        : DoubleAddGoldEvent(inAccountManager, "DoubleAddGold_AllLife_Handler.QueryTable",
                             "DoubleAddGold_AllLife_Handler.QueryRecord",
                             VersionControlManager::DoubleAddGold_AllLife) {}
};

} // namespace Game
