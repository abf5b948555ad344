#include "roles/RolesInstall.h"

#include "account/data/AccountData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "roles/data/Screens.h"
#include "roles/ui/RoleSelectUIControl.h"
#include "roles/ui/RoleSettingItem.h"
#include "roles/ui/RoleSettingUIControl.h"
#include "roles/ui/RoleUIControl.h"

namespace Game {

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
            if (account && !args.roleId.empty()) roles->SetRole(account->GetRoleDataByID(args.roleId), mode);
            if (args.switchPage) roles->SetMode(mode);
        });
    });
    router.Register(RoleListScreen,
                    [](const NoScreenArgs&) { RoleSelectUIControl::ShowPanel([](RoleSelectUIControl*) {}); });
    // The role picker that the stage entry's team screen embeds, with its cells.
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<RoleSettingUIControl>();
    registry.Register<RoleSettingItem>();
}

} // namespace Game
