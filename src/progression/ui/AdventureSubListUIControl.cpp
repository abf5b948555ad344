/*
 * Drives the stage list of one chapter: it opens the panel, lists the chapter's stages for a tab,
 * shows the selected stage's details and leads on to battle, story or team screen. The static
 * openers all pass through Present, which hands a selection step to the shown panel. That step
 * ends in SelectClass, which fills the list and calls ProcessInfo for the chosen stage.
 * SelectStaticData, SelectClassID and ListedType are the shared state, so they must be set before
 * the tabs, star strip and background that read them. Answers that arrive later reach the panel
 * through Self() or Bind.
 */
#include "progression/ui/AdventureSubListUIControl.h"

#include <algorithm>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "content/DataTable.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "core/ui/ShowObject.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"
#include "items/ItemIconControl.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/Screens.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "progression/StageControl.h"
#include "progression/StageManager.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/ui/AdventureListUIControl.h"
#include "progression/ui/map/AdventureSubListObject.h"
#include "progression/ui/map/SceneClassStarRewardInfo.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "quests/TeachingControl.h"
#include "quests/data/TeachingStaticData.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {

using Type = SceneStaticData::eType;

const AccountData* Account() {
    return AdventureSubListUIControl::AccountRecord();
}
// Without an account this gives an empty string, which is then passed on to the table lookups as
// it is.
std::string VersionInfo() {
    const AccountData* account = Account();
    return account ? account->VersionControlInfo : std::string{};
}
// Null means either no account or no record of this stage. SelectClass and ShowDetails both read a
// record as the sign that the stage is open.
std::shared_ptr<SceneData> RecordOf(const SceneStaticData& scene) {
    const AccountData* account = Account();
    return account ? account->GetSceneData(scene.ID) : nullptr;
}

// A control that is not set is skipped, so callers need not test optional parts of the layout.
template <class C> void Show(const eng::Ref<C>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// Story stages are not counted here although they belong to the normal tab; SelectStage and
// ChangeClass add Type::Story themselves.
bool IsNormalKind(Type type) {
    return type == Type::Normal || type == Type::SideStoryNormal;
}
bool IsEliteKind(Type type) {
    return type == Type::Elite || type == Type::SideStoryElite;
}
// Both an empty id and "0" mean the chapter whose stages come from fixed table entries instead of
// a lookup by class id.
bool IsNewcomerChapter(const std::string& classId) {
    return classId.empty() || classId == "0";
}

// A reopen entry of this panel. Its own type lets the panel tell its entries from those of other panels.
struct SubListReopen {
    // Receives the finish callback of whoever runs the entry and must hand it on, so that the
    // runner learns when the reopening has ended, whether or not the panel came up.
    std::function<void(std::function<void()>)> open;
    void operator()(std::function<void()> finish) const { open(std::move(finish)); }
};

// std::function::target returns a pointer only when the stored callable has exactly the asked
// type. A plain lambda stored as an entry would therefore not be recognised as this panel's, hence
// the wrapper struct.
bool LastReopenIsOwn() {
    auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
    return !actions.empty() && actions.back().target<SubListReopen>() != nullptr;
}

std::string ConfirmTitle() {
    return LocalizationText::Get("UI_MsgBox_Confirm");
}

// Without a stage controller this logs and leaves the player where they are. The outcome of the
// load itself is ignored by the empty callback.
void LoadStage(const SceneStaticData& scene, StageControl::LoadingType loading) {
    StageControl* stage = StageControl::Instance();
    if (!stage) {
        eng::log::Error("AdventureSubListUIControl: no scene controller to load stage {}", scene.ID);
        return;
    }
    stage->LoadLevelAsync(std::make_shared<LoadLevelInfo>(scene.ID, false), loading, false, false, [](bool) {});
}

} // namespace

// ---- opening ----

