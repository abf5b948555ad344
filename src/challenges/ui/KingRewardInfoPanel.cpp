/*
 * Fills a pop-up list with one row per reward band and marks the band the player stands in. Show
 * stores the mode and Refill turns it into rows: the mode's method works out a rank,
 * CreateRewardItemInfo or AddBrackets adds rows to _KingRewardItemInfoList, RefillList tells the
 * recycling list how many there are, and DisplayItem reads them back cell by cell. Refill makes no
 * rows for the boss modes, so OnGuildBossReward has to be called after it, for instance from the
 * ShowPanel callback. A rank of -1 stands for no rank.
 */
#include "challenges/ui/KingRewardInfoPanel.h"

#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "challenges/AIPVPManager.h"
#include "challenges/AbyssManager.h"
#include "challenges/PVP1V1Manager.h"
#include "challenges/data/AIPVPEnemyInfo.h"
#include "challenges/data/AbyssPlayerData.h"
#include "challenges/data/KingPVPRewardStaticData.h"
#include "challenges/data/PVP1V1Score.h"
#include "challenges/data/WorldBossData.h"
#include "content/LocalizationText.h"
#include "core/widgets/RewardUIItem.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "guilds/data/GuildActivityQuestRewardStaticData.h"
#include "guilds/data/GuildBossData.h"
#include "guilds/data/GuildBossRewardStaticData.h"
#include "items/data/DropManagerStaticData.h"
#include "rooms/KingRankDataList.h"
#include "rooms/MatchRoomManager.h"
#include "social/RankDataList.h"
#include "social/data/RankData.h"

