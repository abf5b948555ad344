#pragma once

#include <functional>

#include "core/ui/ScreenRouter.h"

namespace Game {

// The quest screens other folders open through the screen router (core/ui/ScreenRouter.h), registered by
// InstallQuests.

// The new-account quests.
inline constexpr ScreenKey<NoScreenArgs> NewQuestScreen{"quests.NewQuest"};

// The quest panel; onShown runs once it shows (not when it cannot open), then with drama it turns to the story
// quests.
struct QuestArgs {
    bool drama = false;
    std::function<void()> onShown;
};
inline constexpr ScreenKey<QuestArgs> QuestScreen{"quests.Quest"};

} // namespace Game