void AdventureSubListUIControl::Present(std::function<void(AdventureSubListUIControl&)> select,
                                        std::function<void(AdventureSubListUIControl*)> inCallback,
                                        std::function<void(std::function<void()>)> reopen,
                                        std::function<void()> finish) {
    // The contract for callers: inCallback gets null when the panel cannot be shown, and finish
    // runs once on each path, be it no canvas, no panel or success. A path added here has to keep
    // both.
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        if (finish) finish();
        return;
    }
    canvas->ShowPanelAsync<AdventureSubListUIControl>(
        Name, [select = std::move(select), inCallback = std::move(inCallback), reopen = std::move(reopen),
               finish = std::move(finish)](AdventureSubListUIControl* panel) {
            if (!panel) {
                panel_detail::ReportNotOpened(Name);
                if (inCallback) inCallback(nullptr);
                if (finish) finish();
                return;
            }
            ClientServices::Current().Get<LobbyLinks>().ShowPanel(panel->gameObject(), true);
            // The selection runs before inCallback, so the caller receives a panel that already
            // lists its chapter.
            select(*panel);
            if (inCallback) inCallback(panel);
            // One entry per showing of this panel: a showing over its own last entry takes that entry's place.
            auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
            // During select, ProcessInfo may already have rewritten an own last entry to point at
            // a stage. The closure given to Present replaces that, and a later click on another
            // stage rewrites the entry again.
            if (LastReopenIsOwn())
                actions.back() = SubListReopen{reopen};
            else
                actions.emplace_back(SubListReopen{reopen});
            if (finish) finish();
        });
}

// Opens a chapter without a preferred stage. The reopen closure calls this same method with the
// same chapter and tab but an empty inCallback, so a reopening does not repeat the first caller's
// callback.
void AdventureSubListUIControl::ShowChapter(std::shared_ptr<Game::SceneClassStaticData> inData,
                                            std::function<void(AdventureSubListUIControl*)> inCallback,
                                            bool IsNormalType, std::function<void()> finish) {
    if (!inData) {
        eng::log::Error("AdventureSubListUIControl: no chapter to show");
        if (inCallback) inCallback(nullptr);
        if (finish) finish();
        return;
    }
    Present(
        [inData, IsNormalType](AdventureSubListUIControl& panel) {
            panel.SceneClassStaticData = inData;
            // Clearing the selection makes SelectClass pick the last stage that has a record, not
            // one left over from an earlier showing.
            panel.SelectStaticData = nullptr;
            panel.SelectClass(inData->ClassID, IsNormalType ? inData->SceneNormalType() : inData->SceneEliteType(),
                              true);
        },
        std::move(inCallback),
        [inData, IsNormalType](std::function<void()> done) { ShowChapter(inData, {}, IsNormalType, std::move(done)); },
        std::move(finish));
}

// Opens on a given stage; the chapter and tab are worked out from it in SelectStage. With a null
// stage the panel is still shown, but SelectStage returns without changing anything.
void AdventureSubListUIControl::ShowStage(std::shared_ptr<SceneStaticData> inData,
                                          std::function<void(AdventureSubListUIControl*)> inCallback,
                                          std::function<void()> finish) {
    Present([inData](AdventureSubListUIControl& panel) { panel.SelectStage(inData); }, std::move(inCallback),
            [inData](std::function<void()> done) { ShowStage(inData, {}, std::move(done)); }, std::move(finish));
}

void AdventureSubListUIControl::ShowPanel(const std::shared_ptr<Game::SceneClassStaticData>& inData,
                                          std::function<void(AdventureSubListUIControl*)> inCallback,
                                          bool IsNormalType) {
    ShowChapter(inData, std::move(inCallback), IsNormalType, {});
}

void AdventureSubListUIControl::ShowPanel(const std::shared_ptr<SceneStaticData>& inData,
                                          std::function<void(AdventureSubListUIControl*)> inCallback) {
    ShowStage(inData, std::move(inCallback), {});
}

void AdventureSubListUIControl::OnAwake() {
    gameObject().SetName("AdventureSubListUIControl");
    ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &AdventureSubListUIControl::DisplayItem);
    // The two tabs are one group: the strip's group when it has one.
    auto* group = TapModeObj ? TapModeObj->GetComponent<eng::ui::ToggleGroup>() : nullptr;
    // Grouping comes before the listeners are added, so a value changed by joining the group does
    // not start a listing through OnClickMode.
    for (eng::ui::Toggle* toggle : {NormalToggle.Get(), EliteToggle.Get()})
        if (toggle && group) toggle->SetGroup(group);
    for (eng::ui::Toggle* toggle : {NormalToggle.Get(), EliteToggle.Get()})
        if (toggle)
            toggle->onValueChanged.AddListener([self = Self()](bool) {
                if (AdventureSubListUIControl* panel = self.Get()) panel->OnClickMode();
            });
    Listen(Btn_Right, &AdventureSubListUIControl::OnClickChangeClassRight);
    Listen(Btn_Left, &AdventureSubListUIControl::OnClickChangeClassLeft);
    Listen(GmPassButton, &AdventureSubListUIControl::OnGmPassStage);
    Listen(BattleButton, &AdventureSubListUIControl::OnEnterScene);
    Listen(StoryButton, &AdventureSubListUIControl::OnLookStory);
    Listen(AttrButton, &AdventureSubListUIControl::OnClickAttrPanel);
    // The steps are bound as 1 to 3, whereas ProcessClassStar indexes its arrays from 0 to 2.
    Listen(ClassStarStep1_Button, &AdventureSubListUIControl::OnClickClassStar, 1);
    Listen(ClassStarStep2_Button, &AdventureSubListUIControl::OnClickClassStar, 2);
    Listen(ClassStarStep3_Button, &AdventureSubListUIControl::OnClickClassStar, 3);
}

