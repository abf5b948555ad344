#pragma once

#include <functional>

#include "core/ui/ScreenRouter.h"

namespace eng {
class Component;
}

namespace Game {

class TeachingOverlay;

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

// The tutorial overlay on the top canvas, reused from one tutorial to the next; onShown gets it as the runner drives
// it and as its component, or both null when it cannot be opened.
struct TeachingUIPanelArgs {
    std::function<void(TeachingOverlay* overlay, eng::Component* panel)> onShown;
};
inline constexpr ScreenKey<TeachingUIPanelArgs> TeachingUIPanelScreen{"quests.TeachingUIPanel"};

} // namespace Game
