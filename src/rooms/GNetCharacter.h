#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "rooms/NetComponent.h"

namespace Game {

class CharacterControl;
class CharacterData;
class GNetMoveCharacter;
class GNetSkillCharacter;
class GNetStatusCharacter;
class NetCharacterInfo;
class RoomBattlePolicy;

// The role of a networked fighter in this client: a player of this client, a remote player, a monster owned here
// or one owned by a peer.
enum class ENetCharacterType { LocalPlayer = 0, RemotePlayer = 1, ServerMonster = 2, RemoteMonster = 3 };

// A fighter's link to the room: the first networked component of the fighter template. It carries the fighter's
// description (NetCharacterInfo, "R1") in the spawn announcement, builds a remote player's fighter from it, binds
// the local copy of a monster run by a peer, hands monsters over when the room master changes and cleans up by
// role when its object goes. The role is derived from the object's ownership and the description each time it is
// asked (it changes at binding, at a master's hand-over and at unbinding).
class GNetCharacter : public NetComponent {
public:
    static constexpr const char* Role1Key = "R1";
    static constexpr const char* ReviveKey = "Revive";

    GNetCharacter();
    ~GNetCharacter() override;

    // The fighter this link drives (re-pointed by a model change).
    eng::Ref<Game::CharacterControl> CharacterControl;
    // Never filled by the room control: an AI member with several roles fields them all at once.
    eng::Ref<Game::GNetCharacter> AISecondCharacter;
    std::shared_ptr<Game::NetCharacterInfo> Info;
    eng::Ref<Game::GNetMoveCharacter> NetMoveCharacter;
    eng::Ref<Game::GNetSkillCharacter> NetSkillCharacter;
    eng::Ref<Game::GNetStatusCharacter> NetStatusCharacter;
    // The rules this fighter answers to when set; otherwise those of the live room.
    std::shared_ptr<Game::RoomBattlePolicy> BattlePolicy;

    ENetCharacterType NetCharacterType();
    bool isLocalPlayer() { return NetCharacterType() == ENetCharacterType::LocalPlayer; }
    bool IsRemote();
    const std::string& Name() const;
    // The fighter's data; set only while none is held (the equipped pet's id comes with it).
    std::shared_ptr<Game::CharacterData> GetCharacterData() const;
    void SetCharacterData(std::shared_ptr<Game::CharacterData> inData);
    // This fighter's rules, else the live room's; none outside a room battle.
    RoomBattlePolicy* Policy() const;

    // The binding of each role; each announces the fighter when it is one of this client's.
    void InitMainLocalPlayer(Game::CharacterControl* inFighter);
    void InitAILocalPlayer(Game::CharacterControl* inFighter);
    void InitServerMonster(Game::CharacterControl* inFighter);
    void InitCharacterControl(Game::CharacterControl* inFighter);
    void OnLocalReady();
    void OnRemoteReady();
    // Takes a monster over (true: its AI restarts and its position goes out forced) or gives it up.
    void SetToBeServerMonster(bool inIsServer);
    // Switches a living fighter's AI off (disabled, its routines stopped).
    static void StopAI(Game::CharacterControl* inFighter);
    void RestartAI();
    // Whether the room handles this fighter's death; false without rules.
    bool CheckReviveProcess();
    // Shows the fighter's HP bar (made on first use).
    void ShowBloodBar();
    // The fighter back with its own data and camp, HP full, its bar shown.
    void Revive();
    // A toast of the text key with the room member's name ({0}) and the count ({1}); nothing for an id that is no
    // member of the live room.
    static void ShowDeadMessage(const std::string& inTextKey, const std::string& inMemberID, int inCount);

    nlohmann::ordered_json OnSerialize() override;
    void OnDeserialize(const nlohmann::ordered_json& inData) override;
    void OnCommand(const nlohmann::ordered_json& inData) override;

    std::string_view TypeName() const override { return "GNetCharacter"; }
    void OnDestroy() override;

private:
    eng::Routine CreateRemotePlayer();
    eng::Routine FindRemoteMonster();
    void ApplyDataHP();
};
ENG_RECORD_DECLARE(GNetCharacter)
ENG_REGISTER_COMPONENT(GNetCharacter)

// The room role of a fighter from its live link: none when it is not networked.
std::optional<ENetCharacterType> NetRoleOf(const Game::CharacterControl* inFighter);

} // namespace Game
