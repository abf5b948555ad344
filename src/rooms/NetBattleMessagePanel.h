#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "rooms/MessageUI.h"
#include "rooms/data/NetMessageData.h"

namespace Game {

class KingBattlePanel;

// The quick battle messages of the in-room overlay: the selection menu, one send per 2.1 s, the latest message of
// each player (by account id) and a bubble beside each player row of the overlay while that message shows.
class NetBattleMessagePanel : public eng::Component, public ModelAccess<NetBattleMessagePanel> {
public:
    // Seconds after a send before the next one is taken.
    static constexpr float SendIntervalSeconds = 2.1f;
    // Seconds the bubbles keep being redrawn every frame after a draw.
    static constexpr float RedrawSeconds = 1.0f;

    // The bubbles, one per row of the overlay's player list, in row order.
    std::vector<eng::Ref<eng::GameObject>> MessageList;
    std::vector<MessageUI> MessageUIList;
    // The selection menu.
    eng::Ref<eng::GameObject> MessageSelect;
    // The quick messages of the menu in index order: each a keyed text or an icon.
    std::vector<eng::Ref<eng::GameObject>> MessageTypeList;
    std::vector<MessageUI> MessageTypeUIList;
    std::map<std::string, NetMessageData> NetIDMessageDataMap;
    eng::Ref<Game::KingBattlePanel> KingBattlePanel;
    // Game time before which a send is refused.
    float NextSendMessageTime = 0;
    // Game time until which the bubbles are redrawn every frame.
    float NextUpdateTime = 0;
    // The control that opens the menu.
    eng::Ref<eng::ui::Button> MessageSelectButton;

    // Shows the menu and asks the overlay to refresh its texts.
    void OnOpenMessageSelect();
    // Sends quick message `inIndex` to the room, unless the last send was under 2.1 s ago.
    void OnSendMessage(int inIndex);
    // A member's quick message arrived (its account id and the message index); an index outside the menu is ignored.
    void OnMessage(const std::string& inSenderID, int inIndex);
    // Draws the bubble of every row whose player has a message that still shows; hides the others.
    void DisplayMessage();

    std::string_view TypeName() const override { return "NetBattleMessagePanel"; }
    void Start() override;
    void Update() override;

private:
    void Store(const std::string& inID, int inIndex);
    void RefreshOverlayTexts();
};
ENG_RECORD_DECLARE(NetBattleMessagePanel)
ENG_REGISTER_COMPONENT(NetBattleMessagePanel)

} // namespace Game
