#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace room {

// What the room server asks of the game server. Answers may arrive on any thread; the room loop takes them over
// through its own queue. Every request about a member carries that member's own session and nothing else. The
// reports of a room and the ends of its fight reach the game server in the order they were made.
class GameServerLink {
public:
    // What the game server knows of one of an account's roles: no fighter announced as that role may be of a
    // higher level or a higher fight value.
    struct RoleBound {
        int level = 0;
        int fightValue = 0;
    };
    using RoleBounds = std::map<std::string, RoleBound>; // by the role's character id
    // The member check's answer: the account's session is live, is not, or the game server did not answer; with a
    // live session, the account's roles and the battle HP items it holds.
    enum class Check { Confirmed, Refused, Unreachable };
    struct CheckAnswer {
        Check outcome = Check::Unreachable;
        std::string detail; // the game server's error text, or what failed
        RoleBounds roles;
        int hpItems = 0;
    };
    using CheckDone = std::function<void(CheckAnswer)>;
    // An AI member as JSON texts: its account record (for "AIData") and its member record (for "Data"), with the
    // bounds of its roles.
    struct AIAccount {
        std::string account;
        std::string member;
        RoleBounds roles;
    };
    // Empty when none could be had.
    using AccountsDone = std::function<void(std::vector<AIAccount> accounts)>;

    // The game server's reply to a member's end-of-fight request: its result record (JSON text), or the error id.
    struct EndAnswer {
        bool ok = false;
        std::string result;
        std::string error;
    };
    using EndDone = std::function<void(EndAnswer)>;
    // The kind of fight an end-of-fight request closes; each has its own route at the game server.
    enum class Fight { Coop, King, Duel };

    virtual ~GameServerLink() = default;
    virtual void CheckMember(const std::string& aid, const std::string& session, CheckDone done) = 0;
    virtual void AIAccounts(int count, AccountsDone done) = 0;
    // A room's state (JSON text), fire and forget.
    virtual void ReportRoom(const std::string& report) = 0;
    // A member's end of a fight of that kind (`body`, JSON text, carrying only that member's session); a game
    // server that keeps none answers the error "RoomError".
    virtual void EndFight(Fight /*kind*/, const std::string& /*body*/, EndDone done) { done({false, {}, "RoomError"}); }
};

} // namespace room