void AdventureSubListUIControl::Start() {
    // Opened without an account (a screen test) the version switches are not asked.
    const VersionControlManager* versions = AccountRecord() ? Manager<VersionControlManager>() : nullptr;
    // With no account versions is null, so tester is false and the button stays hidden.
    const bool tester = versions && versions->IsVersionActive(VersionControlManager::GMPassStageVerID);
    Show(GmPassButton, tester);
    // Runs after the opening's own selection, so that a pending next stage has the last word.
    if (StageControl* stage = StageControl::Instance())
        if (const auto function = stage->OpenUIFunction()) OpenFunction(*function);
    // SelectClass contains the same guarded start; whichever runs first creates the coroutine and
    // the other leaves it alone.
    if (!firstOpen_) firstOpen_ = StartCoroutine(CoProcessFirstOpen());
}

// Redraws the details when the panel is enabled again, since the records may have changed
// meanwhile. The call is forced because the stage equals the selected one and would otherwise be
// passed over.
void AdventureSubListUIControl::OnEnable() {
    if (SelectStaticData) ProcessInfo(SelectStaticData, true);
}

// ---- listing ----

void AdventureSubListUIControl::SelectStage(const std::shared_ptr<SceneStaticData>& inSceneStaticData) {
    if (!inSceneStaticData) return;
    // The qualified name is needed: inside this class the plain name means the member that holds
    // the chapter, not the type.
    const auto chapter = Game::SceneClassStaticData::GetStaticData(inSceneStaticData->ClassID);
    if (!chapter) {
        eng::log::Error("AdventureSubListUIControl: stage {} has no chapter row {}", inSceneStaticData->ID,
                        inSceneStaticData->ClassID);
        return;
    }
    // Stage and chapter are both stored before SelectClass, which compares the stage with the tab
    // it lists and does not replace a chapter that is already held.
    SelectStaticData = inSceneStaticData;
    SceneClassStaticData = chapter;
    const Type type = inSceneStaticData->Type();
    const bool normal = type == Type::Story || IsNormalKind(type);
    SelectClass(inSceneStaticData->ClassID, normal ? chapter->SceneNormalType() : chapter->SceneEliteType(), true);
}

// Keeps the last page full and never goes below 0. With three more stages than VisibleCells, index
// 5 gives 3 and index 2 stays 2. A short list makes the difference negative and gives 0, as does
// the -1 that IndexOf returns.
int AdventureSubListUIControl::ScrollStart(int index, int count) {
    return std::max(0, std::min(index, count - VisibleCells));
}

// Compares ids and not pointers, so a row object obtained by another lookup is still found.
// Returns -1 for null or for a stage not in the list.
int AdventureSubListUIControl::IndexOf(const SceneStaticData* inScene) const {
    if (!inScene) return -1;
    for (std::size_t i = 0; i < StaticDataList.size(); ++i)
        if (StaticDataList[i] && StaticDataList[i]->ID == inScene->ID) return static_cast<int>(i);
    return -1;
}

