#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
}

namespace Game {

class OnlineRewardTable;

// The event screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallEvents.

// A page of the event hub (the activity list's right side), opened on the main canvas. Once the page is up, adopt
// gets its object: true when the hub takes it as its page (a page that shows an event's records is then filled
// from its manager), false when the hub has moved on (the page is hidden). A page that does not open calls nothing.
struct EventPageArgs {
    std::function<bool(eng::GameObject&)> adopt;
};
inline constexpr ScreenKey<EventPageArgs> SignInMonthPanelScreen{"events.SignInMonthPanel"};
inline constexpr ScreenKey<EventPageArgs> MonthCardPanelScreen{"events.MonthCardPanel"};
// The lucky-cat page in the variant its event chose.
inline constexpr ScreenKey<EventPageArgs> LuckyCatPanelScreen{"events.LuckyCatPanel"};
inline constexpr ScreenKey<EventPageArgs> DoubleAddGoldPanelScreen{"events.DoubleAddGoldPanel"};
inline constexpr ScreenKey<EventPageArgs> AddGoldRewardPanel_AScreen{"events.AddGoldRewardPanel_A"};
inline constexpr ScreenKey<EventPageArgs> AddGoldRewardPanel_BScreen{"events.AddGoldRewardPanel_B"};
inline constexpr ScreenKey<EventPageArgs> AddGoldRewardPanel_CScreen{"events.AddGoldRewardPanel_C"};
inline constexpr ScreenKey<EventPageArgs> AddGoldReward_StepPanelScreen{"events.AddGoldReward_StepPanel"};
inline constexpr ScreenKey<EventPageArgs> AddGoldRankPanelScreen{"events.AddGoldRankPanel"};
inline constexpr ScreenKey<EventPageArgs> AddGoldContinuePanelScreen{"events.AddGoldContinuePanel"};
// The online-time reward page of the event hub, taken as the hub's other pages are (adopt); once the hub took it,
// it shows the table, in its new-account form with newAccount.
struct OnlineRewardUIArgs {
    std::function<bool(eng::GameObject&)> adopt;
    std::shared_ptr<OnlineRewardTable> table;
    bool newAccount = false;
};
inline constexpr ScreenKey<OnlineRewardUIArgs> OnlineRewardUIScreen{"events.OnlineRewardUI"};
// The battle pass, pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> BattlePassScreen{"events.BattlePass"};

// The lucky draw page, filled once it shows.
inline constexpr ScreenKey<NoScreenArgs> LittleMaryScreen{"events.LittleMary"};

// The store's event shortcuts' pages: each opened from the main canvas's registry by its name and filled once it
// shows (the bonus gift, its new-account form, the double top-up, the accumulated top-up of tier 0, 1 or 2 (A, B,
// C) and the stepped top-up).
inline constexpr ScreenKey<NoScreenArgs> BonusGiftScreen{"events.BonusGift"};
inline constexpr ScreenKey<NoScreenArgs> NewAccountBonusGiftScreen{"events.NewAccountBonusGift"};
inline constexpr ScreenKey<NoScreenArgs> DoubleAddGoldScreen{"events.DoubleAddGold"};
struct AddGoldRewardArgs {
    int tier = 0;
};
inline constexpr ScreenKey<AddGoldRewardArgs> AddGoldRewardScreen{"events.AddGoldReward"};
inline constexpr ScreenKey<NoScreenArgs> AddGoldRewardStepScreen{"events.AddGoldRewardStep"};

} // namespace Game
