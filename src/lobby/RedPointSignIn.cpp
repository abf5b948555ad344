/*
 * Three badges share one lookup: each Check only picks its red point, and Mirror copies that
 * point's lit flag to the badge.
 */
#include "lobby/RedPointSignIn.h"

#include <optional>

#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"

namespace Game {

void RedPointSignInMirror::Mirror(LobbyRedPoint point) const {
    const std::optional<LobbyBadge> badge = ClientServices::Current().Get<LobbyLinks>().Badge(point);
    // An empty result means unknown, not unlit, so Show(false) must not replace it.
    if (badge) Show(badge->lit);
}

void RedPoint_30Days::Check() {
    Mirror(LobbyRedPoint::SignInRewardMonth);
}

void RedPoint_SevenDay::Check() {
    Mirror(LobbyRedPoint::SignInReward);
}

void RedPoint_SevenDayActivity::Check() {
    Mirror(LobbyRedPoint::ActivitySignInReward);
}

ENG_RECORD_DEFINE(RedPointSignInMirror)
ENG_RECORD_DEFINE(RedPoint_30Days)
ENG_RECORD_DEFINE(RedPoint_SevenDay)
ENG_RECORD_DEFINE(RedPoint_SevenDayActivity)

} // namespace Game
