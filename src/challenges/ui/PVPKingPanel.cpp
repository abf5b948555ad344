/*
 * Runs the king fight page: it shows the ranking, tickets and current buff, and takes the player
 * from the start button into matching. Ranking queries are throttled per toggle, and their replies
 * redraw the page from the list that MatchRoomManager holds. Starting goes through a chain of
 * callbacks: opening hours, stage limits, team selection, then the PvpRoomMatch object that this
 * page owns and configures in its constructor. A static flag lets a newly created page skip that
 * chain and match at once with retry.
 */
#include "challenges/ui/PVPKingPanel.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/data/KingBuffSetting.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "challenges/ui/PvpRoomMatch.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "rooms/KingRankDataList.h"
#include "rooms/LobbyControl.h"
#include "rooms/MatchRoomManager.h"
#include "shops/data/Screens.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(PVPKingPanel, ENG_LISTED_FIELDS(GC_PVP_KING_PANEL_FIELDS))

namespace {

// Null when the manager is not available; callers check for it.
MatchRoomManager* Rooms() {
    return PVPKingPanel::Manager<MatchRoomManager>();
}

std::shared_ptr<Game::KingRankDataList> WorldList() {
    const MatchRoomManager* rooms = Rooms();
    return rooms ? rooms->WorldKingRankDatas : nullptr;
}

bool DeveloperSwitchOn() {
    GameControl* control = GameControl::Existing();
    const VersionControlManager* versions = control ? control->VersionControlManager() : nullptr;
    return versions && versions->IsVersionActive(VersionControlManager::GMVerID);
}

} // namespace

// Describes the king mode to the shared matching code. The scene is a function rather than a
// value, so it is read at matching time and not when the page is built.
PVPKingPanel::PVPKingPanel() {
    PvpRoomMatch::Mode mode;
    mode.Scene = [] { return SceneStaticData::PVPSceneStaticData; };
    mode.RequestRoom = [](PvpRoomMatch::EndPointDone done) {
        MatchRoomManager* rooms = Rooms();
        // Reports a missing manager as an error, so the match goes through its usual failure
        // handling instead of waiting for a reply.
        if (!rooms) return done(std::make_shared<WWWError>(), nullptr);
        rooms->MatchPVPRoom(std::move(done));
    };
    // Asked inside the matching routine, so a retry also stops once no ticket is left.
    mode.MayMatch = [] { return GetEnterItemCount() > 0; };
    mode.AIRequests = AIRequests;
    mode.AIRequestGapSeconds = AIRequestGapSeconds;
    mode.AIBelowCount = MatchRoomManager::PVPCount;
    mode.LogName = "King";
    match_ = std::make_unique<PvpRoomMatch>(*this, std::move(mode));
}

PVPKingPanel::~PVPKingPanel() = default;

