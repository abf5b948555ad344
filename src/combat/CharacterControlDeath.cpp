// The fighter's death routine, the corpse, the revive check and the battle pet.
#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterStatusControl.h"
#include "combat/FSMAIControl.h"
#include "combat/FlashControl.h"
#include "content/FileSystem.h"
#include "content/PublicVariableStaticData.h"
#include "core/ClientServices.h"
#include "core/MiscSetting.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Dissolve.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetShowStaticData.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "presentation/HelpersControl.h"
#include "presentation/PetFollowControl.h"
#include "progression/data/SceneStaticData.h"
#include "rooms/GNetCharacter.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageMissionControl.h"
#include "stage/StageOutcomes.h"
#include "stage/StageTimeControl.h"
#include "stage/WaveControl.h"

namespace Game {

namespace {
// The corpse fade: "_Amount" per second from 0.
constexpr float kDissolveSpeed = 2.5f;
// Put in front of a model name to form its path. The fallback below is already a full path and is
// loaded as it stands.
constexpr const char* kPetFolder = "Pet/";
constexpr const char* kFallbackPet = "Pet/E000_000";

// The corpse material named by the settings: one shared material per name, "_Amount" starting at 0.
std::shared_ptr<eng::Material> DeadMaterial() {
    // Holds only the material of the latest name. The material's own name is the cache key, so a
    // changed setting builds a new one on the next call.
    static std::shared_ptr<eng::Material> material;
    const std::string& name = MiscSetting::Instance().DeadMaterial;
    // With no name the caller gets null: the corpse then keeps its own materials, though its
    // dissolve components are still added.
    if (name.empty()) return nullptr;
    if (!material || material->name != name) {
        material = std::make_shared<eng::Material>(eng::Shader::Find(FlashControl::FighterShader), name);
        material->SetFloat(eng::Dissolve::AmountProperty, 0);
    }
    return material;
}

// The mesh and skinned renderers of the tree (active objects), collected once.
void CollectMeshRenderers(CharacterControl& fighter) {
    // One non-empty list is enough to skip the search; a fighter with neither kind of renderer is
    // searched again on each call. The lists are not refreshed here, so users of the entries check
    // for renderers that are gone.
    if (!fighter.MeshRenderers.empty() || !fighter.SkinnedMeshRenderers.empty()) return;
    for (eng::MeshRenderer* r : fighter.gameObject().GetComponentsInChildren<eng::MeshRenderer>(false))
        fighter.MeshRenderers.emplace_back(r);
    for (eng::SkinnedMeshRenderer* r : fighter.gameObject().GetComponentsInChildren<eng::SkinnedMeshRenderer>(false))
        fighter.SkinnedMeshRenderers.emplace_back(r);
}

// The running stage's scene row, or none.
std::shared_ptr<SceneStaticData> CurrentSceneRow() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    return level ? level->StaticData() : nullptr;
}
} // namespace

// ---- death ----

void CharacterControl::StartDeadProcess() {
    // Runs before the active check below, so an inactive fighter still extends the time limit.
    if (AddTime > 0)
        if (BattleStageControl* stage = BattleStageControl::Instance())
            if (LevelDesignControl* design = stage->LevelDesignControl.Get())
                if (Game::StageTimeControl* time = design->StageTimeControl.Get()) time->AddTime(AddTime);
    if (gameObject().activeInHierarchy()) StartCoroutine(ProcessDead());
}