// Lists one tab of a chapter and selects a stage in it. ResetMode tells whether the tab toggles
// must be brought in line with inType; OnClickMode passes false because there the toggles caused
// the call.
void AdventureSubListUIControl::SelectClass(const std::string& inClassID, SceneStaticData::eType inType,
                                            bool ResetMode) {
    // Only fills an empty chapter. To move to another chapter a caller has to set the member
    // first, as ShowChapter and SelectStage do, or the title would stay that of the old one.
    if (!SceneClassStaticData) SceneClassStaticData = Game::SceneClassStaticData::GetStaticData(inClassID);
    if (ClassNameText && SceneClassStaticData)
        ClassNameText->text = SceneClassStaticData->Title() + " " + SceneClassStaticData->SubTitle();
    // Repeats the binding made in OnAwake when the strip has no fill callback yet, so that the
    // refill below has DisplayItem to call.
    if (LoopScrollRect && !LoopScrollRect->fill)
        ListCells(LoopScrollRect.Get(), CellTemplate.Get(), &AdventureSubListUIControl::DisplayItem);
    SelectClassID = inClassID;
    ListedType = inType;

    int start = 0;
    StaticDataList.clear();
    // This chapter ignores inType: its list is made of up to two fixed stages, null ones left out,
    // and the first is selected.
    if (IsNewcomerChapter(inClassID)) {
        for (auto scene : {SceneStaticData::S1_0_StaticData(), SceneStaticData::TestSkillStaticData()})
            if (scene) StaticDataList.push_back(std::move(scene));
        if (!StaticDataList.empty()) ProcessInfo(StaticDataList.front(), true);
    } else {
        StaticDataList = SceneStaticData::GetStaticDataByClassID(inClassID, inType, VersionInfo());
        // Keeps the current stage when it belongs to the chapter and tab being listed. It may
        // still be absent from the list; start is then -1, which ScrollStart turns into 0.
        if (SelectStaticData && SelectStaticData->ClassID == inClassID && SelectStaticData->Type() == inType) {
            start = IndexOf(SelectStaticData.get());
            ProcessInfo(SelectStaticData, true);
        } else if (!StaticDataList.empty()) {
            // The loop runs to the end, so the last stage with a record wins even across a gap:
            // records at 0, 1 and 3 give 3. With no record, open stays -1 and the first stage is
            // taken.
            int open = -1;
            for (std::size_t i = 0; i < StaticDataList.size(); ++i)
                if (RecordOf(*StaticDataList[i])) open = static_cast<int>(i);
            start = std::max(open, 0);
            ProcessInfo(StaticDataList[static_cast<std::size_t>(start)], true);
        } else {
            ShowNothingSelected();
        }
    }

    const int count = static_cast<int>(StaticDataList.size());
    ScrollStartIndex = ScrollStart(start, count);
    if (LoopScrollRect) {
        LoopScrollRect->SetTotalCount(count);
        LoopScrollRect->RefillCells(ScrollStartIndex);
    }
    StageControl* stage = StageControl::Instance();
    const auto pending = stage ? stage->OpenUIFunction() : std::nullopt;
    // While a next stage is pending the toggles are left alone. OpenFunction clears the pending
    // text and then calls SelectStage, whose listing gets past this test and sets them. No value
    // and an empty text both count as nothing pending.
    if (ResetMode && (!pending || pending->empty())) ProcessTapMode(inClassID, inType);
    // The star strip and the background both read SelectStaticData, so they come after the
    // selection above.
    ProcessClassStar();
    if (background_) StopCoroutine(background_);
    background_ = StartCoroutine(ProcessBackground());
    if (!firstOpen_) firstOpen_ = StartCoroutine(CoProcessFirstOpen());
}

void AdventureSubListUIControl::ShowNothingSelected() {
    // A chapter without stages of the tab's type: nothing to select, so no details and no way on.
    SelectStaticData = nullptr;
    for (const auto* section : {&BattleInfo, &StoryInfo, &TeachingInfo, &TestSkillInfo})
        Show(*section, false);
    Show(MonsterImage, false);
    Show(BattleButton, false);
    Show(StoryButton, false);
    if (LoopScrollRect)
        for (auto* entry : LoopScrollRect->gameObject().GetComponentsInChildren<AdventureSubListObject>(true))
            entry->SetSelect(false);
}

// Sets the toggles from code without listing again. SetIsOn can raise onValueChanged and so
// OnClickMode, which returns at once while neither toggle is interactable. Both must therefore be
// locked before the first change and unlocked after the last.
void AdventureSubListUIControl::ProcessTapMode(const std::string& inClassID, SceneStaticData::eType inType) {
    if (IsNewcomerChapter(inClassID)) {
        Show(TapModeObj, false);
        return;
    }
    Show(TapModeObj, true);
    eng::ui::Toggle* normal = NormalToggle.Get();
    eng::ui::Toggle* elite = EliteToggle.Get();
    if (normal) normal->interactable = false;
    if (elite) elite->interactable = false;
    // The one turned on goes first: a group may refuse to turn off its only toggle that is on.
    const bool normalOn = IsNormalKind(inType);
    const bool eliteOn = IsEliteKind(inType);
    // For an elite type, elite is turned on and then normal off; otherwise normal is set first and
    // elite is then turned off.
    eng::ui::Toggle* first = eliteOn ? elite : normal;
    eng::ui::Toggle* second = eliteOn ? normal : elite;
    if (first) first->SetIsOn(first == elite ? eliteOn : normalOn);
    if (second) second->SetIsOn(second == elite ? eliteOn : normalOn);
    if (normal) normal->interactable = true;
    if (elite) elite->interactable = true;
}

