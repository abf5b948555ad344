// The stage's fitting to the level being played and to the device: the level info's battle buff and the
// player's record for the statistics, the star conditions' time windows, the tower layer, the tutorial panel,
// the preloading of skills' missiles and effects and of panels, shaders, scene controls and scene effects.
#include <memory>
#include <string>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LevelEventStaticData.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "combat/CharacterControl.h"
#include "combat/MissileControl.h"
#include "combat/data/SkillStaticData.h"
#include "combat/data/SkillTriggerStaticData.h"
#include "content/AssetBundleControl.h"
#include "content/PrefabCacheControl.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/NumberText.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "presentation/BossWarningUIControl.h"
#include "presentation/EffectControl.h"
#include "presentation/PetCutInUIControl.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageMissionControl.h"
#include "stage/StageOutcomes.h"
#include "stage/TeachingHooks.h"
#include "stage/data/StarConditionStaticData.h"

namespace Game {

namespace {
constexpr const char* kMissileFolder = "Missile";
constexpr const char* kEffectFolder = "Effect";
constexpr const char* kPreloadHolderName = "Preload Prefab";
constexpr const char* kSkyboxShader = "Mobile/Skybox";

// Gives a borrowed pointer, null when no level is being played; the callers test it and do not own
// it.
LoadLevelInfo* CurrentLevel() {
    return ClientServices::Current().Get<StageEntry>().CurrentLevel().get();
}

// Null without a client object as well as without an account, so one test at the caller covers
// both.
std::shared_ptr<AccountData> Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// Compares the function types the two texts map to, not the texts, so differently written keys of
// one type count as equal.
bool SameKey(const std::string& a, std::string_view b) {
    return StarConditionStaticData::FunctionTypeOf(a) == StarConditionStaticData::FunctionTypeOf(b);
}
} // namespace

// StartBattle calls this once the main character stands and the camera is placed. Hiding,
// preloading and binding work without a level; the numbered steps after them need its scene row.
void BattleStageControl::InitLevelInfoSetting() {
    LoadLevelInfo* level = CurrentLevel();
    // 1-2. Story stages hide their characters; the others preload the team's skills and pet panels and bind the
    // input to the main character.
    if (LevelDesignControl::IsStoryMode()) {
        if (CharacterControl* main = MainPlayerControl.Get()) main->SetChangeCharacterVisible(false);
        if (CharacterControl* partner = HelperControl.Get()) partner->SetChangeCharacterVisible(false);
    } else {
        GameControl* control = GameControl::Existing();
        // An empty slot hands over null, which PreloadPlayerPrefab accepts; it still creates the
        // holder.
        PreloadPlayerPrefab(control ? control->GetCharacterDataBySelectIndex(0) : nullptr);
        PreloadPlayerPrefab(control ? control->GetCharacterDataBySelectIndex(1) : nullptr);
        if (level)
            for (const auto& role : level->Roles)
                if (role && role->PetData) PetCutInUIControl::PreloadPrefab(role->PetData->PetID());
        // The main character is passed to itself, so no swap happens: input, visibility and facing
        // are set up again, and the true argument keeps the change skill from starting.
        SetMainCharacterControl(MainPlayerControl.Get(), true);
    }

    // 3. The rest needs the level's scene row.
    const auto scene = level ? level->StaticData() : nullptr;
    // This also covers a missing level, since the row is null then; the steps below may use the
    // level without testing it.
    if (!scene) return;

    // 4. The star conditions' time windows.
    InitTimeConditions(*StageMissionControl, level->SceneStaticID);

    // 5. A tower stage counts as its layer once it has been cleared with a star.
    if (scene->Type() == SceneStaticData::eType::UnlimitedTower) {
        const auto account = Account();
        const auto record = account ? account->GetSceneData(scene->ID) : nullptr;
        // Zero is written as well, so the layer of an earlier tower stage does not linger. A layer
        // 12 scene gives 12 with a record of one star or more, and 0 with no star or no record.
        ClientServices::Current().Get<StageOutcomes>().SetTowerLayer(record && record->Star() >= 1 ? scene->Layer()
                                                                                                   : 0);
    }

    // 6. The tutorial's skill panel, beneath the other panels.
    const bool teaching = level->IsTeachingStage();
    if (scene->ShowSkillList || teaching) {
        ClientServices::Current().Get<TeachingHooks>().ShowSkillPanel(scene->IsFristScene());
    }

    // 7. The boss warning, except in the tutorial stage.
    if (!teaching) PreLoadUI();
}

// Turns the scene's star condition rows into the mission's two time windows; rows of other types
// are passed over. There is one window of each kind, so a later row of the same kind replaces an
// earlier one.
void BattleStageControl::InitTimeConditions(Game::StageMissionControl& mission, const std::string& sceneId) {
    for (const auto& row : StarConditionStaticData::GetStaticData(sceneId)) {
        const bool kill = SameKey(row->FunctionKey, "TimeKill");
        if (!kill && !SameKey(row->FunctionKey, "TimeHurt")) continue;
        // A row whose text is not a whole number is dropped entirely rather than given a target of
        // zero.
        const std::optional<int> target = NumberText::TryParseInt(row->StrValue);
        if (!target) continue;
        auto window = std::make_shared<TimeCondition>();
        // The fraction is cut off, not rounded: a Value of 60.9 with the text "3" gives a Time of
        // 60 and a TargetValue of 3.
        window->Time = eng::Mathf::TruncateToInt(row->Value);
        window->TargetValue = *target;
        (kill ? mission.TimeKill : mission.TimeHurt) = std::move(window);
    }
}

// Needs the main character in place, so StartBattle calls it after the creation. It hands the
// level's buff to both fighters, notes the account level and the main character's record for the
// statistics, and finally resets the main character's attributes and HP.
void BattleStageControl::InitPlayerBuffFromLevelInfo() {
    LoadLevelInfo* level = CurrentLevel();
    if (!level) return;
    CharacterControl* main = MainPlayerControl.Get();
    CharacterData* data = main ? main->CharacterData.get() : nullptr;
    if (data) data->BattleBuff = level->BattleBuff;
    if (CharacterControl* partner = HelperControl.Get(); partner && partner->CharacterData)
        partner->CharacterData->BattleBuff = level->BattleBuff;

    const auto account = Account();
    // Noted before the test for the main character's data, so the account level is recorded even
    // when the rest is skipped.
    if (account) {
        if (const auto row = account->NowLevel()) StageMissionControl->AccountLevel = row->Level;
    }
    if (!data) return;
    const auto role = account ? account->GetRoleDataByID(data->StaticID) : nullptr;
    // Without an owned role the statistics get no P1 entry, but the resets at the end still run.
    if (role) {
        auto info = std::make_shared<EasyCharacterInfo>();
        info->ID = data->StaticID;
        info->Class = role->Class;
        info->Lv = role->Level;
        info->FightValue = data->FightValue();
        info->Name = account->Info ? account->Info->Name : std::string();
        // The pet's id comes from the equipped pet itself, class and level from its PetData, which
        // may be missing; what cannot be read keeps its default.
        if (const auto& pet = data->EquipingPet) {
            info->PetID = pet->PetID();
            if (pet->PetData) {
                info->PetClass = pet->PetData->Class;
                info->PetLv = pet->PetData->FeelLevel;
            }
        }
        StageMissionControl->P1 = std::move(info);
    }
    // The order matters: the buff is already stored in the data when the attributes are reset, and
    // the HP follows the attributes. The partner's data gets the buff above but no reset here.
    data->ResetAttribute();
    main->ResetHP();
}

// Creates the holder on the first call and returns the same one afterwards. It stands 10000 units
// out on each axis, so that whatever hangs beneath it stays out of the camera's sight.
eng::GameObject* BattleStageControl::PreloadHolder() {
    if (!PreloadPrefab) {
        eng::GameObject* holder = eng::GameObject::Create(kPreloadHolderName);
        holder->transform().SetPosition({10000, 10000, 10000});
        PreloadPrefab.Reset(holder);
    }
    return PreloadPrefab.Get();
}

// The holder is made before the data is looked at, so even a null character leaves one behind.
// StartBattle takes its existence as the sign to wait and then switch it off.
void BattleStageControl::PreloadPlayerPrefab(const std::shared_ptr<CharacterData>& inCharacterData) {
    PreloadHolder();
    const auto row = inCharacterData ? inCharacterData->CharacterStaticData() : nullptr;
    if (!row) return;
    // A player character's skills come from its own data, including the change and charge skills;
    // for other characters the static row's list is used.
    if (row->IsPlayer()) {
        for (const auto& skill : inCharacterData->NormalSkillList())
            PreloadSkill(skill);
        for (const auto& skill : inCharacterData->SkillHotKeyList())
            PreloadSkill(skill);
        PreloadSkill(inCharacterData->ChangeSkillID);
        PreloadSkill(inCharacterData->ChargeSkillID);
        return;
    }
    for (const auto& skill : row->SkillList())
        PreloadSkill(skill);
}

// Loads in a chain: each trigger asks for its missile, and each missile that arrives asks for its
// three effects. An id without a static row ends here, so callers need not check theirs. Nothing
// filters duplicates: two skills sharing a missile make two copies of it.
void BattleStageControl::PreloadSkill(const std::string& inSkillID) {
    if (!SkillStaticData::GetStaticData(inSkillID)) return;
    // The loads may answer after the stage has gone, so both callbacks hold this weak handle and
    // resolve it when they run.
    const eng::Ref<BattleStageControl> self(this);
    for (const auto& trigger : SkillTriggerStaticData::GetTriggerStaticDataList(inSkillID)) {
        if (!trigger) continue;
        GetMissilePrefab(kMissileFolder, trigger->MISSILE_NAME, [self](MissileControl* missile) {
            BattleStageControl* stage = self.Get();
            // The missile is null when the trigger names none, because GetMissilePrefab answers
            // such a name with null.
            if (!stage || !missile) return;
            stage->OnPreloadObjectLoaded(missile);
            for (const std::string* effect :
                 {&missile->EffectPrefab, &missile->ExplosionEffectPrefab, &missile->CriticalExplosionEffectPrefab})
                stage->GetEffectPrefab(kEffectFolder, *effect, [self](EffectControl* loaded) {
                    // An effect name left empty arrives as null and is dropped by
                    // OnPreloadObjectLoaded.
                    if (BattleStageControl* owner = self.Get()) owner->OnPreloadObjectLoaded(loaded);
                });
        });
    }
}

// Puts a live copy of a loaded prefab under the holder; the cached prefab itself is not moved or
// changed.
void BattleStageControl::OnPreloadObjectLoaded(eng::Component* inObject) {
    if (!inObject) return;
    eng::GameObject* copy = eng::Instantiate(inObject->gameObject(), nullptr);
    if (!copy) return;
    // With false the copy keeps its local position, so it lands near the far-off holder instead of
    // staying at its old place in the scene.
    copy->SetParent(PreloadHolder(), false);
    // The sources on inactive children are included. Without the stop, a sound that plays as soon
    // as it is created would be heard at the start of the battle.
    for (eng::AudioSource* source : copy->GetComponentsInChildren<eng::AudioSource>(true))
        source->Stop();
}

// An empty name or a missing cache is answered with null at once, before this returns. Callers
// must therefore be ready for the callback to run inside the call, and for a null missile.
void BattleStageControl::GetMissilePrefab(const std::string& inResourcesPath, const std::string& inName,
                                          std::function<void(MissileControl*)> inCallback) {
    PrefabCacheControl* cache = inName.empty() ? nullptr : PrefabCacheControl::Instance();
    if (!cache) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    cache->GetMissilePrefab<MissileControl>(inResourcesPath, inName, std::move(inCallback));
}

// Keeps the same contract as GetMissilePrefab: a name that cannot be looked up still gets its
// answer, a null effect, inside the call.
void BattleStageControl::GetEffectPrefab(const std::string& inResourcesPath, const std::string& inName,
                                         std::function<void(EffectControl*)> inCallback) {
    PrefabCacheControl* cache = inName.empty() ? nullptr : PrefabCacheControl::Instance();
    if (!cache) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    cache->GetEffectPrefab<EffectControl>(inResourcesPath, inName, std::move(inCallback));
}

// Opens the boss warning once and switches it off as soon as it arrives, which leaves the panel
// loaded but unseen. Without a canvas nothing is loaded.
void BattleStageControl::PreLoadUI() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->ShowPanelAsync<BossWarningUIControl>(BossWarningUIControl::Name, false, [](BossWarningUIControl* panel) {
        if (panel) panel->gameObject().SetActive(false);
    });
}

