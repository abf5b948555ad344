#pragma once

#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rooms/RoomBattlePolicy.h"

namespace Game {

class CharacterControl;
class GNetMoveCharacter;
class GNetSkillCharacter;
class GNetStatusCharacter;

// Who owns a networked fighter: a player of this client, a remote player, a monster owned here or one owned
// by a peer.
enum class ENetCharacterType { LocalPlayer = 0, RemotePlayer = 1, ServerMonster = 2, RemoteMonster = 3 };

// A fighter's link to the room (none outside rooms). So far what the fighter asks: its type, network name,
// whether it is a monster, the room's rules, its object id and its movement, action and status companions;
// replication lands with the rooms.
class GNetCharacter : public eng::Component {
public:
    struct NetInfo {
        bool IsMonster = false;
    };

    ENetCharacterType NetCharacterType = ENetCharacterType::LocalPlayer;
    std::string Name;
    NetInfo Info;
    // The fighter this link drives (re-pointed by a model change).
    eng::Ref<Game::CharacterControl> CharacterControl;
    std::shared_ptr<Game::RoomBattlePolicy> BattlePolicy;
    eng::Ref<Game::GNetMoveCharacter> NetMoveCharacter;
    eng::Ref<Game::GNetSkillCharacter> NetSkillCharacter;
    eng::Ref<Game::GNetStatusCharacter> NetStatusCharacter;
    // The network object id of the fighter's room object; relayed hits and statuses name their source by it.
    std::string NetObjectID;

    // The room's rules handle this fighter's death; false without rules.
    bool CheckReviveProcess() { return BattlePolicy && BattlePolicy->CheckReviveProcess(*this); }

    std::string_view TypeName() const override { return "GNetCharacter"; }
    bool WantsUpdate() const override { return false; }
};
ENG_REGISTER_HEADER_COMPONENT(GNetCharacter)

} // namespace Game