// Runs in two parts around the DeadTime wait: the immediate reactions first, then the choice
// between a held death, the main character's defeat and the corpse.
eng::Routine CharacterControl::ProcessDead() {
    if (CharacterStatusControl) CharacterStatusControl->RemoveAllStatus();
    // The room companion's death hook has no effect yet.
    if (Game::WaveControl* wave = WaveControl.Get()) wave->OnCharacterDead(this);
    if (Game::CharacterAnimatorControl* animator = CharacterAnimatorControl()) animator->Dead();
    if (!DeadEffect.empty()) EffectControl::ProcessEffect(DeadEffect, &gameObject(), true);
    // A fighter with a room link does not have its AI stopped here.
    if (FSMAIControl && !GNetCharacter) FSMAIControl->StopAI();
    co_yield eng::WaitSeconds{DeadTime};

    // A held death ends the routine: the level design is not told, no corpse is made and the
    // helpers get no notice.
    if (CheckReviveProcess()) co_return;
    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage && stage->MainPlayerControl.Get() == this) {
        if (LevelDesignControl* design = stage->LevelDesignControl.Get()) design->OnPlayerDead();
        co_return;
    }
    // Tests IsDead again, so a fighter that no longer counts as dead after the wait keeps its
    // looks.
    ProcessDeadBody();
    if (stage && stage->HelpersControl) stage->HelpersControl->OnCharacterDead(this);
}

// Tries the ways out in a fixed order: a living partner, the room link, then the revive panel. The
// first two also have effects, so this is more than a query.
bool CharacterControl::CheckReviveProcess() {
    BattleStageControl* stage = BattleStageControl::Instance();
    const bool isMain = stage && stage->MainPlayerControl.Get() == this;
    if (isMain && MiscSetting::Instance().DeadChangePlayer) {
        CharacterControl* partner = stage->HelperControl.Get();
        // The partner must be another fighter and alive; otherwise control would pass to a fighter
        // that cannot carry on.
        if (partner && partner != this && !partner->IsDead()) {
            if (BattleHUDControl* hud = stage->BattleHUDControl.Get())
                hud->ProcessChangeControlPlayer();
            else
                stage->ChangeControlPlayer();
            return true;
        }
    }
    // Once a room link exists its answer is final, and the revive panel is not reached.
    if (Game::GNetCharacter* link = GNetCharacter.Get()) {
        if (link->CheckReviveProcess()) return true;
        return false;
    }
    if (!isMain) return false;
    const auto scene = CurrentSceneRow();
    if (!scene || !scene->CanRevive() || !stage->StageMissionControl) return false;
    // Revive is compared with the scene's limit: with a ReviveCount of 2 the panel shows at 0 and
    // 1, while at 2 the death goes on.
    if (stage->StageMissionControl->Revive >= scene->ReviveCount) return false;
    ClientServices::Current().Get<StageOutcomes>().ShowRevive(stage);
    return true;
}

void CharacterControl::ProcessDeadBody() {
    if (!CharacterData || !IsDead() || DeadBodyVisiable) return;
    if (ShadowsEffect) ShadowsEffect->SetActive(false);
    CollectMeshRenderers(*this);
    const auto material = DeadMaterial();
    for (const auto& entry : SkinnedMeshRenderers) {
        eng::SkinnedMeshRenderer* renderer = entry.Get();
        if (!renderer) continue;
        if (material) {
            // Kept so the revival can take the corpse material off again.
            corpseMaterials_.emplace_back(eng::Ref<eng::Renderer>(renderer), renderer->sharedMaterials());
            renderer->SetSharedMaterial(material);
        }
        // An existing component is reused, so its time goes back to 0 to start the fade afresh. At
        // 2.5 per second the amount would reach 1 after 0.4 seconds.
        auto* dissolve = renderer->gameObject().GetOrAddComponent<eng::Dissolve>();
        dissolve->speed = kDissolveSpeed;
        dissolve->time = 0;
    }
    // The root is spared here and in the next loop, because switching it off would deactivate the
    // whole fighter, corpse included.
    for (const auto& particle : Particles)
        if (eng::ParticleSystem* p = particle.Get(); p && &p->gameObject() != &gameObject())
            p->gameObject().SetActive(false);
    for (EffectControl* effect : gameObject().GetComponentsInChildren<EffectControl>(false))
        if (&effect->gameObject() != &gameObject()) effect->gameObject().SetActive(false);
    if (Game::CharacterAnimatorControl* control = CharacterAnimatorControl())
        if (eng::Animator* animator = control->Animator()) animator->SetEnabled(false);
}

