#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/PanelKit.h"
#include "core/widgets/IconStarControl.h"
#include "engine/ui/Slider.h"
#include "items/WeaponTypeIconControl.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/data/RoleSettingMode.h"

namespace Game {

class AccountManager;
class PetStaticData;

// A screen whose role cells keep their class-up reminder hidden (the stage entry's team screen): its component
// derives from this too, so that a cell below it finds it without knowing the screen.
class RoleRemindersHidden {
public:
    virtual ~RoleRemindersHidden() = default;
};

// One cell of the role picker, also the role card of other screens (the end-of-stage rows, the player card, the
// expedition and abyss slots) and a pet cell of the pet lists: the role's pictures, level, stars, weapon badge and
// lender's name, the marks of its row (selected, remove, helper, team slot, leader, stage bonus, lock), the health
// bar of the HP modes and the class-up reminder. Missing widgets are skipped.
class RoleSettingItem final : public Panel<RoleSettingItem> {
public:
    static constexpr const char* Name = "UI/Role/RoleSettingItem";
    static constexpr const char* EmptyImage = "Icon/character/UI40_Character_Bg";

#define GC_ROLE_SETTING_ITEM_FIELDS(F)                                                                                 \
    F(eng::Ref<eng::ui::Button>, Button)                                                                               \
    F(eng::Ref<Game::WeaponTypeIconControl>, WeaponType)                                                               \
    F(eng::Ref<eng::ui::Text>, NameText)                                                                               \
    F(eng::Ref<eng::ui::Image>, RoleImage, RoleImageBG, RoleBigImage)                                                  \
    F(eng::Ref<eng::GameObject>, Leader)                                                                               \
    F(eng::Ref<eng::ui::Text>, LevelText)                                                                              \
    F(eng::Ref<eng::GameObject>, LevelObject, Remind, Lock, Select, Remove, FriendImage, BonusTip, SelectInTeamObj)    \
    F(eng::Ref<eng::ui::Text>, SelectNumberText)                                                                       \
    F(eng::Ref<eng::ui::Slider>, HPBar)                                                                                \
    /* The star widget is made from its template (an asset path) under the anchor on first use. */                     \
    F(eng::Ref<eng::GameObject>, IconStarAnchor)                                                                       \
    F(std::string, IconStarControlPrefab)
    ENG_DECLARE_FIELDS(GC_ROLE_SETTING_ITEM_FIELDS)
    eng::Ref<Game::IconStarControl> _IconStarControl;

    // The row shown.
    RoleSelectItemInfo Info;
    // The pet shown when a pet list uses the cell.
    std::shared_ptr<PetStaticData> NowPetData;
    RoleSettingMode Mode = RoleSettingMode::OwnedRole;
    std::function<void(RoleSettingItem&)> onClick;
    // The account model the cell reads; none: the client's.
    AccountManager* Account = nullptr;

    bool IsLocked() const {
        return Lock && Lock->activeSelf();
    }
    // Shows a row in a mode; a row without a role shows the empty cell.
    void SetData(const RoleSelectItemInfo& inRoleInfo, RoleSettingMode inMode);
    void SetData(const RoleSelectItemInfo& inRoleInfo) {
        SetData(inRoleInfo, Mode);
    }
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
    void OnAwake() override {
        Listen(Button, &RoleSettingItem::OnClick);
    }

private:
    AccountManager* Model() const;
};
ENG_RECORD_DECLARE(RoleSettingItem)
ENG_REGISTER_COMPONENT(RoleSettingItem)

} // namespace Game
