// The fighter's set-up (Init), life cycle and the upkeep of its look: visibility, revival, shadow, guide arrow.
#include "combat/CharacterControl.h"

#include <optional>

#include "character/data/AttributeData.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "combat/CharacterBattleCalculate.h"
#include "combat/CharacterControlProxy.h"
#include "combat/CharacterDamageControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FlashControl.h"
#include "combat/data/StatusData.h"
#include "combat/data/StatusStaticData.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/ArrowDirection.h"
#include "presentation/AvatarPartControl.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/CharacterSoundControl.h"
#include "presentation/CharacterTransparentControl.h"
#include "presentation/EffectControl.h"
#include "presentation/UVOffsetControl.h"
#include "rooms/GNetCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"

namespace Game {

namespace {
// A status a fighter gives carries the fighter's room object id: the fighter component is the one that knows its
// replica, so it tells the status record how to read it.
[[maybe_unused]] const bool kStatusesKnowFighterNetIds = [] {
    // The constant exists only so that its initialiser runs this registration at start-up. A null
    // fighter, or one without a replica, yields no id instead of an empty one.
    StatusData::SetFighterNetIdSource([](const CharacterControl* fighter) -> std::optional<std::string> {
        if (!fighter || !fighter->GNetCharacter) return std::nullopt;
        return fighter->GNetCharacter->NetObjectID();
    });
    return true;
}();

template <class T> std::vector<eng::Ref<T>> RefsOf(const std::vector<T*>& items) {
    return {items.begin(), items.end()};
}

// The tutorial stage's fixed character gets no pet there.
bool IsTeachingCharacter(const CharacterData& data) {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    const bool teaching = level && level->IsTeachingStage();
    return teaching && data.StaticID == MiscSetting::Instance().S1_0_CharacterID;
}
} // namespace

// The sound helper is created with the fighter rather than looked up on its object, so Init and
// Start can both bind its Character without a null test.
CharacterControl::CharacterControl() : CharacterSoundControl(std::make_unique<Game::CharacterSoundControl>()) {}
CharacterControl::~CharacterControl() = default;

// Sets the fighter up in dependency order: data before scale and HP, stage registration before any
// status is added, and the status control before the born and default statuses that go through it.
// Without a stage the fighter is still set up, but it gets no default statuses and no pet.
void CharacterControl::Init(std::shared_ptr<Game::CharacterData> inCharacterData, CampEnum inCamp, bool IsResetHP) {
    // Once this flag is set the whole call is skipped, and the data and camp passed in are
    // dropped.
    if (PlayerMonsterInitSOK) return;
    CharacterSoundControl->Character.Reset(this);
    CharacterData = std::move(inCharacterData);
    if (!CharacterSkillControl) CharacterSkillControl.Reset(gameObject().GetComponent<Game::CharacterSkillControl>());
    // Must precede SetBodyScale, so that InitScale is read while the transform still has its own
    // scale.
    InitRender();
    SetBodyScale(CharacterData && CharacterData->Attr ? CharacterData->Attr->Scale() : 1.0f);
    SetCamp(inCamp);
    if (IsResetHP) ResetHP();
    ResetSpeed();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage) stage->AddCharacter(this);
    // A RotationSpeed of 0 means no speed of its own and takes the common setting; any other value
    // is kept.
    if (RotationSpeed == 0) RotationSpeed = MiscSetting::Instance().RotationSpeed;
    // Added when absent, so its Init below needs no null test. The skill and status controls are
    // only looked up; a fighter without them is logged and Update then leaves it alone.
    CharacterDamageControl.Reset(gameObject().GetOrAddComponent<Game::CharacterDamageControl>());
    ReviveFromDead();
    InitEquipment();
    if (CharacterSkillControl)
        CharacterSkillControl->Init();
    else
        eng::log::Error("fighter {}: no CharacterSkillControl on its template", gameObject().name());
    CharacterStatusControl.Reset(gameObject().GetComponent<Game::CharacterStatusControl>());
    if (CharacterStatusControl) {
        CharacterStatusControl->CharacterControl.Reset(this);
        CharacterStatusControl->Init();
    } else {
        eng::log::Error("fighter {}: no CharacterStatusControl on its template", gameObject().name());
    }
    CharacterDamageControl->Init();
    if (Game::CharacterAnimatorControl* animator = CharacterAnimatorControl()) animator->InitAnimationEvent();
    if (MiscSetting::Instance().TransparentPlayer && Camp == CampEnum::PLAYER_CAMP)
        gameObject().GetOrAddComponent<CharacterTransparentControl>();
    // The fighter is passed as the giver of its own born status. An id without a row is passed
    // over silently here, while ProcessDefaultStatus logs one.
    if (!BornStatusID.empty() && CharacterStatusControl)
        if (const auto row = StatusStaticData::GetStaticData(BornStatusID))
            CharacterStatusControl->AddStatusNoNetSync(row, this, nullptr);
    if (stage) ProcessDefaultStatus();
    if (!stage) return;
    // Init can run again on the same fighter, so the old pet goes first and pets do not pile up.
    DestroyPet();
    if (!CharacterData || !IsTeachingCharacter(*CharacterData)) CreatePet();
}