void PVPKingPanel::ShowPanel(std::function<void(PVPKingPanel*)> inCallback) {
    LobbyPanelOpener::Open<PVPKingPanel>(
        std::move(inCallback), [](std::function<void(PVPKingPanel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void PVPKingPanel::OnAwake() {
    // Rows are wired before the ranking is queried, because showing a list refills the cells
    // through DisplayItem.
    ListCells(RankList.Get(), RankCell.Get(), &PVPKingPanel::DisplayItem);
    Listen(StartButton, &PVPKingPanel::OnStartMatch);
    Listen(StoreButton, &PVPKingPanel::OnStore);
    Listen(RewardButton, &PVPKingPanel::OnShowReward);
    Listen(PlayerRankToggle, &PVPKingPanel::OnQueryPlayerRank);
    Listen(WorldRankToggle, &PVPKingPanel::OnQueryWorldRank);
    QueryWorldRankData();
    if (IsContinueFight) {
        // The flag is static and outlives the page; clearing it before matching keeps the next
        // page from starting a match by itself.
        IsContinueFight = false;
        ProcessMatch(true);
    }
}

void PVPKingPanel::OnEnable() {
    ShowEnterItems();
}

void PVPKingPanel::OnDisable() {
    GNET::LobbyControl::OnContextDisable();
}

// A missing manager or item counts as 0 tickets, which hides the start button and makes MayMatch
// refuse.
int PVPKingPanel::GetEnterItemCount() {
    const ItemManager* items = Manager<ItemManager>();
    const auto item = items ? items->GetItemByID(MatchRoomManager::KingEnterItemID) : nullptr;
    return item ? items->GetItemCount(MatchRoomManager::KingEnterItemID) : 0;
}

void PVPKingPanel::ShowEnterItems() {
    // The template row is hidden here, ahead of the early return, so this happens even when the
    // ticket text is absent.
    if (KingPlayerInfoUI* row = RankCell ? RankCell->GetComponent<KingPlayerInfoUI>() : nullptr)
        row->gameObject().SetActive(false);
    if (!ItemCount) return;
    const int held = GetEnterItemCount();
    if (StartButton) StartButton->gameObject().SetActive(held > 0);
    if (BlockStartButton) BlockStartButton->SetActive(held < 1);
    const auto row = ItemStaticData::GetStaticData(MatchRoomManager::KingEnterItemID);
    const int stack = row ? row->StackLimit() : 0;
    // A stack limit of 0, or no item row, means no limit: the text then shows INT_MAX, and the
    // refill frame stays visible for smaller counts. With 3 tickets and a limit of 5 the text is "
    // 3/5"; at 5 of 5 the refill frame is hidden.
    const int limit = stack == 0 ? INT_MAX : stack;
    ItemCount->text = " " + std::to_string(held) + "/" + std::to_string(limit);
    if (TimeDescription)
        if (eng::GameObject* frame = TimeDescription->gameObject().parent()) frame->SetActive(held != limit);
}

void PVPKingPanel::Update() {
    const float now = static_cast<float>(eng::Time::time());
    // LastUpdateTime holds the moment the next refresh is due, not the last one: a refresh at 12.3
    // sets 13.3, and frames before that return here. This keeps the text formatting to about once
    // a second.
    if (now < LastUpdateTime) return;
    LastUpdateTime = now + 1.0f;
    if (TimeDescription)
        TimeDescription->text =
            LocalizationText::GetFormat("UI_PVP_TimeDescription", TimeHelper::GetTimeStringToNextPVPEnterItemHour());
    if (WeekResetTime) WeekResetTime->text = TimeHelper::GetTimeStringToNextWeek();
}

void PVPKingPanel::QueryRankData() {
    QueryRanking(PlayerRankNextQueryTime);
}

void PVPKingPanel::QueryWorldRankData() {
    QueryRanking(WroldRankNextQueryTime);
}

// Takes the toggle's own time by reference, so the two toggles are throttled independently. Within
// the interval, or without a manager, the list already held is shown at once.
void PVPKingPanel::QueryRanking(float& inNextQueryTime) {
    const float now = static_cast<float>(eng::Time::time());
    MatchRoomManager* rooms = Rooms();
    if (now < inNextQueryTime || !rooms) {
        DisplayRankDataList(WorldList());
        return;
    }
    // Set when the query is sent, not when it is answered, so a failed query also uses up the
    // interval. A query at 100 s allows the next one from 160 s.
    inNextQueryTime = now + RankQuerySeconds;
    ConnectionUI::Show("");
    // A failed reply shows the list held, as a successful one shows the new one.
    rooms->QueryWorldKingRankDatas([self = Self()](auto, auto) {
        // The overlay is hidden before the page is checked; otherwise a page destroyed during the
        // query would leave it on screen.
        ConnectionUI::Hide("");
        PVPKingPanel* page = self.Get();
        if (!page) return;
        page->DisplayRankDataList(WorldList());
        page->ShowEnterItems();
    });
}

void PVPKingPanel::OnQueryPlayerRank(bool inOn) {
    if (inOn) QueryRankData();
}

void PVPKingPanel::OnQueryWorldRank(bool inOn) {
    if (inOn) QueryWorldRankData();
}

// Compares addresses, not contents: a copy of the world list gives false, and so does null.
bool PVPKingPanel::IsShowReward(const Game::KingRankDataList* inList) {
    return inList && inList == WorldList().get();
}

// Finds the own row by pointer identity, so MyData must be the same object as the entry in
// RankList; otherwise the list starts at 0.
int PVPKingPanel::FirstShownIndex(const Game::KingRankDataList& inList, bool inWorldList) {
    if (inWorldList || inList.RankList.empty() || !inList.MyData) return 0;
    const auto found = std::find(inList.RankList.begin(), inList.RankList.end(), inList.MyData);
    if (found == inList.RankList.end()) return 0;
    const int count = static_cast<int>(inList.RankList.size());
    const int place = static_cast<int>(found - inList.RankList.begin());
    // With 20 rows and the own place 17, only 3 rows remain, so the list starts at 14 and rows 14
    // to 19 fill the view. At place 10, ten rows remain and the list starts at 10. A list of 5
    // rows or fewer is not pulled back, which keeps the result from going negative.
    if (count > VisibleRows - 1 && count - place < VisibleRows) return count - VisibleRows;
    return place;
}

void PVPKingPanel::DisplayRankDataList(const std::shared_ptr<Game::KingRankDataList>& inData) {
    // Stored before the cells are refilled, because DisplayItem reads its rows from this member. A
    // null list is stored too: the widgets keep their content, but cells drawn afterwards find no
    // data.
    KingRankDataList = inData;
    if (!inData) return;
    if (KingPlayerInfoUI* own = PlayerInfoUI.Get(); own && inData->MyData) {
        own->SetKingScore(*inData->MyData);
        if (own->Guild)
            own->Guild->text =
                LocalizationText::Get("UI_Activity_ScoreLevel") + ":" + std::to_string(inData->MyData->ScoreLevel());
    }
    const AccountData* data = AccountRecord();
    const int fightValue = data && data->Info ? data->Info->FightValue : 0;
    if (const auto reward = KingPVPRewardStaticData::GetSingleStaticData(1, fightValue);
        reward && !reward->DropID.empty() && Reward)
        Reward->SetData(reward->DropID);
    if (RankList) {
        // The total is set before the refill, so that the start index refers to the new list's
        // length.
        RankList->SetTotalCount(static_cast<int>(inData->RankList.size()));
        RankList->RefillCells(FirstShownIndex(*inData, IsShowReward(inData.get())));
    }
    if (const auto buff = inData->Settings ? inData->Settings->NowBuffSetting() : nullptr) {
        if (KingImage) ItemIconControl::GetIconSrpite(buff->Icon, KingImage.Get());
        if (KingDescription) KingDescription->text = buff->DescriptionText();
    }
}

void PVPKingPanel::DisplayItem(eng::GameObject& inCell, int inIndex) {
    auto* row = inCell.GetComponent<KingPlayerInfoUI>();
    // Cells can be asked for while no list is held or with an index outside the current one; such
    // a cell is left as it is.
    if (!row || !KingRankDataList || inIndex < 0 ||
        static_cast<std::size_t>(inIndex) >= KingRankDataList->RankList.size())
        return;
    const auto& data = KingRankDataList->RankList[static_cast<std::size_t>(inIndex)];
    if (!data) return;
    row->SetKingScore(*data);
    if (!row->Name) return;
    const KingPlayerInfoUI* own = PlayerInfoUI.Get();
    // The colour is written for other players' rows as well, since a recycled cell may still carry
    // the own row's colour.
    row->Name->color =
        data == KingRankDataList->MyData && own && own->Name ? own->Name->color : eng::Color{0.2f, 0.2f, 0.2f, 1.0f};
}

void PVPKingPanel::OnStore() {
    OpenScreen(ActivityStoreScreen, {.activity = ActivityStaticData::PVPActivityStaticData()});
}

void PVPKingPanel::OnShowReward() {
    KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::King, [](KingRewardInfoPanel*) {});
}

void PVPKingPanel::OnStartMatch() {
    const auto activity = ActivityStaticData::PVPActivityStaticData();
    const bool open = activity && activity->CheckOpenTime(TimeHelper::NowTime());
    // A missing activity counts as closed, so only the developer switch gets past this point.
    if (!open && !DeveloperSwitchOn()) return;
    const auto scene = SceneStaticData::PVPSceneStaticData;
    if (!scene) return;
    ClientServices::Current().Get<StageEntry>().CheckLimit(scene, "", 1, Bind(&PVPKingPanel::OnLimitChecked));
}

void PVPKingPanel::OnLimitChecked(bool enter) {
    if (enter) ProcessStartMatch();
}

void PVPKingPanel::ProcessStartMatch() {
    OpenScreen(TeamChoiceScreen,
               {.scene = SceneStaticData::PVPSceneStaticData, .onDone = Bind(&PVPKingPanel::OnRolesChosen)});
}

void PVPKingPanel::OnRolesChosen(bool confirmed) {
    if (!confirmed) return;
    // Going back comes first: PvpRoomMatch starts nothing while this page is inactive in the
    // hierarchy.
    ClientServices::Current().Get<LobbyLinks>().Back();
    ProcessMatch(false);
}

void PVPKingPanel::ProcessMatch(bool inRetry) {
    match_->ProcessMatch(inRetry);
}

void PVPKingPanel::ProcessDisconnectWhenMatch(bool inRetry) {
    match_->ProcessDisconnectWhenMatch(inRetry);
}

void PVPKingPanel::OnCancelMatch() {
    match_->OnCancel();
}

GNET::LobbyControl* PVPKingPanel::LobbyControl() const {
    return match_->LobbyControl();
}

} // namespace Game
