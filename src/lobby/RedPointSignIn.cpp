#include "lobby/RedPointSignIn.h"

#include "lobby/ui/LobbyMainUIControl.h"

namespace Game {

void RedPointSignInMirror::Mirror(bool LobbyMainUIControl::*flag) const {
    const LobbyMainUIControl* home = LobbyMainUIControl::Live();
    if (home) Show(home->*flag);
}

void RedPoint_30Days::Check() {
    Mirror(&LobbyMainUIControl::IsShowSignReward_Month_Remind);
}

void RedPoint_SevenDay::Check() {
    Mirror(&LobbyMainUIControl::IsShowSignReward_Remind);
}

void RedPoint_SevenDayActivity::Check() {
    Mirror(&LobbyMainUIControl::IsShowActivitySignReward_Remind);
}

ENG_RECORD_DEFINE(RedPointSignInMirror)
ENG_RECORD_DEFINE(RedPoint_30Days)
ENG_RECORD_DEFINE(RedPoint_SevenDay)
ENG_RECORD_DEFINE(RedPoint_SevenDayActivity)

} // namespace Game