void CharacterControl::ProcessDefaultStatus() {
    if (!CharacterData || !CharacterStatusControl) return;
    // Gathers equipment-set effects, then rune-set buffs, then StatusOnStart, and adds them in
    // that order. Duplicates are not filtered: an id present in two lists is added twice.
    std::vector<std::string> ids = CharacterData->EquipSetEffectList();
    const std::vector<std::string> runes = CharacterData->RuneSetBuffIDs();
    ids.insert(ids.end(), runes.begin(), runes.end());
    ids.insert(ids.end(), CharacterData->StatusOnStart.begin(), CharacterData->StatusOnStart.end());
    for (const std::string& id : ids) {
        const auto row = StatusStaticData::GetStaticData(id);
        if (!row) {
            eng::log::Warning("fighter {}: default status \"{}\" has no status row", gameObject().name(), id);
            // One bad id must not cost the fighter the statuses after it, so the loop goes on.
            continue;
        }
        CharacterStatusControl->AddStatusNoNetSync(row, this, nullptr);
    }
}

void CharacterControl::InitRender() {
    if (renderInitialised_) return;
    // Recorded once: a revival or model change must not take the grown scale as the fighter's own.
    renderInitialised_ = true;
    InitScale = transform().localScale;
    Particles = RefsOf(gameObject().GetComponentsInChildren<eng::ParticleSystem>(true));
    Colliders = RefsOf(gameObject().GetComponentsInChildren<eng::Collider>(true));
}

void CharacterControl::InitBody() {
    // Searches again on each call until a body is found, so one added after Start is still picked
    // up by the next Update.
    if (!bodyCollider) bodyCollider.Reset(gameObject().GetComponent<eng::CharacterBody>());
}

// Works whether Init has run or not: the binding and look-ups it shares with Init can be repeated,
// and InitRender does its work only once.
void CharacterControl::Start() {
    CharacterSoundControl->Character.Reset(this);
    InitBody();
    InitRender();
    // A fighter started without data (its creator has not called Init) stands at its template's scale.
    SetBodyScale(CharacterData && CharacterData->Attr ? CharacterData->Attr->Scale() : 1.0f);
    // Effects of an earlier Start are destroyed before new ones are made, so a second run does not
    // double them. The refs may already be empty, hence the test.
    for (const auto& effect : _ModelEffects)
        if (eng::GameObject* object = effect.Get()) eng::Destroy(object);
    _ModelEffects.clear();
    if (!ModelEffects.empty() && Game::CustomSetting().CanShowEffect(this))
        for (const std::string& path : ModelEffects)
            if (eng::GameObject* effect =
                    EffectControl::CreateEffectByPrefab(path, eng::Vector3{}, eng::Quaternion::identity, &gameObject()))
                _ModelEffects.emplace_back(effect);
}

