#pragma once

#include "content/Languages.h"
#include "core/ui/PanelKit.h"

namespace Game {

// The chat panel on the top canvas; never in the lobby's history. The thin form: it opens; its channels land with the
// chat.
class ChatPanel final : public Panel<ChatPanel> {
public:
    static constexpr const char* Name = "UI/Chat/ChatPanel";

    // The panel while it exists, else null.
    static ChatPanel* Instance();
    // Opens the panel on the top canvas.
    static void ShowPanel();
    void OnDestroy() override;

    // The language the world channel shows; COMPLEX shows every language.
    Languages NowLanguage = Languages::COMPLEX;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(ChatPanel)
ENG_REGISTER_COMPONENT(ChatPanel)

} // namespace Game
