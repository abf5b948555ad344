#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountSummary.h"

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
}

namespace Game {

class FBInviteRewardStaticData;
class LoginInfo;
class NalvexWebSend_Register;

// The account screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallAccount.

// The rewarded-advert panel; onOpened runs once it shows or cannot open.
struct AdMobArgs {
    std::function<void()> onOpened;
};
inline constexpr ScreenKey<AdMobArgs> AdMobScreen{"account.AdMob"};

// The invite-reward row on a list cell: shows the step and calls onClick with it when claimed; nothing when the cell
// holds no such row.
struct FBInviteRewardArgs {
    eng::GameObject* cell = nullptr;
    std::shared_ptr<FBInviteRewardStaticData> step;
    std::function<void(std::shared_ptr<FBInviteRewardStaticData>)> onClick;
};
inline constexpr ScreenKey<FBInviteRewardArgs> FBInviteRewardScreen{"account.FBInviteReward"};

// The share page on the event hub's right side. Once it is up, wanted tells whether the hub still waits for it (else
// it is hidden); then it is filled (onGoShare runs after its share button opened the role list) and adopt gets it.
struct FBSharePanelArgs {
    std::function<bool()> wanted;
    std::function<void(eng::GameObject&)> adopt;
    std::function<void()> onGoShare;
};
inline constexpr ScreenKey<FBSharePanelArgs> FBSharePanelScreen{"account.FBSharePanel"};

// The account binding, the logout, the terms of service and the publisher's customer service panels.
inline constexpr ScreenKey<NoScreenArgs> BindAccountScreen{"account.BindAccount"};
inline constexpr ScreenKey<NoScreenArgs> LogoutScreen{"account.Logout"};
inline constexpr ScreenKey<NoScreenArgs> ContractScreen{"account.Contract"};
inline constexpr ScreenKey<NoScreenArgs> PendrixCustomServiceScreen{"account.PendrixCustomService"};

// The legal notices on a page (1 terms, 2 privacy, 3 funds, 4 commerce).
struct JapLawsArgs {
    int page = 1;
};
inline constexpr ScreenKey<JapLawsArgs> JapLawsScreen{"account.JapLaws"};

// The login road's platform screens, which the sign-in controllers open.
// The edition SDK user's confirmation: onAnswer gets true to go on with userName, false to change the account.
struct FennockLoginPanelArgs {
    std::string userName;
    std::function<void(bool)> onAnswer;
};
inline constexpr ScreenKey<FennockLoginPanelArgs> FennockLoginPanelScreen{"account.FennockLoginPanel"};

// The portal login and registration: each form hands its fields to its action, which calls done when answered.
struct NalvexLoginPanelArgs {
    using Completion = std::function<void()>;
    std::function<void(const std::string& userName, const std::string& password, Completion done)> login;
    std::function<void(const NalvexWebSend_Register& registration, Completion done)> create;
};
inline constexpr ScreenKey<NalvexLoginPanelArgs> NalvexLoginPanelScreen{"account.NalvexLoginPanel"};

// The login choice (platform sign-in, social network or guest): onChosen gets the chosen login.
struct PendrixLoginPanelArgs {
    std::function<void(const LoginInfo&)> onChosen;
};
inline constexpr ScreenKey<PendrixLoginPanelArgs> PendrixLoginPanelScreen{"account.PendrixLoginPanel"};

// The choice among the accounts a login or a social-network binding returned: onChosen gets the confirmed one.
struct AccountInfoListPanelArgs {
    std::vector<LoginAccount::AccountSummary> accounts;
    std::function<void(const LoginAccount::AccountSummary&)> onChosen;
};
inline constexpr ScreenKey<AccountInfoListPanelArgs> AccountInfoListPanelScreen{"account.AccountInfoListPanel"};

} // namespace Game
