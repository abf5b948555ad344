/*
 * Runs three views over one recycling list: the guild ranking, the member ranking and the reward
 * tiers. Each view's handler gets its data into NowRankDatas or RewardList and ends in Fill, which
 * points the list at the matching display method and redraws it. Each ranking has its own query
 * time; until UpdateCD has passed, the list held by RankingManager is shown instead of asking
 * again. The rows are GuildRankPanelObject cells, which switch between a ranking look and a reward
 * look before they are filled.
 */
#include "guilds/ui/GuildPVEPanel.h"

#include <vector>

#include "account/data/AccountData.h"
#include "activities/ActivityGroupSettingContainer.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/Screens.h"
#include "content/LocalizationText.h"
#include "engine/assets/BindByPath.h"
#include "engine/core/Time.h"
#include "progression/data/Screens.h"
#include "social/AccountSubInfoUI.h"
#include "social/RankingManager.h"
#include "social/data/GuildPVEActivityRankInfo.h"

namespace Game {

ENG_RECORD_DEFINE(GuildRankPanelObject, ENG_LISTED_FIELDS(GC_GUILD_RANK_PANEL_OBJECT_FIELDS))
ENG_RECORD_DEFINE(GuildPVEPanel, ENG_LISTED_FIELDS(GC_GUILD_PVE_PANEL_FIELDS))

namespace {

constexpr const char* kGuildIconPath = "Icon/Guild/";

// Splits at each dash and keeps empty parts: "3-5-2" gives "3", "5" and "2", while "3-" gives "3"
// and an empty part. There is at least one part even for an empty string, so parts[0] is valid for
// the caller.
std::vector<std::string> IconParts(const std::string& icon) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = icon.find('-', start);
        parts.push_back(icon.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    return parts;
}

template <class T> void Show(const eng::Ref<T>& part, bool shown) {
    if (!part) return;
    // The branch that does not fit T is not instantiated, so an object needs no gameObject() and a
    // component needs no SetActive.
    if constexpr (std::is_same_v<T, eng::GameObject>)
        part->SetActive(shown);
    else
        part->gameObject().SetActive(shown);
}

std::string RankLabel(int rank) {
    return LocalizationText::GetFormat("UI_AddGoldRank_RankInfo", std::to_string(rank));
}

// Null without the manager or without such an activity. Start uses it to show the button, and the
// tap asks again because the activity may have changed since.
std::shared_ptr<ActivityStaticData> LimitedTimeGuildActivity() {
    ActivityManager* activities = GuildPVEPanel::Manager<ActivityManager>();
    return activities ? activities->ActivityGroupSettingContainer.GetLimitedTimeGuildActivity() : nullptr;
}

} // namespace

void GuildRankPanelObject::Awake() {
    eng::BindByPath(*this);
}

void GuildRankPanelObject::ShowGuildIcon(const std::string& inIcon, eng::ui::Image* inSign, eng::ui::Image* inFrame,
                                         eng::ui::Image* inBG) {
    if (inIcon.empty()) return;
    // The parts are sign, frame and background in that order: "3-5-2" loads Icon/Guild/3,
    // Icon/Guild/5 and Icon/Guild/2.
    const auto parts = IconParts(inIcon);
    if (inSign) ItemIconControl::GetIconSrpite(kGuildIconPath + parts[0], inSign);
    // A sign alone: the frame and background of an earlier icon must not stay on view.
    if (inBG) inBG->gameObject().SetActive(parts.size() > 1);
    if (inFrame) inFrame->gameObject().SetActive(parts.size() > 1);
    if (parts.size() < 2) return;
    if (inFrame) ItemIconControl::GetIconSrpite(kGuildIconPath + parts[1], inFrame);
    if (inBG && parts.size() > 2) ItemIconControl::GetIconSrpite(kGuildIconPath + parts[2], inBG);
}

void GuildRankPanelObject::ShowReward(bool isShowReward) {
    // The parts are grouped by type, since a braced list in a range-for needs one element type.
    // The loops take addresses so that no reference is copied.
    for (const auto* part : {&RankText, &Name, &Score})
        Show(*part, !isShowReward);
    for (const auto* part : {&Pic, &Frame, &BG, &Flag})
        Show(*part, !isShowReward);
    Show(RewardText, isShowReward);
    for (const auto* part : {&Reward1, &Reward2, &Reward3})
        Show(*part, isShowReward);
}

void GuildRankPanelObject::SetGuildData(const GuildPVEActivityRankInfo& inInfo) {
    // The cell may last have shown a reward tier. The switch must come before ShowGuildIcon,
    // because it turns the frame and background on again, which a sign-only icon then hides.
    ShowReward(false);
    if (RankText) RankText->text = RankLabel(inInfo.Rank);
    ShowGuildIcon(inInfo.HeadPic, Pic.Get(), Frame.Get(), BG.Get());
    if (Name) Name->text = inInfo.GName;
    if (Score) Score->text = std::to_string(inInfo.Value);
}

void GuildRankPanelObject::SetData(const GuildPVEActivityRankInfo& inInfo) {
    ShowReward(false);
    if (RankText) RankText->text = RankLabel(inInfo.Rank);
    AccountSubInfoUI::SetHeadIcon(inInfo.HeadPic, inInfo.HeadFrame, Pic.Get(), Frame.Get());
    // These follow ShowReward(false), which has just switched both on. A member row shows neither,
    // whatever SetHeadIcon did with the frame.
    Show(BG, false);
    Show(Frame, false);
    if (Name) Name->text = inInfo.Name;
    if (Score) Score->text = std::to_string(inInfo.Value);
}

void GuildRankPanelObject::SetRewardInfo(const GuildPVEActivityRewardInfo& inInfo) {
    ShowReward(true);
    if (RewardText) RewardText->text = inInfo.Rank;
    const std::pair<const eng::Ref<ItemIconControl>*, const std::shared_ptr<ItemData>*> slots[] = {
        {&Reward1, &inInfo.Reward1}, {&Reward2, &inInfo.Reward2}, {&Reward3, &inInfo.Reward3}};
    // A null item is passed on too, not skipped: the reused icon may still hold the item of
    // another tier.
    for (const auto& [icon, item] : slots)
        if (*icon) (*icon)->SetItemData(*item);
}

void GuildPVEPanel::OnAwake() {
    Listen(GuildActiveButton, &GuildPVEPanel::OnGuildActive);
    Listen(GuildMemberActiveButton, &GuildPVEPanel::OnGuildMemberActive);
    Listen(GuildActiveRewardButton, &GuildPVEPanel::OnGuildActiveReward);
    if (GoActivityButton)
        if (auto* go = GoActivityButton->GetComponent<eng::ui::Button>()) Listen(go, &GuildPVEPanel::OnGuildActivity);
    // Only the cell template is set here; Fill adds the display method once a view is chosen.
    ListCells(RankList.Get(), GuildRankPanelObject.Get());
}

void GuildPVEPanel::Start() {
    OnGuildActive();
    // The button's visibility is decided once, at Start.
    Show(GoActivityButton, LimitedTimeGuildActivity() != nullptr);
}

void GuildPVEPanel::OnGuildActive() {
    _RankType = RankType::GuildActivePVE;
    TypeIndex = 0;
    Show(SelfGuildInfo, true);
    RankingManager* rankings = Manager<RankingManager>();
    if (!rankings) return;
    const double now = eng::Time::time();
    // Were UpdateCD 60 and the last query sent at 100, a tap at 159 would show the held list and a
    // tap at 160 would ask again. The own guild's texts are not rewritten on the held path; they
    // keep what the last reply put there.
    if (now < GuildActiveUpdateTime) {
        NowRankDatas = rankings->GuildActivePVERankList;
        ShowGuildData();
        return;
    }
    // The time moves on when the query is sent, not when it is answered, so quick repeated taps do
    // not send a second one.
    GuildActiveUpdateTime = now + UpdateCD;
    rankings->QueryGuildActivePVERank(Bind(&GuildPVEPanel::OnGuildRanking));
}

void GuildPVEPanel::OnGuildRanking(std::shared_ptr<GuildPVEActivityRankInfoList> inList) {
    if (!inList) return;
    NowRankDatas = inList;
    // The player's guild comes apart from the ranked rows and fills the separate summary; without
    // it the summary keeps its texts and only the list is redrawn.
    if (const auto& own = inList->PlayerData) {
        if (SelfGuildRank) SelfGuildRank->text = RankLabel(own->Rank);
        if (SelfGuildName) SelfGuildName->text = own->GName;
        if (SelfGuildScore) SelfGuildScore->text = std::to_string(own->Value);
        GuildRankPanelObject::ShowGuildIcon(own->HeadPic, SelfGuildPic.Get(), SelfGuildFrame.Get(), SelfGuildBG.Get());
    }
    ShowGuildData();
}

void GuildPVEPanel::OnGuildMemberActive() {
    _RankType = RankType::GuildMemberActivePVE;
    TypeIndex = 0;
    // The summary belongs to the guild ranking alone, so this view and the rewards hide it.
    Show(SelfGuildInfo, false);
    RankingManager* rankings = Manager<RankingManager>();
    if (!rankings) return;
    const double now = eng::Time::time();
    if (now < GuildMemberActiveUpdateTime) {
        NowRankDatas = rankings->GuildMemberActivePVERankList;
        ShowPlayerData();
        return;
    }
    // This time is separate from the guild ranking's, so asking for one ranking does not hold back
    // the other.
    GuildMemberActiveUpdateTime = now + UpdateCD;
    rankings->QueryGuildMemeberActivePVERank(Bind(&GuildPVEPanel::OnMemberRanking));
}

void GuildPVEPanel::OnMemberRanking(std::shared_ptr<GuildPVEActivityRankInfoList> inList) {
    if (!inList) return;
    NowRankDatas = inList;
    ShowPlayerData();
}

void GuildPVEPanel::OnGuildActiveReward() {
    Show(SelfGuildInfo, false);
    // Cleared first, so that without a guild boss activity the view is empty and does not repeat
    // earlier tiers.
    RewardList.List.clear();
    ActivityManager* manager = Manager<ActivityManager>();
    if (const AccountData* data = AccountRecord(); manager && data) {
        const auto activities = manager->ActivityGroupSettingContainer.GetAllNetPVEActivitys(*data, true);
        // The first guild boss activity supplies the tiers and the search ends there.
        for (const auto& activity : activities)
            if (activity && activity->Type == ActivityStaticData::GuildBossType) {
                RewardList = GuildPVEActivityRewardInfoList::Build(activity->ID);
                break;
            }
    }
    ShowReward();
}

void GuildPVEPanel::OnGuildActivity() {
    const auto activity = LimitedTimeGuildActivity();
    // The stages screen opens in any case. The activity's own screen follows it only if there is
    // such an activity and the account has passed its PreScene.
    OpenScreen(AllStagesScreen);
    const AccountData* data = AccountRecord();
    if (activity && data && data->CheckScenePass(activity->PreScene))
        OpenScreen(LimitedTimeActivityScreen, {.activity = activity});
}

void GuildPVEPanel::Fill(void (GuildPVEPanel::*inFill)(eng::GameObject&, int), int inCount) {
    // The display method is swapped before the count and the refill, so that the cells are drawn
    // by the new view. inCount has to be the size of the list that inFill reads.
    ListCells(RankList.Get(), GuildRankPanelObject.Get(), inFill);
    if (!RankList) return;
    RankList->SetTotalCount(inCount);
    RankList->RefillCells(0);
}

void GuildPVEPanel::ShowGuildData() {
    // No ranking yet means a count of 0, which clears the rows of the view shown before.
    Fill(&GuildPVEPanel::DisplayGuildItem, NowRankDatas ? static_cast<int>(NowRankDatas->List.size()) : 0);
}

void GuildPVEPanel::ShowPlayerData() {
    Fill(&GuildPVEPanel::DisplayMemberItem, NowRankDatas ? static_cast<int>(NowRankDatas->List.size()) : 0);
}

void GuildPVEPanel::ShowReward() {
    Fill(&GuildPVEPanel::DisplayReward, static_cast<int>(RewardList.List.size()));
}

void GuildPVEPanel::DisplayGuildItem(eng::GameObject& cell, int index) {
    // NowRankDatas is shared by both rankings and replaced by each reply, so the index is checked
    // against the list held at drawing time.
    if (!NowRankDatas || index < 0 || index >= static_cast<int>(NowRankDatas->List.size())) return;
    const auto& entry = NowRankDatas->List[static_cast<std::size_t>(index)];
    auto* row = cell.GetComponent<Game::GuildRankPanelObject>();
    if (row && entry) row->SetGuildData(*entry);
}

void GuildPVEPanel::DisplayMemberItem(eng::GameObject& cell, int index) {
    if (!NowRankDatas || index < 0 || index >= static_cast<int>(NowRankDatas->List.size())) return;
    const auto& entry = NowRankDatas->List[static_cast<std::size_t>(index)];
    auto* row = cell.GetComponent<Game::GuildRankPanelObject>();
    if (row && entry) row->SetData(*entry);
}

void GuildPVEPanel::DisplayReward(eng::GameObject& cell, int index) {
    // RewardList is held by value, so unlike the rankings it needs no null check, only the range.
    if (index < 0 || index >= static_cast<int>(RewardList.List.size())) return;
    const auto& entry = RewardList.List[static_cast<std::size_t>(index)];
    auto* row = cell.GetComponent<Game::GuildRankPanelObject>();
    if (row && entry) row->SetRewardInfo(*entry);
}

} // namespace Game
