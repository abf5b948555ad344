#pragma once

#include <memory>
#include <string>

#include "room/GameServerLink.h"

namespace room {

// The game server over its request envelope ("RoomServerHandler.*" routes), each request carrying the room
// server's key. The room loop never waits for them: member checks run side by side on a small pool of the link's
// own threads, the other requests one at a time in order on another (a room's reports and the ends of its fight
// arrive as they were made). Each builds its own envelope, so no session is ever shared between members.
class HttpGameServerLink final : public GameServerLink {
public:
    // address: "host:port" of the game server; key: the room server's key.
    HttpGameServerLink(std::string address, std::string key);
    ~HttpGameServerLink() override;

    void CheckMember(const std::string& aid, const std::string& session, CheckDone done) override;
    void AIAccounts(int count, AccountsDone done) override;
    void ReportRoom(const std::string& report) override;
    void EndFight(Fight kind, const std::string& body, EndDone done) override;

    static constexpr const char* CheckRoute = "RoomServerHandler.CheckMember";
    static constexpr const char* AIRoute = "RoomServerHandler.AIAccounts";
    static constexpr const char* ReportRoute = "RoomServerHandler.RoomReport";
    static constexpr const char* PVEEndRoute = "RoomServerHandler.PVEEndGame";
    static constexpr const char* KingEndRoute = "RoomServerHandler.KingEndGame";
    static constexpr const char* DuelEndRoute = "RoomServerHandler.PVP1V1EndGame";
    static constexpr const char* KeyName = "RoomKey";

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace room
