#include "rooms/NetBattleMessagePanel.h"

#include "engine/core/Time.h"

namespace Game {

void NetBattleMessagePanel::OnMessage(const std::string& inSenderID, int inIndex) {
    NetMessageData& data = NetIDMessageDataMap[inSenderID];
    data.MessageIndex = inIndex;
    data.ShowTime = static_cast<float>(eng::Time::time()) + NetMessageData::ShowSeconds;
}

} // namespace Game
