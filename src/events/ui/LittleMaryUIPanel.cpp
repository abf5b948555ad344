/*
 * Runs the slot minigame's page: a ring of prize cells, single and tenfold plays, a paid redraw of
 * the pool and the way into the score shop. SetData asks for the table and then the record, and
 * the drawing methods read what the manager holds. A play sends the request first and gets the
 * winning positions back; the moving light only acts out that result, and the rewards show after
 * it stops. Two flags keep things apart: _IsPlaying covers a play from request to popup,
 * _IsRefreshing the table query.
 */
#include "events/ui/LittleMaryUIPanel.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "engine/base/TimeSpan.h"
#include "engine/storage/StoredSettings.h"
#include "events/LittleMaryManager.h"
#include "events/ui/LittleMaryShopPanel.h"
#include "events/ui/LuckyCatPanel.h"
#include "events/ui/widgets/EventCountdown.h"
#include "items/ItemIconControl.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/data/Screens.h"
#include "presentation/SoundControl.h"
#include "shops/data/NewStoreProduct.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/Screens.h"

namespace Game {

namespace {

// Reads 0 without an account, so a play that costs anything is refused then.
std::int64_t Balance() {
    const AccountData* data = LittleMaryUIPanel::AccountRecord();
    return data && data->Info ? data->Info->Gold() : 0;
}

void SetText(const eng::Ref<eng::ui::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void ShowGoldShort() {
    const auto gold = ItemStaticData::GetStaticData(ItemStaticData::GoldItemID);
    MessageBoxControl::ShowMessage(
        LocalizationText::Get("UI_MsgBox_Confirm"),
        LocalizationText::GetFormat("UI_MsgBox_DKPNotEnough", gold ? gold->ItemName() : std::string()));
}

// Makes a bare item holding just an id and a count, enough for an icon or a reward line.
std::shared_ptr<ItemData> Line(const std::string& id, int count) {
    auto item = std::make_shared<ItemData>();
    item->_StaticID = id;
    item->Count = count;
    return item;
}

// The row's first item, empty for a row that lists none.
std::string FirstItemOf(const NewStoreStaticData& row) {
    const auto& ids = row.ItemIDList();
    return ids.empty() ? std::string() : ids.front();
}

// Brings a position into the ring, negative ones included: with 8 cells, 9 gives 1 and -1 gives 7.
// The second modulo is needed because % keeps the sign in C++. No cells gives 0 and avoids a
// division by zero.
int Wrap(int position, int cells) {
    return cells > 0 ? ((position % cells) + cells) % cells : 0;
}

} // namespace

void LittleMaryUIPanel::ShowPanel(std::function<void(LittleMaryUIPanel*)> inCallback,
                                  std::function<void()> inCloseCallback) {
    // The callback is told of a failed opening by a null panel. A close callback is replaced only
    // by a new one, so the shop's ShowPanel(nullptr) keeps the one already set.
    OpenOrNull(PanelCanvas::Main, [inCallback = std::move(inCallback), inCloseCallback](LittleMaryUIPanel* panel) {
        if (panel) {
            panel->RefreshScore();
            if (inCloseCallback) panel->onClose = inCloseCallback;
        }
        if (inCallback) inCallback(panel);
    });
}

bool LittleMaryUIPanel::IsShow() {
    const CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void LittleMaryUIPanel::HidePanel() {
    const CanvasControl* canvas = CanvasControl::Instance();
    // Unlike OnClose, this hides the page even while a play is running.
    if (eng::Component* panel = canvas ? canvas->FindPanel(Name) : nullptr) panel->gameObject().SetActive(false);
}

void LittleMaryUIPanel::OnAwake() {
    Listen(StartButton, &LittleMaryUIPanel::OnStart);
    Listen(StartButton10, &LittleMaryUIPanel::OnStart_10);
    Listen(RefreshPoolButton, &LittleMaryUIPanel::OnRefeshRewardPool);
    Listen(OpenShopButton, &LittleMaryUIPanel::OnOpenShop);
    Listen(DropRateButton, &LittleMaryUIPanel::OnShowDropRate);
    Listen(CloseButton, &LittleMaryUIPanel::OnClose);
}

// Clears what an unfinished play or query left behind. Otherwise Play and SetData would return at
// once and the start buttons would stay off.
void LittleMaryUIPanel::OnEnable() {
    _IsPlaying = false;
    _IsRefreshing = false;
    SetStartInteractable(true);
}

void LittleMaryUIPanel::OnDisable() {
    ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::LittleMary);
    // Called from here rather than from OnClose, so that it also covers HidePanel and the hiding
    // in Update when the event ends.
    if (onClose) onClose();
}

void LittleMaryUIPanel::SetStartInteractable(bool interactable) {
    if (StartButton) StartButton->interactable = interactable;
    if (StartButton10) StartButton10->interactable = interactable;
}

void LittleMaryUIPanel::RefreshScore() {
    const ItemManager* items = Manager<ItemManager>();
    const int score = items ? items->GetItemCount(ItemStaticData::LittleMaryScoreItemID) : 0;
    SetText(ScoreText, std::to_string(score));
}

void LittleMaryUIPanel::SetData() {
    if (_IsRefreshing) return;
    // The cells are collected once, and CellItems grows with them so that one index serves both
    // lists. A child without an icon control still takes a place, which keeps the later positions
    // right.
    if (LittleMaryItems.empty() && ItemIconListAnchor) {
        for (eng::GameObject* child : ItemIconListAnchor->Children()) {
            LittleMaryItems.emplace_back(child ? child->GetComponent<ItemIconControl>() : nullptr);
            CellItems.emplace_back();
        }
    }
    RefreshScore();
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!manager) return;
    // Set only after the manager check: without a query, no answer would come to clear the flag.
    _IsRefreshing = true;
    SetText(NowGold, LocalizationText::GetFormat("UI_GodOfWealth_NowDiamond", Balance()));
    manager->QueryTable(Bind(&LittleMaryUIPanel::OnTable));
}

void LittleMaryUIPanel::OnTable(std::shared_ptr<LittleMaryTable> table) {
    // Cleared before the checks, so that a failed answer does not block the next refresh.
    _IsRefreshing = false;
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!table || !manager) return;
    eng::StoredSettings::Instance().SetInt(
        BaseBusinessActivityTable::SeenMarkerKey(VersionControlManager::LittleMaryVersionID_1, table->EndTime), 1);
    const RewardRecordMsg& last = table->LastBestRewardPlayer;
    SetText(LastGoldRewardText, last.Name.empty() ? std::string() : LuckyCatPanel::WinnerLine(last));
    DrawWinners();
    SetText(RefreshCostText, std::to_string(table->ResetGold));
    SetText(RewardPoolGoldText, std::to_string(table->TotalGold));
    RefreshBigReward();
    // Asked only after the table has come, because the play costs need the table's prices and the
    // record's play count together.
    manager->QueryRecord(Bind([](LittleMaryUIPanel& page, std::shared_ptr<LittleMaryRecord> record) {
        if (!record) return;
        page.DrawPlayTexts();
        page.DrawPool();
    }));
}

