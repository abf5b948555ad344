#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RecyclingList.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/TeamMemberSelectItemInfo.h"

namespace Game {

class RoleData;
class RoleSettingItem;
class SceneStaticData;

// The shared role picker that team screens embed: what it lists (its mode), the team it knows (one team-member
// entry per position), the role shown as selected, the entries (the owned roles; in the friend mode also the helpers
// the friend-help service offers; in the HP modes each role with its health left, locked without any) and the
// callback that gets the entry the player taps. Sorting and the friend switch land with the role screens.
class RoleSettingUIControl final : public Panel<RoleSettingUIControl> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingUIControl";
    static constexpr int TeamSize = 6;

    enum class SettingMode { None, OwnedRole, RoleWithFriend, RoleWithHP_Expedition, RoleWithHP_Abyss };

    // Shown while the friends' roles are offered beside the own ones.
    eng::Ref<eng::GameObject> SwitchFriendObject;
    // The entries' list and its cell template (a RoleSettingItem).
    eng::Ref<eng::ui::RecyclingList> RoleList;
    eng::Ref<eng::GameObject> RoleItemTemplate;
    // The entry's selected mark is never shown.
    bool AlwaysHideSelect = false;
    // Gets the entry the player tapped.
    std::function<void(RoleSettingItem&)> OnChangeRoleUICallBack;
    // The team as the picker knows it: position i is team slot i; the slots share these entries.
    std::vector<std::shared_ptr<TeamMemberSelectItemInfo>> NowTeamMemberSelectItemInfo;

    RoleSettingUIControl();

    // What the picker lists: the mode, the friend's role record id already in the team (empty: keep the one known)
    // and the scene; the entries are built again.
    void SetMode(SettingMode inMode, const std::string& inFriendID, std::shared_ptr<SceneStaticData> inScene);
    // Builds the entries of the mode (the helpers join when the friend-help service answers).
    void ResetRoleDataList();
    // Fills a cell of the list with its entry.
    void DisplayItem(eng::GameObject& cell, int index);
    // The role shown as selected (none: nothing selected).
    void SetSelectByRole(std::shared_ptr<RoleData> inRole) { SelectRole = std::move(inRole); }
    // Recomputes the attributes of the selected role (after a change that adds to every role, such as the star
    // chart).
    void ResetAttribute();
    // The player tapped an entry.
    void OnClickItem(RoleSettingItem& item) {
        if (OnChangeRoleUICallBack) OnChangeRoleUICallBack(item);
    }

    SettingMode Mode = SettingMode::OwnedRole;
    std::string FriendID;
    std::shared_ptr<SceneStaticData> Scene;
    std::shared_ptr<RoleData> SelectRole;
    // The entries shown, in list order.
    std::vector<std::shared_ptr<RoleSelectItemInfo>> RoleDataList;

protected:
    void OnAwake() override;

private:
    void ShowRows();
    // Bumped by each rebuild, so a helper list asked for by an earlier one is dropped.
    int rebuild_ = 0;
};
ENG_RECORD(RoleSettingUIControl, ENG_FIELD(SwitchFriendObject), ENG_FIELD(RoleList), ENG_FIELD(RoleItemTemplate),
           ENG_FIELD(AlwaysHideSelect))
ENG_REGISTER_COMPONENT(RoleSettingUIControl)

} // namespace Game
