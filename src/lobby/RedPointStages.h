#pragma once

#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "lobby/RedPointBadge.h"

namespace Game {

class AccountData;
class PVEBossInfoList;
class WWWError;

// The chapter star-reward badge. Only the first main-story chapter (table order, the account's switches) that has
// a star-reward row for its normal stages is looked at: lit when a step of it that is not claimed has its stars
// reached by the stars won in the chapter's normal stages. Hidden when no chapter has a row.
class RedPoint_Adventure final : public RedPointBadge {
public:
    static bool AnyStepToClaim(const AccountData& inAccount);

protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_Adventure, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_Adventure)

// The co-op room badge: every 30 s asks for the room list, whether or not the last request was answered. A list
// with a room whose MasterName is the account's name lights it, any other list hides it; a failed query (no list)
// leaves it as it is, and so does a reply that arrives after the badge was destroyed.
class RedPoint_CoGameRoomHaveMyRoom final : public RedPointBadge {
protected:
    float Cadence() const override { return 30; }
    AccountTest NeedsAccount() const override { return AccountTest::Model; }
    void Check() override;

private:
    void OnRoomList(const std::shared_ptr<PVEBossInfoList>& inList);
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_CoGameRoomHaveMyRoom, RedPointBadge)
ENG_REGISTER_COMPONENT(RedPoint_CoGameRoomHaveMyRoom)

} // namespace Game
