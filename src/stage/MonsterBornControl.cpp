/*
 * Builds the fighters of a spawn point and drives two waiting states of a level design's animator.
 * CreateCharacterByLinkSetting makes the main character first, then the sub-characters, which it
 * ties to bones of the main one. Both kinds go through the CreateCharacter routine, which picks a
 * model name, fetches the template through the level design and passes it to the overload that
 * instantiates it and copies the point's settings onto the fighter. Instantiation changes
 * ModelScale in the point itself, so the order of creation matters. The waiting states read their
 * fields from JSON and set a bool parameter when their time is up.
 */
#include "stage/MonsterBornControl.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "character/data/CharacterStaticData.h"
#include "combat/CharacterControl.h"
#include "combat/CharacterSkillControl.h"
#include "combat/FSMAIControl.h"
#include "content/FileSystem.h"
#include "core/MathHelper.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/BloodControl.h"
#include "stage/BattleStageControl.h"
#include "stage/LevelDesignControl.h"

namespace Game {

namespace {

// Cuts blanks from both ends: for two spaces, "Wolf" and a tab, first is 2 and last is 5, so four
// characters are copied. The second search cannot fail, because the first has already found a
// character that is not blank.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// The whole text has to be a number: "12" gives 12, while "12a", " 12", an empty text and a value
// too large for int all give the fallback.
int ParseIntOr(const std::string& text, int fallback) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

// Gives the object an AI component when it has none and points it at the AI data.
void SetAIContainer(eng::GameObject& inObject, const std::string& inContainer) {
    // An empty path returns before GetOrAddComponent, so an object without an AI component does
    // not gain one.
    if (inContainer.empty()) return;
    inObject.GetOrAddComponent<FSMAIControl>()->AIContainer.Set(inContainer);
}

// A missing or null field leaves the default in out. A value of the wrong type throws inside get,
// before the assignment, so out keeps its default then too and the rest of the fields are still
// read.
template <class T> void ReadField(const nlohmann::ordered_json& fields, const char* name, T& out) {
    if (auto it = fields.find(name); it != fields.end() && !it->is_null()) {
        try {
            out = it->get<T>();
        } catch (const nlohmann::json::exception& error) {
            eng::log::Error("level design behaviour field {}: {}", name, error.what());
        }
    }
}

} // namespace

// ---- model name ----

std::string MonsterBornControl::LoadName(bool IsMain, const std::string& inCharacterID) {
    // The main character's name is cached with the id alone as key, so an OverrideModelName set
    // after the first call counts only once the key changes. A sub-character's call writes
    // _StaticID as well: with main id 7 and sub id 12 the key becomes 12, and the next call for
    // the main character works the name out again.
    std::string name;
    if (IsMain) {
        if (_StaticID == CharacterStaticID && !_LoadName.empty()) return _LoadName;
        if (const auto row = CharacterStaticData::GetStaticData(std::to_string(CharacterStaticID)))
            name = Trimmed(row->MODEL_NAME);
        if (!OverrideModelName.empty()) name = OverrideModelName;
        _StaticID = CharacterStaticID;
        _LoadName = name;
    } else {
        if (const auto row = CharacterStaticData::GetStaticData(inCharacterID)) name = Trimmed(row->MODEL_NAME);
        _StaticID = ParseIntOr(inCharacterID, -1);
    }
    // The fallback is applied to the returned value only. _LoadName stays empty in that case, and
    // an empty name is not taken from the cache, so the table is asked again next time.
    return name.empty() ? std::string(EmptyModelName) : name;
}

// Compares texts, so "007" is not the main id 7. A sub-character given the same id as the main
// character counts as main and gets the override model and the boss flag.
bool MonsterBornControl::IsMainID(const std::string& inCharacterID) const {
    return inCharacterID == std::to_string(CharacterStaticID);
}

// ---- creation ----

eng::Routine MonsterBornControl::CreateCharacter(std::string inCharacterID, ObjectCallback inCallback) {
    // The row is checked first because LoadName would turn an unknown id into the placeholder
    // model. The id is taken by value, since the routine still needs it after the wait. Each way
    // out answers the callback, with null when nothing was made.
    if (!CharacterStaticData::GetStaticData(inCharacterID)) {
        if (inCallback) inCallback(nullptr);
        co_return;
    }
    const std::string model = LoadName(IsMainID(inCharacterID), inCharacterID);
    BattleStageControl* stage = BattleStageControl::Instance();
    // The running stage's level design comes first; the search through the parents serves a point
    // used without a stage or before the stage has its level design.
    LevelDesignControl* design = stage ? stage->LevelDesignControl.Get() : nullptr;
    if (!design) design = gameObject().GetComponentInParent<LevelDesignControl>();
    if (!design) {
        eng::log::Error("spawn point {}: no level design to load \"{}\" from", gameObject().name(), model);
        if (inCallback) inCallback(nullptr);
        co_return;
    }
    // The slot is shared with the loader's callback, so it exists however late the callback runs.
    // It also keeps the template alive while the overload below uses it as a raw pointer.
    auto prefab = std::make_shared<std::shared_ptr<const eng::Template>>();
    eng::Routine fetch = design->GetMonsterPrefab(
        model, [prefab](std::shared_ptr<const eng::Template> loaded) { *prefab = std::move(loaded); });
    co_yield std::move(fetch);
    eng::GameObject* created = CreateCharacter(inCharacterID, prefab->get());
    if (inCallback) inCallback(created);
}

eng::GameObject* MonsterBornControl::CreateCharacter(const std::string& inCharacterID, const eng::Template* inPrefab) {
    if (!inPrefab || !CharacterStaticData::GetStaticData(inCharacterID)) return nullptr;
    const eng::Transform& point = gameObject().transform();
    // Only the object is lowered: for a point at (4, 2, 1) it is instantiated at (4, -13, 1),
    // while BornPosition below receives (4, 2, 1).
    const eng::Vector3 position = point.position() - eng::Vector3{0, 15, 0};
    eng::GameObject* object = FileSystem::InstantiateObject(inPrefab, position, point.rotation());
    if (!object) return nullptr;
    object->SetParent(&gameObject(), false);
    object->SetName(gameObject().name());

    if (ModelScale <= 0) ModelScale = 1;
    // The random shift is stored in the field, so the object's scale, the fighter's ModelScale and
    // the skill control's InitScale agree. The next character made from this point starts from the
    // shifted value: 1 may become 1.03, and the next is then drawn from 0.98 to 1.08. Boss points
    // are not shifted.
    if (!IsBoss) ModelScale += MathHelper::Generator().Range(-0.05f, 0.05f);
    // The template's x scale is used for all three axes, so the result is uniform: 0.5 with a
    // ModelScale of 1.2 gives 0.6 on each axis.
    const float scale = inPrefab->root().scale.x * ModelScale;
    object->transform().localScale = {scale, scale, scale};

    if (CharacterControl* fighter = object->GetComponent<CharacterControl>()) {
        const bool isMain = IsMainID(inCharacterID);
        fighter->ModelScale = ModelScale;
        fighter->EffectScale = EffectScale;
        // An empty id or "0" leaves the id that came with the template. In the same way the
        // heights and the friction below are copied only when positive, so their default of -1
        // means no override.
        if (!inCharacterID.empty() && inCharacterID != "0") fighter->CharacterStaticID = inCharacterID;
        if (HitUIHeight > 0) fighter->HitUIHeight = HitUIHeight;
        if (BloodUIHeight > 0) fighter->BloodUIHeight = BloodUIHeight;
        fighter->HPBerLayerCount = HPBerLayerCount;
        if (RepulseFriction > 0) fighter->SetRepulseFriction(RepulseFriction);
        fighter->m_Rotation = point.rotation();
        fighter->Rotation(point.rotation(), true);
        fighter->AlwaysCanUseSkill = AlwaysCanUseSkill;
        if (CharacterSkillControl* skills = fighter->CharacterSkillControl.Get())
            skills->InitScale = {ModelScale, ModelScale, ModelScale};
        fighter->InitVisible = InitVisible;
        fighter->IsSetEnterState = IsSetEnterState;
        // The boss flag goes to the main character alone; sub-characters of a boss point are
        // ordinary fighters.
        fighter->IsBoss = isMain && IsBoss;
        fighter->DeadBodyVisiable = DeadBodyVisiable;
        fighter->BornPosition = point.position();
        fighter->BornRotation = point.rotation();
        fighter->BornEffect = BornEffect;
        fighter->BornEffectTime = BornEffectTime;
        fighter->BornEffectOffset = BornEffectOffset;
        fighter->BornStatusID = BornStatusID;
        if (!CharacterNameID.empty()) fighter->CharacterNameID = CharacterNameID;
        fighter->IsMonster = true;
        fighter->AddTime = AddTime;
        BattleStageControl* stage = BattleStageControl::Instance();
        BattleHUDControl* hud = stage ? stage->BattleHUDControl.Get() : nullptr;
        // This tests the point's own IsBoss, not the fighter's, so the sub-characters of a boss
        // point get no bar here either.
        if (ShowBloodUI && !IsBoss && hud) {
            if (BloodControl* bar = hud->CreateBloodUI(fighter, BloodUIHeight)) {
                fighter->BloodUI.Reset(bar);
                bar->IsAlwaysShow = IsAlwaysShowBloodUI;
                bar->SetName(fighter->CharacterName());
                bar->gameObject().SetActive(IsAlwaysShowBloodUI);
            }
        }
        if (!ModelEffects.empty()) fighter->ModelEffects = ModelEffects;
        if (!BornSound.empty()) fighter->BornSoundName = BornSound;
    }
    ApplyMaterials(*object);
    return object;
}

void MonsterBornControl::ApplyMaterials(eng::GameObject& inObject) const {
    // A part changes only when a replacement has the same main texture as its current material.
    // The first match in the list wins, and parts without a match keep what they have.
    if (ModelNewMaterialList.empty()) return;
    for (eng::SkinnedMeshRenderer* part : inObject.GetComponentsInChildren<eng::SkinnedMeshRenderer>(false)) {
        const auto current = part->sharedMaterial();
        if (!current) continue;
        const auto texture = current->mainTexture();
        for (const auto& material : ModelNewMaterialList) {
            if (material && material->mainTexture() == texture) {
                part->SetSharedMaterial(material);
                break;
            }
        }
    }
}

eng::Routine MonsterBornControl::CreateCharacterByLinkSetting(bool IsDropItem, ObjectsCallback inCallback) {
    std::vector<eng::GameObject*> created;
    // Objects are held through weak handles because they may be destroyed between the callback and
    // the moment this routine goes on.
    auto main = std::make_shared<eng::Ref<eng::GameObject>>();
    eng::Routine makeMain =
        CreateCharacter(std::to_string(CharacterStaticID), [main](eng::GameObject* o) { main->Reset(o); });
    co_yield std::move(makeMain);
    eng::GameObject* mainObject = main->Get();
    if (!mainObject) {
        if (inCallback) inCallback({});
        co_return;
    }
    CharacterControl* mainFighter = mainObject->GetComponent<CharacterControl>();
    // Only the main character carries the drop flag, so a group does not pass it on to its
    // sub-characters.
    if (mainFighter) mainFighter->IsDropItem = IsDropItem;
    SetAIContainer(*mainObject, FSMAISetting);
    created.push_back(mainObject);

    const std::string* subs[2][3] = {{&SubCharacterStaticID_1, &SubCharacterBindBoneName_1, &SubFSMAISetting_1},
                                     {&SubCharacterStaticID_2, &SubCharacterBindBoneName_2, &SubFSMAISetting_2}};
    for (const auto& sub : subs) {
        if (sub[0]->empty()) continue;
        auto made = std::make_shared<eng::Ref<eng::GameObject>>();
        eng::Routine makeSub = CreateCharacter(*sub[0], [made](eng::GameObject* o) { made->Reset(o); });
        co_yield std::move(makeSub);
        eng::GameObject* subObject = made->Get();
        // The main object is checked again after each wait, because the raw mainObject and
        // mainFighter pointers are used just below. A sub-character that could not be made is
        // skipped and the other is still tried.
        if (!subObject || !main->Get()) continue;
        ProcessBindBone(mainObject, subObject, *sub[1]);
        created.push_back(subObject);
        if (CharacterControl* subFighter = subObject->GetComponent<CharacterControl>())
            subFighter->HostCharacter.Reset(mainFighter);
        SetAIContainer(*subObject, *sub[2]);
    }
    if (inCallback) inCallback(created);
}

void MonsterBornControl::ProcessBindBone(eng::GameObject* inBase, eng::GameObject* inExtra,
                                         const std::string& inBoneName) {
    // Without a matching bone the extra object stays where it was, under the spawn point; the
    // caller still lists it and sets its host.
    if (!inBase || !inExtra || inBoneName.empty()) return;
    eng::GameObject* bone = nullptr;
    inBase->Walk(
        [&](eng::GameObject& object) {
            // activeInHierarchy counts the parents too, so nothing below an inactive object can be
            // chosen. Once bone is set, later visits return here and the first match stands.
            if (bone || !object.activeInHierarchy()) return false;
            if (object.name() == inBoneName) bone = &object;
            return bone == nullptr;
        },
        false);
    if (!bone) return;
    inExtra->SetParent(bone, false);
    inExtra->transform().localPosition = {0, 0, 0};
    inExtra->transform().localRotation = eng::Quaternion::identity;
}

// ---- animator state behaviours ----

void WaitMonsterDead::Configure(const nlohmann::ordered_json& fields) {
    ReadField(fields, "MonsterName", MonsterName);
    ReadField(fields, "BoolName", BoolName);
    ReadField(fields, "SetBool", SetBool);
}

void WaitMonsterDead::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    // The monster is looked up only on entry, so one that registers under this name later is not
    // noticed until the state is entered again.
    BattleStageControl* stage = BattleStageControl::Instance();
    if (!stage) return;
    TargetMonster.Reset(stage->CharacterMap.Find(MonsterName));
}

