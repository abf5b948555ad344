#pragma once

#include <map>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "rooms/NetMessageData.h"

namespace Game {

// The quick battle messages of the in-room overlay. So far it keeps the latest message of each player (by account
// id) for its show time; the selection menu and the bubbles come with the overlay's displays.
class NetBattleMessagePanel : public eng::Component {
public:
    std::map<std::string, NetMessageData> NetIDMessageDataMap;

    // A member's quick message arrived (its account id and the message index).
    void OnMessage(const std::string& inSenderID, int inIndex);

    std::string_view TypeName() const override { return "NetBattleMessagePanel"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_COMPONENT(NetBattleMessagePanel)

} // namespace Game
