#pragma once

#include "rooms/RoomBattlePolicy.h"

namespace Game {

class RoomControl;

// The co-operative room's battle policy. So far its camp and hit rules (the other players stand beside this one
// and local hits pass through them) and its start: once in place it binds this player's own fighters and the AI
// members' fighters this client holds and opens the in-room overlay; a new room master takes the monsters over (the
// others give them up).
class PVEBattlePolicy : public RoomBattlePolicy {
public:
    // The status every local player fighter gets when it is bound, in every kind of room battle.
    static constexpr const char* StartBuff = "33";

    explicit PVEBattlePolicy(Game::RoomControl& inRoomControl) : RoomControl(&inRoomControl) {}

    Game::RoomControl* RoomControl;
    // The AI members' fighters exist (or there are none).
    bool IsAIPlayersReady = false;

    // Binds the own fighters, then the AI members', and shows the overlay.
    void Start();
    // Opens the in-room overlay with one row per room member, in account-id order.
    void DisplayScore();

    CampEnum RemotePlayerCamp() const override { return CampEnum::PLAYER_CAMP; }
    bool IsRemotePlayerCanBeHit() const override { return false; }
    // Every networked monster whose object is active is handed to this client (true) or taken away (false).
    void OnSetRoomMaster(bool inIsMaster) override;
};

} // namespace Game