void LittleMaryUIPanel::DrawPlayTexts() {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!manager || !manager->Table.Held || !manager->Record.Held) return;
    const LittleMaryTable& table = *manager->Table.Held;
    const int today = manager->Record.Held->TodayPlayTimes;
    // The free mark shows only before the day's first play.
    if (FreeButton) FreeButton->gameObject().SetActive(today == 0);
    SetText(PlayCostText, std::to_string(table.PlayCost(today, false)));
    SetText(Play10CostText, std::to_string(table.PlayCost(today, true)));
    SetText(RewardPoolGoldText, std::to_string(table.TotalGold));
    SetText(NextPlayGetScoreText,
            LocalizationText::GetFormat("UI_LittleMary_NextGetScore", table.NextPlayScore(today)));
}

void LittleMaryUIPanel::DrawPool() {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!manager || !manager->Record.Held) return;
    const auto& pool = manager->Record.Held->PoolItemDatas;
    // Cells and prizes may differ in number: with 12 cells and 10 prizes the last 2 cells keep
    // what they had, and prizes beyond the cells are not drawn.
    const std::size_t shown = std::min(LittleMaryItems.size(), pool.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const LittleMaryPoolItem& prize = pool[i];
        const bool jackpot = prize.ItemID == ItemStaticData::LittleMaryGoldPoolRewardItemID;
        // The jackpot prize has no count of its own to show, so it gets 0 and its number is
        // hidden. ShowRewards copies that 0, and the Gold won appears there as a separate line.
        auto item = Line(prize.ItemID, jackpot ? 0 : prize.Count);
        // Kept even for a cell without an icon control, since ShowRewards reads the prize from
        // here by position.
        CellItems[i] = item;
        if (ItemIconControl* cell = LittleMaryItems[i].Get()) {
            cell->SetItemData(item);
            cell->ShowHideItemCount(!jackpot);
        }
    }
}

