// What a running skill does when one of its triggers fires: missiles and fans of them, follow-ups fired by
// missiles, the fire shake, warning positions, skill effects, death skills, the power-up and change skills and
// the HP item. The firing half of CharacterSkillControl; the phases live in CharacterSkillControl.cpp.

#include <limits>
#include <string>

#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/MissileChain.h"
#include "combat/MissileControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/PrefabCacheControl.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/DebugInfoSetting.h"
#include "core/MathHelper.h"
#include "core/MiscSetting.h"
#include "core/ui/LobbyLinks.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/device/Services.h"
#include "engine/physics/Physics.h"
#include "presentation/CharacterSkillDuplicateControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/PetFollowControl.h"
#include "rooms/GNetCharacter.h"
#include "rooms/GNetSkillCharacter.h"
#include "stage/BattleStageControl.h"

namespace Game {

namespace {

// Folder name handed to the cache with each template request; the template itself is picked by the
// trigger's MISSILE_NAME.
constexpr const char* kMissileFolder = "Missile";
// The layer of the ground that CheckPositionGrounded accepts, and how far down it looks.
constexpr int kGroundLayer = 18;
constexpr float kGroundRayLength = 10.0f;

// The placement offset of a missile template turned by the rotation: the template's shift (its horizontal part
// scaled by the runner's scale for templates scaled by model size) plus a random point of the square of side
// RandomShiftRange centred on it, never in height.
eng::Vector3 PlacementOffset(const MissileControl& prefab, eng::Quaternion rotation, eng::Vector3 scale) {
    // The shift is turned first and scaled afterwards, so the scale works along the world's x and
    // z axes. A shift of (0, 0, 2) turned 90 degrees about the vertical becomes about (2, 0, 0),
    // and a scale.x of 1.5 then makes it 3. Height is never scaled.
    eng::Vector3 offset = rotation * prefab.ShiftPosition;
    if (prefab.IsScaleByModelSize) {
        offset.x *= scale.x;
        offset.z *= scale.z;
    }
    const float range = prefab.RandomShiftRange;
    // With a range of 4 each axis gets 0 to 4 minus 2, so -2 to 2. The scatter is added after the
    // turn, along world axes, and is drawn anew on each call, so the missiles of one fan scatter
    // independently. A range of 0 or less adds nothing.
    if (range > 0) {
        offset.x += MathHelper::RandomFloat(0, range) - range / 2;
        offset.z += MathHelper::RandomFloat(0, range) - range / 2;
    }
    return offset;
}

// The height a missile fired on the ground takes: the battle's main fighter, else the lobby's shown fighter.
bool GroundHeight(float& height) {
    // While a battle stage exists the lobby is not consulted, even if the stage has no main
    // fighter. On false the height is left untouched, so the caller has to test the result before
    // using it.
    if (BattleStageControl* stage = BattleStageControl::Instance()) {
        if (CharacterControl* main = stage->MainPlayerControl.Get()) {
            height = main->transform().position().y;
            return true;
        }
        return false;
    }
    CharacterControl* shown = ClientServices::Current().Get<LobbyLinks>().ShownFighter();
    if (!shown) return false;
    height = shown->transform().position().y;
    return true;
}

void SetHeight(MissileControl& missile, float height) {
    eng::Vector3 position = missile.transform().position();
    position.y = height;
    missile.transform().SetPosition(position);
}

} // namespace

// Hands the template to the answer, which must accept null: without a cache it is called with null
// before this method returns. Since it can also run in a later frame, callers capture Ref handles
// and shared pointers, not raw pointers to fighters or missiles.
void CharacterSkillControl::RequestMissilePrefab(const std::shared_ptr<SkillTriggerStaticData>& trigger,
                                                 std::function<void(MissileControl*)> answer) {
    PrefabCacheControl* cache = PrefabCacheControl::Instance();
    if (!cache) {
        answer(nullptr);
        return;
    }
    cache->GetMissilePrefab<MissileControl>(kMissileFolder, trigger->MISSILE_NAME, std::move(answer));
}

// Resolves an index within the running skill to its trigger row and passes it to the overload that
// fires. Without a running skill, or without a row for that index, nothing happens.
void CharacterSkillControl::OnSkillTrigger(int index) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!NowSkillStaticData) return;
    // Only a status control that refuses blocks the trigger; a fighter without one goes on.
    if (fighter && fighter->CharacterStatusControl && !fighter->CharacterStatusControl->CanUseSkill()) return;
    if (auto trigger = SkillTriggerStaticData::GetStaticData(NowSkillStaticData->ID, index)) OnSkillTrigger(trigger);
}

