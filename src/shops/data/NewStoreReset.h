#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/reflect/Reflect.h"

namespace Game {

class ShopResetStaticData;

// The account's manual-reset record of one shop: its type, the resets taken and when the count last started.
class NewStoreReset {
public:
    // A record made by the client: LastReset now.
    NewStoreReset();

    // The shop's type (an EStoreType).
    int Type = 0;
    eng::DateTime LastReset;
    int ResetCount = 0;

    // The shop's reset rule, or null.
    std::shared_ptr<ShopResetStaticData> ResetStaticData() const;
    // Midnight of LastReset plus the rule's ResetInterval days.
    eng::DateTime NextReset() const;
    // Days from today to NextReset, not below 0; 0 without a rule or a reset interval.
    int ResetRemainDay() const;
    bool NeedReset() const;
};

ENG_RECORD_DECLARE(NewStoreReset)

} // namespace Game
