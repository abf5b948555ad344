#include "roles/RolesInstall.h"

#include "account/data/AccountData.h"
#include "core/ClientServices.h"
#include "core/model/GameControl.h"
#include "roles/data/Screens.h"
#include "roles/ui/RoleSelectUIControl.h"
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
    router.Register(RoleRefreshScreen, [](const RoleRefreshArgs& args) {
        RoleUIControl::GetPanel([runeRemind = args.runeRemind](RoleUIControl* roles) {
            if (roles && runeRemind) roles->RefreshRemind_Rune();
        });
    });
    router.Register(RoleListScreen,
                    [](const NoScreenArgs&) { RoleSelectUIControl::ShowPanel([](RoleSelectUIControl*) {}); });
}

} // namespace Game