void LittleMaryUIPanel::DrawWinners() {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!GoldRewardText || !manager || !manager->Table.Held) return;
    std::string lines;
    for (const auto& winner : manager->Table.Held->GoldRewardPlayer)
        lines += LuckyCatPanel::WinnerLine(winner) + "\n";
    GoldRewardText->text = lines;
}

// Picks the shop row whose next buy costs the most and shows its item as the big reward. It reads
// only the shop rows and the account, so it can run without the slot's record.
void LittleMaryUIPanel::RefreshBigReward() {
    const AccountData* data = AccountRecord();
    std::shared_ptr<NewStoreStaticData> bestRow;
    std::string bestItem;
    int bestPrice = 0;
    for (const auto& row : LittleMaryShopPanel::ShopRows()) {
        const auto product = data ? data->GetStoreProduct(row->ID) : nullptr;
        std::string item;
        int buys = 0;
        if (product) {
            // A product that names no item falls back on the row's first one.
            item = product->ItemID.empty() ? FirstItemOf(*row) : product->ItemID;
            buys = product->BuyCount;
        } else if (!row->NeedDrop()) {
            item = FirstItemOf(*row);
        } else {
            // This row's item comes from a drop and the account has no product for it yet, so
            // there is nothing to show.
            continue;
        }
        // The price can depend on the buys made: after 2 buys the third one's price is compared.
        const int price = row->GetPrice(buys + 1);
        // The first candidate is taken whatever its price. After that only a higher price wins, so
        // of 300, 500 and 500 the second row stays.
        if (!bestRow || price > bestPrice) {
            bestRow = row;
            bestItem = item;
            bestPrice = price;
        }
    }
    // With no row or no item found, the icon stays as it was.
    if (bestRow && !bestItem.empty() && BigRewardItemIcon) BigRewardItemIcon->SetItemData(Line(bestItem, 0));
}

void LittleMaryUIPanel::Update() {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    if (!manager) return;
    const eng::DateTime now = TimeHelper::NowTime();
    if (manager->Table.Held) {
        const eng::DateTime end = manager->Table.Held->EndTime;
        EventCountdown::Write(end, EndTimeText_Day.Get(), EndTimeText_Hour.Get(), EndTimeText_Min.Get(),
                              EndTimeText_Sec.Get());
        // The page closes one full second after the end: at -0.5 seconds it is still open, at -1
        // it hides. The return skips the redraw timer for a page just hidden.
        if ((end - now).TotalSeconds() <= -1) {
            gameObject().SetActive(false);
            return;
        }
    }
    if (manager->Record.Held) {
        const eng::DateTime redraw = manager->Record.Held->NextRefreshDropTime;
        const eng::TimeSpan left = redraw - now;
        char seconds[8];
        // Seconds are padded to two digits, so 5 reads as 05.
        std::snprintf(seconds, sizeof seconds, "%02d", left.Seconds());
        SetText(NextRefreshTimeText, LocalizationText::GetFormat("UI_Store_NextRefresh", left.Minutes(), seconds));
        // Asks for new data once per redraw time. The held record keeps its old time until an
        // answer comes, so without _RedrawAskedFor each frame after a failed answer would ask
        // again. _IsRefreshing is tested first because SetData would return at once, and the time
        // would be marked as asked with no query sent.
        if (left.TotalSeconds() < 0 && !_IsRefreshing && _RedrawAskedFor != redraw) {
            _RedrawAskedFor = redraw;
            SetData();
        }
    }
}