void CharacterSkillControl::OnSkillTrigger(const std::shared_ptr<SkillTriggerStaticData>& trigger) {
    if (!trigger || !CheckConditionControl::CanUseSkill()) return;
    Game::CharacterControl* fighter = CharacterControl.Get();
    // A runner without a fighter counts as no boss, so it skips boss-only triggers.
    if (trigger->IsOnlyBoss && !(fighter && fighter->IsBoss)) return;
    // The template may arrive in a later frame: the missiles then take the fighter's state of that moment, and a
    // runner destroyed meanwhile creates nothing.
    eng::Ref<CharacterSkillControl> self(this);
    RequestMissilePrefab(trigger, [self, trigger](MissileControl* prefab) {
        if (!prefab) {
            eng::log::Error("Missile not found! {}", trigger->MISSILE_NAME);
            return;
        }
        CharacterSkillControl* runner = self.Get();
        Game::CharacterControl* owner = runner ? runner->CharacterControl.Get() : nullptr;
        if (!owner) return;
        const eng::Quaternion rotation = owner->transform().rotation();
        // One chain is shared by the first missile and its whole fan, so follow-ups fired by any
        // of them are admitted against the same chain.
        auto chain = std::make_shared<MissileChain>(trigger->SKILL_ID);
        if (MissileControl* first = runner->CreateMissile(trigger, prefab, rotation, nullptr, chain))
            ProcessFireShake(first);
        // The fan is fired even if the first missile could not be created. It gets no source
        // transform and no placement step, so its missiles start from the fighter like the first
        // one, at generation 0.
        runner->CreateMissileFan(trigger, prefab, rotation, nullptr, {}, chain, 0);
    });
}

