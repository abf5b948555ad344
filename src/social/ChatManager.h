#pragma once

#include <string>
#include <vector>

namespace Game {

class AccountManager;

// The chat manager: chat lists by channel and the marquee list, empty at creation. The least form the account root
// builds; its own subsystem fills it in.
class ChatManager {
public:
    explicit ChatManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    ChatManager(const ChatManager&) = delete;
    ChatManager& operator=(const ChatManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    std::vector<std::string> AllChatList;
    std::vector<std::string> GuildChatList;
    std::vector<std::string> NormalChatList;
    std::vector<std::string> SystemChatList;
    std::vector<std::string> RoomChatList;
    std::vector<std::string> MarqueeList;
};

} // namespace Game