// Chooses the type from the toggles' state and from whether the chapter has an area: without one
// it is Normal or Elite, with one the side-story pair. Elite is tested first, and normal is the
// fallback without a look at its own state.
void AdventureSubListUIControl::OnClickMode() {
    const bool noArea = !SceneClassStaticData || SceneClassStaticData->AreaID.empty();
    Type type;
    if (EliteToggle && EliteToggle->isOn() && EliteToggle->interactable)
        type = noArea ? Type::Elite : Type::SideStoryElite;
    else if (NormalToggle && NormalToggle->interactable)
        type = noArea ? Type::Normal : Type::SideStoryNormal;
    else
        return;
    SelectClass(SelectClassID, type, false);
}

// Called for a cell the strip fills. An index outside the current list, or a cell without the
// entry component, is left untouched.
void AdventureSubListUIControl::DisplayItem(eng::GameObject& cell, int inIndex) {
    auto* entry = cell.GetComponent<AdventureSubListObject>();
    if (!entry || inIndex < 0 || inIndex >= static_cast<int>(StaticDataList.size())) return;
    const auto& scene = StaticDataList[static_cast<std::size_t>(inIndex)];
    entry->SetSceneStaticData(scene);
    cell.SetName("SceneID_" + scene->ID);
    entry->onClick = Bind(&AdventureSubListUIControl::OnClickObj);
    // ProcessInfo marks the cells that exist at that moment; a cell filled later gets its mark
    // here.
    if (SelectStaticData && SelectStaticData->ID == scene->ID) entry->SetSelect(true);
}

// Not forced, so a click on the stage already selected changes nothing.
void AdventureSubListUIControl::OnClickObj(AdventureSubListObject& inObject) {
    ProcessInfo(inObject.SceneStaticData(), false);
}

// ---- details ----

void AdventureSubListUIControl::ProcessInfo(const std::shared_ptr<SceneStaticData>& inSceneStaticData, bool IsForce) {
    if (!inSceneStaticData) return;
    if (!IsForce && SelectStaticData && SelectStaticData->ID == inSceneStaticData->ID) return;
    SelectStaticData = inSceneStaticData;
    // This panel's reopen entry follows the selection; other panels' entries are left alone.
    if (LastReopenIsOwn()) {
        // The closure holds its own shared pointer to the stage, so the entry works independently
        // of the panel and of later changes to SelectStaticData.
        const auto scene = inSceneStaticData;
        ClientServices::Current().Get<LobbyLinks>().ReopenActions().back() =
            SubListReopen{[scene](std::function<void()> done) { ShowStage(scene, {}, std::move(done)); }};
    }
    if (MonsterImage) {
        // Turned on again because ShowNothingSelected may have hidden it.
        MonsterImage->gameObject().SetActive(true);
        ItemIconControl::GetIconSrpite("UI/MonsterImage/" + inSceneStaticData->BossPicture, MonsterImage.Get());
    }
    if (LoopScrollRect)
        for (auto* entry : LoopScrollRect->gameObject().GetComponentsInChildren<AdventureSubListObject>(true)) {
            const auto& shown = entry->SceneStaticData();
            // Writes the mark both ways, so the former selection loses it in the same pass. A cell
            // that has no stage yet is unmarked.
            entry->SetSelect(shown && shown->ID == inSceneStaticData->ID);
        }
    ShowDetails(*inSceneStaticData);
}

