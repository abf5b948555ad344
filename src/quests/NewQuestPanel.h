#pragma once

#include <functional>

#include "core/ui/PanelKit.h"

namespace Game {

// The new-account quest panel. The least form the lobby opens; its quest lists land with the quests.
class NewQuestPanel final : public Panel<NewQuestPanel> {
public:
    static constexpr const char* Name = "UI/Quest/NewQuest";

    // Opens the panel, pushes it on the lobby's history and records its reopening; the callback (may be empty)
    // gets it, or null when it cannot open.
    static void ShowPanel(std::function<void(NewQuestPanel*)> inCallback);
};
ENG_RECORD_DECLARE(NewQuestPanel)
ENG_REGISTER_COMPONENT(NewQuestPanel)

} // namespace Game
