#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

class CharacterStaticData;
class GameFriendFightData;
class PetIconControl;
class RoleData;
class SceneStaticData;
class TeamMemberSelectItemInfo;

// One of the six slots of the team-selection screen: a role (own or a friend's) with its picture, fight value,
// passive texts, five-star state and the scene's drop-bonus marks, and the slot's pet. It forwards presses on the
// role and the pet to the screen while it is enabled.
class EnterSceneSelectRolePetControl final : public Panel<EnterSceneSelectRolePetControl> {
public:
    static constexpr const char* Name = "UI/Stage/EnterSceneSelectRolePetControl";

#define GC_ENTER_SCENE_SELECT_ROLE_PET_CONTROL_FIELDS(F)                                                               \
    F(std::vector<eng::Ref<eng::GameObject>>, NoPlayerObjs)                                                            \
    F(eng::Ref<eng::GameObject>, RoleObj)                                                                              \
    F(eng::Ref<eng::ui::Image>, RoleImage)                                                                             \
    F(eng::Ref<eng::GameObject>, RoleSelectObj)                                                                        \
    F(eng::Ref<eng::ui::Text>, FriendName, RolePositionText)                                                           \
    F(eng::Ref<eng::GameObject>, DisableObj, FightValueObj)                                                            \
    F(eng::Ref<eng::ui::Text>, FightValueText)                                                                         \
    F(eng::Ref<eng::GameObject>, RoleAbilityObj)                                                                       \
    F(eng::Ref<eng::ui::Text>, RoleAbility)                                                                            \
    F(eng::Ref<eng::GameObject>, RoleFiveStarObj)                                                                      \
    F(eng::Ref<eng::ui::Text>, RoleFiveStarAbility)                                                                    \
    F(eng::Ref<eng::GameObject>, RoleFiveStarAbilityNotEnoughObj)                                                      \
    F(eng::Ref<eng::ui::Text>, RoleFiveStarAbilityNotEnough)                                                           \
    F(eng::Ref<eng::GameObject>, BonusOneHundredPercent, BonusTwoHundredPercent)                                       \
    F(eng::Ref<eng::ui::Image>, Bonus)                                                                                 \
    F(std::vector<eng::Ref<eng::GameObject>>, NoPetObjs)                                                               \
    F(eng::Ref<eng::GameObject>, PetIconPrefab, PetIconParent, PetSelectObj)                                           \
    F(eng::Ref<eng::ui::Button>, RoleButton, PetButton)
    ENG_DECLARE_FIELDS(GC_ENTER_SCENE_SELECT_ROLE_PET_CONTROL_FIELDS)

    eng::Ref<PetIconControl> PetIcon;
    std::shared_ptr<SceneStaticData> _NowSceneStaticData;
    std::shared_ptr<Game::TeamMemberSelectItemInfo> TeamMemberSelectItemInfo;
    bool CanUseFriend = false;
    bool IsUseFriend = false;
    std::string PetStaticID;
    std::function<void(EnterSceneSelectRolePetControl&)> onClickRole;
    std::function<void(EnterSceneSelectRolePetControl&)> onClickPet;

    // Shows the player's own role of that id; an empty or unknown id empties the slot.
    void SetRole(const std::string& inCharacterGenre);
    // Shows the role of a helper record (an own role from the picker or a friend's), kept as a copy.
    void SetRole(const GameFriendFightData& inFriendData);
    // The picture part: none shows the empty slot.
    void SetRoleInfo(const std::shared_ptr<CharacterStaticData>& inCharacterStaticData);
    // Shows the player's pet of that id; an empty id or a pet the player does not own shows no pet (the id is kept).
    void SetPet(const std::string& inPetID);
    // The scene's 200 and 100 percent marks for the role; no scene hides both.
    void SetDropBonus(const std::string& inRoleID, std::shared_ptr<SceneStaticData> inSceneStaticData);

    bool Enable() const {
        return _IsEnable;
    }
    // Disabling also empties the slot (role, pet and marks).
    void SetEnable(bool value);
    bool SelectRole() const {
        return RoleSelectObj && RoleSelectObj->activeSelf();
    }
    void SetSelectRole(bool value) {
        if (RoleSelectObj) RoleSelectObj->SetActive(value);
    }
    bool SelectPet() const {
        return PetSelectObj && PetSelectObj->activeSelf();
    }
    void SetSelectPet(bool value) {
        if (PetSelectObj) PetSelectObj->SetActive(value);
    }
    // The character id of the slot's role; empty without one.
    std::string RoleGenre() const;
    // The role record in the slot (none before the first SetRole).
    std::shared_ptr<RoleData> Role() const;
    const std::shared_ptr<Game::GameFriendFightData>& GameFriendFightData() const {
        return _GameFriendFightData;
    }
    const std::string& PetID() const {
        return PetStaticID;
    }

    void OnClickRole();
    void OnClickPet();

protected:
    void OnAwake() override;

private:
    void ShowRoleTexts(const RoleData& role);
    void HideRoleValues();

    bool _IsEnable = true;
    std::shared_ptr<Game::GameFriendFightData> _GameFriendFightData;
    // The friend-name text's colour from the template, for names of players who are not friends.
    std::optional<eng::Color> plainNameColour_;
};
ENG_RECORD_DECLARE(EnterSceneSelectRolePetControl)
ENG_REGISTER_COMPONENT(EnterSceneSelectRolePetControl)

} // namespace Game
