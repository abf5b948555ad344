#pragma once

#include <functional>
#include <string>
#include <vector>

namespace room {

// What the room server asks of the game server. Answers may arrive on any thread; the room loop takes them over
// through its own queue. Every request about a member carries that member's own session and nothing else.
class GameServerLink {
public:
    // The member check's answer: the account's session is live, is not, or the game server did not answer.
    enum class Check { Confirmed, Refused, Unreachable };
    struct CheckAnswer {
        Check outcome = Check::Unreachable;
        std::string detail; // the game server's error text, or what failed
    };
    using CheckDone = std::function<void(CheckAnswer)>;
    // An AI member as JSON texts: its account record (for "AIData") and its member record (for "Data").
    struct AIAccount {
        std::string account;
        std::string member;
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