// The layer and the blob shadow are handled before the death test, so a dead fighter's shadow
// still gets switched off. Scaling, movement, turning and HP recovery are for the living only.
void CharacterControl::Update() {
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage || !CharacterData || !CharacterSkillControl || !CharacterStatusControl) return;
    ProcessLayer();
    ProcessFalseShadow();
    if (IsDead()) return;
    eng::Transform& t = transform();
    // While the fighter has a host it is put back on its parent's origin each frame, before this
    // frame's movement.
    if (HostCharacter) t.localPosition = eng::Vector3{};
    // Eases toward the target by the share _ScaleSpeed of what is left: with 0.1, going from 1 to
    // 2 gives 1.1, then 1.19. The steps shrink as the target nears.
    if (t.localScale != TargetScale) t.localScale = eng::Vector3::Lerp(t.localScale, TargetScale, _ScaleSpeed);
    const auto row = CharacterData->CharacterStaticData();
    // A sub-character neither moves its body nor turns here, but it still scales and recovers HP.
    const bool subCharacter = row && row->SubCharacter;
    // Asked once for the frame's speed and turn: the body's move between them changes nothing it reads (the
    // fighter's life, animator, skill and statuses).
    std::optional<bool> canMove;
    const auto canMoveNow = [&] {
        if (!canMove) canMove = CanMove();
        return *canMove;
    };
    // IsBodyEnable and MoveBody, with the body looked up once for both.
    InitBody();
    eng::CharacterBody* body = bodyCollider.Get();
    if (body && body->enabled() && !subCharacter) {
        Game::CharacterDamageControl* damage = CharacterDamageControl.Get();
        eng::Vector3 velocity;
        // Up to and including PauseAnimationOverTime only the shake moves the body: walking, hit
        // force and falling are all left out of the velocity.
        if (damage && eng::Time::time() <= damage->PauseAnimationOverTime) {
            velocity = damage->GetShakeValue(eng::Vector3{});
        } else {
            // Only the walking part is told whether the fighter can move. Hit force and falling
            // are added afterwards regardless, so a fighter that cannot walk is still pushed and
            // still drops.
            velocity = m_MoveDirection * GetNowSpeed(canMoveNow());
            velocity = velocity + (damage ? damage->GetAllHitForce(FallVelocity) : FallVelocity);
        }
        // Asked again, as MoveBody would: the steps between may have ended the body.
        if ((body = bodyCollider.Get())) body->Move(velocity * eng::Time::deltaTime());
    }
    // Rotation(m_Rotation, false) without asking again what this update has already asked.
    if (canMoveNow() && !subCharacter) TurnToward(m_Rotation);
    RecoverHP();
    // Repeated each frame, so a helper shown by other code is hidden again by the end of its
    // update. It costs little, as SetVisible acts only on a change.
    if (stage->HelperControl.Get() == this) SetVisible(false);
}

// The pet is destroyed rather than hidden, so enabling the fighter again does not bring it back;
// that takes another CreatePet.
void CharacterControl::OnDisable() {
    if (BloodUI) BloodUI->gameObject().SetActive(false);
    DestroyPet();
}

void CharacterControl::OnDestroy() {
    // Done before the stage test, so the pet goes even when the stage is already gone.
    DestroyPet();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    // The map is keyed by object name, and another fighter may have registered under the same name
    // since. Removing by name alone would drop that one.
    if (stage->CharacterMap.Holds(gameObject().name(), this)) stage->CharacterMap.Remove(gameObject().name());
    if (stage->BattleHUDControl) stage->BattleHUDControl->OnCharacterDestory(this);
}

// ---- visibility ----

void CharacterControl::SetVisible(bool v) {
    // Only a change reaches the renderers. Code that swaps renderers while the flag stays the same
    // has to call SetRenderVisible itself, as AvatarPartFinish does.
    if (v != IsVisible) SetRenderVisible(v);
    IsVisible = v;
}

