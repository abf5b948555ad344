#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace Game {

class ActivityStaticData;

// The activity screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallActivities.

// The event panel, networked or not; onShown runs once it shows (not when it cannot open), then onFinished, which
// runs whether it opened or not.
struct EventPanelArgs {
    bool net = false;
    std::function<void()> onShown;
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<EventPanelArgs> EventPanelScreen{"activities.EventPanel"};

// The list of running activities.
inline constexpr ScreenKey<NoScreenArgs> ActivityListScreen{"activities.ActivityList"};

// The limited-time activity page on an activity, pushed on the lobby history.
struct LimitedTimeActivityArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<LimitedTimeActivityArgs> LimitedTimeActivityScreen{"activities.LimitedTimeActivity"};

// The stage page of an activity; onFinished runs once the opening has ended, whether the page opened or not.
struct DayActivityPanelArgs {
    std::shared_ptr<ActivityStaticData> activity;
    std::function<void()> onFinished;
};
inline constexpr ScreenKey<DayActivityPanelArgs> DayActivityPanelScreen{"activities.DayActivityPanel"};

// The first-defeat reward popup.
inline constexpr ScreenKey<NoScreenArgs> FirstFailGameControlScreen{"activities.FirstFailGameControl"};
// The holiday activity page on an activity, pushed on the lobby history.
struct HolidayActivityArgs {
    std::shared_ptr<ActivityStaticData> activity;
};
inline constexpr ScreenKey<HolidayActivityArgs> HolidayActivityScreen{"activities.HolidayActivity"};

// The carnival page in its new-account form or its activity form, filled for that form once it shows.
struct CarnivalArgs {
    bool newAccount = false;
};
inline constexpr ScreenKey<CarnivalArgs> CarnivalScreen{"activities.Carnival"};

// The activity sign-in page, or with returning its form for returning players, filled once it shows.
struct ActivitySevenDayRewardArgs {
    bool returning = false;
};
inline constexpr ScreenKey<ActivitySevenDayRewardArgs> ActivitySevenDayRewardScreen{
    "activities.ActivitySevenDayReward"};

// The first top-up page; onOpened runs once it shows or cannot open, before the page is filled.
struct FirstAddGoldArgs {
    std::function<void()> onOpened;
};
inline constexpr ScreenKey<FirstAddGoldArgs> FirstAddGoldScreen{"activities.FirstAddGold"};

// The partner products popup. Refused with its not-today toggle on, it stores today's day number under
// CompanyProductNotTodayKey.
inline constexpr ScreenKey<NoScreenArgs> CompanyProductScreen{"activities.CompanyProduct"};
inline constexpr const char* CompanyProductNotTodayKey = "CompanyProductDays";

// The store's spending-reward and growth-plan shortcuts' pages, opened from the main canvas's registry by their names
// and filled once they show.
inline constexpr ScreenKey<NoScreenArgs> CostGoldRewardScreen{"activities.CostGoldReward"};
inline constexpr ScreenKey<NoScreenArgs> GrowthPlanScreen{"activities.GrowthPlan"};

// The first-week sign-in page, filled once it shows.
inline constexpr ScreenKey<NoScreenArgs> SevenDayRewardScreen{"activities.SevenDayReward"};

// The gift-code entry.
inline constexpr ScreenKey<NoScreenArgs> SerialNumberScreen{"activities.SerialNumber"};

} // namespace Game
