#pragma once

#include "engine/assets/ComponentRegistry.h"
#include "lobby/RedPointBadge.h"

namespace Game {

enum class LobbyRedPoint;

// The sign-in badges: each mirrors, every 2 s, one sign-in flag of the main screen (at most 2 s late), read as the
// lit flag of its red point through LobbyLinks; while no main screen exists the badge is left as it is.
class RedPointSignInMirror : public RedPointBadge {
protected:
    void Mirror(LobbyRedPoint point) const;
};
ENG_RECORD_DECLARE_DERIVED(RedPointSignInMirror, RedPointBadge)

// The monthly sign-in (SignInRewardMonth): IsShowSignReward_Month_Remind.
class RedPoint_30Days final : public RedPointSignInMirror {
protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_30Days, RedPointSignInMirror)
ENG_REGISTER_COMPONENT(RedPoint_30Days)

// The seven-day sign-in of new accounts (SignInReward): IsShowSignReward_Remind.
class RedPoint_SevenDay final : public RedPointSignInMirror {
protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_SevenDay, RedPointSignInMirror)
ENG_REGISTER_COMPONENT(RedPoint_SevenDay)

// The seven-day sign-in of an activity (ActivitySignInReward): IsShowActivitySignReward_Remind.
class RedPoint_SevenDayActivity final : public RedPointSignInMirror {
protected:
    void Check() override;
};
ENG_RECORD_DECLARE_DERIVED(RedPoint_SevenDayActivity, RedPointSignInMirror)
ENG_REGISTER_COMPONENT(RedPoint_SevenDayActivity)

} // namespace Game