// Applies a visibility to everything drawn for the fighter without touching IsVisible. The
// particle and effect lists are rebuilt on hiding and reused on showing, so showing switches back
// on what the last hiding switched off.
void CharacterControl::SetRenderVisible(bool v) {
    // Filled once and then kept; a model change must replace the list, or new renderers would be
    // missed.
    if (Renderers.empty()) Renderers = RefsOf(gameObject().GetComponentsInChildren<eng::Renderer>(false));
    for (const auto& renderer : Renderers)
        if (eng::Renderer* r = renderer.Get()) r->SetEnabled(v);
    if (!v) Particles = RefsOf(gameObject().GetComponentsInChildren<eng::ParticleSystem>(true));
    // A particle system on the fighter's own object is passed over: deactivating that object would
    // switch off the whole fighter, its updates included. The effects below follow the same rule.
    for (const auto& particle : Particles)
        if (eng::ParticleSystem* p = particle.Get(); p && &p->gameObject() != &gameObject())
            p->gameObject().SetActive(v);
    if (!v) {
        // Collected afresh on hiding, so effects made since are hidden too; the objective arrow stays as it is.
        EffectControlList.clear();
        for (EffectControl* effect : gameObject().GetComponentsInChildren<EffectControl>(true))
            if (effect->gameObject().name().find("ArrowDirectionEffect") == std::string::npos)
                EffectControlList.emplace_back(effect);
    }
    for (const auto& entry : EffectControlList)
        if (EffectControl* effect = entry.Get(); effect && &effect->gameObject() != &gameObject())
            effect->gameObject().SetActive(v);
    if (ShadowsEffect) ShadowsEffect->SetActive(v);
    if (BloodUI) BloodUI->gameObject().SetActive(v);
}

// Switches the body and the recorded colliders together. Colliders is filled by InitRender or
// AvatarPartFinish; before either has run, only the body is affected.
void CharacterControl::SetColliderVisible(bool v) {
    if (v == IsColliderVisible) return;
    InitBody();
    if (bodyCollider) bodyCollider->SetEnabled(v);
    for (const auto& collider : Colliders)
        if (eng::Collider* c = collider.Get()) c->SetEnabled(v);
    IsColliderVisible = v;
}

void CharacterControl::SetChangeCharacterVisible(bool inVisible) {
    // Compared before SetVisible overwrites IsVisible, so a skill is stopped only on a real
    // change.
    if (inVisible != IsVisible && CharacterSkillControl) CharacterSkillControl->StopUsingSkill();
    SetVisible(inVisible);
    // SetVisible does nothing when the flag already matches. This second call applies the state
    // anyway, so parts that were switched separately fall back in line.
    SetRenderVisible(IsVisible);
    if (Game::CharacterAnimatorControl* control = CharacterAnimatorControl())
        if (eng::Animator* animator = control->Animator()) animator->SetEnabled(inVisible);
    SetColliderVisible(inVisible);
    if (PetControlObject) PetControlObject->SetActive(inVisible);
}

// ---- revival ----

void CharacterControl::ResetHP() {
    // Goes back to the visibility the fighter was set up with, so one with InitVisible false stays
    // hidden after its HP is restored.
    SetVisible(InitVisible);
    if (Game::CharacterAnimatorControl* animator = CharacterAnimatorControl()) animator->Revive();
    if (CharacterData) CharacterData->ResetHP();
}

// Restores the look and animation only. HP is left to ResetHP, which Init runs beforehand when
// IsResetHP is set.
void CharacterControl::ReviveFromDead() {
    if (Game::CharacterAnimatorControl* control = CharacterAnimatorControl()) {
        if (eng::Animator* animator = control->Animator()) animator->SetEnabled(true);
        control->StopMove();
    }
    RemoveCorpse();
    for (const auto& particle : Particles)
        if (eng::ParticleSystem* p = particle.Get(); p && &p->gameObject() != &gameObject())
            p->gameObject().SetActive(true);
    if (BloodUI) BloodUI->OnReset();
    for (CharacterControlProxy* part : gameObject().GetComponentsInChildren<CharacterControlProxy>(true))
        part->Reset();
    if (auto* swap = gameObject().GetComponent<CharacterMaterialsControl>())
        for (const auto& scroller : swap->UVList)
            if (UVOffsetControl* uv = scroller.Get()) uv->SetEnabled(false);
}

void CharacterControl::InitEquipment() {
    auto* parts = gameObject().GetComponent<AvatarPartControl>();
    // Fighters without an active part control or without listed parts keep the model they came
    // with.
    if (!CharacterData || !parts || !parts->isActiveAndEnabled() || parts->PartList.empty()) return;
    parts->NowPartList.clear();
    parts->ResetPart(*CharacterData);
    FlashControl::ResetFlashControl(this);
}

