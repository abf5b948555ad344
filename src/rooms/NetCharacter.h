#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/multiplayer/NetworkBehaviour.h"
#include "engine/multiplayer/NetworkHash.h"
#include "engine/routine/Routine.h"

namespace Game {

class CharacterControl;
class CharacterData;
class NetMoveCharacter;
struct NetSkillUseInfo;
enum class ENetCharacterType;

// A fighter on the older room layer (the player template's networked component): one per player, carrying its
// main and helper fighter, and one per monster the host runs. It sends the fighter data and the wave switches to
// the host, which calls them on to every client; the spawn state carries both data texts (key-compressed JSON),
// IsMonster and Name.
class NetCharacter : public eng::mp::NetworkBehaviour {
public:
    // The local player's character of the process (the last one started); none unless the layer runs.
    static inline eng::Ref<NetCharacter> MainCharacter;

    static constexpr std::uint32_t IsMonsterBit = 1;
    static constexpr std::uint32_t NameBit = 2;

    eng::Ref<Game::CharacterControl> CharacterControl;
    eng::Ref<Game::CharacterControl> SecondCharacterControl;
    eng::Ref<Game::NetMoveCharacter> NetMoveCharacter;
    std::shared_ptr<Game::CharacterData> CharacterData;
    std::shared_ptr<Game::CharacterData> SecondCharacterData;

    // Wave switches asked so far: enable flag, wave name, reference id.
    std::vector<std::tuple<bool, std::string, std::string>> SentWaveSwitches;

    bool IsMonster() const { return isMonster_; }
    void SetIsMonster(bool inValue);
    const std::string& Name() const { return name_; }
    void SetName(const std::string& inValue);
    // Either recomputes the data's attributes.
    void SetCharacterData(std::shared_ptr<Game::CharacterData> inData);
    void SetSecondCharacterData(std::shared_ptr<Game::CharacterData> inData);

    ENetCharacterType NetCharacterType() const;
    bool IsRemote() const;

    // This object becomes a child of the fighter, the fighter's binding, and its data this character's data.
    void InitCharacterControl(Game::CharacterControl* inFighter);
    // The remote fighter exists: it is put at the movement state's place and facing.
    void OnRemoteCharacterReady();

    // Asks the host to switch the wave on the other peers; the reference is a decimal instance id ("" none).
    void CallCmdEnableWave(bool inEnable, const std::string& inWaveName, const std::string& inReference);
    void CmdSetCharacterData(const std::string& inData, const std::string& inSecondData);
    void CmdUseSkill(const NetSkillUseInfo& inInfo);
    void CmdDamage(std::uint32_t inTarget, const std::string& inDamage);
    void CmdChangeRole(bool inIsFirst, std::uint32_t inHP);
    void CmdEnterMotion();
    void CmdDaze(const std::string& inName, bool inLoop, eng::Quaternion inRotation);
    void CmdStopDaze();

    // The data text of a record: its JSON, key-compressed; empty without data.
    static std::string DataText(const std::shared_ptr<Game::CharacterData>& inData);
    static std::shared_ptr<Game::CharacterData> ReadDataText(const std::string& inText);

    bool OnSerialize(eng::mp::NetworkWriter& inWriter, bool initialState) override;
    void OnDeserialize(eng::mp::NetworkReader& inReader, bool initialState) override;

    std::string_view TypeName() const override { return "NetCharacter"; }
    bool WantsUpdate() const override { return false; }
    void Start() override;
    void OnDestroy() override;

protected:
    bool InvokeCommand(std::uint32_t inHash, eng::mp::NetworkReader& inReader) override;
    bool InvokeRpc(std::uint32_t inHash, eng::mp::NetworkReader& inReader) override;
    std::string_view MethodName(std::uint32_t inHash) const override;

private:
    void RpcSetCharacterData(const std::string& inData, const std::string& inSecondData);
    void RpcUseSkill(const NetSkillUseInfo& inInfo);
    void RpcOnDamage(std::uint32_t inSource, const std::string& inDamage);
    void RpcChangeRole(bool inIsFirst, std::uint32_t inHP);
    void RpcEnableWave(bool inEnable, const std::string& inWaveName, std::uint32_t inReference);
    void RpcEnterMotion();
    void RpcDaze(const std::string& inName, bool inLoop, eng::Quaternion inRotation);
    void RpcStopDaze();
    void SendCall(std::string_view inName, const eng::mp::NetworkWriter& inArguments);

    eng::Routine StartLocalPlayer();
    eng::Routine CreateRemotePlayer();
    eng::Routine FindRemoteMonster();
    void ShowBloodBar(Game::CharacterControl& inFighter, float inHeight);
    Game::CharacterControl* FighterOf(std::uint32_t inNetId) const;

    bool isMonster_ = false;
    std::string name_;
    bool building_ = false;
    bool showingFirst_ = true;
};
ENG_REGISTER_COMPONENT(NetCharacter)

} // namespace Game
