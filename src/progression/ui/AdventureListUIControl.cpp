/*
 * Shows the chapters of an area as a strip of cards and opens the stage list of the chapter
 * picked. CreateList loads the area's chapters into ClassDataList and refills its strip, which
 * calls back into DisplayItem to fill a card and ChangeTarget to mark the selected one. The strip,
 * ClassDataList and ObjectMap share the same indexes, so a new list has to replace all three
 * together. A card click passes through OnClickObj, which centres the chapter and then opens it.
 * Update drives a countdown while isOutcast is set.
 */
#include "progression/ui/AdventureListUIControl.h"

#include <memory>

#include "account/data/AccountData.h"
#include "activities/ActivityManager.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/LobbyToolBarTitleControl.h"
#include "core/widgets/CenterScrollRect.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "items/ItemScreenServices.h"
#include "presentation/LobbyCharacterControl.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/map/ClassStars.h"
#include "progression/ui/AdventureSubListUIControl.h"
#include "progression/ui/map/SceneClassStarRewardInfo.h"

namespace Game {

namespace {

// The adventure map, then its stage list at the scene.
class AdventureMapJump final : public AdventureJump {
public:
    // The stage list is asked for only in the map's callback, so the map comes first; when no map
    // is handed over, the list is not opened either.
    void ShowAdventure(const std::shared_ptr<SceneStaticData>& scene) override {
        AdventureListUIControl::ShowPanel(scene, [scene](AdventureListUIControl* map) {
            if (map) AdventureSubListUIControl::ShowPanel(scene, [](AdventureSubListUIControl*) {});
        });
    }
};

std::string VersionInfo() {
    const AccountData* account = AdventureListObject::AccountRecord();
    return account ? account->VersionControlInfo : std::string();
}

void ShowObject(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// For references to components: switches the whole object the component sits on. References to a
// GameObject itself take the plain overload above.
template <class T> void ShowObject(const eng::Ref<T>& control, bool shown) {
    if (control) control->gameObject().SetActive(shown);
}

// The stage list opened on a chapter: its first stage of the chapter's normal kind, else nothing.
// Opens the stage list on the chapter's normal kind.
void OpenChapter(const std::shared_ptr<SceneClassStaticData>& chapter) {
    AdventureSubListUIControl::ShowPanel(
        chapter, [](AdventureSubListUIControl*) {}, true);
}

} // namespace

// ---- the chapter card ----

void AdventureListObject::SetStaticData(std::shared_ptr<SceneClassStaticData> chapter) {
    _StaticData = std::move(chapter);
    Refresh();
}

// The mark's active state is the only record of the selection, so a card without SelectObj reads
// as not selected.
bool AdventureListObject::Select() const {
    return SelectObj && SelectObj->activeSelf();
}

void AdventureListObject::SetSelect(bool selected) {
    ShowObject(SelectObj, selected);
    ShowObject(DisableObj, !selected);
}

// Rebuilds the card from the kept chapter and the account's present records, so it can be called
// again whenever stars or claims may have changed.
void AdventureListObject::Refresh() {
    if (!_StaticData) return;
    const SceneClassStaticData& chapter = *_StaticData;
    if (TitleText) TitleText->text = chapter.Title();
    if (SubTitleText) SubTitleText->text = chapter.SubTitle();
    ItemIconControl::GetIconSrpite(chapter.Bg, Bg.Get());
    // A chapter without an id has no stages to count: it keeps its titles and background, and its
    // marks and stars are hidden. With the lock hidden too, OnClick still passes its click on.
    if (chapter.ClassID.empty()) {
        for (const auto* object : {&LockObj, &NewObj, &ClearObj, &Star, &RemindObj})
            ShowObject(*object, false);
        ShowObject(StarText, false);
        return;
    }
    const SceneStaticData::eType kind = chapter.SceneNormalType();
    const int available = ClassStars::Available(chapter.ClassID, kind, VersionInfo());
    ShowObject(Star, true);
    ShowObject(StarText, true);
    // Stands for a chapter without records of the normal kind; the branch below overwrites it once
    // there is one.
    if (StarText) StarText->text = "0/" + std::to_string(available);
    ShowObject(RemindObj, false);
    ShowObject(ClearObj, false);

    const AccountData* account = AccountRecord();
    bool anyNormal = false;
    std::shared_ptr<SceneData> story;
    if (account) {
        // One pass finds out whether the account holds a record of the chapter's normal kind, and
        // keeps the first Story record as the fallback for a chapter where only the story is open.
        for (const auto& record : account->Scenes) {
            const auto stage = record ? record->StaticData() : nullptr;
            if (!stage || stage->ClassID != chapter.ClassID) continue;
            if (stage->Type() == kind) anyNormal = true;
            if (!story && stage->Type() == SceneStaticData::eType::Story) story = record;
        }
    }
    // Having a record is what unlocks a chapter, even one with no stars: either a normal-kind
    // record or a Story record will do.
    ShowObject(LockObj, !anyNormal && !story);
    if (anyNormal) {
        // The account can be dereferenced here because anyNormal becomes true only inside the loop
        // over its records. With ten listed stages, 30 are available: 0 earned shows the new mark,
        // 30 the clear mark, and 12 reads "12/30" with neither.
        const int earned = ClassStars::Earned(*account, chapter.ClassID, kind);
        if (StarText) StarText->text = std::to_string(earned) + "/" + std::to_string(available);
        ShowObject(NewObj, earned == 0);
        ShowObject(ClearObj, earned == available);
        // One reached and unclaimed step is enough for the mark. If the steps need 10, 20 and 30
        // stars and 22 are earned, step 2 lights it even after step 1 is claimed. A chapter
        // without a reward row keeps it hidden.
        if (const auto row = SceneClassStarRewardStaticData::GetStaticData(chapter.ClassID, kind)) {
            bool claimable = false;
            for (int step = 1; step <= 3; ++step)
                claimable = claimable || ClassStars::Claimable(*account, *row, step, earned);
            ShowObject(RemindObj, claimable);
        }
    } else if (story && story->Star() == 0) {
        ShowObject(NewObj, true);
    }
}

void AdventureListObject::OnClick() {
    // The lock shown by the last Refresh decides, not a new look at the account.
    if (LockObj && LockObj->activeSelf()) return;
    if (onClick) onClick(_StaticData);
}

// ---- the map ----

void AdventureListUIControl::ShowPanel(const std::shared_ptr<SceneStaticData>& inSceneStaticData,
                                       std::function<void(AdventureListUIControl*)> inCallback) {
    // The second function lets the opener show the map again: it captures the scene, so a reopened
    // map selects the same chapter as the first time.
    LobbyPanelOpener::Open<AdventureListUIControl>(
        [inSceneStaticData, inCallback](AdventureListUIControl* panel) {
            if (panel && inSceneStaticData) panel->SelectStage(inSceneStaticData);
            if (inCallback) inCallback(panel);
        },
        [inSceneStaticData](std::function<void(AdventureListUIControl*)> reopened) {
            ShowPanel(inSceneStaticData, std::move(reopened));
        });
}

void AdventureListUIControl::GetPanel(std::function<void(AdventureListUIControl*)> inCallback) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, Name);
    // The callback still runs without a canvas, with null, so a caller waiting for the panel gets
    // its answer.
    if (!canvas) {
        if (inCallback) inCallback(nullptr);
        return;
    }
    canvas->GetPanelAsync<AdventureListUIControl>(Name, std::move(inCallback));
}