void LittleMaryUIPanel::OnStart() {
    Play(false);
}

void LittleMaryUIPanel::OnStart_10() {
    Play(true);
}

void LittleMaryUIPanel::Play(bool ten) {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    // Both table and record are needed for the cost, and a running play blocks another.
    if (_IsPlaying || !manager || !manager->Table.Held || !manager->Record.Held) return;
    const int cost = manager->Table.Held->PlayCost(manager->Record.Held->TodayPlayTimes, ten);
    const std::int64_t balance = Balance();
    // A balance equal to the cost is enough.
    if (balance < cost) {
        ShowGoldShort();
        return;
    }
    // Locked before the request goes out, so a second tap cannot send another play while the first
    // is unanswered.
    SetStartInteractable(false);
    _IsPlaying = true;
    // A single play shows the cost taken off at once. A tenfold play keeps the old figure until
    // ShowRewards writes the new one.
    if (!ten) SetText(NowGold, LocalizationText::GetFormat("UI_GodOfWealth_NowDiamond", balance - cost));
    // The balance with the cost paid and nothing won yet, the base ShowRewards measures the
    // winnings from: 1000 less a cost of 100 gives 900.
    const std::int64_t after = balance - cost;
    manager->LittleMary(ten ? 10 : 1, [self = Self(), after](std::optional<std::vector<int>> positions) {
        LittleMaryUIPanel* page = self.Get();
        if (!page) return;
        // No positions means there is nothing to act out. Clearing the flag lets OnClose work
        // again.
        if (!positions || positions->empty()) {
            // The start buttons stay off until the page is enabled again.
            page->_IsPlaying = false;
            return;
        }
        page->RefreshScore();
        page->StartCoroutine(page->Spin(std::move(*positions), after));
        ClientServices::Current().Get<LobbyLinks>().RefreshRedPoint(LobbyRedPoint::LittleMary);
    });
}

void LittleMaryUIPanel::SetSelect(int position) {
    const int cells = static_cast<int>(LittleMaryItems.size());
    // Callers may pass one past the last cell: with 8 cells, 7 + 1 lights cell 0. The loop sets
    // each cell's light on or off, so the previous one goes out without being remembered.
    const int lit = Wrap(position, cells);
    for (int i = 0; i < cells; ++i)
        if (ItemIconControl* cell = LittleMaryItems[static_cast<std::size_t>(i)].Get())
            if (cell->Select) cell->Select->SetActive(i == lit);
    _NowSelectIndex = lit;
    if (!Sound_OnMove.empty()) SoundControl::PlaySound(Sound_OnMove, &gameObject());
}

