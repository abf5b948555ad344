#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "roles/TeamMemberSelectItemInfo.h"

namespace Game {

class RoleData;
class RoleSettingItem;
class SceneStaticData;

// The shared role picker that team screens embed: what it lists (its mode), the team it knows (one team-member
// entry per position), the role shown as selected, and the callback that gets the entry the player taps. So far the
// state team screens set and read; the list of entries lands with the role screens.
class RoleSettingUIControl final : public Panel<RoleSettingUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingUIControl";
    static constexpr int TeamSize = 6;

    enum class SettingMode { None, OwnedRole, RoleWithFriend, RoleWithHP_Expedition, RoleWithHP_Abyss };

    // Shown while the friends' roles are offered beside the own ones.
    eng::Ref<eng::GameObject> SwitchFriendObject;
    // The entry's selected mark is never shown.
    bool AlwaysHideSelect = false;
    // Gets the entry the player tapped.
    std::function<void(RoleSettingItem&)> OnChangeRoleUICallBack;
    // The team as the picker knows it: position i is team slot i; the slots share these entries.
    std::vector<std::shared_ptr<TeamMemberSelectItemInfo>> NowTeamMemberSelectItemInfo;

    RoleSettingUIControl();

    // What the picker lists: the mode, the friend's role record id already in the team (empty: none) and the scene.
    void SetMode(SettingMode inMode, const std::string& inFriendID, std::shared_ptr<SceneStaticData> inScene);
    // The role shown as selected (none: nothing selected).
    void SetSelectByRole(std::shared_ptr<RoleData> inRole) { SelectRole = std::move(inRole); }
    // The player tapped an entry.
    void OnClickItem(RoleSettingItem& item) {
        if (OnChangeRoleUICallBack) OnChangeRoleUICallBack(item);
    }

    SettingMode Mode = SettingMode::OwnedRole;
    std::string FriendID;
    std::shared_ptr<SceneStaticData> Scene;
    std::shared_ptr<RoleData> SelectRole;
};
ENG_RECORD(RoleSettingUIControl, ENG_FIELD(SwitchFriendObject), ENG_FIELD(AlwaysHideSelect))
ENG_REGISTER_COMPONENT(RoleSettingUIControl)

} // namespace Game
