#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "lobby/RedPointBadge.h"

namespace Game {

// Lit while the mail manager holds a mail whose items were not received; no mail, or all received, hides it.
// Tests the account model's own account data.
class RedPoint_Mail final : public RedPointBadge {
protected:
    AccountTest NeedsAccount() const override { return AccountTest::Model; }
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_Mail, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_Mail)

// Lit while a free friend summon is available; checked without account data.
class RedPoint_RoleStoreFreeFriend final : public RedPointBadge {
protected:
    AccountTest NeedsAccount() const override { return AccountTest::None; }
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_RoleStoreFreeFriend, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_RoleStoreFreeFriend)

// Keeps the cadence of the other badges but has no condition: its badge stays as the template set it.
class RedPoint_MainEquipCanLevelUp final : public RedPointBadge {
protected:
    AccountTest NeedsAccount() const override { return AccountTest::None; }
    void Check() override {}
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_MainEquipCanLevelUp, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_MainEquipCanLevelUp)

// Lit while some quest of the account that is not a carnival quest is complete and not rewarded. It checks on
// accumulated frame time instead of an engine-time deadline: once timer exceeds NextRefresh, timer restarts at 0,
// the badge is hidden and shown again when the condition holds. Nothing accumulates without account data.
class RedPoint_Quest final : public eng::Component {
public:
    eng::Ref<eng::GameObject> RedPoint;
    // Seconds between checks (the template may change it).
    float NextRefresh = 2;
    // Seconds accumulated since the last check; kept across a disable.
    float timer = 0;

    bool WantsUpdate() const override { return true; }
    void Update() override;
    // Some quest of the account is a complete, unrewarded quest that is not of the carnival.
    static bool AnyQuestToClaim();
};
ENG_RECORD_DECLARE(RedPoint_Quest)
ENG_REGISTER_COMPONENT(RedPoint_Quest)

} // namespace Game