namespace Game {

ENG_RECORD_DEFINE(KingRewardInfoPanel, ENG_LISTED_FIELDS(GC_KING_REWARD_INFO_PANEL_FIELDS))

namespace {

const AccountData* Data() {
    return KingRewardInfoPanel::AccountRecord();
}

std::string VersionInfo() {
    const AccountData* data = Data();
    return data ? data->VersionControlInfo : std::string();
}

// Without an account or its info the value is 0, so CreateRewardItemInfo then leaves out rows
// whose MinFightValue is above 0.
int FightValue() {
    const AccountData* data = Data();
    return data && data->Info ? data->Info->FightValue : 0;
}

std::string AccountId() {
    const AccountData* data = Data();
    return data && data->Info ? data->Info->ID() : std::string();
}

std::map<std::string, int> ShowDrops(const std::string& dropIds) {
    std::map<std::string, int> out;
    // Counts are added, not assigned: an item that the lookup gives with 2 and again with 3 ends
    // as one entry of 5.
    for (const auto& [id, count] : DropManagerStaticData::GetShowItemDrops(dropIds, VersionInfo()))
        out[id] += count;
    return out;
}

// The boss reward bands of the scene, worst first as the table keeps them.
std::vector<std::shared_ptr<GuildBossRewardStaticData>> BossRows(const std::string& scene) {
    // Keeps the table's order, which both users depend on: LastBandDrops takes the final row and
    // ShowBossRows turns the order round. Null rows are dropped here, so the callers dereference
    // without a check.
    std::vector<std::shared_ptr<GuildBossRewardStaticData>> out;
    for (const auto& row : GuildBossRewardStaticData::Rows())
        if (row && row->Scene == scene) out.push_back(row);
    return out;
}

std::map<std::string, int> LastBandDrops(const std::string& scene, bool onTime) {
    const auto rows = BossRows(scene);
    // Calling back() on an empty vector is undefined, so a scene without bands is answered before
    // that.
    if (rows.empty()) return {};
    return ShowDrops(onTime ? rows.back()->DropID_OnTime : rows.back()->DropID_NoOnTime);
}

} // namespace

const std::map<KingRewardInfoPanel::ERewardType, std::string>& KingRewardInfoPanel::TypeTitleMap() {
    static const std::map<ERewardType, std::string> map{
        {ERewardType::King, WeekRankTextID},
        {ERewardType::BossGuild, WeekRankTextID},
        {ERewardType::WorldBoss, RankTextID},
        {ERewardType::PVP1V1, WeekRankTextID},
        {ERewardType::GulidQuestRank_Guild, RankTextID},
        {ERewardType::GulidQuestRank_World, RankTextID},
        {ERewardType::Abyss, WeekRankTextID},
    };
    return map;
}

void KingRewardInfoPanel::ShowPanel(ERewardType inRewardType, std::function<void(KingRewardInfoPanel*)> inCallback) {
    // The empty rank function replaces one that an earlier guild quest showing may have left on
    // the reused panel.
    Show(inRewardType, {}, std::move(inCallback));
}

void KingRewardInfoPanel::ShowGuildQuestPanel(bool inWorld, std::function<int()> inRank) {
    Show(inWorld ? ERewardType::GulidQuestRank_World : ERewardType::GulidQuestRank_Guild, std::move(inRank), {});
}

void KingRewardInfoPanel::Show(ERewardType inRewardType, std::function<int()> inGuildQuestRank,
                               std::function<void(KingRewardInfoPanel*)> inCallback) {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<KingRewardInfoPanel>(Name, [inRewardType, rank = std::move(inGuildQuestRank),
                                                      callback = std::move(inCallback)](KingRewardInfoPanel* panel) {
        if (!panel) return;
        // The type and the rank source have to be in place before Refill, which picks the rows by
        // the one and asks the other for the player's rank.
        panel->RewardType = inRewardType;
        panel->GuildQuestRank = rank;
        panel->Refill();
        panel->gameObject().SetActive(true);
        panel->gameObject().SetAsLastSibling();
        // Comes last because Refill clears the rows and OnEnable calls Refill too; boss rows set
        // by the callback any earlier could be wiped again.
        if (callback) callback(panel);
    });
}

bool KingRewardInfoPanel::IsPanelShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void KingRewardInfoPanel::ClosePanel() {
    CanvasControl* canvas = CanvasControl::Instance();
    if (!canvas) return;
    canvas->GetPanelAsync<KingRewardInfoPanel>(Name, [](KingRewardInfoPanel* panel) {
        if (panel) panel->gameObject().SetActive(false);
    });
}

void KingRewardInfoPanel::OnAwake() {
    ListCells(ScrollRect.Get(), RewardItem.Get(), &KingRewardInfoPanel::DisplayItem);
    Listen(CloseButton, &KingRewardInfoPanel::Hide);
}

void KingRewardInfoPanel::OnEnable() {
    // Enabling rebuilds the rows from the current ranks. For the two boss types this empties the
    // list until OnGuildBossReward is called again.
    Refill();
}

std::string KingRewardInfoPanel::GetTitleID() const {
    const auto& map = TypeTitleMap();
    const auto it = map.find(RewardType);
    return it != map.end() ? it->second : std::string(RankTextID);
}

void KingRewardInfoPanel::Refill() {
    // The row builders called below only add, so without this a second fill would list each band
    // twice.
    _KingRewardItemInfoList.clear();
    switch (RewardType) {
    case ERewardType::King:
        OnWeekReward();
        break;
    case ERewardType::AIPVP:
        OnAIPVPReward();
        break;
    case ERewardType::PVP1V1:
        OnPVP1V1Reward();
        break;
    case ERewardType::Abyss:
        OnAbyss();
        break;
    case ERewardType::GulidQuestRank_Guild:
        OnGulidQuestRank_Guild();
        break;
    case ERewardType::GulidQuestRank_World:
        OnGulidQuestRank_World();
        break;
    // Their rows come from OnGuildBossReward.
    case ERewardType::WorldBoss:
    case ERewardType::BossGuild:
        break;
    }
    // Also runs for the boss types, so that rows of an earlier mode disappear from the view at
    // once.
    RefillList();
    if (Title) Title->text = LocalizationText::Get(GetTitleID());
}

void KingRewardInfoPanel::RefillList() {
    eng::ui::RecyclingList* list = ScrollRect.Get();
    if (!list) return;
    // The new count goes in before the cells are refilled, since the refill has to work with the
    // current number of rows.
    list->SetTotalCount(static_cast<int>(_KingRewardItemInfoList.size()));
    list->RefillCells(0);
}

void KingRewardInfoPanel::OnWeekReward() {
    const MatchRoomManager* rooms = Manager<MatchRoomManager>();
    const auto ranking = rooms ? rooms->WorldKingRankDatas : nullptr;
    // A score below 1 means unranked: the rank becomes -1 and no row is marked, whatever IsInRank
    // says. A score of 1 or more also proves that MyData is set, which the dereference for the
    // rank relies on.
    const int score = ranking && ranking->MyData ? ranking->MyData->Score : 0;
    const int rank = score >= 1 ? ranking->MyData->ScoreLevel() : -1;
    for (const auto& row : KingPVPRewardStaticData::WeekStaticDataList())
        if (row) CreateRewardItemInfo(*row, score >= 1 && row->IsInRank(rank), true);
}

void KingRewardInfoPanel::OnAIPVPReward() {
    const AIPVPManager* fights = Manager<AIPVPManager>();
    const auto ladder = fights ? fights->AIPVPEnemyInfo : nullptr;
    const int rank = ladder ? ladder->Rank : -1;
    // Here just a score of exactly 0, or no ladder at all, counts as unranked, while the king
    // ranking asks for at least 1.
    const bool scored = ladder && ladder->Score != 0;
    for (const auto& row : KingPVPRewardStaticData::AIPVPStaticDataList())
        if (row) CreateRewardItemInfo(*row, scored && row->IsInRank(rank), true);
}

void KingRewardInfoPanel::OnPVP1V1Reward() {
    const PVP1V1Manager* duels = Manager<PVP1V1Manager>();
    const auto list = duels ? duels->RankDataList : nullptr;
    int rank = -1;
    if (list && list->PlayerData && list->PlayerData->Value >= 1) {
        // This local object serves only to turn the raw value into a rank through ScoreLevel. With
        // no player data or a value below 1 the rank stays -1, and IsInRank alone decides the
        // mark, without the extra score test of OnWeekReward.
        PVP1V1Score score;
        score.Score = list->PlayerData->Value;
        rank = score.ScoreLevel();
    }
    for (const auto& row : KingPVPRewardStaticData::PVP1V1StaticDataList())
        if (row) CreateRewardItemInfo(*row, row->IsInRank(rank), true);
}

void KingRewardInfoPanel::OnAbyss() {
    const AbyssManager* abyss = Manager<AbyssManager>();
    // The rank is the layer plus one: Layer 0 is looked up as rank 1 and Layer 4 as rank 5.
    // Without the container or the player's data it is -1.
    const int rank = abyss && abyss->AbyssPlayerContainer && abyss->MyPlayerData ? abyss->MyPlayerData->Layer + 1 : -1;
    for (const auto& row : KingPVPRewardStaticData::AbyssStaticDataList())
        if (row) CreateRewardItemInfo(*row, row->IsInRank(rank), true);
}

void KingRewardInfoPanel::OnGulidQuestRank_Guild() {
    // Calling an empty std::function throws, so the function is tested first and -1 is used in its
    // place.
    AddBrackets(GuildActivityQuestRewardStaticData::GuildStaticDataMap(), GuildQuestRank ? GuildQuestRank() : -1);
}

void KingRewardInfoPanel::OnGulidQuestRank_World() {
    AddBrackets(GuildActivityQuestRewardStaticData::WorldStaticDataMap(), GuildQuestRank ? GuildQuestRank() : -1);
}

void KingRewardInfoPanel::AddBrackets(const std::vector<std::shared_ptr<GuildActivityQuestRewardStaticData>>& inRows,
                                      int inRank) {
    for (const auto& row : inRows) {
        if (!row) continue;
        KingRewardItemInfo info;
        for (const auto& [id, count] : row->RewardMap())
            info.Reward[id] += count;
        info.IsSelect = row->IsInRank(inRank);
        info.RankInfo = LocalizationText::Get(row->RankString);
        _KingRewardItemInfoList.push_back(std::move(info));
    }
}

void KingRewardInfoPanel::OnSingleReward() {
    // RewardType and the title stay as they are, so this has to run after the panel is shown: the
    // next Refill, the one from OnEnable included, replaces these rows with those of RewardType.
    _KingRewardItemInfoList.clear();
    for (const auto& row : KingPVPRewardStaticData::SingleStaticDataList())
        if (row) CreateRewardItemInfo(*row, false, true);
    RefillList();
}

void KingRewardInfoPanel::CreateRewardItemInfo(const KingPVPRewardStaticData& theStaticData, bool isSelect,
                                               bool isSetAsFirstSibling) {
    const int fightValue = FightValue();
    // A Single row drops out once the account's fight value has passed the row's own, and a row of
    // whatever type is left out while its minimum is not reached. At a fight value of 5000 a
    // Single row with FightValue 4000 is skipped and one with 5000 stays; a row with MinFightValue
    // 5001 is skipped.
    if (theStaticData.Type == KingPVPRewardStaticData::Single && theStaticData.FightValue < fightValue) return;
    if (fightValue < theStaticData.MinFightValue) return;
    KingRewardItemInfo info;
    info.Reward = ShowDrops(theStaticData.DropID);
    info.IsSelect = isSelect;
    info.RankInfo = theStaticData.GetRankText();
    // Inserting at the front reverses the table: rows added as A, B, C are listed as C, B, A.
    if (isSetAsFirstSibling)
        _KingRewardItemInfoList.insert(_KingRewardItemInfoList.begin(), std::move(info));
    else
        _KingRewardItemInfoList.push_back(std::move(info));
}

void KingRewardInfoPanel::OnGuildBossReward(const std::shared_ptr<GuildBossData>& inBossData, bool inIsOnTime) {
    if (!inBossData) return;
    ShowBossRows(inBossData->Info ? inBossData->Info->Scene : std::string(), -1, inIsOnTime);
}

void KingRewardInfoPanel::OnGuildBossReward(const std::shared_ptr<WorldBossData>& inBossData, bool inIsOnTime) {
    if (!inBossData) return;
    ShowBossRows(inBossData->Info ? inBossData->Info->Scene : std::string(), inBossData->GetRank(AccountId()),
                 inIsOnTime);
}

void KingRewardInfoPanel::ShowBossRows(const std::string& inScene, int inRank, bool inIsOnTime) {
    // Runs outside Refill and so clears for itself. As each row goes in front, the table's last
    // band, the one LastBandDrops reads, ends up as row 0.
    _KingRewardItemInfoList.clear();
    for (const auto& row : BossRows(inScene)) {
        KingRewardItemInfo info;
        info.Reward = ShowDrops(inIsOnTime ? row->DropID_OnTime : row->DropID_NoOnTime);
        info.IsSelect = row->CheckInRank(inRank);
        info.RankInfo = row->RankDisplayText();
        _KingRewardItemInfoList.insert(_KingRewardItemInfoList.begin(), std::move(info));
    }
    RefillList();
}

std::map<std::string, int>
KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(const std::shared_ptr<GuildBossData>& inBossData, bool inIsOnTime) {
    if (!inBossData || !inBossData->Info) return {};
    return LastBandDrops(inBossData->Info->Scene, inIsOnTime);
}

std::map<std::string, int>
KingRewardInfoPanel::GetRankItemDrops_ByGuildBoss(const std::shared_ptr<WorldBossData>& inBossData, bool inIsOnTime) {
    if (!inBossData || !inBossData->Info) return {};
    return LastBandDrops(inBossData->Info->Scene, inIsOnTime);
}

void KingRewardInfoPanel::DisplayItem(eng::GameObject& cell, int inIndex) {
    // An index outside the current rows leaves the cell untouched.
    if (inIndex < 0 || inIndex >= static_cast<int>(_KingRewardItemInfoList.size())) return;
    const KingRewardItemInfo& info = _KingRewardItemInfoList[static_cast<std::size_t>(inIndex)];
    // Set in both directions, because a recycled cell may still carry the mark of the row it
    // showed before.
    if (eng::GameObject* select = cell.FindDescendant("Select")) select->SetActive(info.IsSelect);
    if (auto* reward = cell.GetComponent<RewardUIItem>()) reward->SetData(info.Reward);
    if (eng::GameObject* rank = cell.FindDescendant("Rank"))
        if (auto* text = rank->GetComponent<eng::ui::Text>()) text->text = info.RankInfo;
}

RewardUIItem* KingRewardInfoPanel::CreateRewardItem(bool isSetAsFirstSibling) {
    eng::GameObject* tpl = RewardItem.Get();
    if (!tpl) return nullptr;
    // The copy goes under the template's parent, where ClearRewardItems will find it. It is
    // switched on explicitly, since the template may be inactive. A null result can also mean that
    // the copy has no RewardUIItem.
    eng::GameObject* copy = eng::Instantiate(*tpl, tpl->parent());
    if (!copy) return nullptr;
    copy->SetActive(true);
    if (isSetAsFirstSibling) copy->SetAsFirstSibling();
    return copy->GetComponent<RewardUIItem>();
}

void KingRewardInfoPanel::ClearRewardItems() {
    eng::GameObject* tpl = RewardItem.Get();
    if (!tpl || !tpl->parent()) return;
    // The template has to survive, as CreateRewardItem makes its copies from it.
    for (eng::GameObject* sibling : tpl->parent()->Children())
        if (sibling != tpl) eng::Destroy(*sibling);
}

} // namespace Game
