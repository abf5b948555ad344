#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/PanelKit.h"
#include "engine/routine/Routine.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

class AdventureSubListObject;
class SceneClassStaticData;

// The chapter panel between the adventure map and a stage: the stages of one chapter on its normal or elite tab
// (entries "SceneID_" + id), the selected stage's details, and the ways on: the team screen for a battle stage,
// the scene itself for a story, the newcomer replay and the skill test. Arrows step through the chapters of the
// chapter's area; a tester button passes the selected stage. Every showing records how to reopen it after a
// battle; a pending "NextStage-" text selects the stage it names.
class AdventureSubListUIControl final : public Panel<AdventureSubListUIControl> {
public:
    static constexpr const char* Name = "UI/Stage/AdventureSubListUIControl";
    static constexpr const char* NextStagePrefix = "NextStage-";
    // The lowest first list position that still fills the view.
    static constexpr int VisibleCells = 4;

    eng::Ref<eng::GameObject> TapModeObj;
    eng::Ref<eng::ui::Toggle> NormalToggle;
    eng::Ref<eng::ui::Toggle> EliteToggle;
    eng::Ref<eng::ui::Button> Btn_Right;
    eng::Ref<eng::ui::Button> Btn_Left;
    eng::Ref<eng::ui::Text> ClassNameText;
    eng::Ref<eng::ui::RecyclingList> LoopScrollRect;
    eng::Ref<eng::GameObject> CellTemplate;
    std::vector<std::shared_ptr<SceneStaticData>> StaticDataList;
#define GC_ADVENTURE_SUB_LIST_UI_CONTROL_FIELDS(F)                                                                     \
    F(eng::Ref<eng::ui::Image>, MonsterImage)                                                                          \
    F(eng::Ref<eng::GameObject>, BattleInfo)                                                                           \
    F(eng::Ref<eng::ui::Text>, BattleInfo_LevelText)                                                                   \
    F(eng::Ref<ItemListUIControl>, BattleInfo_ItemList)                                                                \
    F(eng::Ref<eng::ui::Text>, BattleInfo_ToDayCountText)                                                              \
    F(eng::Ref<eng::GameObject>, StoryInfo)                                                                            \
    F(eng::Ref<eng::ui::Text>, StoryInfo_Text)                                                                         \
    F(eng::Ref<eng::GameObject>, TeachingInfo, TestSkillInfo)                                                          \
    F(eng::Ref<eng::ui::Button>, GmPassButton, BattleButton, StoryButton)                                              \
    F(eng::Ref<eng::GameObject>, BgParent)                                                                             \
    /* The chapter star strip: the bar of earned stars and, per step, its closed chest, its claimable glow and */      \
    /* the stars it needs; the chests' buttons open the step's reward panel. */                                        \
    F(eng::Ref<eng::GameObject>, ClassStarObj)                                                                         \
    F(eng::Ref<eng::ui::Text>, ClassStarText)                                                                          \
    F(eng::Ref<eng::ui::Image>, ClassStarBar)                                                                          \
    F(eng::Ref<eng::GameObject>, ClassStarStep1_lid, ClassStarStep1_CanOpen)                                           \
    F(eng::Ref<eng::ui::Text>, ClassStarStep1_StarText)                                                                \
    F(eng::Ref<eng::GameObject>, ClassStarStep2_lid, ClassStarStep2_CanOpen)                                           \
    F(eng::Ref<eng::ui::Text>, ClassStarStep2_StarText)                                                                \
    F(eng::Ref<eng::GameObject>, ClassStarStep3_lid, ClassStarStep3_CanOpen)                                           \
    F(eng::Ref<eng::ui::Text>, ClassStarStep3_StarText)                                                                \
    F(eng::Ref<eng::ui::Button>, ClassStarStep1_Button, ClassStarStep2_Button, ClassStarStep3_Button, AttrButton)
    ENG_DECLARE_FIELDS(GC_ADVENTURE_SUB_LIST_UI_CONTROL_FIELDS)

