/*
 * Turns a local skill use into a flat record that can be sent, and back again. The sender calls
 * CreateInfo and then Write; the receiver calls Read and then CreateUseSkillInfo. The target
 * fighter crosses the wire as a network id, because a pointer means nothing in another process.
 */
#include "rooms/NetSkillUseInfo.h"

#include "combat/CharacterControl.h"
#include "combat/UseSkillInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/multiplayer/NetworkIdentity.h"
#include "engine/multiplayer/NetworkReader.h"
#include "engine/multiplayer/NetworkTransport.h"
#include "engine/multiplayer/NetworkWriter.h"
#include "rooms/NetCharacter.h"

namespace Game {

NetSkillUseInfo NetSkillUseInfo::CreateInfo(const NetCharacter& inCharacter, const UseSkillInfo& inUse) {
    NetSkillUseInfo info;
    info.Direction = inUse.Direction;
    info.SkillID = inUse.SkillID;
    // Without a bound fighter the position stays at its zero default.
    if (const Game::CharacterControl* fighter = inCharacter.CharacterControl.Get())
        info.Position = fighter->transform().position();
    if (const Game::CharacterControl* target = inUse.TargetCharacterControl.Get())
        if (const auto* link = dynamic_cast<const NetCharacter*>(target->NetCharacter.Get()))
            info.NetworkID = link->NetId();
    return info;
}

std::shared_ptr<UseSkillInfo> NetSkillUseInfo::CreateUseSkillInfo(const eng::mp::NetworkTransport* inTransport) const {
    Game::CharacterControl* target = nullptr;
    // Each lookup step may fail, and the use is then still built, with a null target.
    if (NetworkID != 0 && inTransport)
        if (eng::mp::NetworkIdentity* object = inTransport->FindLocalObject(NetworkID))
            if (auto* link = object->gameObject().GetComponent<NetCharacter>()) target = link->CharacterControl.Get();
    return std::make_shared<UseSkillInfo>(SkillID, Direction, target);
}

void NetSkillUseInfo::Write(eng::mp::NetworkWriter& inWriter) const {
    inWriter.WriteVector3(Direction);
    inWriter.WriteString(SkillID);
    inWriter.WriteVector3(Position);
    inWriter.WriteNetworkInstanceId(NetworkID);
}

NetSkillUseInfo NetSkillUseInfo::Read(eng::mp::NetworkReader& inReader) {
    // The fields carry no tags, so the reads must keep the order of Write.
    NetSkillUseInfo info;
    info.Direction = inReader.ReadVector3();
    info.SkillID = inReader.ReadString();
    info.Position = inReader.ReadVector3();
    info.NetworkID = inReader.ReadNetworkInstanceId();
    return info;
}

} // namespace Game
