/*
 * Shows the ranking of a king fight, then the player's own result, and controls when the player
 * may leave. Scores and results arrive through static calls that find the open panel in
 * LoadedPanel, which ShowPanel sets and OnExit clears. RefleshData rebuilds the rows from the
 * room's policy, while ShowResult fills in the points and items and sets IsGotResult. That flag
 * releases the waiting CoExit, which shows the exit button and may offer another fight.
 */
#include "challenges/ui/KingResultPanel.h"

#include <algorithm>
#include <vector>

#include "account/model/AccountManager.h"
#include "challenges/ui/KingPlayerInfoUI.h"
#include "challenges/ui/PVPKingPanel.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "items/ItemManager.h"
#include "items/ui/widgets/ItemListUIControl.h"
#include "net/http/GameNetworkHelper.h"
#include "progression/data/StageResultRecords.h"
#include "rooms/KingBattlePanel.h"
#include "rooms/KingResult.h"
#include "rooms/MatchRoomManager.h"
#include "rooms/PVPBattlePolicy.h"
#include "rooms/RoomControl.h"
#include "stage/ContinueFightPanel.h"
#include "stage/LoadLevelInfo.h"
#include "stage/StageEntry.h"
#include "stage/StageOutcomes.h"

namespace Game {

ENG_RECORD_DEFINE(KingResultPanel, ENG_FIELD(KingPlayerInfoUIList), ENG_LISTED_FIELDS(GC_KING_RESULT_PANEL_FIELDS))

namespace {

// The loaded panel (the registry keeps it).
eng::Ref<KingResultPanel>& LoadedPanel() {
    static eng::Ref<KingResultPanel> panel;
    return panel;
}

// Null without a room, and also when the room runs another kind of policy.
PVPBattlePolicy* PolicyOf(Game::RoomControl* inRoom) {
    return inRoom ? dynamic_cast<PVPBattlePolicy*>(inRoom->BattlePolicy.get()) : nullptr;
}

} // namespace

void KingResultPanel::ShowPanel(const PVPBattlePolicy& inPolicy, std::function<void()> inCallback) {
    Open(
        PanelCanvas::Top,
        [room = eng::Ref<Game::RoomControl>(inPolicy.RoomControl), inCallback](KingResultPanel& panel) {
            panel.Room = room;
            panel.Callback = inCallback;
            LoadedPanel().Reset(&panel);
            panel.RefleshData();
            // A result that came before the panel opened.
            if (const PVPBattlePolicy* policy = PolicyOf(room.Get());
                policy && policy->Result && policy->Result->Error.empty())
                panel.ShowResult(*policy->Result);
        },
        inCallback);
}

void KingResultPanel::ProcessKingResult(const std::shared_ptr<KingResult>& inResult) {
    if (!inResult) return;
    if (inResult->Error == KingResult::SessionErrorID) {
        GameNetworkHelper::OnSessionError();
        return;
    }
    // The account is only fetched when there is a reward to merge. The merge does not depend on
    // the panel, so the reward counts even when none is open.
    AccountManager* account = inResult->ResultData ? AccountModel() : nullptr;
    if (account) ClientServices::Current().Get<StageOutcomes>().ApplyRoomResult(*account, inResult->ResultData);
    if (KingResultPanel* panel = LoadedPanel().Get()) panel->ShowResult(*inResult);
}

void KingResultPanel::ShowResult(const KingResult& inResult) {
    if (AddScoreText) {
        AddScoreText->gameObject().SetActive(true);
        AddScoreText->text = LocalizationText::GetFormat("UI_Activity_GotScore", inResult.GotScore());
    }
    if (Game::ItemListUIControl* items = ItemListUIControl.Get()) {
        // A result without data empties the item list but still sets IsGotResult, so the player
        // can leave.
        items->SetItems(inResult.ResultData ? inResult.ResultData->ItemList : ItemListUIControl::ItemList{});
        items->Refresh();
    }
    IsGotResult = true;
}

void KingResultPanel::OnScoreUpdate() {
    if (KingResultPanel* panel = LoadedPanel().Get()) panel->RefleshData();
}

const KingScoreRecord* KingResultPanel::RefleshData() {
    // The old rows go before the policy is looked up, so a panel whose room is gone shows no rows
    // instead of outdated ones.
    for (const auto& row : KingPlayerInfoUIList)
        if (KingPlayerInfoUI* made = row.Get()) eng::Destroy(&made->gameObject());
    KingPlayerInfoUIList.clear();
    PVPBattlePolicy* policy = PolicyOf(Room.Get());
    if (!policy) return nullptr;
    // Pointers into the score map, so that the rank written below lands in the stored records and
    // sorting moves no record.
    std::vector<KingScoreRecord*> records;
    for (auto& [id, record] : policy->KingFightScoreData.ScoreMap)
        records.push_back(&record);
    // Equal scores keep the map's order, yet each gets its own place: 50, 80 and 80 become ranks
    // 3, 1 and 2.
    std::stable_sort(records.begin(), records.end(), [](const KingScoreRecord* a, const KingScoreRecord* b) {
        return a->ScoreData.Score > b->ScoreData.Score;
    });
    const std::string own = KingBattlePanel::OwnID();
    const KingScoreRecord* mine = nullptr;
    KingPlayerInfoUI* source = RowTemplate.Get();
    for (std::size_t i = 0; i < records.size(); ++i) {
        KingScoreRecord& record = *records[i];
        record.ScoreData.Rank = static_cast<int>(i) + 1;
        // An unknown own id is empty and must not match a record whose id is empty too.
        const bool isOwn = !own.empty() && record.ScoreID == own;
        if (isOwn) mine = &record;
        // Without a template no rows are made, but the ranks are still written and the player's
        // record is still found.
        if (!source) continue;
        eng::GameObject* copy = eng::Instantiate(source->gameObject(), source->gameObject().parent());
        KingPlayerInfoUI* row = copy ? copy->GetComponent<KingPlayerInfoUI>() : nullptr;
        if (!row) continue;
        // The template is hidden in OnAwake, so its copy has to be switched on.
        copy->SetActive(true);
        row->SetKingScore(record.ScoreData);
        // Done after SetKingScore, which writes the plain name. Markup inside the name is stripped
        // so that it cannot disturb the marking put around it. Only the text changes; the row's
        // stored name stays as it was.
        if (isOwn && row->Name)
            row->Name->text = std::string(KingBattlePanel::OwnNameStart) +
                              eng::ui::Text::StripRichText(record.ScoreData.Name) + KingBattlePanel::OwnNameEnd;
        KingPlayerInfoUIList.emplace_back(row);
    }
    return mine;
}

void KingResultPanel::OnAwake() {
    // The template is itself a row in the panel and would otherwise show as an extra player.
    if (KingPlayerInfoUI* source = RowTemplate.Get()) source->gameObject().SetActive(false);
    Listen(ExitButton, &KingResultPanel::OnExit);
}

// A result has to be shown after this has run, since the flag, the items and the points text are
// all cleared here.
void KingResultPanel::OnEnable() {
    // Each showing is a new fight's result: nothing of an earlier one stays.
    IsGotResult = false;
    if (Game::ItemListUIControl* items = ItemListUIControl.Get()) {
        items->SetItems(ItemListUIControl::ItemList{});
        items->Refresh();
    }
    if (AddScoreText) AddScoreText->gameObject().SetActive(false);
    StartCoroutine(CoExit());
}

eng::Routine KingResultPanel::CoExit() {
    if (ExitButton) ExitButton->gameObject().SetActive(false);
    co_yield eng::WaitSeconds{ExitDelaySeconds};
    // Both conditions must hold: a result after 0.5 s shows the button at 2 s, one after 5 s shows
    // it at about 5 s.
    while (!IsGotResult)
        co_yield eng::WaitEndOfFrame{};
    if (ExitButton) ExitButton->gameObject().SetActive(true);
    PrcoessContinueFight();
}

void KingResultPanel::PrcoessContinueFight() {
    const auto level = ClientServices::Current().Get<StageEntry>().CurrentLevel();
    const ItemManager* items = Manager<ItemManager>();
    const int tickets = items ? items->GetItemCount(MatchRoomManager::KingEnterItemID) : 0;
    // The offer needs a known level with continuous fighting on and at least one ticket; without
    // an item manager the count is 0.
    if (!level || !level->IsContinuousFight || tickets < 1) return;
    ContinueFightPanel::ShowPanel([self = Self()](bool goOn) {
        if (!goOn) return;
        // Set before OnExit, whose callback leaves the fight, so that whatever runs from there
        // already finds the flag.
        PVPKingPanel::IsContinueFight = true;
        if (KingResultPanel* panel = self.Get()) panel->OnExit();
    });
}

void KingResultPanel::OnExit() {
    Hide();
    // From here on, late scores and results no longer reach this panel.
    LoadedPanel().Reset(nullptr);
    // Taking the callback out first makes a second exit, by button or countdown, run nothing.
    if (auto callback = std::exchange(Callback, nullptr)) callback();
}

} // namespace Game
