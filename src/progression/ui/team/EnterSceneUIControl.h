#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "challenges/ui/widgets/ExpeditionSceneUI.h"
#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "pets/ui/widgets/PetSelectListControl.h"
#include "progression/ui/team/EnterSceneSelectRolePetControl.h"
#include "progression/ui/widgets/StarConditionControl.h"
#include "roles/data/RoleSettingMode.h"
#include "roles/ui/widgets/RoleSettingItem.h"

namespace Game {

class AccountData;
class AccountManager;
class ItemData;
class LoadLevelInfo;
class PetData;
class RoleSettingItem;
class SceneData;
class SceneStaticData;
class TeamRolePicker;

// The team-selection screen ("UI/Stage/EnterSceneUIControl"): the last screen before a battle in every mode that
// enters a scene, and the lobby's team editor. It shows the scene's name, boss element, star conditions and weapon
// bonuses, holds the six team slots (two roles, four helpers, each with a pet), the double-reward items, the
// skip-story and continuous-fight toggles and the sweep display; its confirm checks the team, the level and the
// daily passes, builds the level information, saves the preset and loads the scene or answers the opener. The role
// cells below it keep their class-up reminder hidden.
class EnterSceneUIControl final : public Panel<EnterSceneUIControl>, public RoleRemindersHidden {
public:
    static constexpr const char* Name = "UI/Stage/EnterSceneUIControl";
    static constexpr const char* ContinuousFightKey = "ContinuousFightToggle";
    static constexpr const char* SkipStoryKey = "SkipStoryToggle";
    static constexpr int RoleIndex1 = 0;
    static constexpr int RoleIndex2 = 1;
    static constexpr int HelperIndex1 = 2;
    static constexpr int HelperIndex2 = 3;
    static constexpr int HelperIndex3 = 4;
    static constexpr int HelperIndex4 = 5;
    static constexpr int SlotCount = 6;

    enum class SettingMode { SetTeam = 0, EnterScene = 1 };

    // The continuous-fight value of the last level information built; the co-operative room box reads it.
    static inline bool s_LastIsContinuousFight = false;

    // ---- template references ----
#define GC_ENTER_SCENE_UI_CONTROL_FIELDS(F)                                                                            \
    F(eng::Ref<eng::GameObject>, WeaponList, WeaponAddATKPrefab)                                                       \
    F(eng::Ref<eng::ui::Text>, SceneName)                                                                              \
    F(eng::Ref<eng::ui::Image>, Elem, Elem_team)                                                                       \
    F(eng::Ref<eng::GameObject>, StarParentObj)                                                                        \
    F(std::vector<eng::Ref<StarConditionControl>>, StarConditionList)                                                  \
    F(eng::Ref<eng::GameObject>, NormalSceneInfoRoot)                                                                  \
    F(eng::Ref<Game::ExpeditionSceneUI>, ExpeditionSceneUI)                                                            \
    F(eng::Ref<eng::GameObject>, StageInfo)                                                                            \
    F(eng::Ref<eng::ui::Toggle>, ContinuousFightToggle, SkipStoryToggle)                                               \
    F(eng::Ref<eng::GameObject>, SkipStorySelect, MoneyDoubleSelect, ExpDoubleSelect, ItemDoubleSelect,                \
      MoneyDoubleDisable, ExpDoubleDisable, ItemDoubleDisable)                                                         \
    F(eng::Ref<eng::ui::Text>, MoneyDoubleItemCount, ExpDoubleItemCount, ItemDoubleItemCount)                          \
    F(eng::Ref<eng::ui::Button>, MoneyDoubleButton, ExpDoubleButton, ItemDoubleButton)                                 \
    F(eng::Ref<eng::ui::Text>, MoppingUpItemCount, MoppingUpEnergy_1, MoppingUpEnergy_3, MoppingUpEnergy_10)           \
    F(eng::Ref<eng::GameObject>, MoppingUpDisable_1, MoppingUpDisable_3, MoppingUpDisable_10)                          \
    F(eng::Ref<eng::ui::Button>, MoppingUpButton_1, MoppingUpButton_3, MoppingUpButton_10, TeamButton)                 \
    F(std::vector<eng::Ref<EnterSceneSelectRolePetControl>>, RoleUIs)                                                  \
    /* The object of the role picker (roles' TeamRolePicker), which the template places. */                            \
    F(eng::Ref<eng::GameObject>, RoleSettingUIControl)                                                                 \
    F(eng::Ref<Game::PetSelectListControl>, PetSelectListControl)                                                      \
    F(std::vector<eng::Ref<eng::GameObject>>, HideInSetTeam, ShowInSetTeam, NowSelectTeamBar)                          \
    F(eng::Ref<eng::ui::Button>, EnterButton, StageInfoButton, LeftButton, RightButton, SaveTeamButton,                \
      RemoveRoleButton, RemovePetButton, CloseSelectButton)
    ENG_DECLARE_FIELDS(GC_ENTER_SCENE_UI_CONTROL_FIELDS)

    // ---- runtime ----
    std::shared_ptr<SceneStaticData> EnterSceneStaticData;
    // A developer entry: the entry checks are skipped for the next confirm. Cleared by Reset, so only the entry
    // that set it (after its Reset) skips them.
    bool IsFromGmTool = false;
    std::function<void(bool)> _Callback;
    int _NowSelectTeam = 0;
    SettingMode _NowSetTeamMode = SettingMode::EnterScene;
    RoleSettingMode _Mode = RoleSettingMode::OwnedRole;
    int _NowSelectFriendCount = 0;
    std::string _NowSelectFriendID;
    eng::Ref<EnterSceneSelectRolePetControl> CurrentSelectRole;
    std::vector<std::shared_ptr<ItemData>> _PetDataList;

