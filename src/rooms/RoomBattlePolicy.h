#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "character/data/CampEnum.h"

namespace Game {

class DamageInfo;
class GNetCharacter;

// The rules of the room battle being played, made by the room control when the battle's level is set up and
// called by it, the networked fighters and the level design. The defaults are the least rules: remote players
// stand in the player camp and can be hit, and every event is only taken note of.
class RoomBattlePolicy {
public:
    virtual ~RoomBattlePolicy() = default;

    // The end of the fight has arrived: a closing link then shows no disconnect box.
    bool _IsGameOver = false;
    // This client told the room its end sequence finished ({"GOver": 1} went out on the room's connection).
    bool GameOverSent = false;
    // The level is over, won or lost; remembered until the room's rules act on it.
    std::optional<bool> LevelOverSuccess;

    // The camp a remote player's or an AI member's fighter is created in.
    virtual CampEnum RemotePlayerCamp() const { return CampEnum::PLAYER_CAMP; }
    // False: local missiles pass through remote players' fighters.
    virtual bool IsRemotePlayerCanBeHit() const { return true; }
    // The room control took a "Master" message.
    virtual void OnSetRoomMaster(bool /*inIsMaster*/) {}
    // Whether the room handles the death of this networked fighter (the single-player revive is then skipped).
    virtual bool CheckReviveProcess(GNetCharacter& /*inCharacter*/) { return false; }
    // A dead networked fighter came back (a remote HP update above 0, or a "Revive" command).
    virtual void OnRevive(GNetCharacter& /*inCharacter*/, const nlohmann::ordered_json& /*inData*/) {}
    // A networked fighter took a hit or heal on this client.
    virtual void OnDamaged(GNetCharacter& /*inCharacter*/, const DamageInfo& /*inInfo*/) {}
    // Every component command a networked fighter received, after its own handling.
    virtual void OnCommand(GNetCharacter& /*inCharacter*/, const nlohmann::ordered_json& /*inData*/) {}
    // Every battle message but "Master", after the room control's own handling.
    virtual void OnCommand(const nlohmann::ordered_json& /*inData*/) {}
    // A networked fighter was bound to its fighter.
    virtual void OnNewNetCharacter(GNetCharacter& /*inCharacter*/) {}
    // A networked fighter's object is being destroyed.
    virtual void OnDestroyNetCharacter(GNetCharacter& /*inCharacter*/) {}
    // The room's level design reports its waves completed (true) or failed (false).
    virtual void OnLevelOver(bool success) { LevelOverSuccess = success; }
    // The room link closed during the battle.
    virtual void OnConnectionClosed() {}
    // A networked fighter died of damage received from the room.
    virtual void OnCharacterDead(GNetCharacter& /*inCharacter*/) {}
    // A networked fighter's visible role changed.
    virtual void OnChangeVisible(GNetCharacter& /*inCharacter*/) {}
};

} // namespace Game