void AdventureListUIControl::OnAwake() {
    gameObject().SetName("AdventureListUIControl");
    // This strip is only the source that GetCenterScrollRect copies for each area, so it stays
    // hidden itself.
    ShowObject(CenterScrollRect, false);
    ShowObject(ResetTimeObj, false);
}

void AdventureListUIControl::Start() {
    CreateAreaList();
    CreateList("");
}

void AdventureListUIControl::OnEnable() {
    GameControl::ResumeGame();
    // Cards outlive a hidden map, and stars or claims may have changed meanwhile, so those on
    // record read the account again.
    for (auto& [index, card] : ObjectMap)
        if (card) card->Refresh();
    if (LobbyCharacterControl* viewer = ClientServices::Current().Get<LobbyLinks>().RoleViewer())
        viewer->HideCharacter();
}

void AdventureListUIControl::Update() {
    const double now = eng::Time::time();
    // LastUpdateTime holds the time the next update is due, not the last one: an update at 10.0
    // stores 11.0, and the frames before that return here.
    if (now < LastUpdateTime || !isOutcast || nowAreaID == "0") return;
    LastUpdateTime = now + 1.0;
    // Once a second: nothing asked (and no log) while no account is held.
    const ActivityManager* activities = AccountRecord() ? Manager<ActivityManager>() : nullptr;
    // Without an activity manager the end is set to now, so the text shows no time left.
    const eng::DateTime end = activities ? activities->GetOutcastEndTime(nowAreaID) : TimeHelper::NowTime();
    if (ResetTime) ResetTime->text = TimeHelper::GetTimeStringTo(end);
}