// To be called when the avatar's parts have been exchanged. The lists still point at the old
// parts, so both are collected anew before visibility is applied; SetRenderVisible would otherwise
// keep using the old, non-empty one.
void CharacterControl::AvatarPartFinish() {
    Renderers = RefsOf(gameObject().GetComponentsInChildren<eng::Renderer>(false));
    Colliders = RefsOf(gameObject().GetComponentsInChildren<eng::Collider>(false));
    SetRenderVisible(IsVisible);
    if (Game::CharacterAnimatorControl* control = CharacterAnimatorControl())
        if (eng::Animator* animator = control->Animator()) animator->Rebind();
}

// The first call only records each renderer's materials and later calls put them back, so the
// first must come while the model still wears its own. Renderers added after that are not
// restored.
void CharacterControl::ResetModel() {
    if (!modelRecorded_) {
        modelRecorded_ = true;
        for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(false))
            SourceMaterialMap.emplace_back(eng::Ref<eng::Renderer>(renderer), renderer->sharedMaterials());
        return;
    }
    for (const auto& [renderer, materials] : SourceMaterialMap)
        if (eng::Renderer* r = renderer.Get()) r->SetSharedMaterials(materials);
}

void CharacterControl::ResetSubCharacter() {
    const auto row = CharacterData ? CharacterData->CharacterStaticData() : nullptr;
    // Other fighters keep their place; only a sub-character is returned to its parent's origin and
    // facing.
    if (!row || !row->SubCharacter) return;
    transform().localPosition = eng::Vector3{};
    transform().localRotation = eng::Quaternion::identity;
}

bool CharacterControl::IsInCameraView() {
    const auto skinned = gameObject().GetComponentsInChildren<eng::SkinnedMeshRenderer>(false);
    // The first skinned renderer answers for the whole fighter. A fighter without one counts as
    // out of view.
    return !skinned.empty() && skinned.front()->isVisible();
}

void CharacterControl::ChangeMaterialsBySetting() {
    for (CharacterMaterialsControl* swap : gameObject().GetComponentsInChildren<CharacterMaterialsControl>(false))
        swap->ChangeMaterials();
}

// ---- pet, shadow and arrow ----

void CharacterControl::CreatePet() {
    CoCreatePet();
}

void CharacterControl::DestroyPet() {
    if (eng::GameObject* pet = PetControlObject.Get()) eng::Destroy(pet);
    // Emptying the ref lets Init, OnDisable and OnDestroy each call this without destroying a pet
    // twice.
    PetControlObject.Reset();
}

// Chooses between the real shadow and the blob. The blob is first sought among the children, under
// its plain name or that of an instantiated copy, and is made from the template only when neither
// exists. It is made even when the real shadow is wanted, and then starts switched off.
void CharacterControl::RealShadow(bool IsOpen) {
    IsRealShadow = IsOpen;
    if (!FalseShadow) {
        eng::GameObject* found = gameObject().FindDescendant("Shadow", true);
        if (!found) found = gameObject().FindDescendant("Shadow(Clone)", true);
        FalseShadow.Reset(found);
    }
    const std::string& path = MiscSetting::Instance().FalseShadow;
    if (!FalseShadow && !path.empty()) {
        if (const auto prefab = eng::Resources::LoadTemplate(path)) {
            eng::GameObject* shadow = eng::Instantiate(*prefab, &gameObject());
            // Raised slightly so that the blob does not lie in the same plane as the ground and
            // flicker.
            shadow->transform().localPosition = eng::Vector3{0, 0.01f, 0};
            // Sized from the body: a radius of 0.4 gives a scale of 0.7.
            const float size = 1.75f * Radius();
            shadow->transform().localScale = eng::Vector3{size, size, size};
            FalseShadow.Reset(shadow);
        } else {
            eng::log::Warning("fighter {}: no blob shadow template \"{}\"", gameObject().name(), path);
        }
    }
    if (eng::GameObject* shadow = FalseShadow.Get()) shadow->SetActive(!IsOpen);
}

