/*
 * Shows one co-operative scene at a time from a list sorted by the lowest fight value needed.
 * Enabling, the arrow buttons and SetFirstScene all go through SetDisplayScene, which looks an id
 * up in the list, stores the row, repaints the widgets and ends by setting the arrows. The
 * position in the list is not stored but found again from the current row, so a rebuilt list needs
 * no index correction.
 */
#include "challenges/ui/NetSceneInfoPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/ui/widgets/DayActivitySceneUI.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/ui/Listen.h"
#include "engine/ui/RawImage.h"
#include "items/data/Screens.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

ENG_RECORD_DEFINE(NetSceneInfoPanel, ENG_LISTED_FIELDS(GC_NET_SCENE_INFO_PANEL_FIELDS))

namespace {
AccountData* Account() {
    return NetSceneInfoPanel::AccountRecord();
}
} // namespace

void NetSceneInfoPanel::Awake() {
    eng::BindByPath(*this);
    eng::ui::Listen(PreSceneButton, *this, &NetSceneInfoPanel::OnPreScene);
    eng::ui::Listen(NextSceneButton, *this, &NetSceneInfoPanel::OnNextScene);
}

void NetSceneInfoPanel::OnEnable() {
    RefreshSceneList();
    // A scene chosen earlier is kept and painted again from the rebuilt list. If it has dropped
    // out of the list, SetDisplayScene changes nothing.
    if (NowSceneStaticData) {
        SetDisplayScene(NowSceneStaticData->ID);
        return;
    }
    const auto account = Account();
    const int fight = account && account->Info ? account->Info->FightValue : 0;
    std::shared_ptr<SceneStaticData> chosen;
    // The list ascends, so the last match is the hardest scene that the fight value reaches and
    // the account has data for. With minimums 100, 200 and 300, a fight value of 250 and data for
    // the first two, the 200 scene is chosen.
    for (const auto& scene : SceneStaticDataList)
        if (fight >= scene->MinFightValue && account && account->GetSceneData(scene->ID)) chosen = scene;
    // With no match, for instance without an account, the easiest scene is shown.
    if (!chosen && !SceneStaticDataList.empty()) chosen = SceneStaticDataList.front();
    if (chosen) SetDisplayScene(chosen->ID);
}

void NetSceneInfoPanel::RefreshSceneList() {
    SceneStaticDataList.clear();
    const auto account = Account();
    const std::string versions = account ? account->VersionControlInfo : std::string();
    for (const auto& activity : ActivityStaticData::GetStaticDatasByType(ActivityStaticData::NetPVEType, versions)) {
        if (!activity->IsInTime()) continue;
        // Null rows are skipped here, which lets the sort and the lookups dereference each entry
        // unchecked.
        for (const auto& scene : SceneStaticData::GetStaticDataByActivity(activity->ID, versions))
            if (scene) SceneStaticDataList.push_back(scene);
    }
    // A stable sort keeps scenes with equal minimums in the order of their activities.
    std::stable_sort(SceneStaticDataList.begin(), SceneStaticDataList.end(),
                     [](const auto& a, const auto& b) { return a->MinFightValue < b->MinFightValue; });
}

int NetSceneInfoPanel::NowIndex() const {
    // Compares pointers. The result is -1 when nothing is shown or the shown row is not in the
    // list, and callers have to allow for that.
    const auto it = std::find(SceneStaticDataList.begin(), SceneStaticDataList.end(), NowSceneStaticData);
    return it == SceneStaticDataList.end() ? -1 : static_cast<int>(it - SceneStaticDataList.begin());
}

void NetSceneInfoPanel::SetDisplayScene(const std::string& inSceneID) {
    if (SceneStaticDataList.empty()) RefreshSceneList();
    const auto it = std::find_if(SceneStaticDataList.begin(), SceneStaticDataList.end(),
                                 [&](const auto& scene) { return scene->ID == inSceneID; });
    // Leaves the former scene and its widgets in place.
    if (it == SceneStaticDataList.end()) return;
    NowSceneStaticData = *it;
    const SceneStaticData& scene = *NowSceneStaticData;
    const auto account = Account();
    if (SceneName) SceneName->text = LocalizationText::Get(scene.Name);
    if (FightText) {
        FightText->text = LocalizationText::GetFormat(
            "UI_Activity_MinFightValueLabel",
            std::to_string(scene.MinFightValue) + LocalizationText::GetFormat("UI_Room_PeopleCan", scene.PeopleCan));
        const int highest = account ? account->GetAccountMaxFightValue() : 0;
        // Reaching the minimum exactly is enough: 200 against 200 stays white, 199 turns red.
        // Without an account the highest value counts as 0.
        FightText->color = highest < scene.MinFightValue ? eng::Color::red : eng::Color::white;
    }
    if (CountText) CountText->text = LocalizationText::GetFormat("UI_Activity_CountLabel", GetNowActivityCount());
    if (MonsterImage) DayActivitySceneUI::StartLoadMonsterImage(MonsterImage.Get(), scene.BossPicture);
    if (Reward) Reward->SetData(scene.DropID);
    // Has to follow the change of NowSceneStaticData, from which the arrows' state is worked out.
    RefreshButtons();
}

void NetSceneInfoPanel::RefreshButtons() {
    const int index = NowIndex();
    const int last = static_cast<int>(SceneStaticDataList.size()) - 1;
    // Of three scenes, the first offers "next" alone, the middle one both arrows and the last
    // "previous" alone. An index of -1 hides both.
    if (PreSceneButton) PreSceneButton->SetActive(CanOperator && index > 0);
    if (NextSceneButton) NextSceneButton->SetActive(CanOperator && index >= 0 && index < last);
}

void NetSceneInfoPanel::SetCanOperator(bool inCanOperator) {
    CanOperator = inCanOperator;
    // Both arrows first follow the permission alone; if a scene is shown, the repaint below then
    // hides those that lead past an end of the list.
    if (PreSceneButton) PreSceneButton->SetActive(CanOperator);
    if (NextSceneButton) NextSceneButton->SetActive(CanOperator);
    if (NowSceneStaticData) SetDisplayScene(NowSceneStaticData->ID);
}

void NetSceneInfoPanel::SetFirstScene() {
    if (!SceneStaticDataList.empty()) SetDisplayScene(SceneStaticDataList.front()->ID);
}

int NetSceneInfoPanel::GetNowActivityCount() const {
    ActivityManager* activities = NowSceneStaticData ? Manager<ActivityManager>() : nullptr;
    if (!activities) return 0;
    return activities->GetNowCanJoinCount(ActivityStaticData::GetStaticData(NowSceneStaticData->Activity));
}

void NetSceneInfoPanel::OnNextScene() {
    const int index = NowIndex();
    // The lower bound matters: an index of -1 would otherwise step to 0 and show the first scene.
    if (index >= 0 && index + 1 < static_cast<int>(SceneStaticDataList.size()))
        SetDisplayScene(SceneStaticDataList[static_cast<std::size_t>(index + 1)]->ID);
}

void NetSceneInfoPanel::OnPreScene() {
    const int index = NowIndex();
    if (index > 0) SetDisplayScene(SceneStaticDataList[static_cast<std::size_t>(index - 1)]->ID);
}

void NetSceneInfoPanel::OnReward() {
    if (NowSceneStaticData)
        OpenScreen(DropInfoScreen,
                   {.title = LocalizationText::Get("UI_Battle_Reward1"), .dropId = NowSceneStaticData->DropID});
}

void NetSceneInfoPanel::OnItemBack() {
    ClientServices::Current().Get<LobbyLinks>().Back();
}

} // namespace Game