void AdventureSubListUIControl::ShowDetails(const SceneStaticData& inScene) {
    const Type type = inScene.Type();
    const bool battle = IsNormalKind(type) || IsEliteKind(type);
    Show(BattleInfo, battle);
    Show(StoryInfo, type == Type::Story);
    Show(TeachingInfo, type == Type::Newbie);
    Show(TestSkillInfo, type == Type::SkillTest);
    // First choice for the battle button: shown for all but story stages. For battle stages the
    // record test further down overrides it, while newcomer and skill test stages need no record.
    Show(BattleButton, type != Type::Story);
    Show(StoryButton, type == Type::Story);
    if (battle) {
        const AccountData* account = Account();
        const auto record = RecordOf(inScene);
        if (BattleInfo_LevelText) {
            // A missing account counts as level 0, so the required level turns red as soon as it
            // is above 0.
            const int level = account && account->Info ? account->Info->Level : 0;
            BattleInfo_LevelText->text = std::to_string(inScene.MinLevel);
            BattleInfo_LevelText->color = level < inScene.MinLevel ? eng::Color::red : eng::Color::white;
        }
        if (BattleInfo_ToDayCountText) {
            const int today = record ? record->ToDayTimes : 0;
            // A limit below 1 means no daily limit, and the text is just today's count. Otherwise
            // it is what is left over the limit: limit 3 with 1 played gives "2/3", and without a
            // record "3/3".
            BattleInfo_ToDayCountText->text = inScene.PassLimit < 1 ? std::to_string(today)
                                                                    : std::to_string(inScene.PassLimit - today) + "/" +
                                                                          std::to_string(inScene.PassLimit);
        }
        if (BattleInfo_ItemList) {
            const auto drops = DropManagerStaticData::GetShowItemDrops(inScene.DropID, VersionInfo());
            BattleInfo_ItemList->SetItems(drops);
        }
        // A stage without a record shows its details but cannot be entered.
        Show(BattleButton, record != nullptr);
    }
    if (type == Type::Story && StoryInfo_Text) StoryInfo_Text->text = inScene.SceneDesc();
}

eng::Routine AdventureSubListUIControl::ProcessBackground() {
    if (!BgParent || !SelectStaticData || SelectStaticData->BgPicture.empty()) co_return;
    FileSystem* loader = FileSystem::Instance();
    if (!loader) co_return;
    // The old background is destroyed only once the new one has arrived, so it stays visible
    // during loading and when loading yields nothing. The callback checks the panel and its parent
    // again, as either may be gone by then.
    loader->LoadGameObjectAsync("UI/UI_BG/Stage/" + SelectStaticData->BgPicture,
                                [self = Self()](std::shared_ptr<const eng::Template> background) {
                                    AdventureSubListUIControl* panel = self.Get();
                                    if (!panel || !background || !panel->BgParent) return;
                                    for (eng::GameObject* child : panel->BgParent->Children())
                                        eng::Destroy(child);
                                    eng::Instantiate(*background, panel->BgParent.Get());
                                });
}

// Scrolls to the selected stage once more, half a second after there is a selection. List, index
// and count are read after the waits, so a listing made meanwhile is respected. IsFirstOpen ends
// this for good after one run.
eng::Routine AdventureSubListUIControl::CoProcessFirstOpen() {
    if (!IsFirstOpen) co_return;
    while (!SelectStaticData)
        co_yield eng::WaitFrames{1};
    co_yield eng::WaitSeconds{0.5f};
    const int count = static_cast<int>(StaticDataList.size());
    if (LoopScrollRect) LoopScrollRect->RefillCells(ScrollStart(IndexOf(SelectStaticData.get()), count));
    IsFirstOpen = false;
}

// ---- next stage ----

bool AdventureSubListUIControl::OpenFunction(const std::string& inOpenFunction) {
    if (inOpenFunction.empty() || inOpenFunction.find(NextStagePrefix) == std::string::npos) return false;
    const auto pieces = DataTable::SplitList(inOpenFunction, '-');
    const auto scene = pieces.size() > 1 ? SceneStaticData::GetStaticData(pieces[1]) : nullptr;
    // Cleared before the id is judged, so an unknown stage is not tried again at the next opening,
    // and before SelectStage, so that SelectClass may set the tabs.
    if (StageControl* stage = StageControl::Instance()) stage->SetOpenUIFunction({});
    if (!scene) {
        eng::log::Warning("AdventureSubListUIControl: next stage \"{}\" is not in the table", inOpenFunction);
        return false;
    }
    // Moves the adventure map to the stage's chapter and hides it again, so the map matches this
    // list when it is next seen.
    AdventureListUIControl::GetPanel([scene](AdventureListUIControl* map) {
        if (!map) return;
        map->SetSelectClass(scene);
        map->Hide();
    });
    // Shows the stage even when SelectStage finds no chapter row for it and returns early.
    ProcessInfo(scene, true);
    SelectStage(scene);
    const AccountData* account = Account();
    // Without an account the stage counts as not passed, so the teaching steps are started in that
    // case too.
    const bool passed = account && account->CheckScenePass(scene->ID);
    GameControl* client = GameControl::Existing();
    if (!passed && client && client->TeachingControl())
        for (int id : TeachingStaticData::GetStaticDataList_BackToStage())
            client->TeachingControl()->StartTeach(id);
    return true;
}

