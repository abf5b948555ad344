#pragma once

#include "core/ui/ScreenRouter.h"

namespace Game {

// The event screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallEvents.

// The battle pass, pushed on the lobby history.
inline constexpr ScreenKey<NoScreenArgs> BattlePassScreen{"events.BattlePass"};

// The first-week sign-in page, filled once it shows.
inline constexpr ScreenKey<NoScreenArgs> SevenDayRewardScreen{"events.SevenDayReward"};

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
