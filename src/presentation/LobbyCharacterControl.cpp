/*
 * Shows one role model at a time and keeps the loaded ones hidden for reuse. ChangeCharacter shows
 * a cached model directly; otherwise it starts Load, which caches the new model and calls
 * OnLoaded, and that calls ChangeCharacter again to show it. `NowLoadingStaticData` and `_SkinID`
 * together identify the pending request, which lets repeated requests be dropped and outdated
 * results be told apart. Equipment effects arrive on their own schedule and are matched to the
 * current request by `effectGeneration_`. Poses, skills, equipment changes and effects all act on
 * `TargetCharacter` and do nothing while it is empty.
 */
#include "presentation/LobbyCharacterControl.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "character/data/CampEnum.h"
#include "character/data/CharacterData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/UseSkillInfo.h"
#include "combat/data/SkillStaticData.h"
#include "content/FileSystem.h"
#include "core/ClientServices.h"
#include "core/EngineHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/LobbyFloorControl.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/DevelopmentRun.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/CharacterAnimatorControl.h"
#include "presentation/EffectControl.h"
#include "presentation/LobbyCameraControl.h"
#include "presentation/LobbyViewerOverlay.h"
#include "roles/data/FashionStaticData.h"

namespace Game {

// What the running load holds, so that a load stopped by a newer request can have its overlay flags taken down.
struct LobbyCharacterControl::LoadState {
    // Shown during the wait for the template; the second flag covers the making of the copy.
    LobbyViewerOverlay load{LobbyCharacterControl::LoadFlag};
    LobbyViewerOverlay instance{LobbyCharacterControl::InstanceFlag};
    void HideFlags() {
        load.Hide();
        instance.Hide();
    }
};

namespace {

using Mode = LobbyCameraMode;

// `stand` ends up in IsStand, `body` in the fighter's SetIsBodyEnable, and `setEffects` decides
// whether ChangeCharacter refreshes the equipment effects or removes them.
struct ModeEffect {
    bool stand;
    bool body;
    LobbyFloorControl::FloorType floor;
    bool setEffects;
};

// What a camera mode does to the viewer (None changes nothing of pose, body, floor and camera).
ModeEffect EffectOf(Mode inMode) {
    using Floor = LobbyFloorControl::FloorType;
    switch (inMode) {
    case Mode::RoleSelect:
        return {true, false, Floor::None, true};
    case Mode::RoleSelectSkillPreview:
        return {false, false, Floor::Transparent, true};
    case Mode::Equip:
        return {true, false, Floor::None, true};
    case Mode::Skill:
        return {false, true, Floor::Grid, true};
    // None lands here too, but ChangeCharacter skips ApplyMode for it, so only `setEffects`
    // counts: the equipment effects are removed.
    default:
        return {true, false, Floor::None, false};
    }
}

std::shared_ptr<AccountData> Account() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

} // namespace

bool LobbyCharacterControl::ResolveModelName(const CharacterStaticData& inRow, const std::string& inSkinID,
                                             std::string& outModelName) {
    // With no skin asked for, the worn skin is looked up at the time of the call, so the same
    // request can give another model name after the role changes skin. Without an account, an
    // owned role or a row for the skin, the role's own model is used.
    if (inSkinID.empty()) {
        const auto account = Account();
        const auto role = account ? account->GetRoleDataByID(inRow.ID) : nullptr;
        const auto skin = role && !role->SkinID.empty() ? FashionStaticData::GetStaticData(role->SkinID) : nullptr;
        outModelName = skin ? skin->Model : inRow.MODEL_NAME;
        return true;
    }
    const auto skin = FashionStaticData::GetStaticData(inSkinID);
    if (!skin || skin->Role != inRow.ID) return false;
    outModelName = skin->Model;
    return true;
}

void LobbyCharacterControl::Start() {
    Init();
}

// Can be called repeatedly, as it fills in only what is missing. Load calls it as well, so a load
// does not depend on Start having run.
void LobbyCharacterControl::Init() {
    if (!CharacterParent) {
        eng::GameObject* parent = eng::GameObject::Create("LobbyCharacter");
        parent->transform().localPosition = {};
        CharacterParent.Reset(parent);
    }
    if (!LobbyFloor) {
        if (eng::Engine* engine = eng::Engine::TryCurrent())
            LobbyFloor.Reset(engine->FindObjectOfType<LobbyFloorControl>(true));
    }
}

LobbyCameraControl* LobbyCharacterControl::LobbyCamera() const {
    return ClientServices::Current().Get<LobbyLinks>().Camera();
}

void LobbyCharacterControl::ChangeCharacter(std::shared_ptr<CharacterStaticData> inCharacterStaticData,
                                            ECameraMode inMode, const std::string& inSkinID) {
    if (!inCharacterStaticData || inCharacterStaticData->ID.empty()) return;
    std::string modelName;
    if (!ResolveModelName(*inCharacterStaticData, inSkinID, modelName)) return;
    auto cached = CharacterMap.find(modelName);
    if (cached == CharacterMap.end() || !cached->second) {
        // The same role and skin are already on their way; starting again would throw away the
        // progress made.
        if (NowLoadingStaticData && NowLoadingStaticData->ID == inCharacterStaticData->ID && _SkinID == inSkinID)
            return;
        StopPendingLoad();
        GameControl* client = GameControl::Instance();
        if (!client) return;
        // Recorded before the routine starts, because Load and OnLoaded compare against these two
        // fields to tell whether their request is still the current one.
        NowLoadingStaticData = inCharacterStaticData;
        _SkinID = inSkinID;
        const eng::Ref<LobbyCharacterControl> self(this);
        // Takes its own copy of the row here, before the parameter is moved into Load below.
        // OnLoaded compares row pointers, so it has to be the same object as
        // `NowLoadingStaticData`.
        auto done = [self, row = inCharacterStaticData, inMode, inSkinID](const std::string& inModelName) {
            if (LobbyCharacterControl* viewer = self.Get()) viewer->OnLoaded(row, inMode, inSkinID, inModelName);
        };
        loadState_ = std::make_shared<LoadState>();
        loadHandle_ = client->StartCoroutine(
            Load(self, loadState_, std::move(inCharacterStaticData), true, std::move(done), inSkinID));
        return;
    }
    // Shown from the cache: a load still pending for an older request would replace this role when it lands,
    // so it is given up (the newest request is the one shown).
    if (NowLoadingStaticData) {
        StopPendingLoad();
        NowLoadingStaticData.reset();
        _SkinID.clear();
    }
    CharacterControl* fighter = cached->second.Get();
    // Undoes HideCharacter, which hides the models by switching off their common parent.
    CharacterParent->SetActive(true);
    CharacterParent->transform().localRotation = eng::Quaternion::identity;
    // Must be set before the effect calls at the end, which work on whichever fighter is the
    // target.
    TargetCharacter.Reset(fighter);
    fighter->DirectChangePosition({});
    // A preview cast may still have been running when this model was last shown.
    if (CharacterSkillControl* skills = fighter->CharacterSkillControl.Get()) skills->StopUsingSkill();
    if (inMode != ECameraMode::None) ApplyMode(*fighter, inMode, inCharacterStaticData->ID);
    // Lobby models make no sound of their own.
    for (eng::AudioSource* source : fighter->gameObject().GetComponentsInChildren<eng::AudioSource>(true)) {
        // Disabled as well as destroyed, so that it is silent at once even if the destruction
        // takes effect later.
        source->SetEnabled(false);
        eng::Destroy(source);
    }
    // Exactly one name matches, so the chosen model is switched on and the other cached ones off.
    // A freshly loaded model, which Load leaves inactive, first becomes active here.
    for (auto& [name, model] : CharacterMap)
        if (CharacterControl* each = model.Get()) EngineHelper::SetActivity(&each->gameObject(), name == modelName);
    if (eng::GameObject* pet = fighter->PetControlObject.Get()) eng::Destroy(pet);
    fighter->PetControlObject.Reset();
    if (EffectOf(inMode).setEffects)
        RefreshEquipEffect();
    else
        RemoveEquipEffect();
}

void LobbyCharacterControl::ApplyMode(CharacterControl& inFighter, ECameraMode inMode,
                                      const std::string& inCharacterID) {
    const ModeEffect effect = EffectOf(inMode);
    // Only stored here; Update hands it to the animator of the shown fighter.
    IsStand = effect.stand;
    // The pet id is left empty, so a special framing is looked up with the role's id alone.
    if (LobbyCameraControl* camera = LobbyCamera()) camera->ChangeMode(inMode, inCharacterID, "");
    inFighter.SetIsBodyEnable(effect.body);
    if (LobbyFloorControl* floor = LobbyFloor.Get()) floor->SetFloorType(effect.floor);
}

void LobbyCharacterControl::OnLoaded(const std::shared_ptr<CharacterStaticData>& inRow, ECameraMode inMode,
                                     const std::string& inSkinID, const std::string& inModelName) {
    if (NowLoadingStaticData == inRow && _SkinID == inSkinID) {
        // Cleared before the call below, since ChangeCharacter stops any pending load it finds and
        // this code is running inside that very routine.
        NowLoadingStaticData.reset();
        _SkinID.clear();
        ChangeCharacter(inRow, inMode, inSkinID);
        return;
    }
    // The request changed in the meantime: the model stays cached for later but is not shown.
    auto it = CharacterMap.find(inModelName);
    if (it != CharacterMap.end())
        if (CharacterControl* model = it->second.Get()) model->gameObject().SetActive(false);
}

// Leaves `NowLoadingStaticData` and `_SkinID` as they are; the caller overwrites or clears them.
void LobbyCharacterControl::StopPendingLoad() {
    if (loadHandle_.IsRunning())
        if (GameControl* client = GameControl::Existing()) client->StopCoroutine(loadHandle_);
    loadHandle_ = {};
    // A stopped routine never reaches its own Hide calls, so the flags would stay up without this.
    if (loadState_) loadState_->HideFlags();
    loadState_.reset();
}

// Uses a LoadState of its own and records no pending request, so StopPendingLoad does not reach a
// load started this way.
eng::Routine LobbyCharacterControl::CoLoadCharacter(std::shared_ptr<CharacterStaticData> inCharacterStaticData,
                                                    bool IsShowLoading, LoadCallback inCallback, std::string inSkinID) {
    return Load(eng::Ref<LobbyCharacterControl>(this), std::make_shared<LoadState>(), std::move(inCharacterStaticData),
                IsShowLoading, std::move(inCallback), std::move(inSkinID));
}

// Static and given a reference instead of `this`, because the viewer can be destroyed while the
// routine is suspended. After each co_yield the viewer must be fetched again through `self`. The
// parameters are taken by value so that they live as long as the routine does.
eng::Routine LobbyCharacterControl::Load(eng::Ref<LobbyCharacterControl> self, std::shared_ptr<LoadState> state,
                                         std::shared_ptr<CharacterStaticData> row, bool IsShowLoading,
                                         LoadCallback inCallback, std::string inSkinID) {
    // Ends without a model: the flags this load holds come down and the pending request, when still this one, is
    // cleared so that asking again loads again.
    auto fail = [&self, &state, &row, &inSkinID] {
        state->HideFlags();
        LobbyCharacterControl* viewer = self.Get();
        // A newer request must survive the failure of an older one, so the fields are cleared only
        // while they still describe this load.
        if (viewer && viewer->NowLoadingStaticData == row && viewer->_SkinID == inSkinID) {
            viewer->NowLoadingStaticData.reset();
            viewer->_SkinID.clear();
        }
    };
    std::string modelName;
    LobbyCharacterControl* viewer = self.Get();
    // A model name already in the cache ends the routine here as well, and `inCallback` is then
    // not called.
    if (!row || !viewer || !ResolveModelName(*row, inSkinID, modelName) || viewer->CharacterMap.count(modelName)) {
        fail();
        co_return;
    }
    const auto account = Account();
    const auto role = account ? account->GetRoleDataByID(row->ID) : nullptr;
    viewer->Init();
    if (IsShowLoading) state->load.Show();

    // First is "answered", second the template, so true with null means that nothing was found.
    // The pair is shared because the answer may come after this routine was stopped and its locals
    // are gone.
    auto answer = std::make_shared<std::pair<bool, std::shared_ptr<const eng::Template>>>(false, nullptr);
    if (FileSystem* files = FileSystem::Instance())
        files->LoadGameObjectAsync(
            CharacterStaticData::GetFullModelName(modelName),
            [answer](std::shared_ptr<const eng::Template> found) {
                *answer = {true, std::move(found)};
            },
            false);
    else
        answer->first = true;
    // An answer given during the call itself skips the wait entirely. With no file system the pair
    // is marked answered above, so the loop cannot hang.
    while (!answer->first)
        co_yield eng::WaitEndOfFrame{};
    state->load.Hide();

    const std::shared_ptr<const eng::Template> prefab = answer->second;
    if (!prefab) {
        eng::log::Error("{} not found! Create player failed.", CharacterStaticData::GetFullModelName(row->MODEL_NAME));
        fail();
        co_return;
    }
    state->instance.Show();
    // The wait may have outlived the viewer, so the pointer from before it must not be used.
    viewer = self.Get();
    if (!viewer || prefab->root().name != modelName) {
        if (viewer)
            eng::log::Error("lobby role model \"{}\" is named \"{}\"; not shown", modelName, prefab->root().name);
        fail();
        co_return;
    }
    eng::GameObject* copy = FileSystem::InstantiateObject(prefab.get());
    CharacterControl* fighter = copy ? copy->GetComponent<CharacterControl>() : nullptr;
    if (!fighter) {
        eng::log::Error("lobby role model \"{}\" carries no fighter; not shown", modelName);
        // The copy is already in the scene and nothing else refers to it, so it would be left
        // behind.
        if (copy) eng::Destroy(copy);
        fail();
        co_return;
    }
    copy->SetParent(viewer->CharacterParent.Get(), false);
    // Kept out of sight until ChangeCharacter picks it from the cache, so a model that is no
    // longer wanted never appears.
    copy->SetActive(false);
    state->instance.Hide();

    std::shared_ptr<CharacterData> data;
    // An owned role gets its battle data from the account; any other role gets fresh data from its
    // id, which lets the viewer show roles the player does not have.
    if (role && account) {
        data = role->CreateCharacterData(*account);
    } else {
        data = std::make_shared<CharacterData>();
        data->Init(row->ID);
    }
    fighter->Init(std::move(data), CampEnum::PLAYER_CAMP, true);
    // Also the key under which this fighter's effects are listed in `_CharacterEffectList`.
    fighter->CharacterStaticID = row->ID;

    const eng::Ref<CharacterControl> made(fighter);
    // Another load of the same model may have filled the entry during the wait. The older model is
    // destroyed and a frame passes before the new one takes its place, so both the viewer and the
    // new fighter are checked again.
    auto older = viewer->CharacterMap.find(modelName);
    if (older != viewer->CharacterMap.end() && older->second) {
        eng::Destroy(&older->second->gameObject());
        co_yield eng::WaitEndOfFrame{};
        viewer = self.Get();
        if (!viewer || !made) co_return;
    }
    viewer->CharacterMap[modelName] = made;
    // Comes last because OnLoaded goes straight back to ChangeCharacter, which expects the model
    // in `CharacterMap`.
    if (inCallback) inCallback(modelName);
}

void LobbyCharacterControl::HideCharacter() {
    // With no target, Update, UseSkill and the effect methods do nothing until a role is shown
    // again.
    TargetCharacter.Reset();
    transform().localPosition = {};
    transform().localRotation = eng::Quaternion::identity;
    if (LobbyFloorControl* floor = LobbyFloor.Get()) floor->SetFloorType(LobbyFloorControl::FloorType::None);
    if (eng::GameObject* parent = CharacterParent.Get()) parent->SetActive(false);
}

void LobbyCharacterControl::RefreshEquipEffect() {
    CharacterControl* fighter = TargetCharacter.Get();
    if (!fighter) return;
    // Must come before the count is read below, since it raises it. If the count was 4, this batch
    // carries 5; a further refresh makes it 6, and effects of batch 5 that arrive later are
    // destroyed.
    RemoveEquipEffect();
    if (!fighter->CharacterData) return;
    const std::string id = fighter->CharacterStaticID;
    const int generation = effectGeneration_;
    const eng::Ref<LobbyCharacterControl> self(this);
    for (const std::string& name : fighter->CharacterData->EquipSetEffectName_Lobbys()) {
        EffectControl::ProcessEffect(name, &fighter->gameObject(), true,
                                     [self, id, name, generation](eng::GameObject* effect) {
                                         if (!effect) return;
                                         LobbyCharacterControl* viewer = self.Get();
                                         if (!viewer || viewer->effectGeneration_ != generation) {
                                             // The viewer no longer tracks this batch, so a late
                                             // effect would stay on the model with nothing to
                                             // remove it.
                                             eng::Destroy(effect);
                                             return;
                                         }
                                         effect->transform().localScale = {1, 1, 1};
                                         if (auto* control = effect->GetComponent<EffectControl>())
                                             viewer->_CharacterEffectList[id].emplace_back(control);
                                         viewer->_NowEquipSetEffects.push_back(name);
                                     });
    }
}

void LobbyCharacterControl::RemoveEquipEffect() {
    CharacterControl* fighter = TargetCharacter.Get();
    if (!fighter) return;
    ++effectGeneration_;
    // Only the shown role's effects are taken down. Those of other roles stay on their hidden
    // models until such a role is shown again and its own list is cleared.
    auto& list = _CharacterEffectList[fighter->CharacterStaticID];
    for (auto& effect : list)
        EffectControl::DestoryEffect(effect.Get());
    list.clear();
    _NowEquipSetEffects.clear();
}

void LobbyCharacterControl::OnEquipChange(const std::shared_ptr<ItemData>& inItemData, bool isEquip) {
    CharacterControl* fighter = TargetCharacter.Get();
    if (!fighter) return;
    const auto row = inItemData ? inItemData->ItemStaticData() : nullptr;
    if (row && row->IsEquipType() && fighter->CharacterData) {
        auto& items = fighter->CharacterData->EquipItems;
        // Matches by equipment part and not by item, so a part holds one item at a time. With a
        // helmet A and a weapon B, equipping a helmet C leaves B and C, and taking C off leaves B.
        const auto same = std::find_if(items.begin(), items.end(), [&](const std::shared_ptr<ItemData>& item) {
            const auto each = item ? item->ItemStaticData() : nullptr;
            return each && each->EQUIP_PART == row->EQUIP_PART;
        });
        if (same != items.end()) items.erase(same);
        if (isEquip) items.push_back(inItemData);
    }
    // Runs after the list is edited, because the effect names are read from the same battle data.
    // It also runs for items that are not equipment, which leave that data unchanged.
    RefreshEquipEffect();
}

void LobbyCharacterControl::UseSkill(const std::string& inSkillID) {
    UseSkill(SkillStaticData::GetStaticData(inSkillID));
}

void LobbyCharacterControl::UseSkill(const std::shared_ptr<SkillStaticData>& inStaticData) {
    CharacterControl* fighter = TargetCharacter.Get();
    if (!inStaticData || !fighter) return;
    CharacterSkillControl* skills = fighter->CharacterSkillControl.Get();
    if (!skills) return;
    // Cleared before each cast so that the same skill can be previewed again straight away.
    skills->SkillCoolDownList.clear();
    const eng::Vector3 direction = fighter->AttackDirection(inStaticData.get());
    skills->UseSkill(std::make_shared<UseSkillInfo>(inStaticData->ID, direction), true, true);
}

void LobbyCharacterControl::Update() {
    if (CharacterControl* fighter = TargetCharacter.Get())
        if (CharacterAnimatorControl* animator = fighter->CharacterAnimatorControl()) animator->Stand(IsStand);
    if (eng::DevelopmentRun::IsOn()) ProcessKey();
}

void LobbyCharacterControl::ProcessKey() {
    CharacterControl* fighter = TargetCharacter.Get();
    if (!fighter || !fighter->CharacterData) return;
    static constexpr eng::KeyCode keys[] = {eng::KeyCode::U, eng::KeyCode::I, eng::KeyCode::O, eng::KeyCode::P,
                                            eng::KeyCode::LeftBracket};
    const auto& hotKeys = fighter->CharacterData->SkillHotKeyList();
    const eng::Input& input = eng::Input::Get();
    for (std::size_t i = 0; i < std::size(keys) && i < hotKeys.size(); ++i)
        if (input.GetKeyDown(keys[i])) UseSkill(hotKeys[i]);
}

// Only these two fields are listed; the cached models, the pending request and the effect lists
// are built up while running.
ENG_RECORD_DEFINE(LobbyCharacterControl, ENG_FIELD(LobbyFloor), ENG_FIELD(IsStand))

} // namespace Game
