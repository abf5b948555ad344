#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The quest panel. The least form the lobby's quest buttons open: its page (the story quests or the others); the lists
// land with the quests.
class QuestPanel final : public Panel<QuestPanel> {
public:
    static constexpr const char* Name = "UI/Quest/Quest";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(QuestPanel*)> inCallback);
    // Shows the story quests.
    void OnDramaQuest() { IsDramaPage = true; }
    // The story page is shown.
    bool IsDramaPage = false;
};
ENG_RECORD_DECLARE(QuestPanel)
ENG_REGISTER_COMPONENT(QuestPanel)

} // namespace Game
