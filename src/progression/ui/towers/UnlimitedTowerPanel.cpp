/*
 * Runs the tower screen in its two variants, which share this base class and the static selection
 * of the tower last opened. OpenVariant sets that selection and starts CreateTowerList, which
 * loads the floors, sorts them from the top down and scrolls to the next floor to clear.
 * ShowRightInfo then fills the detail side, and a click on a row leads there too. Entering a
 * battle works out the next floor again instead of relying on the selected one.
 */
#include "progression/ui/towers/UnlimitedTowerPanel.h"

#include <algorithm>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "activities/data/ActivityStaticData.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyPanelOpener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemIconControl.h"
#include "progression/StageControl.h"
#include "progression/UnlimitedTowerManager.h"
#include "progression/data/SceneStaticData.h"
#include "progression/ui/team/EnterSceneUIControl.h"
#include "progression/ui/towers/UnlimitedTowerLayer.h"
#include "shops/data/Screens.h"

namespace Game {

namespace {

// Without an account or its info the level is 0, so a floor with a MinLevel above 0 cannot be
// entered.
int TowerAccountLevel() {
    const AccountData* account = UnlimitedTowerPanel::AccountRecord();
    return account && account->Info ? account->Info->Level : 0;
}

int TowerNextLayer() {
    return UnlimitedTowerManager::NextLayer(UnlimitedTowerPanel::AccountRecord(),
                                            UnlimitedTowerPanel::NowSelectOldTower);
}

} // namespace

// finish is called whether the panel opens or not, so a caller waiting on it can go on. name is
// kept as a bare pointer in the recorded reopen callback and must outlive it, as the constants
// passed by ShowPanel and ActivityShowPanel do.
void UnlimitedTowerPanel::OpenVariant(const char* name, bool isOldTower, std::function<void()> finish) {
    CanvasControl* canvas = panel_detail::CanvasFor(PanelCanvas::Main, name);
    if (!canvas) {
        if (finish) finish();
        return;
    }
    const std::string variant = name;
    std::function<void(UnlimitedTowerPanel*)> shown = [name, variant, isOldTower,
                                                       finish = std::move(finish)](UnlimitedTowerPanel* panel) {
        if (!panel) {
            panel_detail::ReportNotOpened(variant);
            if (finish) finish();
            return;
        }
        // Both statics must be set before the list routine starts, because it picks the floors and
        // the next layer by them.
        NowSelectOldTower = isOldTower;
        NowSelectTower = variant;
        LobbyPanelOpener::Push(*panel);
        // After a battle the lobby opens the same variant again.
        LobbyPanelOpener::Record(
            [name, isOldTower](std::function<void()> done) { OpenVariant(name, isOldTower, std::move(done)); });
        // OnAwake may already have started a list routine; stopping it keeps two of them from
        // filling the same list.
        if (panel->listRoutine_) panel->StopCoroutine(panel->listRoutine_);
        panel->listRoutine_ = panel->StartCoroutine(panel->CreateTowerList());
        if (finish) finish();
    };
    // Asked by the variant's own type: the registry hands out a panel of the asked type that the canvas already
    // holds, and the other variant's panel is one of the base type.
    if (isOldTower)
        canvas->ShowPanelAsync<UnlimitedTowerPanel_Name>(variant, true,
                                                         [shown](UnlimitedTowerPanel_Name* panel) { shown(panel); });
    else
        canvas->ShowPanelAsync<UnlimitedTowerPanel_Activity>(
            variant, true, [shown](UnlimitedTowerPanel_Activity* panel) { shown(panel); });
}

void UnlimitedTowerPanel::ShowPanel() {
    OpenVariant(UnlimitedTowerPanel_Name::Name, true);
}

void UnlimitedTowerPanel::ActivityShowPanel() {
    OpenVariant(UnlimitedTowerPanel_Activity::Name, false);
}

void UnlimitedTowerPanel::OnAwake() {
    // The text's own colour is saved before ShowRightInfo can turn it red, so that it can be
    // restored later.
    if (LevelText) LevelTextColor = LevelText->color;
    Listen(BattleButton, &UnlimitedTowerPanel::OnEnterScene);
    Listen(ShopButton, &UnlimitedTowerPanel::GoToShop);
    ListCells(TowerLoopScrollRect.Get(), LayerTemplate.Get(), &UnlimitedTowerPanel::TowerDisplayItem);
    listRoutine_ = StartCoroutine(CreateTowerList());
}

void UnlimitedTowerPanel::OnEnable() {
    ConnectionUI::Hide("LoadPrePanel");
    // Each enable starts a countdown, so the earlier one is stopped first to avoid several running
    // side by side.
    if (countdownRoutine_) StopCoroutine(countdownRoutine_);
    countdownRoutine_ = StartCoroutine(ResetCountdown());
    // A one-shot request to rebuild the list: the flag is cleared here, so the next enable does
    // not rebuild it again.
    if (GmRefresh) {
        if (listRoutine_) StopCoroutine(listRoutine_);
        listRoutine_ = StartCoroutine(CreateTowerList());
        GmRefresh = false;
    }
}

eng::Routine UnlimitedTowerPanel::CreateTowerList() {
    ConnectionUI::Show("");
    co_yield eng::WaitEndOfFrame{};
    TowerStaticDataList.clear();
    // Without an account (after a logout) the tower lists no floor.
    if (const UnlimitedTowerManager* towers = AccountRecord() ? Manager<UnlimitedTowerManager>() : nullptr)
        TowerStaticDataList = towers->TowerFloors(NowSelectTower == Name);
    const int next = TowerNextLayer();
    // Highest layer first, so row 0 is the top of the tower. The index below depends on this
    // order.
    std::stable_sort(TowerStaticDataList.begin(), TowerStaticDataList.end(),
                     [](const auto& a, const auto& b) { return a->Layer() > b->Layer(); });
    const int count = static_cast<int>(TowerStaticDataList.size());
    // Takes the layers to run from 1 to count without gaps. With 10 floors and next at 3 the index
    // is 7, which is layer 3; the view then starts at row 6, since 7 is past 10 - 4. With next at
    // 11 the index is -1.
    int index = count - next;
    // The lowest rows fill the view; with every floor cleared the list starts at its top.
    FirstShownRow = index < 0 ? 0 : (count > 5 && index > count - 4 ? count - 4 : index);
    if (TowerLoopScrollRect) {
        TowerLoopScrollRect->SetTotalCount(count);
        TowerLoopScrollRect->RefillCells(FirstShownRow);
    }
    // With every floor cleared there is no next row, so the details show the top floor instead.
    if (index < 0 || index >= count) index = 0;
    if (count > 0) ShowRightInfo(TowerStaticDataList[static_cast<std::size_t>(index)]);
    ConnectionUI::Hide("");
}

// Fills a row for a list index. A row without the layer component, or with an index outside the
// list, is hidden.
void UnlimitedTowerPanel::TowerDisplayItem(eng::GameObject& row, int index) {
    auto* layer = row.GetComponent<UnlimitedTowerLayer>();
    if (!layer || index < 0 || index >= static_cast<int>(TowerStaticDataList.size())) {
        row.SetActive(false);
        return;
    }
    const auto& floor = TowerStaticDataList[static_cast<std::size_t>(index)];
    const bool selected = SelectSceneStaticData && floor && SelectSceneStaticData->ID == floor->ID;
    // The first row gets the top decoration and the last one the ground; a tower with a single
    // floor gets both.
    layer->SetData(floor, index == 0, index == static_cast<int>(TowerStaticDataList.size()) - 1, selected,
                   Bind(&UnlimitedTowerPanel::OnClickLayer));
}

void UnlimitedTowerPanel::OnClickLayer(UnlimitedTowerLayer& row) {
    if (!row.SceneStaticData) return;
    // The mark is moved directly on the existing rows, without refilling the list. Rows filled
    // later get theirs from SelectSceneStaticData, which ShowRightInfo updates.
    if (TowerLoopScrollRect && TowerLoopScrollRect->content)
        for (auto* other :
             TowerLoopScrollRect->content->gameObject().GetComponentsInChildren<UnlimitedTowerLayer>(true))
            if (other->SelectObj) other->SelectObj->SetActive(false);
    if (row.SelectObj) row.SelectObj->SetActive(true);
    ShowRightInfo(row.SceneStaticData);
}

bool UnlimitedTowerPanel::IsNextFloor(const SceneStaticData& floor) const {
    return floor.Layer() == TowerNextLayer();
}

// Makes the floor the selected one and shows its details. A null floor leaves the previous
// selection and details in place.
void UnlimitedTowerPanel::ShowRightInfo(const std::shared_ptr<SceneStaticData>& floor) {
    if (!floor) return;
    SelectSceneStaticData = floor;
    if (SceneNameText) SceneNameText->text = floor->SceneName();
    const int level = TowerAccountLevel();
    if (LevelText) {
        LevelText->text = std::to_string(floor->MinLevel);
        // At level 25 a floor with MinLevel 30 shows its level in red, and the battle button below
        // stays hidden.
        LevelText->color = level < floor->MinLevel ? eng::Color::red : LevelTextColor;
    }
    if (MonsterImage) ItemIconControl::GetIconSrpite("UI/MonsterImage/" + floor->BossPicture, MonsterImage.Get());
    if (EnergyText) EnergyText->text = std::to_string(SceneStaticData::GetEnergy(floor->Energy, 1, 1));
    if (Reward) Reward->SetData(floor->DropID);
    // Any floor can be looked at, but the button appears just for the next one to clear, and only
    // at a sufficient level.
    if (BattleButton) BattleButton->gameObject().SetActive(IsNextFloor(*floor) && level >= floor->MinLevel);
}

void UnlimitedTowerPanel::OnEnterScene() {
    if (!BattleButton || !BattleButton->gameObject().activeSelf()) return;
    // Next layer and level are read afresh, as the account may have changed since the button was
    // shown.
    const int next = TowerNextLayer();
    const auto found = std::find_if(TowerStaticDataList.begin(), TowerStaticDataList.end(),
                                    [next](const auto& floor) { return floor && floor->Layer() == next; });
    if (found == TowerStaticDataList.end() || TowerAccountLevel() < (*found)->MinLevel) return;
    StageControl* stage = StageControl::Instance();
    if (!stage) return;
    // A copy of the pointer, because the list may be rebuilt before the energy check answers,
    // which would leave the iterator dangling.
    const auto floor = *found;
    stage->CheckEnerge(floor, 1, [floor](bool ok) {
        if (ok) EnterSceneUIControl::ShowForScene(floor);
    });
}

void UnlimitedTowerPanel::GoToShop() {
    OpenScreen(ActivityStoreScreen, {.activity = ActivityStaticData::UnlimitedTowerActivityStaticData()});
}

std::string UnlimitedTowerPanel::ResetTimeString() {
    // The time is read once so that the month's end and the remaining time are worked out from the
    // same moment.
    const eng::DateTime now = TimeHelper::NowTime();
    return TimeHelper::ToHourMinSecString(TimeHelper::NextMonthFirstDay(now) - now);
}

// Writes the text before the first wait, so it is right as soon as the panel is enabled. The loop
// has no end of its own; OnEnable stops the old routine through countdownRoutine_ before starting
// another.
eng::Routine UnlimitedTowerPanel::ResetCountdown() {
    while (true) {
        if (ResetTimeText) ResetTimeText->text = ResetTimeString();
        co_yield eng::WaitRealSeconds{1.0f};
    }
}

ENG_RECORD_DEFINE(UnlimitedTowerPanel, ENG_LISTED_FIELDS(GC_UNLIMITED_TOWER_PANEL_FIELDS))
ENG_RECORD_DEFINE(UnlimitedTowerPanel_Name)
ENG_RECORD_DEFINE(UnlimitedTowerPanel_Activity)

} // namespace Game