// Revival steps 2 to 4: the dissolve components go (their renderers come back on) and the looks return.
void CharacterControl::RemoveCorpse() {
    // The lists may still be empty if no corpse was made, so they are filled first.
    CollectMeshRenderers(*this);
    for (const auto& entry : SkinnedMeshRenderers)
        if (eng::SkinnedMeshRenderer* renderer = entry.Get())
            if (auto* dissolve = renderer->gameObject().GetComponent<eng::Dissolve>()) eng::Destroy(dissolve);
    ResetRender();
}

void CharacterControl::ResetRender() {
    // The corpse's renderers get their own materials back; a later call finds nothing to restore.
    for (auto& [renderer, materials] : corpseMaterials_)
        if (eng::Renderer* r = renderer.Get()) r->SetSharedMaterials(std::move(materials));
    // The saved lists were moved from above, so the entries must go; entries whose renderer no
    // longer exists are dropped with them.
    corpseMaterials_.clear();
    // Inactive objects are included, and this follows the material restore so that the flash
    // components act on the fighter's own materials.
    for (FlashControl* flash : gameObject().GetComponentsInChildren<FlashControl>(true))
        flash->ResetRenderer();
}

// ---- the battle pet ----

void CharacterControl::CoCreatePet() {
    if (!CharacterData || !CharacterData->EquipingPet || !CharacterData->EquipingPet->PetData) return;
    const Game::PetData& pet = *CharacterData->EquipingPet->PetData;
    const auto show = PetShowStaticData::GetPetStaticData(pet.PetID);
    if (!show) {
        eng::log::Warning("fighter {}: pet \"{}\" has no show row", gameObject().name(), pet.PetID);
        CoCreatePet(std::string());
        return;
    }
    // The threshold itself counts as awakened: if it were 5, Class 5 takes the awake model and
    // Class 4 the normal one.
    const bool awakened = pet.Class >= PublicVariableStaticData::OpenLevel_Pet3D();
    CoCreatePet(awakened ? show->ModelNames_Awake : show->ModelNames);
}

void CharacterControl::CoCreatePet(const std::string& inModelName) {
    FileSystem* files = FileSystem::Instance();
    if (!files) return;
    // The load may finish after the fighter is destroyed, so the callbacks hold this reference and
    // test it before use.
    const eng::Ref<CharacterControl> self(this);
    files->LoadGameObjectAsync(kPetFolder + inModelName, [self](std::shared_ptr<const eng::Template> found) {
        if (!self) return;
        if (found) {
            self->CoCreatePet(*found);
            return;
        }
        // Fetched again because the callback may run later, when the earlier pointer can no longer
        // be relied on. If the fallback is not found either, the fighter stays without a pet and
        // nothing is retried.
        if (FileSystem* again = FileSystem::Instance())
            again->LoadGameObjectAsync(kFallbackPet, [self](std::shared_ptr<const eng::Template> fallback) {
                if (self && fallback) self->CoCreatePet(*fallback);
            });
    });
}

void CharacterControl::CoCreatePet(const eng::Template& inTemplate) {
    eng::GameObject* pet = FileSystem::InstantiateObject(&inTemplate);
    if (!pet) return;
    pet->GetOrAddComponent<PetFollowControl>()->SetMaster(&gameObject());
    // The pet becomes a sibling of the fighter, not a child, so layer changes and the corpse's
    // switching off of effects, which walk the fighter's tree, do not reach it.
    pet->SetParent(gameObject().parent(), false);
    PetControlObject.Reset(pet);
    // The fighter may have been hidden while the model loaded, so the pet takes the visibility of
    // this moment.
    pet->SetActive(IsVisible);
}

} // namespace Game