    std::string SelectClassID;
    std::shared_ptr<SceneStaticData> SelectStaticData;
    std::shared_ptr<Game::SceneClassStaticData> SceneClassStaticData;
    bool IsFirstOpen = true;
    // The type now listed, and the list position the last listing scrolled to.
    SceneStaticData::eType ListedType = SceneStaticData::eType::Normal;
    int ScrollStartIndex = 0;

    // Opens on a chapter, on its normal tab or its elite tab.
    static void ShowPanel(const std::shared_ptr<Game::SceneClassStaticData>& inData,
                          std::function<void(AdventureSubListUIControl*)> inCallback, bool IsNormalType);
    // Opens on a stage: its chapter, the tab of its kind, the stage selected.
    static void ShowPanel(const std::shared_ptr<SceneStaticData>& inData,
                          std::function<void(AdventureSubListUIControl*)> inCallback);

    void SelectClass(const std::string& inClassID, SceneStaticData::eType inType, bool ResetMode);
    void SelectStage(const std::shared_ptr<SceneStaticData>& inSceneStaticData);
    void ProcessInfo(const std::shared_ptr<SceneStaticData>& inSceneStaticData, bool IsForce);
    void ProcessTapMode(const std::string& inClassID, SceneStaticData::eType inType);
    // Handles a "NextStage-" + stage id text; true when it selected that stage.
    bool OpenFunction(const std::string& inOpenFunction);
    void DisplayItem(eng::GameObject& cell, int inIndex);
    void OnClickObj(AdventureSubListObject& inObject);

    void OnClickMode();
    void OnEnterScene();
    void OnLookStory();
    void OnEnterTeachingScene();
    void OnEnterTestSkillScene();
    void OnGmPassStage();
    void OnClickChangeClassRight() {
        ChangeClass(1);
    }
    void OnClickChangeClassLeft() {
        ChangeClass(-1);
    }
    void OnClickAttrPanel();
    // Refreshes the star strip for the selected stage (hidden without one or without a reward row of its kind).
    void ProcessClassStar();
    // A chest's handler: opens the reward panel of step 1, 2 or 3 of the listed chapter.
    void OnClickClassStar(int inStep);

    // The first list position shown for a default at `index` among `count` stages.
    static int ScrollStart(int index, int count);

    void OnEnable() override;
    void Start() override;

protected:
    void OnAwake() override;

private:
    // Shows the panel, pushes it on the lobby history, lets `select` choose what it lists, then records how to
    // reopen it with `reopen`; `finish` (may be empty) runs once it is up or could not be opened.
    static void Present(std::function<void(AdventureSubListUIControl&)> select,
                        std::function<void(AdventureSubListUIControl*)> inCallback,
                        std::function<void(std::function<void()>)> reopen, std::function<void()> finish);
    static void ShowChapter(std::shared_ptr<Game::SceneClassStaticData> inData,
                            std::function<void(AdventureSubListUIControl*)> inCallback, bool IsNormalType,
                            std::function<void()> finish);
    static void ShowStage(std::shared_ptr<SceneStaticData> inData,
                          std::function<void(AdventureSubListUIControl*)> inCallback, std::function<void()> finish);
    void ChangeClass(int inStep);
    void ShowTeamScreen(const std::shared_ptr<SceneStaticData>& inScene);
    // A bought reset of the stage's daily limit shows the stage again.
    void OnPassLimitReset(bool inOk);
    void ShowDetails(const SceneStaticData& inScene);
    // The list of the mended case: a chapter without stages of the tab's type selects nothing.
    void ShowNothingSelected();
    int IndexOf(const SceneStaticData* inScene) const;
    eng::Routine CoProcessFirstOpen();
    eng::Routine ProcessBackground();

    eng::RoutineHandle firstOpen_;
    eng::RoutineHandle background_;
};
ENG_RECORD_DECLARE(AdventureSubListUIControl)
ENG_REGISTER_COMPONENT(AdventureSubListUIControl)

} // namespace Game
