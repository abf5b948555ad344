/*
 * Runs the one-against-one page: ladder, ticket count, timers and the way into a match. OnAwake
 * wires the widgets, asks PVP1V1Manager for the ladder and may start matching at once when the
 * player chose to fight on. A normal start goes from OnMatch through the stage checks and the team
 * selection to OnRolesChosen, then ProcessMatch. The matching itself belongs to the PvpRoomMatch
 * made in the constructor, to which the match methods only forward. ShowEnterItems is the one
 * place that decides whether the start button can be used.
 */
#include "challenges/ui/PVP1V1Panel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/data/ActivityStaticData.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/PVP1V1Score.h"
#include "challenges/ui/KingRewardInfoPanel.h"
#include "challenges/ui/PvpRoomMatch.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/LobbyPanelOpener.h"
#include "core/ui/MessageBoxControl.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/core/Time.h"
#include "items/ItemManager.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "rooms/LobbyControl.h"
#include "shops/data/Screens.h"
#include "social/RankDataList.h"
#include "social/ui/widgets/RankItemUI.h"
#include "stage/StageEntry.h"

namespace Game {

ENG_RECORD_DEFINE(PVP1V1Panel, ENG_LISTED_FIELDS(GC_PVP1V1_PANEL_FIELDS))

namespace {

// Without an item manager the count is 0, which the page treats like having no ticket.
int HeldTickets() {
    const ItemManager* items = PVP1V1Panel::Manager<ItemManager>();
    return items ? items->GetItemCount(PVP1V1Manager::EnterItemID) : 0;
}

} // namespace

// The mode holds what is particular to this page, and the shared matching code works from it. The
// scene is given as a function, so it is read when asked for and not when the page is constructed.
PVP1V1Panel::PVP1V1Panel() {
    PvpRoomMatch::Mode mode;
    mode.Scene = [] { return SceneStaticData::PVP1V1SceneStaticData; };
    mode.RequestRoom = [](PvpRoomMatch::EndPointDone done) {
        PVP1V1Manager* ladder = Manager<PVP1V1Manager>();
        // The request is answered with an error even without a manager, so the matching run is not
        // left waiting for a reply.
        if (!ladder) return done(std::make_shared<WWWError>(), nullptr);
        ladder->MatchPVP1V1Room(std::move(done));
    };
    // Only a master still alone asks, once.
    mode.AIRequests = 1;
    mode.AIBelowCount = 2;
    mode.LogName = "PVP1V1";
    match_ = std::make_unique<PvpRoomMatch>(*this, std::move(mode));
}

// Defined here because the header only forward-declares PvpRoomMatch, and unique_ptr needs the
// complete type to delete it.
PVP1V1Panel::~PVP1V1Panel() = default;

void PVP1V1Panel::ShowPanel(std::function<void(PVP1V1Panel*)> inCallback) {
    LobbyPanelOpener::Open<PVP1V1Panel>(
        std::move(inCallback), [](std::function<void(PVP1V1Panel*)> reopened) { ShowPanel(std::move(reopened)); });
}

void PVP1V1Panel::OnAwake() {
    // The cell callback is set before the list is filled. The list then stays at zero rows until
    // the ladder answer arrives in OnLadder.
    ListCells(RankList.Get(), RankCell.Get(), &PVP1V1Panel::OnShowRank);
    if (RankList) {
        RankList->SetTotalCount(0);
        RankList->RefillCells(0);
    }
    Listen(StartButton, &PVP1V1Panel::OnMatch);
    Listen(StoreButton, &PVP1V1Panel::OnStore);
    Listen(RewardButton, &PVP1V1Panel::OnShowReward);
    const AccountData* data = AccountRecord();
    // Without account data the reward is looked up for a fight value of 0.
    const int fightValue = data && data->Info ? data->Info->FightValue : 0;
    if (const auto reward = KingPVPRewardStaticData::GetSingle1V1StaticData(fightValue);
        reward && !reward->DropID.empty() && Reward)
        Reward->SetData(reward->DropID);
    if (PVP1V1Manager* ladder = Manager<PVP1V1Manager>())
        ladder->QueryPVP1V1RankRankDatas([self = Self()](std::shared_ptr<WWWError> error, auto) {
            if (PVP1V1Panel* page = self.Get()) page->OnLadder(!error);
        });
    // This has to come before the check below, which reads the interactable state set here from
    // the ticket count.
    ShowEnterItems();
    if (IsContinueFight && StartButton && StartButton->interactable) {
        // The flag is static and outlives the page, so it is cleared before matching; otherwise
        // the next page created would start a match too. This path goes straight to matching,
        // without the stage checks and the team selection.
        IsContinueFight = false;
        ProcessMatch(true);
    }
}

void PVP1V1Panel::OnLadder(bool inOk) {
    const PVP1V1Manager* ladder = Manager<PVP1V1Manager>();
    // After a failed query the list keeps the zero rows set in OnAwake.
    if (!inOk || !ladder || !ladder->RankDataList) return;
    const auto& list = *ladder->RankDataList;
    if (RankItemUI* own = PlayerRankUI.Get(); own && list.PlayerData) {
        own->SetRankData(*list.PlayerData);
        if (own->SecendValue)
            own->SecendValue->text = LocalizationText::Get("UI_Activity_ScoreLevel") + ":" +
                                     std::to_string(PVP1V1Score::GetScoreLevel(list.PlayerData->Value));
    }
    if (RankList) {
        RankList->SetTotalCount(static_cast<int>(list.Ranks.size()));
        RankList->RefillCells(0);
    }
    ShowEnterItems();
}

void PVP1V1Panel::OnEnable() {
    ShowEnterItems();
}

void PVP1V1Panel::ShowEnterItems() {
    const int held = HeldTickets();
    const auto row = ItemStaticData::GetStaticData(PVP1V1Manager::EnterItemID);
    // An item without static data gives a limit of 0.
    const int limit = row ? row->StackLimit() : 0;
    if (ItemCount)
        ItemCount->text =
            held > 0 ? " " + std::to_string(held) + "/" + std::to_string(limit) : " 0 /" + std::to_string(limit);
    if (TimeTip)
        if (eng::GameObject* tip = TimeTip->gameObject().parent()) tip->SetActive(held != limit);
    if (StartButton) StartButton->interactable = held > 0;
    if (HideStartButton) HideStartButton->SetActive(held <= 0);
}

void PVP1V1Panel::Update() {
    const float now = static_cast<float>(eng::Time::time());
    if (now < LastUpdateTime) return;
    // Despite its name the field holds the time of the next refresh: a refresh at 12.5 sets 13.5,
    // and frames before that return early. It starts at 0, so the first frame fills both texts.
    LastUpdateTime = now + 1.0f;
    if (TimeTip)
        TimeTip->text =
            LocalizationText::GetFormat("UI_PVP_TimeDescription", TimeHelper::GetTimeStringToNextPVPEnterItemHour());
    if (WeekResetTime) WeekResetTime->text = TimeHelper::GetTimeStringToNextWeek();
}

void PVP1V1Panel::OnShowRank(eng::GameObject& inCell, int inIndex) {
    const PVP1V1Manager* ladder = Manager<PVP1V1Manager>();
    auto* row = inCell.GetComponent<RankItemUI>();
    // The index is tested for negative values before the cast, which would turn -1 into a huge
    // unsigned number. A cell without a valid index or data keeps its content.
    if (!row || !ladder || !ladder->RankDataList || inIndex < 0 ||
        static_cast<std::size_t>(inIndex) >= ladder->RankDataList->Ranks.size())
        return;
    if (const auto& data = ladder->RankDataList->Ranks[static_cast<std::size_t>(inIndex)]) row->SetRankData(*data);
}

void PVP1V1Panel::OnShowReward() {
    KingRewardInfoPanel::ShowPanel(KingRewardInfoPanel::ERewardType::PVP1V1, [](KingRewardInfoPanel*) {});
}

void PVP1V1Panel::OnStore() {
    OpenScreen(ActivityStoreScreen, {.activity = ActivityStaticData::PVP1V1ActivityStaticData()});
}

void PVP1V1Panel::OnRolesChosen(bool confirmed) {
    if (!confirmed) return;
    // Leaves the team selection first, so that matching starts with this page in front.
    ClientServices::Current().Get<LobbyLinks>().Back();
    ProcessMatch(false);
}

void PVP1V1Panel::OnMatch() {
    // Tickets are counted again at the click, as the count may have changed since the button was
    // last refreshed.
    if (HeldTickets() == 0) {
        MessageBoxControl::ShowMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                       LocalizationText::Get("UI_MsgBox_ItemNotEnough"),
                                       [](MessageBoxControl::eMessageBoxResult) {});
        return;
    }
    const auto scene = SceneStaticData::PVP1V1SceneStaticData;
    if (!scene) return;
    ClientServices::Current().Get<StageEntry>().CheckLimit(
        scene, "", 1, Bind([scene](PVP1V1Panel& page, bool enter) {
            // A refused check ends here; otherwise the selection reports to OnRolesChosen, which
            // starts the match.
            if (enter) OpenScreen(TeamChoiceScreen, {.scene = scene, .onDone = page.Bind(&PVP1V1Panel::OnRolesChosen)});
        }));
}

void PVP1V1Panel::ProcessMatch(bool inRetry) {
    match_->ProcessMatch(inRetry);
}

void PVP1V1Panel::ProcessDisconnectWhenMatch(bool inRetry) {
    match_->ProcessDisconnectWhenMatch(inRetry);
}

void PVP1V1Panel::OnCancelMatch() {
    match_->OnCancel();
}

GNET::LobbyControl* PVP1V1Panel::LobbyControl() const {
    return match_->LobbyControl();
}

} // namespace Game