void AdventureListUIControl::CreateAreaList() {
    AreaDataList = SceneAreaStaticData::GetStaticDataList(VersionInfo());
    // With fewer than two areas there is nothing to choose between, so the button group is hidden.
    if (AreaDataList.size() < 2) {
        ShowObject(SelectButtonGroup, false);
        return;
    }
    ShowObject(SelectButtonGroup, true);
    if (!SelectButtonGroup) return;
    std::vector<SelectButtonData> buttons;
    // Each button holds a Self() handle instead of a plain pointer, and its click does nothing if
    // the handle no longer yields a map.
    for (const auto& area : AreaDataList)
        buttons.push_back({area->AreaID, area->Title(), [self = Self()](const SelectButtonData& data) {
                               if (auto* map = self.Get()) map->OnClickAreaButton(data);
                           }});
    SelectButtonGroup->SetList(std::move(buttons));
}

// Collects the Button component of each area button; an entry is an empty reference where the
// object has no such component.
std::vector<eng::Ref<eng::ui::Button>> AdventureListUIControl::AreaButtons() const {
    std::vector<eng::Ref<eng::ui::Button>> out;
    if (!SelectButtonGroup) return out;
    for (const auto& button : SelectButtonGroup->ButtonList)
        if (button) out.emplace_back(button->gameObject().GetComponent<eng::ui::Button>());
    return out;
}

void AdventureListUIControl::OnClickAreaButton(const std::string& inAreaID) {
    // The first loaded chapter tells which area is showing, so pressing its button again does not
    // rebuild the strip. An empty list matches no area and is loaded anew.
    if (!ClassDataList.empty() && ClassDataList.front()->AreaID == inAreaID) return;
    CreateList(inAreaID);
    isOutcast = !inAreaID.empty();
    ShowObject(ResetTimeObj, isOutcast);
    nowAreaID = inAreaID;
    // Makes the countdown due at once, so the new area does not show the former one's time for up
    // to a second.
    LastUpdateTime = 0;
}

// Returns the area's strip, copying it from CenterScrollRect on first use, and makes it the
// visible one. The call is therefore a switch as well as a lookup: the other strips are hidden
// even when null is returned because no copy could be made.
Game::CenterScrollRect* AdventureListUIControl::GetCenterScrollRect(const std::string& inAreaID) {
    for (auto& [area, strip] : CenterScrollRectMap) {
        if (!strip) continue;
        // Hidden strips carry their area in the name, which leaves the plain "ScrollView" to the
        // one shown.
        strip->gameObject().SetName("ScrollView_" + area);
        strip->gameObject().SetActive(false);
    }
    auto found = CenterScrollRectMap.find(inAreaID);
    Game::CenterScrollRect* strip = found != CenterScrollRectMap.end() ? found->second.Get() : nullptr;
    // Covers both an area not met before and an entry whose strip is gone; the new copy takes the
    // entry's place.
    if (!strip) {
        if (!CenterScrollRect) return nullptr;
        eng::GameObject& source = CenterScrollRect->gameObject();
        eng::GameObject* copy = eng::Instantiate(source, source.parent());
        strip = copy ? copy->GetComponent<Game::CenterScrollRect>() : nullptr;
        if (!strip) return nullptr;
        CenterScrollRectMap[inAreaID] = eng::Ref<Game::CenterScrollRect>(strip);
    }
    strip->gameObject().SetName("ScrollView");
    strip->gameObject().SetActive(true);
    return strip;
}

void AdventureListUIControl::CreateList(const std::string& inAreaID) {
    Game::CenterScrollRect* strip = GetCenterScrollRect(inAreaID);
    // The cards are keyed by index, and an index means another chapter in the new list, so old
    // entries must not stay.
    ObjectMap.clear();
    // Loaded before the strip is checked, so the chapter lookups work on the new area even when
    // there is no strip to show it.
    ClassDataList = SceneClassStaticData::GetStaticDataList(inAreaID, VersionInfo());
    if (!strip) return;
    auto self = Self();
    // Both actions and totalCount are set before RefillCells, so the refill already works with
    // this map and the new list's length.
    strip->ItemDisplayAction = [self](eng::ui::RectTransform& cell, int index) {
        if (auto* map = self.Get()) map->DisplayItem(cell.gameObject(), index);
    };
    strip->ChangeTargetAction = [self](eng::ui::RectTransform& cell, int index) {
        if (auto* map = self.Get()) map->ChangeTarget(cell.gameObject(), index);
    };
    strip->totalCount = static_cast<int>(ClassDataList.size());
    const int start = GetStartIndex();
    strip->RefillCells(start);
    strip->ProcessCenter(start, true);
}

// Searches from the end for the last chapter the account has passed: with five chapters and the
// first three passed, it gives 2. No account, no passed chapter or an empty list gives 0.
int AdventureListUIControl::GetStartIndex() const {
    const AccountData* account = AccountRecord();
    if (!account) return 0;
    for (int i = static_cast<int>(ClassDataList.size()) - 1; i >= 0; --i)
        if (ClassDataList[i] && account->IsAdventureClassScenePass(ClassDataList[i]->ClassID)) return i;
    return 0;
}