// ---- chapter stars ----

void AdventureSubListUIControl::ProcessClassStar() {
    const ClassStarStrip strip = ClassStarStrip::For(SelectClassID, SelectStaticData);
    Show(ClassStarObj, strip.shown);
    if (!strip.shown) return;
    if (ClassStarText) ClassStarText->text = strip.text;
    if (ClassStarBar) ClassStarBar->SetFillAmount(strip.fill);
    const eng::Ref<eng::GameObject>* lids[] = {&ClassStarStep1_lid, &ClassStarStep2_lid, &ClassStarStep3_lid};
    const eng::Ref<eng::GameObject>* glows[] = {&ClassStarStep1_CanOpen, &ClassStarStep2_CanOpen,
                                                &ClassStarStep3_CanOpen};
    const eng::Ref<eng::ui::Text>* needs[] = {&ClassStarStep1_StarText, &ClassStarStep2_StarText,
                                              &ClassStarStep3_StarText};
    for (int i = 0; i < 3; ++i) {
        Show(*lids[i], strip.lid[i]);
        Show(*glows[i], strip.canOpen[i]);
        if (*needs[i]) (*needs[i])->text = std::to_string(strip.stepStars[i]);
    }
}

void AdventureSubListUIControl::OnClickClassStar(int inStep) {
    SceneClassStarRewardInfo::OpenStep(SelectClassID, SelectStaticData, inStep,
                                       Bind(&AdventureSubListUIControl::ProcessClassStar));
}

void AdventureSubListUIControl::OnClickAttrPanel() {
    AdventureAttPanel::ShowPanel(nullptr);
}

// ---- ways on ----

void AdventureSubListUIControl::OnEnterScene() {
    if (!SelectStaticData) return;
    // A copy, because the answers below come later: they then concern the stage the button was
    // pressed for, even if the selection has moved on.
    const auto scene = SelectStaticData;
    // These two kinds leave before the daily limit and the energy check, so neither applies to
    // them.
    if (scene->Type() == Type::Newbie) {
        OnEnterTeachingScene();
        return;
    }
    if (scene->Type() == Type::SkillTest) {
        OnEnterTestSkillScene();
        return;
    }
    const auto record = RecordOf(*scene);
    const auto prices = scene->ResetPrices();
    // With the limit reached there are three outcomes: no prices means no reset can be bought, a
    // price left leads to the purchase question, and otherwise the resets are used up. For prices
    // 50 and 100, one earlier reset asks 100 and two give the refusal.
    if (scene->PassLimit > 0 && record && record->ToDayTimes >= scene->PassLimit) {
        const int resets = record->ResetTimes;
        if (prices.empty()) {
            MessageBoxControl::ShowMessage(ConfirmTitle(), LocalizationText::Get("UI_MsgBox_TimesNotEnough"));
        } else if (resets >= 0 && resets < static_cast<int>(prices.size())) {
            const std::string price = std::to_string(prices[static_cast<std::size_t>(resets)]);
            MessageBoxControl::ShowGoldMessage(
                ConfirmTitle(), LocalizationText::GetFormat("UI_MsgBox_TimesNotEnough", price), price,
                [refresh = Bind(&AdventureSubListUIControl::OnPassLimitReset),
                 id = scene->ID](MessageBoxControl::eMessageBoxResult answer) {
                    if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                    // The player presses the battle button again once the reset is bought.
                    if (StageManager* stages = Manager<StageManager>()) stages->ResetPassLimit(id, refresh);
                },
                true);
        } else {
            const std::string text = LocalizationText::Get("UI_MsgBox_ResetTimesNotEnough");
            MessageBoxControl::ShowMessage(text, text);
        }
        return;
    }
    StageControl* stage = StageControl::Instance();
    if (!stage) return;
    // The team screen opens only if the check succeeds and the panel still exists when the answer
    // comes.
    stage->CheckEnerge(scene, 1, [self = Self(), scene](bool ok) {
        AdventureSubListUIControl* panel = self.Get();
        if (ok && panel) panel->ShowTeamScreen(scene);
    });
}

// Forced, because the stage is usually still the selected one and its remaining count must be
// drawn again.
void AdventureSubListUIControl::OnPassLimitReset(bool inOk) {
    if (inOk) ProcessInfo(SelectStaticData, true);
}