    // ---- ways in ----
    // Opens the screen before a fight of another screen: the callback gets true on confirm, false when the screen
    // is hidden first.
    static void ShowSelectUIByPreFight(std::shared_ptr<SceneStaticData> inScene, std::function<void(bool)> inCallback);
    // Opens the screen for a scene (chapter list, towers, activities, expedition) and pushes it on the lobby
    // history; `isHidePrePanel` hides the panel below.
    static void ShowForScene(std::shared_ptr<SceneStaticData> inScene, bool isHidePrePanel = true);
    // The developer tools' entry: the scene typed in, entered without the entry checks; onShown runs once the screen
    // is up, before it is set for the scene.
    static void ShowForGmTool(std::shared_ptr<SceneStaticData> inScene, std::function<void()> onShown = {});
    // The lobby's team button: the team editor.
    static void ShowTeamSetting();
    static bool IsShow();
    // Drops the shown screen's pending pre-fight callback, sends its pet assignment and hides it.
    static void ProcessPVE();

    void Reset();
    void SetTeamReset();
    void OnEnterScene();
    std::shared_ptr<LoadLevelInfo> CreateLoadLevelInfo();
    void SetMode(RoleSettingMode inMode) {
        _Mode = inMode;
    }

    void ShowStageInfo();
    void OnTeamUI();
    void OnSkipStoryToggle(bool on);
    void OnContinuousFightToggle(bool on);
    void OnClickDoubleItem(eng::GameObject* inSelect);

    // ---- team composition ----
    void InitAllRole();
    void InitSetTeam();
    void OnChangeRole(bool isRight);
    void OnChangeTeam();
    void OnChangeTeamSelectBar();
    void SaveTeam();
    void OnClickSelectRole(EnterSceneSelectRolePetControl& inSlot);
    void ShowSelectRoleList(RoleSettingMode forceChangeMode);
    void OnChangeRoleCallBack(RoleSettingItem& inItem);
    void OnRemoveRole();
    void OnClickSelectPet(EnterSceneSelectRolePetControl& inSlot);
    void ShowSelectPetList();
    void OnChangePet(const PetData& inPet);
    void SetPetID(const std::string& inPetID);
    void OnRemovePet() {
        SetPetID({});
    }
    void OnCloseSelectRolePet();
    void FixRolePetDuplicate();
    void EquipPet();
    std::string GetPetItemUID(const std::string& inPetID) const;
    std::shared_ptr<ItemData> GetPetData(const std::string& inPetID) const;

    void DisplayStarConditions();
    void DisplaySceneWeaponAdd();
    void DisplayEnergy();
    void DisplayDoubleItemCount();
    void DisplayMoppingInfo();

    // ---- the sweep (EnterSceneUIControlSweep.cpp) ----
    // The items one sweep run brings.
    using SweepItems = std::vector<std::shared_ptr<ItemData>>;
    // The sweep buttons (1, 3 and 10 runs; 10 is not served): the scene must allow the runs, be cleared with three
    // stars, have the daily plays (else the paid reset is offered) and the sweep items; then the entry checks,
    // and the client object runs the sweep.
    void OnMoppingUp(int inTimes);
    // One sweep run: the sweep item and the double items whose marks are shown and that are owned, the team of
    // the stage flow; an error shows its toast. The callback gets success and the run's items.
    void MoppingUp(std::function<void(bool, SweepItems)> inCallback);
    // The sweep of `runs` runs, one request after another behind the connecting overlay, stopping at the first
    // failure; then one merged reward popup and, while the screen still exists, its counts refreshed. Runs on the
    // client object, so it outlives the screen.
    static eng::Routine MoppingUp(eng::Ref<EnterSceneUIControl> inScreen, std::shared_ptr<SceneStaticData> inScene,
                                  int inGetReward);
    // One rewarded sweep request of the scene with these used items ('-' joined) and the stage flow's team: a
    // refusal shows the toast of its error and the callback gets (false, none); a reply gives (true, its items),
    // and the local notifications are rescheduled when they are on.
    static void SendSweep(const std::string& sceneID, const std::string& usedItems,
                          std::function<void(bool, SweepItems)> inCallback);

    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnAwake() override;

private:
    EnterSceneSelectRolePetControl* Slot(int index) const;
    // The role picker on its object; none when the template holds none.
    TeamRolePicker* Picker() const;
    void HideObject(bool isTeamSet);
    void ApplySlotRules();
    void InitMode();
    // Every slot emptied with a fresh team-member entry (and the scene's bonuses with `forScene`).
    void ClearSlots(bool forScene);
    void FillFromPreset(const AccountData& account, bool withDropBonus);
    // Makes the slot current with its role or pet mark; false when the press closed the open slot instead.
    bool SelectSlot(EnterSceneSelectRolePetControl& inSlot, bool isPet);
    void HideSelectLists();
    void OnDoubleButton(int index);
    // The daily-plays check of `times` more entries: true when they fit; otherwise the paid reset is offered (or
    // its refusals shown) and false.
    bool CheckPassLimit(const SceneStaticData& scene, const SceneData* record, int times);
    // One sweep request for the scene; `screen` (may be gone) tells which double items are marked.
    static void SendMoppingUp(const eng::Ref<EnterSceneUIControl>& screen, const std::string& sceneID,
                              std::function<void(bool, SweepItems)> inCallback);
    eng::Routine ProcessSetTeam(std::vector<std::string> theEnterSceneRoleMap, std::function<void(bool)> inCallback);
};
ENG_RECORD_DECLARE(EnterSceneUIControl)
ENG_REGISTER_COMPONENT(EnterSceneUIControl)

} // namespace Game
