#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/widgets/LobbyFloorControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/routine/Routine.h"
#include "lobby/data/LobbyCameraSetting.h"

namespace eng {
class GameObject;
}

namespace Game {

class CharacterControl;
class CharacterStaticData;
class EffectControl;
class ItemData;
class LobbyCameraControl;
class LobbyFloorControl;
class SkillStaticData;

// The lobby's 3D role viewer, on the main camera's object: shows one role at a time at the origin, in its own
// model or a skin's, as a full fighter that stands, idles and previews skills. Every model loaded stays cached
// (hidden when not shown) until the lobby scene ends, keyed by model name. A request for a model not cached
// becomes the one pending load (a newer request replaces it and stops the older load); the load runs on the
// persistent client object under the connecting overlay. Each request hands its camera mode to the lobby camera,
// switches the floor and the stand pose, and shows or removes the role's equipment-set effects.
class LobbyCharacterControl : public eng::Component {
public:
    using ECameraMode = LobbyCameraMode;
    using LoadCallback = std::function<void(const std::string& inModelName)>;

    static constexpr const char* LoadFlag = "LobbyCharacterControl.CoLoadCharacter";
    static constexpr const char* InstanceFlag = "LobbyCharacterControl.CoLoadCharacter.Instance";

    // The lobby scene's floor, found by Init.
    eng::Ref<Game::LobbyFloorControl> LobbyFloor;
    // Parent of every role model ("LobbyCharacter", at the scene's origin), made by Init.
    eng::Ref<eng::GameObject> CharacterParent;
    // The fighter shown; none while hidden.
    eng::Ref<Game::CharacterControl> TargetCharacter;
    // Every model loaded in this lobby scene, by model name.
    std::map<std::string, eng::Ref<Game::CharacterControl>> CharacterMap;
    // The stand pose handed to the shown role's animation each frame.
    bool IsStand = true;
    // The character and skin id of the pending load; none and "" when no load is pending.
    std::shared_ptr<Game::CharacterStaticData> NowLoadingStaticData;
    std::string _SkinID;
    // The set effects shown now, and the effect instances on each character's models by character id.
    std::vector<std::string> _NowEquipSetEffects;
    std::map<std::string, std::vector<eng::Ref<Game::EffectControl>>> _CharacterEffectList;

    // Shows a role (its skin's model when inSkinID names a skin of that role, or the skin the owned role wears
    // when inSkinID is empty) and switches camera, floor, stand pose and set effects by the mode (None leaves
    // camera, floor and pose alone). A missing row, an empty id or another role's skin is ignored.
    void ChangeCharacter(std::shared_ptr<Game::CharacterStaticData> inCharacterStaticData, ECameraMode inMode,
                         const std::string& inSkinID);
    // Hides the shown role (models stay cached), puts the viewer's object back at its origin and the floor to none.
    void HideCharacter();
    // The role screen equipped (true) or took off an item of the shown role: the viewer's copy of its battle data
    // follows, and the set effects are shown again.
    void OnEquipChange(const std::shared_ptr<Game::ItemData>& inItemData, bool isEquip);
    // Skill preview on the shown role, cast with cool-down and state checks ignored.
    void UseSkill(const std::string& inSkillID);
    void UseSkill(const std::shared_ptr<Game::SkillStaticData>& inStaticData);
    void RefreshEquipEffect();
    void RemoveEquipEffect();
    // Makes CharacterParent and finds LobbyFloor when missing.
    void Init();
    // The load routine (run on the client object): loads, instantiates and initialises the model and caches it,
    // then calls inCallback with its model name. A load that ends without a model clears the pending request when
    // it is still this one, so that a later request loads again.
    eng::Routine CoLoadCharacter(std::shared_ptr<Game::CharacterStaticData> inCharacterStaticData, bool IsShowLoading,
                                 LoadCallback inCallback, std::string inSkinID);
    Game::LobbyCameraControl* LobbyCamera() const;

    std::string_view TypeName() const override { return "LobbyCharacterControl"; }
    void Start() override;
    // The stand pose of the shown role; in development runs U, I, O, P and [ cast its button skills 1 to 5.
    void Update() override;

private:
    struct LoadState;
    // The model name of a request, or false for a skin that is not the role's own (or has no row).
    static bool ResolveModelName(const Game::CharacterStaticData& inRow, const std::string& inSkinID,
                                 std::string& outModelName);
    void OnLoaded(const std::shared_ptr<Game::CharacterStaticData>& inRow, ECameraMode inMode,
                  const std::string& inSkinID, const std::string& inModelName);
    // Ends the pending load routine, taking down the overlay flags it holds.
    void StopPendingLoad();
    void ApplyMode(Game::CharacterControl& inFighter, ECameraMode inMode, const std::string& inCharacterID);
    void ProcessKey();
    static eng::Routine Load(eng::Ref<LobbyCharacterControl> self, std::shared_ptr<LoadState> state,
                             std::shared_ptr<Game::CharacterStaticData> row, bool IsShowLoading,
                             LoadCallback inCallback, std::string inSkinID);

    eng::RoutineHandle loadHandle_;
    std::shared_ptr<LoadState> loadState_;
    // Bumped by every RemoveEquipEffect: set effects that arrive for an older count are dropped.
    int effectGeneration_ = 0;
};
ENG_RECORD_DECLARE(LobbyCharacterControl)
ENG_REGISTER_COMPONENT(LobbyCharacterControl)

} // namespace Game