void AdventureListUIControl::DisplayItem(eng::GameObject& cell, int inIndex) {
    auto* card = cell.GetComponent<AdventureListObject>();
    if (!card) return;
    // An index outside the list yields no chapter: the card then keeps its data, and the cell is
    // named "StageClass_0".
    const auto chapter =
        inIndex >= 0 && inIndex < static_cast<int>(ClassDataList.size()) ? ClassDataList[inIndex] : nullptr;
    if (chapter) card->SetStaticData(chapter);
    cell.SetName("StageClass_" + (chapter && !chapter->ClassID.empty() ? chapter->ClassID : std::string("0")));
    auto self = Self();
    card->onClick = [self](const std::shared_ptr<SceneClassStaticData>& clicked) {
        if (auto* map = self.Get()) map->OnClickObj(clicked);
    };
    ObjectMap[inIndex] = eng::Ref<AdventureListObject>(card);
}

void AdventureListUIControl::ChangeTarget(eng::GameObject& /*cell*/, int inIndex) {
    // The cell itself is not needed: going over the kept cards by index also takes the mark off
    // the former target.
    for (auto& [index, card] : ObjectMap)
        if (card) card->SetSelect(index == inIndex);
}

void AdventureListUIControl::OnClickObj(const std::shared_ptr<SceneClassStaticData>& inStaticData) {
    if (!inStaticData) return;
    for (int i = 0; i < static_cast<int>(ClassDataList.size()); ++i) {
        // Chapters are compared by pointer, so only the very object held in ClassDataList is
        // centred. Any other chapter skips the centring, but its stage list still opens below.
        if (ClassDataList[i] != inStaticData) continue;
        if (Game::CenterScrollRect* strip = GetCenterScrollRect(inStaticData->AreaID)) strip->ProcessCenter(i, true);
        break;
    }
    OpenChapter(inStaticData);
}

// Acts like a click on the stage's chapter, stage list included. Only the loaded area is searched;
// a stage from another area changes nothing.
void AdventureListUIControl::SelectStage(const std::shared_ptr<SceneStaticData>& inSceneStaticData) {
    if (!inSceneStaticData) return;
    for (const auto& chapter : ClassDataList) {
        if (chapter && chapter->ClassID == inSceneStaticData->ClassID) {
            OnClickObj(chapter);
            return;
        }
    }
}

// Unlike SelectStage, this loads the chapter's own area first and only centres the chapter,
// without opening its stage list.
void AdventureListUIControl::SetSelectClass(const std::shared_ptr<SceneStaticData>& inSceneStaticData) {
    if (!inSceneStaticData) return;
    const auto chapter = SceneClassStaticData::GetStaticData(inSceneStaticData->ClassID);
    if (!chapter) return;
    // Must come before the search, because the index given to ProcessCenter counts within the list
    // loaded here. It first centres the start chapter; the loop then moves on to the wanted one.
    CreateList(chapter->AreaID);
    for (int i = 0; i < static_cast<int>(ClassDataList.size()); ++i) {
        if (ClassDataList[i] && ClassDataList[i]->ClassID == chapter->ClassID) {
            if (Game::CenterScrollRect* strip = GetCenterScrollRect(chapter->AreaID)) strip->ProcessCenter(i, true);
            return;
        }
    }
}

// Registers the component classes the map and its stage list use, and installs the AdventureJump
// service, through which other code opens the map without depending on this class.
void AdventureListUIControl::InstallItemLinks(ClientServices& services) {
    auto& registry = eng::ComponentRegistry::Instance();
    registry.Register<AdventureListUIControl>();
    registry.Register<AdventureListObject>();
    registry.Register<AdventureAttPanel>();
    registry.Register<Game::CenterScrollRect>();
    registry.Register<Game::SelectButtonGroup>();
    registry.Register<LobbyToolBarTitleControl>();
    registry.Register<SceneClassStarRewardInfo>();
    registry.Register<AdventureSubListUIControl>();
    services.Set<AdventureJump>(std::make_shared<AdventureMapJump>());
}

// Only the references set from outside are listed; what the map builds while running, such as
// ObjectMap and CenterScrollRectMap, is not part of its record.
ENG_RECORD_DEFINE(AdventureListObject, ENG_LISTED_FIELDS(GC_ADVENTURE_LIST_OBJECT_FIELDS))
ENG_RECORD_DEFINE(AdventureListUIControl, ENG_FIELD(ResetTimeObj), ENG_FIELD(ResetTime), ENG_FIELD(CenterScrollRect),
                  ENG_FIELD(SelectButtonGroup))
ENG_RECORD_DEFINE(AdventureAttPanel)

} // namespace Game
