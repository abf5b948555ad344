/*
 * Counts the hits a breakable takes and plays out their consequences over time. Start prepares
 * layer, animator, renderers and HP bar; OnTriggerEnter asks Accepts, takes one off Blood and
 * starts ProcessBreak, which shakes the object and, after the last hit, breaks it and switches it
 * off. IsBreaking closes the door to further hits and is reopened only for a survivor. Animation
 * events come in separately, by name, through OnMessage.
 */
#include "stage/BreakObjectControl.h"

#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/MissileControl.h"
#include "content/FileSystem.h"
#include "core/CustomSetting.h"
#include "core/EngineHelper.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/RefFields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/AnimationEventUtility.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"
#include "stage/StageMissionControl.h"

namespace Game {

ENG_RECORD_DEFINE(BreakObjectControl, ENG_FIELD(BreakObject), ENG_FIELD(CanBreakCamp), ENG_FIELD(Blood),
                  ENG_FIELD(HaveStartAnimation), ENG_FIELD(BreakAnimator), ENG_FIELD(IsHPBar), ENG_FIELD(HPBarHeight))

namespace {
constexpr int kPlayerMissileLayer = 10;
constexpr int kEnemyMissileLayer = 12;
// One shake period waits two of these steps, so 10 periods last about 0.3 s.
constexpr float kShakeStepSeconds = 0.015f;
constexpr float kMainPlayerHitPause = 0.1f;
constexpr float kBrokenSeconds = 5;
} // namespace

void BreakObjectControl::Start() {
    const int layer = gameObject().layer();
    if (layer != BreakLayer && layer != BreakByEnemyMissileLayer) EngineHelper::SetAllLayer(&gameObject(), BreakLayer);
    eng::GameObject* breakObject = BreakObject.Get();
    if (!breakObject) return;

    if (!BreakAnimator) BreakAnimator.Reset(breakObject->GetComponentInChildren<eng::Animator>(true));
    if (eng::Animator* animator = BreakAnimator.Get()) {
        animator->gameObject().GetOrAddComponent<AnimationEventUtility>();
        // ProcessBreak enables it again before it fires "Break".
        if (!HaveStartAnimation) animator->SetEnabled(false);
    }
    for (eng::Renderer* renderer : gameObject().GetComponentsInChildren<eng::Renderer>(false)) {
        // Only these two kinds lose shadows and reflection probes; other renderers keep their
        // settings.
        if (!dynamic_cast<eng::MeshRenderer*>(renderer) && !dynamic_cast<eng::SkinnedMeshRenderer*>(renderer)) continue;
        renderer->shadowCastingMode = eng::ShadowCastingMode::Off;
        renderer->receiveShadows = false;
        renderer->useReflectionProbes = false;
    }
    BattleStageControl* stage = BattleStageControl::Instance();
    if (IsHPBar && stage && stage->BattleHUDControl) stage->BattleHUDControl->CreateBreakBloodUI(this, HPBarHeight);
}

bool BreakObjectControl::Accepts(int hitterLayer, CampEnum mainCamp) const {
    // Judged by layer alone; the main player's camp plays no part here.
    if (CanBreakCamp == CampEnum::NONE) return hitterLayer == kPlayerMissileLayer || hitterLayer == kEnemyMissileLayer;
    const CampEnum hitterCamp = BattleStageControl::GetCampByMissileLayer(hitterLayer);
    // Sides are relative to the main player: one who fights in ENEMY_CAMP still breaks an object
    // marked PLAYER_CAMP, because the hitter's camp is compared with his.
    return CanBreakCamp == CampEnum::PLAYER_CAMP ? hitterCamp == mainCamp : hitterCamp != mainCamp;
}

void BreakObjectControl::OnTriggerEnter(eng::Collider& other) {
    BattleStageControl* stage = BattleStageControl::Instance();
    CharacterControl* main = stage ? stage->MainPlayerControl.Get() : nullptr;
    // Without a main player no hit counts, not even for NONE, since his camp is needed for the
    // call.
    if (IsBreaking || !main || !Accepts(other.gameObject().layer(), main->Camp)) return;
    IsBreaking = true;
    --Blood;
    // A hitter without a MissileControl still costs a hit, but brings no explosion and no pause.
    if (const auto* missile = other.gameObject().GetComponent<MissileControl>()) {
        if (!missile->ExplosionEffectPrefab.empty()) CreateHitEffect(missile->ExplosionEffectPrefab);
        if (missile->m_SourceCharacter.Get() == main && main->CharacterSkillControl)
            main->CharacterSkillControl->StartHitPause(kMainPlayerHitPause);
    }
    // Survival is decided now and passed by value, so hits taken during the shake cannot change
    // this routine's course. With Blood 2, the first hit leaves 1 and passes true, the second
    // leaves 0 and passes false.
    StartCoroutine(ProcessBreak(Blood > 0));
}

void BreakObjectControl::CreateHitEffect(const std::string& inEffectPrefab) {
    float depth = DefaultHitEffectDepth;
    // The mesh's extent along z replaces the default depth; a breakable with no mesh renderer on
    // its own object keeps 1.
    if (const auto* mesh = gameObject().GetComponent<eng::MeshRenderer>()) depth = mesh->bounds().size.z;
    eng::Vector3 position = transform().position();
    BattleStageControl* stage = BattleStageControl::Instance();
    if (const GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr) {
        const eng::Vector3 toCamera = camera->transform().position() - position;
        // A camera exactly at the object gives no direction to normalize, so the position then
        // stays. With depth 2 and the camera 10 units away, the effect appears 2 units toward it.
        if (toCamera.SqrMagnitude() > 0) position = position + toCamera.Normalized() * depth;
    }
    EffectControl::CreateEffectByPrefab(inEffectPrefab, position, transform().rotation(), nullptr);
}

// A survivor reopens IsBreaking before the first wait; a broken object never does, so it takes no
// more hits while it plays its end.
eng::Routine BreakObjectControl::ProcessBreak(bool inSurvived) {
    // A surviving object takes the next hit while it still shakes from this one.
    if (inSurvived) IsBreaking = false;
    const MiscSetting& setting = MiscSetting::Instance();
    const float w = setting.HitShakeWave;
    for (int i = 0; i < setting.HitShakePeriod; ++i) {
        // Each step adds to the current position and later takes the same offset off. Shakes of a
        // survivor may overlap, and restoring a remembered position could then leave the object
        // displaced.
        transform().SetPosition(transform().position() + eng::Vector3{w, 0, w});
        co_yield eng::WaitSeconds{kShakeStepSeconds};
        transform().SetPosition(transform().position() - eng::Vector3{w, 0, w});
        co_yield eng::WaitSeconds{kShakeStepSeconds};
    }
    eng::Animator* animator = BreakAnimator.Get();
    if (inSurvived) {
        if (animator) animator->SetEnabled(false);
        co_return;
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->SetSpeed(1);
        animator->SetTrigger("Break");
    }
    // Reported after the shake but before the closing wait, so the stage learns of the break while
    // the object is still active, with or without an animator.
    if (BattleStageControl* stage = BattleStageControl::Instance(); stage && stage->StageMissionControl)
        stage->StageMissionControl->OnBreakObject(gameObject().name());
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitSeconds{kBrokenSeconds};
    gameObject().SetActive(false);
}

void BreakObjectControl::OnSound(const std::string& inSoundName) {
    if (!inSoundName.empty()) SoundControl::PlaySound(inSoundName, &gameObject());
}

void BreakObjectControl::OnEffectLink(const std::string& inTemplatePath) {
    // Checked before loading, so no template is loaded while effects are switched off.
    if (inTemplatePath.empty() || !CustomSetting().IsShowEffect()) return;
    const auto effect = eng::Resources::LoadTemplate(inTemplatePath);
    if (!effect) return;
    FileSystem::InstantiateObject(effect.get(), transform().position(), eng::Quaternion::identity);
}

bool BreakObjectControl::OnMessage(std::string_view name, const eng::MessageArg& arg) {
    // An argument that is not a string becomes an empty one, which both handlers ignore; the
    // message still counts as handled.
    const std::string* text = std::get_if<std::string>(&arg);
    if (name == "OnSound") {
        OnSound(text ? *text : std::string());
        return true;
    }
    if (name == "OnEffectLink") {
        OnEffectLink(text ? *text : std::string());
        return true;
    }
    return false;
}

} // namespace Game
