/*
 * Makes the role pages reachable for the rest of the client without a direct dependency on their
 * classes. RegisterRolesScreens puts three handlers into the ScreenRouter, which turn plain
 * argument structs into calls on the role and role list panels, then publishes the cell adapter as
 * the RoleSlots service and registers two components. The panels arrive through callbacks, so the
 * handlers copy what they need into the lambdas instead of holding references to their arguments.
 */
#include "roles/RolesInstall.h"

#include <memory>

#include "account/data/AccountData.h"
#include "challenges/data/GameFriendFightData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "roles/RoleSelectItemInfo.h"
#include "roles/data/RoleSlots.h"
#include "roles/data/Screens.h"
#include "roles/ui/RoleSelectUIControl.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/RoleUIControl.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

namespace {

// The role cell (RoleSettingItem) on the object.
class RoleCellSlots final : public RoleSlots {
public:
    // A null role still draws the cell, with the rate but without SetRole. False means that the
    // object carries no RoleSettingItem and nothing was changed.
    bool ShowWithHP(eng::GameObject& cell, const std::shared_ptr<RoleData>& role, float hpRate) override {
        auto* slot = cell.GetComponent<RoleSettingItem>();
        if (!slot) return false;
        RoleSelectItemInfo info;
        if (role) info.GameFriendFightData->SetRole(*role);
        info.HPRate = hpRate;
        slot->SetData(info, RoleSettingMode::RoleWithHP_Expedition);
        return true;
    }
    bool ShowEmpty(eng::GameObject& cell) override {
        auto* slot = cell.GetComponent<RoleSettingItem>();
        if (!slot) return false;
        slot->SetNull();
        return true;
    }
};

} // namespace

void RegisterRolesScreens(ClientServices& services) {
    ScreenRouter& router = services.Get<ScreenRouter>();
    router.Register(RoleScreen, [](const RoleScreenArgs& args) {
        using Mode = RoleUIControl::eSelectMode;
        const Mode mode = args.page == RolePage::Equip   ? Mode::Equip
                          : args.page == RolePage::Skill ? Mode::Skill
                          : args.page == RolePage::Rune  ? Mode::Rune
                                                         : Mode::Role;
        RoleUIControl::ShowPanel([args, mode](RoleUIControl* roles) {
            if (!roles) return;
            GameControl* client = GameControl::Existing();
            const AccountData* account = client ? client->AccountData().get() : nullptr;
            // With an empty roleId the panel keeps its role, and switchPage alone can still turn
            // the page: page Rune with no id ends in SetMode(Rune) only.
            if (account && !args.roleId.empty()) roles->SetRole(account->GetRoleDataByID(args.roleId), mode);
            if (args.switchPage) roles->SetMode(mode);
        });
    });
    router.Register(RoleRefreshScreen, [](const RoleRefreshArgs& args) {
        RoleUIControl::GetPanel([args](RoleUIControl* roles) {
            if (!roles) return;
            if (args.runeRemind) roles->RefreshRemind_Rune();
            if (args.roleInfo) roles->UpdateRoleInfo();
            if (args.equipRemind) roles->RefreshRemind_Equip();
        });
    });
    router.Register(RoleListScreen, [](const RoleListArgs& args) {
        // The panel pointer is ignored, so onFinished also runs when the callback gets null and a
        // waiting caller is not left hanging.
        RoleSelectUIControl::ShowPanel([done = args.onFinished](RoleSelectUIControl*) {
            if (done) done();
        });
    });
    // Other folders' templates place the role cell; their screens fill it through the slots.
    services.Set<RoleSlots>(std::make_shared<RoleCellSlots>());
    // The role picker that the stage entry's team screen embeds, with its cells.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<RoleSettingUIControl>();
    registry.Register<RoleSettingItem>();
}

} // namespace Game