void WaitMonsterDead::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    CharacterControl* target = TargetMonster.Get();
    // A target that is missing or already destroyed reads as null and ends the update here, so the
    // delay runs only while the dead fighter's object exists.
    if (!target || !target->IsDead()) return;
    const auto now = static_cast<float>(eng::Time::time());
    // Zero stands for "no death seen yet". A death first seen at 20.0 sets the bool in the first
    // update after 21.5, and again in each later update of the state.
    if (EnterTime == 0) EnterTime = now;
    if (now > EnterTime + 1.5f) animator.SetBool(BoolName, SetBool);
}

void WaitSeconds::Configure(const nlohmann::ordered_json& fields) {
    ReadField(fields, "WaitTime", WaitTime);
    ReadField(fields, "BoolName", BoolName);
    ReadField(fields, "SetBool", SetBool);
}

void WaitSeconds::OnStateEnter(eng::Animator&, const eng::AnimatorStateInfo&, int) {
    // Each entry starts the count anew: entered at 12 with a WaitTime of 1, the bool is set in the
    // first update after 13.
    EnterTime = static_cast<float>(eng::Time::time());
}

void WaitSeconds::OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo&, int) {
    if (static_cast<float>(eng::Time::time()) > EnterTime + WaitTime) animator.SetBool(BoolName, SetBool);
}

