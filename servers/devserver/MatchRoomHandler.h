#pragma once

namespace devserver {

class DevRouteTable;
class DevStore;
struct DevAccount;

// The room brokering over the one room server the devserver was given (DevServer::SetRoomServerAddress), region 1,
// and the live rooms as that server reports them: where to create a room, where a room is ("RoomNotFoundError"
// for one that is not live, "FightValueNotEnoughError" when the account is below its scene's minimum), the room and
// region lists, matching into a lobby room that has space (else a create), the world king ranking and the GM score
// routes (GM accounts only).
class MatchRoomHandler {
public:
    // The region the one room server serves.
    static constexpr int Region = 1;

    static void Register(DevRouteTable& table);

    // A king fight's points added to the account's world king score (never below 0); the score after.
    static int AddKingScore(DevStore& store, DevAccount& account, int points);
    // The account's one-against-one ladder score moved by `change` (kept within 0 and 10,000,000); the score after.
    static int AddLadderScore(DevStore& store, DevAccount& account, int change);
};

} // namespace devserver