// Fires the follow-up of a missile that is already flying. The row is looked up by the skill ID
// stored in that missile's own trigger, not by the running skill, so the follow-up still works
// after the fighter has ended that skill or begun another.
void CharacterSkillControl::OnSkillTrigger(MissileControl* triggering, int index, Game::CharacterControl* hit) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!triggering || !triggering->SkillTriggerStaticData || !fighter) return;
    const auto trigger = SkillTriggerStaticData::GetStaticData(triggering->SkillTriggerStaticData->SKILL_ID, index);
    if (!trigger) return;
    const bool chain = triggering->IsChainNearTarget;
    // A chaining missile needs a fighter it has hit, because the search for the next one starts by
    // excluding that fighter.
    if (chain && !hit) return;
    eng::Ref<Game::CharacterControl> next;
    if (chain) {
        // The hit fighter is recorded before the search; otherwise it would usually be the nearest
        // candidate itself. If everyone attackable has been visited, the search gives null and the
        // chain ends without a new missile.
        triggering->ChainPlayers.insert(hit);
        next = GetNearEnemy(triggering->transform().position(), fighter->Camp, triggering->ChainPlayers);
        if (!next) return;
    }
    // The follow-ups belong to the triggering missile's chain, one generation on; a missile made outside a
    // firing (a pet's) starts a chain of its own.
    std::shared_ptr<MissileChain> line =
        triggering->Chain ? triggering->Chain : std::make_shared<MissileChain>(trigger->SKILL_ID);
    // A missile fired by the skill has generation 0, its follow-ups have 1, and theirs have 2.
    const int generation = triggering->ChainGeneration + 1;
    eng::Ref<CharacterSkillControl> self(this);
    eng::Ref<MissileControl> from(triggering);
    RequestMissilePrefab(trigger, [self, from, next, chain, trigger, line, generation](MissileControl* prefab) {
        if (!prefab) {
            eng::log::Error("Missile not found! {}", trigger->MISSILE_NAME);
            return;
        }
        CharacterSkillControl* runner = self.Get();
        MissileControl* source = from.Get();
        // The source missile may be gone by the time the template arrives. Position, rotation and
        // visited fighters are all read from it, so the follow-up is dropped then.
        if (!runner || !source || !runner->CharacterControl) return;
        // The chain is asked once for the full MISSILE_COUNT before anything is created, so a
        // refusal stops the first missile and the fan together.
        if (!line->AdmitFollowUps(trigger->MISSILE_COUNT, generation, trigger->MISSILE_NAME)) return;
        eng::Quaternion rotation = source->transform().rotation();
        MissileControl* first =
            runner->CreateMissile(trigger, prefab, rotation, &source->transform(), line, generation);
        // Unlike in a direct firing, the fan cannot go on without the first missile, because it
        // takes its height from it.
        if (!first) return;
        if (source->IsTriggerMissileOnGround) {
            float height = 0;
            if (GroundHeight(height)) SetHeight(*first, height);
            // Only the heading of the source is kept, so a missile that came down steeply is
            // followed by level ones. The shared rotation variable is changed too, which makes the
            // fan level as well.
            rotation = eng::Quaternion::Euler(0, source->transform().eulerAngles().y, 0);
            first->transform().SetRotation(rotation);
        }
        // Only the first missile is asked for the shake, so a fan does not restart it for each of
        // its missiles.
        ProcessFireShake(first);
        // The next fighter was chosen before the request and is tested again here, since it may
        // have been destroyed in between.
        if (chain && next) {
            // The chain goes on: the new missile knows every fighter visited and flies at the next one.
            first->ChainPlayers = source->ChainPlayers;
            // This has to come after CreateMissile, whose Init call was given the fighter's
            // current target instead.
            first->m_TargetCharacter = next.Get();
            eng::Vector3 to = next->transform().position() - first->transform().position();
            to.y = 0;
            // With the height removed, a target directly above, below or at the missile leaves a
            // zero vector, which has no direction to look along; the missile then keeps its
            // rotation. Only the first missile is turned to the target, as the fan uses the
            // unchanged rotation variable.
            if (to.x != 0 || to.z != 0) first->transform().SetRotation(eng::Quaternion::LookRotation(to));
        }
        // Read after the ground correction, so the fan ends up level with the first missile
        // whatever height its own placement gave.
        const float height = first->transform().position().y;
        runner->CreateMissileFan(
            trigger, prefab, rotation, &source->transform(),
            [height](MissileControl& missile) { SetHeight(missile, height); }, line, generation);
    });
}

void CharacterSkillControl::CreateMissileFan(const std::shared_ptr<SkillTriggerStaticData>& trigger,
                                             MissileControl* prefab, eng::Quaternion rotation, eng::Transform* at,
                                             const std::function<void(MissileControl&)>& place,
                                             const std::shared_ptr<MissileChain>& chain, int generation) {
    // The k-th pair turns by +(2k - 1) and -(2k - 1) times ANGLE about the vertical axis.
    int made = 1;
    // The count starts at 1 for the missile the caller has already made. With MISSILE_COUNT 4 and
    // ANGLE 15 the fan adds +15, -15 and +45 degrees, and the inner check stops it before -45. A
    // count of 1 or less adds none.
    for (int k = 1; made < trigger->MISSILE_COUNT; ++k) {
        for (const int sign : {1, -1}) {
            if (made >= trigger->MISSILE_COUNT) break;
            // Counted before the creation, so a missile that fails still uses up its place and the
            // loop is sure to end.
            ++made;
            const float degrees = static_cast<float>(sign * (2 * k - 1) * trigger->ANGLE);
            // The turn is multiplied from the left, so it goes about the world's vertical axis and
            // any tilt in the rotation is kept.
            const eng::Quaternion turned = eng::Quaternion::AngleAxis(degrees, eng::Vector3::up) * rotation;
            MissileControl* missile = CreateMissile(trigger, prefab, turned, at, chain, generation);
            if (missile && place) place(*missile);
        }
    }
}