void AdventureSubListUIControl::ShowTeamScreen(const std::shared_ptr<SceneStaticData>& inScene) {
    EnterSceneUIControl::ShowForScene(inScene, true);
}

// Loads the stage directly, without the daily limit, energy check or team screen of a battle.
void AdventureSubListUIControl::OnLookStory() {
    if (SelectStaticData) LoadStage(*SelectStaticData, StageControl::LoadingType::Random);
}

void AdventureSubListUIControl::OnEnterTeachingScene() {
    MessageBoxControl::CheckMessage(ConfirmTitle(), LocalizationText::Get("UI_MsgBox_PlayFirstScene"),
                                    [](MessageBoxControl::eMessageBoxResult answer) {
                                        if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                        // Loads the fixed first stage, not the selected one.
                                        if (const auto newcomer = SceneStaticData::S1_0_StaticData())
                                            LoadStage(*newcomer, StageControl::LoadingType::TeachingMode);
                                    });
}

void AdventureSubListUIControl::OnEnterTestSkillScene() {
    if (const auto test = SceneStaticData::TestSkillStaticData()) ShowTeamScreen(test);
}

void AdventureSubListUIControl::OnGmPassStage() {
    StageManager* stages = SelectStaticData ? Manager<StageManager>() : nullptr;
    if (!stages) return;
    const auto scene = SelectStaticData;
    // The stage's type is captured now, while the chapter is read from the panel when the answer
    // arrives. The list is rebuilt even without a result, so new records show at once; the reward
    // popup needs a result.
    auto relist = [self = Self(), type = scene->Type()](std::shared_ptr<WWWError>,
                                                        std::shared_ptr<SceneResultData> result) {
        AdventureSubListUIControl* panel = self.Get();
        if (!panel) return;
        panel->SelectClass(panel->SelectClassID, type, true);
        if (result) OpenScreen(RewardPopupScreen, {.title = "", .items = result->ItemList, .merge = true});
    };
    if (scene->IsStory())
        stages->EndStory(scene->ID, true, std::move(relist));
    else
        stages->EndGame(scene->ID, "111", std::move(relist));
}

void AdventureSubListUIControl::ChangeClass(int inStep) {
    if (!SceneClassStaticData) return;
    const auto chapters = Game::SceneClassStaticData::GetStaticDataList(SceneClassStaticData->AreaID, VersionInfo());
    const auto found = std::find_if(chapters.begin(), chapters.end(), [this](const auto& chapter) {
        return chapter && chapter->ClassID == SceneClassStaticData->ClassID;
    });
    if (found == chapters.end()) {
        eng::log::Warning("AdventureSubListUIControl: chapter {} is not among its area's chapters",
                          SceneClassStaticData->ClassID);
        return;
    }
    const int count = static_cast<int>(chapters.size());
    // The remainder in C++ keeps the sign of the dividend, hence the added count. Of 5 chapters,
    // step -1 from index 0 gives (-1 + 5) % 5 = 4, and step 1 from index 4 gives 0. The count
    // cannot be 0 here because the chapter was found.
    const int next = ((static_cast<int>(found - chapters.begin()) + inStep) % count + count) % count;
    // Keeps the player on the same tab in the neighbouring chapter, judged by the selected stage
    // or, when the tab was empty, by the type last listed.
    bool normal;
    if (SceneClassStaticData->ClassID.empty())
        normal = true;
    else if (SelectStaticData)
        normal = SelectStaticData->Type() == Type::Story || IsNormalKind(SelectStaticData->Type());
    else
        normal = !IsEliteKind(ListedType);
    // The new showing records its own entry.
    auto& actions = ClientServices::Current().Get<LobbyLinks>().ReopenActions();
    if (!actions.empty()) actions.pop_back();
    // Goes through the opener and not SelectClass, because the chapter member must be replaced and
    // the old selection cleared.
    ShowPanel(
        chapters[static_cast<std::size_t>(next)], [](AdventureSubListUIControl*) {}, normal);
}

ENG_RECORD_DEFINE(AdventureSubListUIControl, ENG_FIELD(TapModeObj), ENG_FIELD(NormalToggle), ENG_FIELD(EliteToggle),
                  ENG_FIELD(Btn_Right), ENG_FIELD(Btn_Left), ENG_FIELD(ClassNameText), ENG_FIELD(LoopScrollRect),
                  ENG_FIELD(CellTemplate), ENG_LISTED_FIELDS(GC_ADVENTURE_SUB_LIST_UI_CONTROL_FIELDS))

} // namespace Game