// The positions are taken by value because the routine outlives the call that started it. Its
// balanceBefore is the balance after the cost and before the winnings.
eng::Routine LittleMaryUIPanel::Spin(std::vector<int> positions, std::int64_t balanceBefore) {
    const int cells = static_cast<int>(LittleMaryItems.size());
    // A tenfold result has no single target to stop on, so it only waits a second, as does a page
    // without cells.
    if (positions.size() > 1 || cells == 0) {
        co_yield eng::WaitSeconds{1.0f};
    } else {
        // A target beyond the ring is read around it, so that the light always reaches it.
        const int target = Wrap(positions.front(), cells);
        // The light moves upward, so braking from beyond the target leaves most of a lap to slow
        // down in. If BrakeCells were 4 on a ring of 16, target 3 would brake at 7 and leave 12
        // steps.
        const int brakeAt = Wrap(target + BrakeCells, cells);
        _NowSpeed = _SpeedStart;
        float elapsed = 0;
        do {
            // The speed is in cells per second, so 20 means a wait of 0.05 seconds. The sum adds
            // up the planned waits, not the clock.
            elapsed += 1 / _NowSpeed;
            SetSelect(_NowSelectIndex + 1);
            co_yield eng::WaitSeconds{1 / _NowSpeed};
        } while (elapsed < FastSeconds || _NowSelectIndex != brakeAt);
        while (_NowSelectIndex != target) {
            // Each step closes a fixed share of the gap to the end speed. With speeds 20 and 2 and
            // a factor of 0.1 it goes 20, 18.2, 16.58, nearing 2 without passing it.
            _NowSpeed = _NowSpeed + (_SpeedEnd - _NowSpeed) * BrakeFactor;
            eng::log::Debug("Speed : {}", _NowSpeed);
            co_yield eng::WaitSeconds{1 / _NowSpeed};
            SetSelect(_NowSelectIndex + 1);
        }
        co_yield eng::WaitSeconds{TargetPauseSeconds};
    }
    // The buttons, costs and winners change only now, after the light has stopped.
    SetStartInteractable(true);
    _IsPlaying = false;
    DrawPlayTexts();
    ShowRewards(positions, balanceBefore);
    DrawWinners();
}

void LittleMaryUIPanel::ShowRewards(const std::vector<int>& positions, std::int64_t balanceBefore) {
    const int cells = static_cast<int>(CellItems.size());
    LastRewards.clear();
    for (int position : positions) {
        // Positions are wrapped just as in Spin, so the reward listed is the prize of the cell the
        // light stopped on. A position drawn twice gives two lines.
        const auto& shown = cells > 0 ? CellItems[static_cast<std::size_t>(Wrap(position, cells))] : nullptr;
        if (shown) LastRewards.push_back(Line(shown->_StaticID, shown->Count));
    }
    const std::int64_t balance = Balance();
    // Gold won is read from the change in balance: 900 after the cost and 1200 now adds a line of
    // 300. No gain adds no line.
    if (balance > balanceBefore)
        LastRewards.push_back(Line(ItemStaticData::GoldItemID, static_cast<int>(balance - balanceBefore)));
    SetText(NowGold, LocalizationText::GetFormat("UI_GodOfWealth_NowDiamond", balance));
    OpenScreen(RewardPopupScreen, {.title = LocalizationText::Get("UI_MsgBox_GetItem"), .items = LastRewards});
}

void LittleMaryUIPanel::OnRefeshRewardPool() {
    LittleMaryManager* manager = Manager<LittleMaryManager>();
    // Blocked during a play, because a new pool would replace the prizes ShowRewards looks up by
    // position.
    if (_IsRefreshing || _IsPlaying || !manager || !manager->Table.Held || !manager->Record.Held) return;
    if (Balance() < manager->Table.Held->ResetGold) {
        ShowGoldShort();
        return;
    }
    manager->ResetRewardPool(Bind(&LittleMaryUIPanel::OnPoolRedrawn));
}

// Draws from what the manager holds after the reset; neither the table nor the record is queried
// here.
void LittleMaryUIPanel::OnPoolRedrawn() {
    RefreshScore();
    DrawWinners();
    SetText(NowGold, LocalizationText::GetFormat("UI_GodOfWealth_NowDiamond", Balance()));
    DrawPool();
}

void LittleMaryUIPanel::OnOpenShop() {
    if (!ShopPanel) return;
    ShopPanel->gameObject().SetActive(true);
    // Filled at each opening, so the score and the products on offer are current.
    ShopPanel->OnSetData();
}

void LittleMaryUIPanel::OnShowDropRate() {
    OpenScreen(DropRatesScreen, {.summonId = DropRateID});
}

void LittleMaryUIPanel::OnClose() {
    // A tap during a play is ignored, which lets the light run out and the rewards appear.
    if (!_IsPlaying) gameObject().SetActive(false);
}

ENG_RECORD_DEFINE(LittleMaryUIPanel, ENG_LISTED_FIELDS(GC_LITTLE_MARY_UI_PANEL_FIELDS))

} // namespace Game
