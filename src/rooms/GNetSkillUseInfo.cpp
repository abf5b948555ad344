/*
 * Converts a skill cast between the fight's own use object, which points at its target, and a flat
 * record that names the target by network object id. CreateInfo makes the record on the casting
 * side, and CreateUseSkillInfo turns a record back into a use.
 */
#include "rooms/GNetSkillUseInfo.h"

#include "combat/CharacterControl.h"
#include "combat/UseSkillInfo.h"
#include "engine/core/Transform.h"
#include "rooms/GNetCharacter.h"
#include "rooms/RoomControl.h"

namespace Game {

ENG_RECORD_DEFINE(GNetSkillUseInfo, ENG_FIELD(Direction), ENG_FIELD(SkillID), ENG_FIELD(Position), ENG_FIELD(NetworkID),
                  ENG_FIELD(Buffs))

GNetSkillUseInfo GNetSkillUseInfo::CreateInfo(GNetCharacter& inCaster, const UseSkillInfo& inUse) {
    GNetSkillUseInfo info;
    if (const Game::CharacterControl* fighter = inCaster.CharacterControl.Get())
        info.Position = fighter->transform().position();
    info.Direction = inUse.Direction;
    info.SkillID = inUse.SkillID;
    const Game::CharacterControl* target = inUse.TargetCharacterControl.Get();
    // A target without a network object leaves NetworkID empty. CreateUseSkillInfo skips the
    // lookup for an empty id, so the rebuilt use has a null target.
    if (GNetCharacter* link = target ? target->GNetCharacter.Get() : nullptr) info.NetworkID = link->NetObjectID();
    return info;
}

std::shared_ptr<UseSkillInfo> GNetSkillUseInfo::CreateUseSkillInfo() const {
    Game::CharacterControl* target = nullptr;
    if (!NetworkID.empty())
        if (GNetCharacter* link = RoomControl::GetCharacterByObjectID(NetworkID)) target = link->CharacterControl.Get();
    return std::make_shared<UseSkillInfo>(SkillID, Direction, target);
}

} // namespace Game