// Places, creates and initialises a single missile; direct firings, follow-ups and fans all go
// through here. Returns null if the template, fighter or trigger is missing or the creation fails,
// so callers must check the result.
MissileControl* CharacterSkillControl::CreateMissile(const std::shared_ptr<SkillTriggerStaticData>& trigger,
                                                     MissileControl* prefab, eng::Quaternion rotation,
                                                     eng::Transform* at, std::shared_ptr<MissileChain> chain,
                                                     int generation) {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!prefab || !fighter || !trigger) return nullptr;
    // A hosted fighter fires from its host's position and with its host's radius, yet stays the
    // owner given to Init and the one whose scale the effect takes.
    Game::CharacterControl* body = fighter->HostCharacter ? fighter->HostCharacter.Get() : fighter;
    // The offset uses the missile's own rotation, so in a fan the template's shift turns along
    // with each missile.
    eng::Vector3 offset = PlacementOffset(*prefab, rotation, TargetScale);
    eng::Vector3 base = at ? at->position() : body->transform().position();
    Game::CharacterControl* target = NowUseSkillInfo ? NowUseSkillInfo->TargetCharacterControl.Get() : nullptr;
    // The target's position replaces both the source's and the body's. Without a target the base
    // stays as it was, and such a template is not raised by the radius either, because the height
    // branch belongs to the other templates.
    if (prefab->IsAtTargetPosition) {
        if (target) base = target->transform().position();
    } else if (prefab->IniRadiusHeight) {
        offset += eng::Vector3::up * body->Radius();
    }
    MissileControl* missile = MissileControl::CreateMissileControl(prefab, base + offset, rotation, TargetScale);
    if (!missile) return nullptr;

    if (!prefab->EffectPrefab.empty() && CustomSetting().CanShowEffect(fighter)) {
        eng::GameObject* effect = EffectControl::CreateEffectByPrefab(
            prefab->EffectPrefab, missile->transform().position(), missile->transform().rotation(), nullptr);
        if (effect) {
            effect->SetParent(&missile->gameObject(), true);
            missile->OwnEffect = effect;
            if (auto* control = effect->GetComponent<EffectControl>())
                control->ScaleParticle(fighter->EffectScale, fighter->ModelScale);
        }
    }

    // The main player's camera selection fills in only for Init. The position was computed above
    // from the target of the skill use alone, so a selected fighter does not move the place where
    // the missile appears.
    if (!target && IsMainPlayerControl()) target = GameCameraControl::GetNowSelect();
    // The missiles of this fighter ask it for their follow-up triggers.
    if (!MissileFollowUp) {
        MissileFollowUp = [this](MissileControl* triggering, int index, Game::CharacterControl* hit) {
            OnSkillTrigger(triggering, index, hit);
        };
    }
    missile->Init(fighter, target, trigger);
    // A call without a chain gets a new one for the trigger's skill, so each missile made here
    // belongs to some chain.
    missile->JoinChain(chain ? std::move(chain) : std::make_shared<MissileChain>(trigger->SKILL_ID), generation);
    if (trigger->IsBindPlayer()) missile->gameObject().SetParent(at ? &at->gameObject() : nullptr, true);

    if (!missile->ColliderPreview) missile->ColliderPreview = missile->gameObject().FindChild("Preview");
    // The preview is set either way, so one left active in the template is hidden outside the
    // editor or when the debug setting is off.
    if (eng::GameObject* preview = missile->ColliderPreview.Get()) {
        const bool show =
            DebugInfoSetting::Instance().ShowMissileCollider && eng::device::Services::Get().device().IsEditor();
        preview->SetActive(show);
    }

    if (!prefab->DuplicateType.empty())
        CharacterSkillDuplicateControl::Of(*fighter).CreateMissile(missile,
                                                                   NowUseSkillInfo ? NowUseSkillInfo->Ticks : 0);
    return missile;
}