void RegisterLevelDesignBehaviours() {
    eng::StateBehaviour::Register<WaitMonsterDead>("WaitMonsterDead");
    eng::StateBehaviour::Register<WaitSeconds>("WaitSeconds");
}

// A new setting has to be listed here to be part of the record. ModelNewMaterialList, which code
// sets, and the two name cache fields are left out.
ENG_RECORD_DEFINE(MonsterBornControl, ENG_FIELD(CharacterStaticID), ENG_FIELD(SubCharacterStaticID_1),
                  ENG_FIELD(SubCharacterStaticID_2), ENG_FIELD(SubCharacterBindBoneName_1),
                  ENG_FIELD(SubCharacterBindBoneName_2), ENG_FIELD(OverrideModelName), ENG_FIELD(FSMAISetting),
                  ENG_FIELD(SubFSMAISetting_1), ENG_FIELD(SubFSMAISetting_2), ENG_FIELD(InitVisible),
                  ENG_FIELD(IsSetEnterState), ENG_FIELD(ShowBloodUI), ENG_FIELD(IsAlwaysShowBloodUI), ENG_FIELD(IsBoss),
                  ENG_FIELD(DeadBodyVisiable), ENG_FIELD(AddTime), ENG_FIELD(ModelScale), ENG_FIELD(EffectScale),
                  ENG_FIELD(RepulseFriction), ENG_FIELD(AlwaysCanUseSkill), ENG_FIELD(BloodUIHeight),
                  ENG_FIELD(HitUIHeight), ENG_FIELD(HPBerLayerCount), ENG_FIELD(CharacterNameID), ENG_FIELD(BornEffect),
                  ENG_FIELD(BornEffectTime), ENG_FIELD(BornEffectOffset), ENG_FIELD(BornSound), ENG_FIELD(BornStatusID),
                  ENG_FIELD(ModelEffects))

} // namespace Game
