#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/StateBehaviour.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"

namespace eng {
class Material;
class Template;
} // namespace eng

namespace Game {

class CharacterControl;

// A monster spawn point: an empty object under a wave that names the monster to create (a character table id),
// up to two sub-characters fastened to bones of it, the AI of each and the settings that make this placed
// monster differ from the table's default. The wave turns it into fighters when it starts and then destroys it.
class MonsterBornControl : public eng::Component {
public:
    // The model name used when a character row names none.
    static constexpr const char* EmptyModelName = "EmptyMonster";

    int CharacterStaticID = 0;
    std::string SubCharacterStaticID_1;
    std::string SubCharacterStaticID_2;
    std::string SubCharacterBindBoneName_1;
    std::string SubCharacterBindBoneName_2;
    std::string OverrideModelName;
    // Asset paths of the AI data of the main character and of each sub-character; empty keeps the template's.
    std::string FSMAISetting;
    std::string SubFSMAISetting_1;
    std::string SubFSMAISetting_2;
    bool InitVisible = true;
    bool IsSetEnterState = false;
    bool ShowBloodUI = true;
    bool IsAlwaysShowBloodUI = false;
    bool IsBoss = false;
    bool DeadBodyVisiable = false;
    int AddTime = 0;
    float ModelScale = 1;
    float EffectScale = -1;
    float RepulseFriction = -1;
    bool AlwaysCanUseSkill = false;
    float BloodUIHeight = -1;
    float HitUIHeight = -1;
    int HPBerLayerCount = 1;
    std::string CharacterNameID;
    // Effect template path played where the fighter enters the field.
    std::string BornEffect;
    float BornEffectTime = 0.5f;
    eng::Vector3 BornEffectOffset{};
    // Name of the sound clip played with the appearance effect.
    std::string BornSound;
    std::string BornStatusID;
    std::vector<std::string> ModelEffects;
    // Replacement materials for the model, matched by main texture (set by code: materials are not assets yet).
    std::vector<std::shared_ptr<eng::Material>> ModelNewMaterialList;

    // The last model name computed and the character id it was computed for.
    int _StaticID = -1;
    std::string _LoadName;

    using ObjectsCallback = std::function<void(std::vector<eng::GameObject*>)>;
    using ObjectCallback = std::function<void(eng::GameObject*)>;

    // Creates the main character and the sub-characters, then calls back once with the created objects, main
    // character first; empty when the main character could not be made.
    eng::Routine CreateCharacterByLinkSetting(bool IsDropItem, ObjectsCallback inCallback);
    // Fetches the model's template through the level design and instantiates the fighter; none without a row.
    eng::Routine CreateCharacter(std::string inCharacterID, ObjectCallback inCallback);
    // The instantiation: 15 below the point, under it, named after it, scaled, spawn values copied.
    eng::GameObject* CreateCharacter(const std::string& inCharacterID, const eng::Template* inPrefab);
    // The model to load: the row's trimmed MODEL_NAME (OverrideModelName for the main character), else
    // "EmptyMonster".
    std::string LoadName(bool IsMain, const std::string& inCharacterID);
    // Fastens the extra object to the first active descendant of the base (the base included) of that name.
    static void ProcessBindBone(eng::GameObject* inBase, eng::GameObject* inExtra, const std::string& inBoneName);

    std::string_view TypeName() const override { return "MonsterBornControl"; }
    bool WantsUpdate() const override { return false; }

private:
    bool IsMainID(const std::string& inCharacterID) const;
    void ApplyMaterials(eng::GameObject& inObject) const;
};
ENG_RECORD_DECLARE(MonsterBornControl)
ENG_REGISTER_COMPONENT(MonsterBornControl)

// An animator state of a level design that waits for a named monster's death: 1.5 s of game time after the
// first death it saw, it sets the bool parameter BoolName to SetBool.
class WaitMonsterDead : public eng::StateBehaviour {
public:
    std::string MonsterName;
    std::string BoolName;
    bool SetBool = true;
    eng::Ref<Game::CharacterControl> TargetMonster;
    float EnterTime = 0;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// An animator state that sets the bool parameter BoolName to SetBool once WaitTime seconds of game time passed
// since it was entered.
class WaitSeconds : public eng::StateBehaviour {
public:
    float WaitTime = 1;
    std::string BoolName;
    bool SetBool = true;
    float EnterTime = 0;

    void Configure(const nlohmann::ordered_json& fields) override;
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};

// Registers the two behaviours with the animator's behaviour factory.
void RegisterLevelDesignBehaviours();

} // namespace Game