// Finds the closest fighter that the given camp may attack and that is not in the skip set.
// Returns null if there is none, or without a battle stage, so chaining missiles end their chain
// there.
Game::CharacterControl* CharacterSkillControl::GetNearEnemy(eng::Vector3 position, CampEnum sourceCamp,
                                                            const std::set<Game::CharacterControl*>& skip) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return nullptr;
    Game::CharacterControl* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (Game::CharacterControl* fighter : stage->CharacterMap.Items()) {
        if (!fighter->CanBeAttackTarget(sourceCamp) || skip.contains(fighter)) continue;
        // Squared distances order the same way as real ones (3 and 4 compare as 9 and 16), which
        // saves the root. The strict comparison lets the first of two equally distant fighters
        // win.
        const float distance = (fighter->transform().position() - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = fighter;
        }
    }
    return nearest;
}

void CharacterSkillControl::ProcessFireShake(MissileControl* missile) {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !missile || missile->FireShakePeriod <= 0 || !missile->IsNeedFireShake()) return;
    stage->StartShake(missile->FireShakeVector, missile->FireShakeFrequency, missile->FireShakePeriod);
}

void CharacterSkillControl::CreateMissileWarnningTips(const UseSkillInfo& info) {
    // Cleared before any check, so positions of the previous skill do not linger even when no
    // skill is running. The map is filled by the callbacks and may still be incomplete when this
    // method returns.
    MissilePosMap.clear();
    if (!NowSkillStaticData) return;
    eng::Ref<CharacterSkillControl> self(this);
    const eng::Ref<Game::CharacterControl> target = info.TargetCharacterControl;
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(NowSkillStaticData->ID)) {
        if (trigger->WARNINGEFFECT.empty()) continue;
        RequestMissilePrefab(trigger, [self, target, trigger](MissileControl* prefab) {
            CharacterSkillControl* runner = self.Get();
            Game::CharacterControl* fighter = runner ? runner->CharacterControl.Get() : nullptr;
            if (!prefab || !fighter) return;
            const eng::Vector3 offset = PlacementOffset(*prefab, fighter->m_Rotation, runner->TargetScale);
            eng::Vector3 base = fighter->transform().position();
            // The target is held by a Ref, so if it is gone when the template arrives the
            // fighter's own position is used.
            if (prefab->IsAtTargetPosition && target) base = target->transform().position();
            runner->MissilePosMap[trigger->INDEX] = base + offset + eng::Vector3::up * fighter->Radius();
        });
    }
}

void CharacterSkillControl::EffectTriggerEvent(const std::string& effectName, bool bind) {
    if (!CharacterControl || !CheckConditionControl::CanUseSkill()) return;
    EffectControl::ProcessEffect(effectName, &CharacterControl->gameObject(), bind, {});
}

// Looks the effect up by index among the effect rows of the running skill; an index without a row
// shows nothing.
void CharacterSkillControl::EffectTriggerEvent(int effectIndex, bool bind) {
    if (!CharacterControl || !CheckConditionControl::CanUseSkill() || !NowSkillStaticData) return;
    const auto row = SkillEffectTriggerStaticData::GetStaticData(NowSkillStaticData->ID, effectIndex);
    if (row) EffectControl::ProcessEffect(row->Effect, &CharacterControl->gameObject(), bind, {});
}

// Returns the created effect object, or null when the fighter is missing or may not use skills, so
// the caller must check.
eng::GameObject* CharacterSkillControl::EffectTriggerEventByPrefab(const eng::Template* effect, bool bind) {
    if (!CharacterControl || !CheckConditionControl::CanUseSkill()) return nullptr;
    return EffectControl::ProcessEffectByPrefab(effect, &CharacterControl->gameObject(), bind);
}