// Does its work only while asset bundles are running. Each material is given its shader again by
// name, which binds it to the shader the running program finds under that name.
void BattleStageControl::InitSceneShader() {
    AssetBundleControl* bundles = AssetBundleControl::Existing();
    if (!bundles || !bundles->IsRuning()) return;
    eng::Engine& engine = eng::Engine::Current();
    // Inactive renderers are searched too, so objects switched on later are covered. The shared
    // materials are changed, not copies per renderer; one used by several renderers is simply set
    // several times.
    for (eng::Renderer* renderer : engine.FindObjectsOfType<eng::Renderer>(true))
        for (const auto& material : renderer->sharedMaterials())
            if (material && material->shader()) material->SetShader(material->shader()->name());
    auto& render = engine.System<eng::RenderSystem>();
    // The skybox material belongs to the render system, not to a renderer, so the loop above does
    // not reach it. It gets the fixed shader name instead of its own.
    if (render.skybox) {
        render.skybox->SetShader(kSkyboxShader);
        const eng::Shader* shader = render.skybox->shader();
        eng::log::Info("Skybox shader reset!! {}", shader ? shader->name() : std::string("none"));
    }
}

void BattleStageControl::InitAllControlsInScene() {
    // The engine has no mesh colliders; active animators without a controller are switched off.
    for (eng::Animator* animator : eng::Engine::Current().FindObjectsOfType<eng::Animator>())
        if (animator->enabled() && !animator->hasController()) animator->SetEnabled(false);
}

// Shows or hides the scene's tagged effects by the stored setting. The objects are gathered once
// and remembered, so effects hidden by an earlier call can be switched on again without another
// search. While the list is empty, each call searches again.
void BattleStageControl::ProcessSceneEffectChange() {
    if (SceneEffects.empty())
        for (eng::GameObject* effect : eng::Engine::Current().FindAllWithTag("Fx"))
            SceneEffects.emplace_back(effect);
    const bool show = Game::CustomSetting().IsShowSceneEffect();
    for (const auto& effect : SceneEffects)
        if (eng::GameObject* object = effect.Get()) object->SetActive(show);
}

// Hides the gathered effects whatever the setting says; a later ProcessSceneEffectChange can bring
// them back. Before the first gathering the list is empty and nothing happens. Effects destroyed
// meanwhile are skipped through their handles.
void BattleStageControl::CloseSceneEffect() {
    for (const auto& effect : SceneEffects)
        if (eng::GameObject* object = effect.Get()) object->SetActive(false);
}

} // namespace Game
