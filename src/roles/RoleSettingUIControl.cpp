#include "roles/RoleSettingUIControl.h"

namespace Game {

RoleSettingUIControl::RoleSettingUIControl() {
    for (int i = 0; i < TeamSize; ++i) {
        auto entry = std::make_shared<TeamMemberSelectItemInfo>();
        entry->TeamNumber = i;
        NowTeamMemberSelectItemInfo.push_back(std::move(entry));
    }
}

void RoleSettingUIControl::SetMode(SettingMode inMode, const std::string& inFriendID,
                                   std::shared_ptr<SceneStaticData> inScene) {
    Mode = inMode;
    FriendID = inFriendID;
    Scene = std::move(inScene);
}

} // namespace Game