// Makes the death skill the running one just long enough for the index overload to find its
// trigger 0. The pending template request holds the trigger row itself, so clearing the skill
// right afterwards does not take it away. The object is deactivated even if no skill or trigger
// was found.
void CharacterSkillControl::DeadSkillTriggerEvent(int skillNumber) {
    NowSkillStaticData = SkillStaticData::GetStaticData(std::to_string(skillNumber));
    OnSkillTrigger(0);
    NowSkillStaticData.reset();
    gameObject().SetActive(false);
}

bool CharacterSkillControl::StartPowerUpSkill() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    const auto data = fighter ? fighter->CharacterData : nullptr;
    const auto row = data ? data->CharacterStaticData() : nullptr;
    if (!row || row->PowerUpSkill.empty()) return false;
    const auto skill = SkillStaticData::GetStaticData(row->PowerUpSkill);
    if (!UseSkill(std::make_shared<UseSkillInfo>(row->PowerUpSkill, fighter->AttackDirection(skill.get()))))
        return false;
    // The charge is spent only once UseSkill has accepted, so a refused attempt costs nothing.
    // Adding the negated current value, -80 for a charge of 80, uses up all of it.
    data->AddPowerSkillValue(-data->NowPowerSkillValue());
    return true;
}

// The skill comes from the fighter's own data here, not from its static row as for the power-up,
// and no charge is taken. The result is that of UseSkill.
bool CharacterSkillControl::StartChangeSkill() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    const auto data = fighter ? fighter->CharacterData : nullptr;
    if (!data || data->ChangeSkillID.empty()) return false;
    const auto skill = SkillStaticData::GetStaticData(data->ChangeSkillID);
    return UseSkill(std::make_shared<UseSkillInfo>(data->ChangeSkillID, fighter->AttackDirection(skill.get())));
}

// A fighter without a network character uses the item at once. With one, the use is only requested
// through its companion and HP is not touched here; if the companion is missing, the item is not
// applied locally instead.
void CharacterSkillControl::OnUseHPItem() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter) return;
    Game::GNetCharacter* net = fighter->GNetCharacter.Get();
    if (!net) {
        ProcessUseHPItem();
        return;
    }
    if (Game::GNetSkillCharacter* replica = net->NetSkillCharacter.Get()) {
        replica->CmdUseHPItem();
    } else {
        eng::log::Error("{}: the HP item needs the room's action companion; nothing is used", gameObject().name());
    }
}

void CharacterSkillControl::ProcessUseHPItem() {
    Game::CharacterControl* fighter = CharacterControl.Get();
    if (!fighter) return;
    fighter->ResetHP();
    EffectControl::ProcessEffect(MiscSetting::Instance().OnBloodObjectEffect, &fighter->gameObject(), true, {});
}

// The ray follows the runner's own down direction, which differs from the world's if the runner is
// tilted. When the ground layer is met within the ray length the position is returned unchanged,
// not moved to the point hit; otherwise the fallback is returned.
eng::Vector3 CharacterSkillControl::CheckPositionGrounded(eng::Vector3 fallback, eng::Vector3 position) {
    const eng::Vector3 down = transform().rotation() * eng::Vector3::down;
    const auto hit = eng::Physics::Raycast(position, down, kGroundRayLength, 1u << kGroundLayer);
    return hit ? position : fallback;
}

// The result says whether the name is known, not whether anything was done: a pet message without
// a pet, or a death skill message whose argument is not an int, still returns true.
bool CharacterSkillControl::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    if (name == "ProcessUseHPItem") {
        ProcessUseHPItem();
        return true;
    }
    if (name == "ProcessPetSkill") {
        Game::CharacterControl* fighter = CharacterControl.Get();
        eng::GameObject* pet = fighter ? fighter->PetControlObject.Get() : nullptr;
        if (auto* follower = pet ? pet->GetComponent<PetFollowControl>() : nullptr) follower->ProcessPetSkill();
        return true;
    }
    if (name == "DeadSkillTriggerEvent") {
        if (const int* number = std::get_if<int>(&arg)) DeadSkillTriggerEvent(*number);
        return true;
    }
    return false;
}

} // namespace Game
