#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "core/widgets/IconStarControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/RoleSettingUIControl.h"
#include "roles/WeaponTypeIconControl.h"

namespace Game {

class AccountManager;
class PetStaticData;

// One cell of the role picker, also the role card of other screens (the end-of-stage rows, the player card, the
// expedition and abyss slots) and a pet cell of the pet lists: the role's pictures, level, stars, weapon badge and
// lender's name, the marks of its row (selected, remove, helper, team slot, leader, stage bonus, lock), the health
// bar of the HP modes and the class-up reminder. Missing widgets are skipped.
class RoleSettingItem final : public Panel<RoleSettingItem> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingItem";
    static constexpr const char* EmptyImage = "Icon/character/UI40_Character_Bg";

    eng::Ref<eng::ui::Button> Button;
    eng::Ref<Game::WeaponTypeIconControl> WeaponType;
    eng::Ref<eng::ui::Text> NameText;
    eng::Ref<eng::ui::Image> RoleImage;
    eng::Ref<eng::ui::Image> RoleImageBG;
    eng::Ref<eng::ui::Image> RoleBigImage;
    eng::Ref<eng::GameObject> Leader;
    eng::Ref<eng::ui::Text> LevelText;
    eng::Ref<eng::GameObject> LevelObject;
    eng::Ref<eng::GameObject> Remind;
    eng::Ref<eng::GameObject> Lock;
    eng::Ref<eng::GameObject> Select;
    eng::Ref<eng::GameObject> Remove;
    eng::Ref<eng::GameObject> FriendImage;
    eng::Ref<eng::GameObject> BonusTip;
    eng::Ref<eng::GameObject> SelectInTeamObj;
    eng::Ref<eng::ui::Text> SelectNumberText;
    eng::Ref<eng::ui::Slider> HPBar;
    // The star widget is made from its template (an asset path) under the anchor on first use.
    eng::Ref<eng::GameObject> IconStarAnchor;
    std::string IconStarControlPrefab;
    eng::Ref<Game::IconStarControl> _IconStarControl;

    // The row shown.
    RoleSelectItemInfo Info;
    // The pet shown when a pet list uses the cell.
    std::shared_ptr<PetStaticData> NowPetData;
    RoleSettingUIControl::SettingMode Mode = RoleSettingUIControl::SettingMode::OwnedRole;
    std::function<void(RoleSettingItem&)> onClick;
    // The account model the cell reads; none: the client's.
    AccountManager* Account = nullptr;

    bool IsLocked() const { return Lock && Lock->activeSelf(); }
    // Shows a row in a mode; a row without a role shows the empty cell.
    void SetData(const RoleSelectItemInfo& inRoleInfo, RoleSettingUIControl::SettingMode inMode);
    void SetData(const RoleSelectItemInfo& inRoleInfo) { SetData(inRoleInfo, Mode); }
    // The empty cell: the empty pictures, no level, no stars and no marks.
    void SetNull();
    void SetBonusTip(bool inbool);
    void OnClick() {
        if (onClick) onClick(*this);
    }
    // The class-up reminder of an own role's cell (hidden inside the team screen); a role not owned shows the lock.
    void RefreshRemind_Role();
    // The reminder of a pet cell: class-up for an owned pet, summon for one that is not (else the lock).
    void RefreshRemind_Pet();
    void ProcessStar(int inNowStars, int inMaxStars);

protected:
    void OnAwake() override { Listen(Button, &RoleSettingItem::OnClick); }

private:
    AccountManager* Manager() const;
};
ENG_RECORD_DECLARE(RoleSettingItem)
ENG_REGISTER_COMPONENT(RoleSettingItem)

} // namespace Game
