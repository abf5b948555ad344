#pragma once

#include <functional>

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
}

namespace Game {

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

} // namespace Game
