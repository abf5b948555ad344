// What other parts ask of a fighter.
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "content/LocalizationText.h"
#include "engine/core/Time.h"
#include "presentation/CharacterAnimatorControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/RoomBattlePolicy.h"
#include "stage/BattleStageControl.h"
#include "stage/WaveControl.h"

namespace Game {

// A fighter without CharacterData counts as alive.
bool CharacterControl::IsDead() const {
    return CharacterData && CharacterData->HP < 1;
}

// Each check can only forbid movement: a missing animator, skill control or status control counts
// as permission.
bool CharacterControl::CanMove() {
    if (IsDead()) return false;
    Game::CharacterAnimatorControl* animator = CharacterAnimatorControl();
    if (animator && animator->MotionMoveLimit()) return false;
    // The end time itself is still bound: with BindMissileTime at 12.0 the fighter is held at 12.0
    // and free on the first later frame.
    if (animator && eng::Time::time() <= animator->BindMissileTime) return false;
    const bool skills = !CharacterSkillControl || CharacterSkillControl->CanMove();
    const bool statuses = !CharacterStatusControl || CharacterStatusControl->CanMove();
    return skills && statuses;
}

// Unlike CanMove it does not look at BindMissileTime, so being bound by a missile does not by
// itself stop skills. AlwaysCanUseSkill overrides the statuses only, not death or the animator's
// motion limit.
bool CharacterControl::CanUseSkill() {
    if (IsDead()) return false;
    if (Game::CharacterAnimatorControl* animator = CharacterAnimatorControl(); animator && animator->MotionMoveLimit())
        return false;
    return AlwaysCanUseSkill || !CharacterStatusControl || CharacterStatusControl->CanUseSkill();
}

// Either the skill or the animator can grant it. OnMissileHit turns a true answer into a miss with
// 0 damage and adds none of the trigger's statuses.
bool CharacterControl::IsInvincibility() {
    if (CharacterSkillControl && CharacterSkillControl->IsInvincibility()) return true;
    Game::CharacterAnimatorControl* animator = m_CharacterAnimatorControl.Get();
    if (!animator) animator = CharacterAnimatorControl();
    return animator && animator->IsInvincibility();
}

// Every condition must hold, including both separate flags IsHidden and IsVisible. Fighters of the
// source's own camp are refused.
bool CharacterControl::CanBeAttackTarget(CampEnum inSourceCamp) const {
    const bool alive = !CharacterData || CharacterData->HP > 0;
    return gameObject().activeInHierarchy() && !IsHidden && alive && IsVisible && Camp != inSourceCamp;
}

// Judged from the main player's camp, so the main player and its allies cannot be selected, and
// nobody can without a stage or main player.
bool CharacterControl::CanSelect() const {
    BattleStageControl* stage = BattleStageControl::Instance();
    const CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    return main && CanBeAttackTarget(main->Camp);
}

bool CharacterControl::IsRemotePlayer() const {
    return NetRoleOf(this) == ENetCharacterType::RemotePlayer;
}

bool CharacterControl::IsNetNoBeHit() const {
    if (!IsRemotePlayer()) return false;
    // GNetCharacter is read only after the remote test above. Without a policy the remote player
    // can be hit.
    const RoomBattlePolicy* policy = GNetCharacter->Policy();
    return policy && !policy->IsRemotePlayerCanBeHit();
}

std::string CharacterControl::RoleName() const {
    // An assigned name ID takes priority over the name in the character row.
    if (CharacterNameID) return LocalizationText::Get(*CharacterNameID);
    const auto row = CharacterData ? CharacterData->CharacterStaticData() : nullptr;
    return row ? row->CHAR_NAME() : std::string();
}

std::string CharacterControl::CharacterName() const {
    // Monsters keep their role name even when they have a net character.
    if (GNetCharacter && !IsMonster) return GNetCharacter->Name();
    return RoleName();
}

int CharacterControl::GetElement() const {
    // A status that changes the character replaces the element of its own row while it is set.
    // Without any row the answer is 0, the value at which CalculateMissileDamage leaves a skill's
    // types unchanged.
    if (CharacterStatusControl && CharacterStatusControl->ChangeCharacterStaticData)
        return CharacterStatusControl->ChangeCharacterStaticData->Element;
    const auto row = CharacterData ? CharacterData->CharacterStaticData() : nullptr;
    return row ? row->Element : 0;
}

std::string CharacterControl::GetWaveName() const {
    return WaveControl ? WaveControl->gameObject().name() : std::string();
}

} // namespace Game
