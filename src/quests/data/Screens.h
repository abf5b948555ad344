#pragma once

#include <functional>
#include <memory>

#include "core/ui/ScreenRouter.h"

namespace eng {
class GameObject;
class Component;
} // namespace eng

namespace Game {

class QuestData;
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

// The quest row on a list cell of another folder's screen: shows the quest, outside the quest panels, and calls
// onReceive with the claimed record after a successful claim; nothing when the cell holds no quest row.
struct QuestItemArgs {
    eng::GameObject* cell = nullptr;
    std::shared_ptr<QuestData> quest;
    std::function<void(std::shared_ptr<QuestData>)> onReceive;
};
inline constexpr ScreenKey<QuestItemArgs> QuestItemScreen{"quests.QuestItem"};
// The tutorial overlay on the top canvas, reused from one tutorial to the next; onShown gets it as the runner drives
// it and as its component, or both null when it cannot be opened.
struct TeachingUIPanelArgs {
    std::function<void(TeachingOverlay* overlay, eng::Component* panel)> onShown;
};
inline constexpr ScreenKey<TeachingUIPanelArgs> TeachingUIPanelScreen{"quests.TeachingUIPanel"};

} // namespace Game
