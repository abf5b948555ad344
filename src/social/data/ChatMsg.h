#pragma once

#include <string>

#include "engine/reflect/Reflect.h"

namespace Game {

// The body of one chat line as the chat server sends it. System lines come from fixed sender ids (ChatManager) and
// carry a '-'-separated field list in Content.
class ChatMsg {
public:
    // The channel name ("Complex", "Guild", "Room", "GuildRoom").
    std::string MsgType;
    // The language name of a world line ("CHT", "ENG", ...).
    std::string LanguageType;
    std::string SenderAccountID;
    std::string SenderName;
    std::string SenderHeadPic;
    std::string SenderHeadFrame;
    std::string Guild;
    std::string Content;
    std::string RoomID;
    std::string RoomLevel;
    bool IsBattlePassMember = false;
    bool SystemBuyBattlePass = false;
};
ENG_RECORD(ChatMsg, ENG_FIELD(MsgType), ENG_FIELD(LanguageType), ENG_FIELD(SenderAccountID), ENG_FIELD(SenderName),
           ENG_FIELD(SenderHeadPic), ENG_FIELD(SenderHeadFrame), ENG_FIELD(Guild), ENG_FIELD(Content),
           ENG_FIELD(RoomID), ENG_FIELD(RoomLevel), ENG_FIELD(IsBattlePassMember), ENG_FIELD(SystemBuyBattlePass))

} // namespace Game
