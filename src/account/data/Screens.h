#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
}

namespace Game {

class FBInviteRewardStaticData;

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

} // namespace Game