void CharacterControl::ProcessFalseShadow() {
    eng::GameObject* shadow = FalseShadow.Get();
    if (!shadow) return;
    const bool wanted = !IsRealShadow && !IsDead() && IsVisible && !HostCharacter;
    // SetActive is called only on a change, as this runs every frame.
    if (shadow->activeSelf() != wanted) {
        shadow->SetActive(wanted);
        // Hiding the fighter may have disabled this renderer along with the others, and activating
        // the object alone would not draw it.
        if (wanted)
            if (auto* renderer = shadow->GetComponent<eng::MeshRenderer>()) renderer->SetEnabled(true);
    }
}

void CharacterControl::CreateArrowDirection() {
    const std::string& path = MiscSetting::Instance().ArrowDirectionProjector;
    // An empty path means no arrow and is not reported, while a path without a template is logged.
    if (path.empty()) return;
    const auto prefab = eng::Resources::LoadTemplate(path);
    if (!prefab) {
        eng::log::Warning("fighter {}: no guide arrow template \"{}\"", gameObject().name(), path);
        return;
    }
    eng::GameObject* copy = eng::Instantiate(*prefab, &gameObject());
    copy->transform().localPosition = eng::Vector3{};
    ArrowDirection.Reset(copy->GetComponent<Game::ArrowDirection>());
    if (!ArrowDirection) eng::log::Warning("guide arrow template \"{}\" has no ArrowDirection", path);
}

// Looks the component up afresh and gives it the link back to this fighter. Returns null when
// there is none, which is why callers test the result.
Game::CharacterAnimatorControl* CharacterControl::BindAnimatorControl() {
    m_CharacterAnimatorControl.Reset(gameObject().GetComponent<Game::CharacterAnimatorControl>());
    if (m_CharacterAnimatorControl) m_CharacterAnimatorControl->CharacterControl.Reset(this);
    return m_CharacterAnimatorControl.Get();
}

Game::CharacterBattleCalculate& CharacterControl::CharacterBattleCalculate() {
    // Made on first request, and its constructor takes the start time, so elapsed time and DPS
    // count from that request and not from the fighter's creation.
    if (!_CharacterBattleCalculate) _CharacterBattleCalculate = std::make_shared<Game::CharacterBattleCalculate>();
    return *_CharacterBattleCalculate;
}

// Names the fields the reflection layer knows. Run-time state such as Renderers or TargetScale is
// left out, and a new member stays unknown to reflection until it is listed here.
ENG_RECORD_DEFINE(CharacterControl, ENG_FIELD(CharacterStaticID), ENG_FIELD(AIAttackLenght),
                  ENG_FIELD(AIAttackMoveRate), ENG_FIELD(Camp), ENG_FIELD(HPBerLayerCount),
                  ENG_FIELD(AlwaysCanUseSkill), ENG_FIELD(AddTime), ENG_FIELD(AIStateContainer), ENG_FIELD(IsHidden),
                  ENG_FIELD(IsSetEnterState), ENG_FIELD(IsRotationMotion), ENG_FIELD(CharacterNameID),
                  ENG_FIELD(IsMonster), ENG_FIELD(FalseShadow), ENG_FIELD(ShadowsEffect),
                  ENG_FIELD(PlayerMonsterInitSOK), ENG_FIELD(DeadEffect), ENG_FIELD(BornPosition),
                  ENG_FIELD(BornRotation), ENG_FIELD(BornEffect), ENG_FIELD(BornEffectTime),
                  ENG_FIELD(BornEffectOffset), ENG_FIELD(BornSoundName), ENG_FIELD(BornStatusID),
                  ENG_FIELD(ModelEffects), ENG_FIELD(CharacterSpeed), ENG_FIELD(CameraSetting), ENG_FIELD(IsMounts),
                  ENG_FIELD(_RepulseFriction), ENG_FIELD(HitEffect), ENG_FIELD(IsBoss), ENG_FIELD(IsHitAnimByAI),
                  ENG_FIELD(DeadBodyVisiable), ENG_FIELD(IsCustomColliderSize), ENG_FIELD(ChangeSound),
                  ENG_FIELD(CustomLayer), ENG_FIELD(RotationSpeed), ENG_FIELD(DeadTime), ENG_FIELD(IsDropItem),
                  ENG_FIELD(BloodUIHeight), ENG_FIELD(EffectScale), ENG_FIELD(ModelScale), ENG_FIELD(HitUIHeight),
                  ENG_FIELD(InitVisible))

} // namespace Game
