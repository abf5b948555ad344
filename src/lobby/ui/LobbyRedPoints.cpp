// The red-point refreshes of the lobby main screen: each sets its feature's entry and red-point flags from the
// feature's manager; the screen's once-a-second tick copies them onto its buttons.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "account/FBManager.h"
#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/FBShareData.h"
#include "account/data/LevelEventStaticData.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/CostGoldRewardManager.h"
#include "activities/FirstAddGoldManager.h"
#include "activities/GrowthPlanManager.h"
#include "activities/data/CompanyProductData.h"
#include "activities/data/GrowthPlanStaticData.h"
#include "content/PublicVariableStaticData.h"
#include "core/EngineHelper.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/StoredSettings.h"
#include "equipment/EquipmentManager.h"
#include "events/AddGoldContinueManager.h"
#include "events/AddGoldRankManager.h"
#include "events/AddGoldRewardManager_A.h"
#include "events/AddGoldRewardManager_B.h"
#include "events/AddGoldRewardManager_C.h"
#include "events/AddGoldRewardManager_Step.h"
#include "events/DoubleAddGoldManager.h"
#include "events/LittleMaryManager.h"
#include "events/LuckyCatManager.h"
#include "events/NewAccountCostGoldRewardManager.h"
#include "events/NewAccountLuckyCatManager.h"
#include "events/OnlineRewardManager.h"
#include "events/SignInManager.h"
#include "events/SignIn_MonthManager.h"
#include "events/data/AddGoldRewardRecords.h"
#include "events/data/LuckyCatRecords.h"
#include "events/data/OnlineRewardRecords.h"
#include "guilds/GuildManager.h"
#include "items/ExtraDropCountSetting.h"
#include "items/ExtraDropCountSettingList.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "items/ui/widgets/ExtraDropCountUI.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "shops/CustomStoreManager.h"
#include "shops/StoreManager.h"
#include "shops/data/CustomStoreData.h"
#include "social/FriendManager.h"
#include "social/MailManager.h"
#include "social/data/GameFriendData.h"
#include "social/data/MailData.h"

namespace Game {

namespace {

// Decides which lobby entries and red points show, and leaves the result in flags of the screen or
// switches its objects directly. A refresh finds its manager through this lookup, sets starting
// values, then asks the manager. The answer comes to a callback that first checks that the screen
// still exists and often runs this lookup again, because the model may have changed in between.
// The result is null without a game control or account model, so callers test it before use. Some
// replies start a second query for the player's record, which then has the last word on the red
// point.
Game::AccountManager* RedPointModel() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountManager.get() : nullptr;
}

// A missing game control counts as not ready, so the loops in RefreshRemind keep polling instead
// of touching an absent object.
bool RedPointsGameReady() {
    GameControl* control = GameControl::Existing();
    return control && control->GameReady;
}

// Reads as off while the model or its version control manager is missing, so a feature behind a
// switch stays closed until both exist.
bool RedPointSwitchOn(std::string_view id) {
    Game::AccountManager* model = RedPointModel();
    return model && model->VersionControlManager && model->VersionControlManager->IsVersionActive(id);
}

void SetRedPointActive(const eng::Ref<eng::GameObject>& object, bool active) {
    EngineHelper::SetActivity(object.Get(), active);
}

// The fallback decides how a missing key reads. The "Check" keys use 0, so a key that was never
// stored equals one stored as 0 and the point lights. CustomStoreOpenDate passes -1, which is no
// day of the year and so differs from today.
int StoredInt(const std::string& key, int fallback = 0) {
    return eng::StoredSettings::Instance().GetInt(key, fallback);
}

// Days since the account was created, on the game clock; a very large count without account data.
int AccountDays() {
    Game::AccountManager* model = RedPointModel();
    // The value 1 << 30 is 1073741824. The callers test "days <= limit", so an account that is not
    // loaded yet fails the new-account tests for any ordinary limit.
    if (!model || !model->AccountData || !model->AccountData->Info) return 1 << 30;
    return LobbyMainUIControl::DaysSinceCreation(model->AccountData->Info->CreateTime, TimeHelper::NowTime());
}

// The screen a reply writes to: the one that asked while it still exists (a late reply of a destroyed screen is
// dropped; a disabled screen still takes its flags).
LobbyMainUIControl* Alive(const eng::Ref<LobbyMainUIControl>& screen) {
    return screen.Get();
}

} // namespace

int LobbyMainUIControl::DaysSinceCreation(eng::DateTime createTime, eng::DateTime now) {
    return TimeHelper::DaysSinceCreation(createTime, now);
}

bool LobbyMainUIControl::RoleMenuRemind() const {
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->SetManager) return false;
    // The reference is taken after the null check above and is used within this call only, with no
    // wait in between.
    const EquipmentManager& equipment = *model->SetManager;
    const auto account = model->AccountData;
    // Without account data no scene counts as passed, so the skill and rune kinds stay dark while
    // role and equip can still light the point.
    auto passed = [&](const std::string& scene) { return account && account->CheckScenePass(scene); };
    // Every kind is asked each time, in this order; a scene is looked up only for a kind that answered true.
    const bool role = equipment.IsAnyItemCanEquipOrUpgrade("Role", true);
    const bool skill =
        equipment.IsAnyItemCanEquipOrUpgrade("Skill", false) && passed(PublicVariableStaticData::SkillUnlockStage());
    const bool equip = equipment.IsAnyItemCanEquipOrUpgrade("Equip", false);
    const bool rune =
        equipment.IsAnyItemCanEquipOrUpgrade("Rune", false) && passed(PublicVariableStaticData::RuneUnlockStage());
    // The four answers are stored first and joined here. One long || expression over the calls
    // would stop at the first true kind and leave the later kinds unasked.
    return role || skill || equip || rune;
}

// Runs as a routine with two rates: the character point is refreshed on every run, the rest at
// most about once a minute. The one-frame waits spread the refreshes over several frames instead
// of doing them all in one.
eng::Routine LobbyMainUIControl::RefreshRemind() {
    while (!RedPointsGameReady())
        co_yield eng::WaitEndOfFrame{};
    if (Remind_Character) SetRedPointActive(Remind_Character, RoleMenuRemind());
    // With the next time at 160, a run at 130 ends here. A run at exactly 160 goes on, because
    // only a strictly later time stops it.
    if (m_NextRefreshTime > static_cast<float>(eng::Time::time())) co_return;
    ++PeriodicRemindRuns;
    RefreshRemind_Store();
    co_yield eng::WaitFrames{1};
    RefreshRemind_LimitProduct();
    co_yield eng::WaitFrames{1};
    // The next time is set before the waits below, which can last long. A run started within the
    // minute then ends at the time check, even if this one is still waiting for the tool bar.
    m_NextRefreshTime = static_cast<float>(eng::Time::time()) + 60.0F;
    // Readiness is tested a second time because frames have passed since the first test.
    while (!RedPointsGameReady())
        co_yield eng::WaitEndOfFrame{};
    // The guild, friend and extra-drop refreshes start once a tool bar is live. Until then the
    // routine looks again at each end of frame.
    while (!LobbyToolBar::Live())
        co_yield eng::WaitEndOfFrame{};
    RefreshRemind_Guild();
    co_yield eng::WaitFrames{1};
    RefreshRemind_Friend();
    co_yield eng::WaitFrames{1};
    RefreshRemind_ExtraDropCount();
    co_yield eng::WaitFrames{1};
}

// Starts the refreshes one after another and does not wait for replies, so flags may still change
// after this returns. The custom store, share, spending-reward, mail and partner product refreshes
// are not part of it and need their own calls.
void LobbyMainUIControl::RefreshRemind_BusinessActivity() {
    ++BusinessActivityRefreshes;
    RefreshRemind_SignInReward();
    RefreshRemind_ActivitySignInReward();
    RefreshRemind_ReturnSignInReward();
    RefreshRemind_SignInReward_Month();
    RefreshRemind_AddGoldReward_A();
    RefreshRemind_AddGoldReward_B();
    RefreshRemind_AddGoldReward_C();
    RefreshRemind_AddGoldReward_Step();
    RefreshRemind_MonthCard();
    RefreshRemind_DoubleAddGold();
    RefreshRemind_FirstAddGold();
    RefreshRemind_GrowthPlan();
    RefreshRemind_LuckyCat();
    RefreshRemind_LittleMary();
    RefreshRemind_ExchangeCard();
    RefreshRemind_OnlineReward();
    RefreshRemind_OnlineReward_NewAccount();
    RefreshRemind_AddGoldRank();
    RefreshRemind_AddGoldContinue();
    RefreshRemind_LimitProduct();
}

// ---- local checks: nothing is sent ----

void LobbyMainUIControl::RefreshRemind_Store() {
    // Without the red-point object the flag is left at its last value.
    if (!Remind_Store) return;
    Game::AccountManager* model = RedPointModel();
    const StoreManager* store = model ? model->StoreManager.get() : nullptr;
    // One free summon of the three kinds is enough. A missing store manager gives false, so an old
    // remind is put out.
    IsShowStoreRemind =
        store && (store->AnyFreeNormalSummon() || store->AnyFreeFriendSummon() || store->AnyFreeLimitSummon1());
}

void LobbyMainUIControl::RefreshRemind_MonthCard() {
    // Either of the two card switches opens the shared entry.
    IsShowMonthCard_Button = RedPointSwitchOn(VersionControlManager::MonthCard) ||
                             RedPointSwitchOn(VersionControlManager::MonthCard_AllLife);
    // The point depends on the entry, so closing both switches also puts it out. With the entry
    // open it stays lit until a nonzero MonthCardCheck is stored.
    IsShowMonthCard_Remind = IsShowMonthCard_Button && StoredInt("MonthCardCheck") == 0;
}

void LobbyMainUIControl::RefreshRemind_ExchangeCard() {
    const auto account = AccountData();
    bool any = false;
    if (account) {
        // An empty item slot or an item without a static row counts as no card, and the search
        // stops at the first match.
        any = std::any_of(account->Items.begin(), account->Items.end(), [](const auto& item) {
            const auto row = item ? item->ItemStaticData() : nullptr;
            return row && row->IsFreeChooseCard();
        });
    }
    // Entry and point take the same value, so this button is shown only together with its red
    // point, and both go out when the last such card is gone.
    IsShowExchangeCard_Button = any;
    IsShowExchangeCard_Remind = any;
}

void LobbyMainUIControl::RefreshRemind_CustomStore() {
    // The stored day is compared with today's day of the year. With 45 stored, the point is dark
    // on day 45 and lit again on day 46. Only the point is set here, not an entry flag.
    IsShowCustomStore_Remind = RedPointSwitchOn(VersionControlManager::CustomStore) &&
                               StoredInt("CustomStoreOpenDate", -1) != TimeHelper::NowTime().DayOfYear();
}

// ---- lucky cat ----

void LobbyMainUIControl::ProcesskLuckyCatRemind(const LuckyCatTable* inTabke, const LuckyCatRecord* inRecord) {
    // Without a table nothing can be judged, so the flag keeps the value the caller gave it.
    if (!inTabke) return;
    const auto& steps = inTabke->Datas;
    const std::string stepId = inRecord ? inRecord->StepID : std::string();
    const auto at = std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step.ID == stepId; });
    // A step ID that matches no row of a filled table lights the point at once, without a look at
    // the player's gold.
    if (at == steps.end() && !steps.empty()) {
        IsShowLuckyCat_Remind = true;
        return;
    }
    // An index of -1 is left for an empty table only, because the branch above has already
    // returned for an unmatched ID in a filled one.
    const auto index = at == steps.end() ? -1 : static_cast<long>(at - steps.begin());
    // On the last step there is nothing left to draw. With three steps, index 2 equals 3 - 1 and
    // the point goes out.
    if (!stepId.empty() && index == static_cast<long>(steps.size()) - 1) {
        IsShowLuckyCat_Remind = false;
        return;
    }
    // With three steps and the record on index 0, next is 1 and the gold is compared with the cost
    // of steps[1]. For an empty table -1 + 1 gives 0, which is not below the size 0, so the check
    // below returns before any access.
    const auto next = static_cast<std::size_t>(index + 1);
    if (next >= steps.size()) return;
    const auto account = AccountData();
    // This line can only light the point. Too little gold leaves the flag as it is, which is why
    // AskLuckyCat sets it to false before asking for the record.
    if (account && account->Info && account->Info->Gold() >= steps[next].GoldCost) IsShowLuckyCat_Remind = true;
}

namespace {

// One lucky-cat draw: the table without re-query; its window sets the entry; an unseen period lights the red
// point; otherwise the record decides.
template <class Manager>
void AskLuckyCat(eng::Ref<LobbyMainUIControl> screen, Manager& manager, std::string_view markerId, bool dated) {
    // The callback keeps the manager by reference and the marker as a view, so both must last
    // until the reply arrives. The screen is held through a Ref and may go away earlier.
    manager.QueryTable(false, [screen, &manager, markerId, dated](std::shared_ptr<LuckyCatTable> table) {
        LobbyMainUIControl* shown = Alive(screen);
        if (!shown) return;
        shown->IsShowLuckyCat_Button = table && table->CheckTime();
        // Outside the window the reply stops here: the entry is closed and the point flag is not
        // written.
        if (!shown->IsShowLuckyCat_Button) return;
        // The two draws remember a visit differently. The dated one asks the table whether this
        // period was seen, the new-account one reads a stored number where 0 means unseen.
        const bool unseen = dated ? table->Unseen(markerId) : StoredInt(std::string(markerId)) == 0;
        if (unseen) {
            shown->IsShowLuckyCat_Remind = true;
            return;
        }
        shown->IsShowLuckyCat_Remind = false;
        // The table is captured as a shared pointer so that it stays alive until the record
        // arrives, since the step check receives only a raw pointer to it.
        manager.QueryRecord(false, [screen, table](std::shared_ptr<LuckyCatRecord> record) {
            if (LobbyMainUIControl* later = Alive(screen)) later->ProcesskLuckyCatRemind(table.get(), record.get());
        });
    });
}

} // namespace

void LobbyMainUIControl::RefreshRemind_LuckyCat() {
    // The entry is closed until a reply opens it, so the early returns below leave the draw
    // hidden.
    IsShowLuckyCat_Button = false;
    Game::AccountManager* model = RedPointModel();
    if (!model) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    // The limit itself still counts as new: with a limit of 7, an account of 7 days gets the
    // new-account draw and one of 8 days goes on to the regular one.
    if (AccountDays() <= PublicVariableStaticData::NewAccountLuckyCat() &&
        RedPointSwitchOn(VersionControlManager::LuckyCat_NewAccount)) {
        if (model->NewAccountLuckyCatManager)
            AskLuckyCat(self, *model->NewAccountLuckyCatManager, VersionControlManager::LuckyCat_NewAccount, false);
        // Both draws write the same two flags, so at most one may be asked. This return holds even
        // when the new-account manager is missing.
        return;
    }
    if (RedPointSwitchOn(VersionControlManager::LuckyCat) && model->LuckyCatManager)
        AskLuckyCat(self, *model->LuckyCatManager, VersionControlManager::LuckyCat, true);
}

// ---- managers asked ----

void LobbyMainUIControl::RefreshRemind_Friend() {
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->AccountData || !model->FriendManager) return;
    // The point is put out before the question is sent, so it stays dark until the reply sets it.
    SetRedPointActive(Remind_Friend, false);
    const eng::Ref<LobbyMainUIControl> self(this);
    model->FriendManager->QueryGameFriends([self](bool ok) {
        LobbyMainUIControl* shown = Alive(self);
        Game::AccountManager* owner = RedPointModel();
        if (!shown || !owner || !owner->FriendManager || !owner->FriendManager->GameFriendData) return;
        // The list held by the manager decides, whether or not the query succeeded. The success
        // flag matters only for the chat lines below.
        SetRedPointActive(shown->Remind_Friend, !owner->FriendManager->GameFriendData->AskList.empty());
        if (!ok) return;
        // The reply may have changed the block list: the bottom chat lines are filled again.
        shown->ClearMarqueeUIBottom();
        // The clear has to come first. ProcessMarqueeMessage empties the bottom line only when it
        // has a new text to show, so if it skips every line, the text of a sender who is now
        // blocked would stay on screen.
        shown->ProcessMarqueeMessage();
    });
}

void LobbyMainUIControl::RefreshRemind_ExtraDropCount() {
    // The banner is hidden before the query, so a missing manager, an empty reply or a list with
    // no open setting leaves it hidden.
    if (Game::ExtraDropCountUI* banner = ExtraDropCountUI.Get())
        EngineHelper::SetActivity(&banner->gameObject(), false);
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->ItemManager) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->ItemManager->QueryExtraDropCountData([self](std::shared_ptr<ExtraDropCountSettingList> list) {
        LobbyMainUIControl* shown = Alive(self);
        if (!shown || !list) return;
        Game::ExtraDropCountUI* banner = shown->ExtraDropCountUI.Get();
        if (!banner) return;
        // The first setting inside its time window wins and ends the search. If two windows
        // overlap, the order of the list decides which one the banner shows.
        for (const auto& setting : list->List) {
            if (!setting || !setting->CheckTime()) continue;
            EngineHelper::SetActivity(&banner->gameObject(), true);
            banner->SetData(setting);
            return;
        }
    });
}

void LobbyMainUIControl::RefreshRemind_FBShare() {
    // Both flags are cleared first because the error paths and the early returns write nothing.
    IsFBShare_Button = false;
    IsShowFBShare_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->FBManager || !RedPointSwitchOn(VersionControlManager::ShareVerID)) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->FBManager->QueryFBShareData([self](std::shared_ptr<WWWError> error, std::shared_ptr<FBShareData> record) {
        LobbyMainUIControl* shown = Alive(self);
        if (!shown || error || !record) return;
        shown->IsFBShare_Button = true;
        // The point lights strictly after NextTime; at that exact moment it is still dark.
        shown->IsShowFBShare_Remind = TimeHelper::NowTime() > record->NextTime;
    });
}

// ---- top-up rewards ----

namespace {

// The common flow of a dated event: the table's window (and the switch) sets the entry; with the entry an unseen
// period lights the red point, else the record asked with `askRecord` decides through `lit`. An event whose entry
// does not follow the table passes no entry (the entry set at the call stands); `clearBeforeRecord` puts the
// point out before its record is asked.
template <class Table, class AskTable, class AskRecord, class Lit>
void DatedEvent(eng::Ref<LobbyMainUIControl> screen, std::string_view switchId, bool switchOn,
                bool LobbyMainUIControl::*entry, bool LobbyMainUIControl::*point, AskTable askTable,
                AskRecord askRecord, Lit lit, bool clearBeforeRecord = false) {
    // The callback copies the switch state, the member pointers and the two functions, because
    // this call has returned by the time a late reply runs. The switch is therefore judged as it
    // was when the refresh began.
    askTable([=](std::shared_ptr<Table> table) {
        LobbyMainUIControl* shown = Alive(screen);
        if (!shown) return;
        if (entry) {
            // The order of the tests matters: the table is checked for null before its window is
            // read. An open entry thus proves that the table exists, and the branch for events
            // without an entry gives the same guarantee to the code below.
            shown->*entry = switchOn && table && table->CheckTime();
            // A closed entry ends the flow with the point unwritten, so a caller that wants it
            // dark must clear it before the query.
            if (!(shown->*entry)) return;
        } else if (!table) {
            return;
        }
        // A period the player has not seen lights the point whatever the record would say, so the
        // second query is saved.
        if (table->Unseen(switchId)) {
            shown->*point = true;
            return;
        }
        if (clearBeforeRecord) shown->*point = false;
        // The record type differs between events, so the callback takes whatever pointer the
        // manager hands over. It also copies the shared table pointer, which keeps the table alive
        // for the test.
        askRecord([=](auto record) {
            LobbyMainUIControl* later = Alive(screen);
            // Without a record the point keeps its earlier value, so a failed query neither lights
            // it nor puts it out.
            if (later && record) later->*point = lit(*table, *record);
        });
    });
}

} // namespace

void LobbyMainUIControl::RefreshRemind_AddGoldReward_A() {
    // Only the point is cleared. The entry keeps its last value until the reply, so an open button
    // need not vanish during each refresh.
    IsShowAddGoldReward_A_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->AddGoldRewardManager_A) return;
    auto& manager = *model->AddGoldRewardManager_A;
    // The switch is handed on instead of being tested here, so the query is sent even with the
    // switch off and the reply then closes the entry.
    DatedEvent<AccumulateAddGoldTable_A>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::AddGold_A,
        RedPointSwitchOn(VersionControlManager::AddGold_A), &LobbyMainUIControl::IsShowAddGoldReward_A_Button,
        &LobbyMainUIControl::IsShowAddGoldReward_A_Remind,
        [&manager](auto done) { manager.QueryAccumulateAddGoldTable_A(std::move(done)); },
        [&manager](auto done) { manager.QueryAccumulateAddGoldRecord_A(false, std::move(done)); },
        [](const AccumulateAddGoldTable_A& table, const AccumulateAddGoldRecord& record) {
            // One claimable row is enough to light the point.
            return std::any_of(table.AllRewardItems.begin(), table.AllRewardItems.end(),
                               [&](const auto& row) { return AddGoldRewardManager_A::CanClaim(row, record); });
        });
}

namespace {

// Events B and C use the same table and record types, so both hand this function to DatedEvent as
// their test.
bool SingleTargetLit(const AccumulateAddGoldTable_BC& table, const AccumulateAddGoldRecord& record) {
    return AddGoldSingleTargetEvent::ClaimOffered(table, record);
}

} // namespace

void LobbyMainUIControl::RefreshRemind_AddGoldReward_B() {
    IsShowAddGoldReward_B_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->AddGoldRewardManager_B) return;
    auto& manager = *model->AddGoldRewardManager_B;
    // As with event A, the switch travels with the question, and the entry changes only once the
    // table has answered.
    DatedEvent<AccumulateAddGoldTable_BC>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::AddGold_B,
        RedPointSwitchOn(VersionControlManager::AddGold_B), &LobbyMainUIControl::IsShowAddGoldReward_B_Button,
        &LobbyMainUIControl::IsShowAddGoldReward_B_Remind,
        [&manager](auto done) { manager.QueryTable(false, std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); }, &SingleTargetLit);
}

void LobbyMainUIControl::RefreshRemind_AddGoldReward_C() {
    Game::AccountManager* model = RedPointModel();
    // With the switch off or no manager, both flags are closed at once and nothing is asked. That
    // is why the call below can pass true for the switch.
    if (!RedPointSwitchOn(VersionControlManager::AddGold_C) || !model || !model->AddGoldRewardManager_C) {
        IsShowAddGoldReward_C_Button = false;
        IsShowAddGoldReward_C_Remind = false;
        return;
    }
    // The red point is not cleared here: with the entry off it keeps its value.
    auto& manager = *model->AddGoldRewardManager_C;
    DatedEvent<AccumulateAddGoldTable_BC>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::AddGold_C, true,
        &LobbyMainUIControl::IsShowAddGoldReward_C_Button, &LobbyMainUIControl::IsShowAddGoldReward_C_Remind,
        [&manager](auto done) { manager.QueryTable(false, std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); }, &SingleTargetLit);
}

void LobbyMainUIControl::RefreshRemind_AddGoldReward_Step() {
    // Clearing the point first covers the early return too, which therefore has only the entry
    // left to close.
    IsShowAddGoldReward_Step_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!RedPointSwitchOn(VersionControlManager::AddGoldReward_Step) || !model || !model->AddGoldRewardManager_Step) {
        IsShowAddGoldReward_Step_Button = false;
        return;
    }
    auto& manager = *model->AddGoldRewardManager_Step;
    DatedEvent<AddGoldRewardTable_Step>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::AddGoldReward_Step, true,
        &LobbyMainUIControl::IsShowAddGoldReward_Step_Button, &LobbyMainUIControl::IsShowAddGoldReward_Step_Remind,
        [&manager](auto done) { manager.QueryTable(false, std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); },
        [](const AddGoldRewardTable_Step& table, const AddGoldRewardRecord_Step& record) {
            // The steps are tested one by one against the same record, and the first claimable one
            // settles it.
            return std::any_of(table.StepDatas.begin(), table.StepDatas.end(),
                               [&](const auto& step) { return AddGoldRewardManager_Step::CanClaim(step, record); });
        });
}

// ---- events read for their window and their dated marker only ----

namespace {

// Handles events that have no record to ask for. One template serves several managers because it
// needs only a QueryTable whose result offers CheckTime and Unseen.
template <class Manager>
void WindowEvent(eng::Ref<LobbyMainUIControl> screen, Manager& manager, std::string_view switchId, bool switchOn,
                 bool LobbyMainUIControl::*entry, bool LobbyMainUIControl::*point) {
    manager.QueryTable([=](auto table) {
        LobbyMainUIControl* shown = Alive(screen);
        if (!shown) return;
        shown->*entry = switchOn && table && table->CheckTime();
        // The entry has to be written first, because this line reads it back. When it is false the
        // table is not touched, which matters because it may be null, and the point goes out
        // together with the entry.
        shown->*point = shown->*entry && table->Unseen(switchId);
    });
}

} // namespace

void LobbyMainUIControl::RefreshRemind_DoubleAddGold() {
    IsShowDoubleAddGold_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->DoubleAddGoldManager) return;
    // The entry is not cleared before the question, so it keeps its last value until the reply.
    // With the switch off the reply closes it.
    WindowEvent(eng::Ref<LobbyMainUIControl>(this), *model->DoubleAddGoldManager, VersionControlManager::DoubleAddGold,
                RedPointSwitchOn(VersionControlManager::DoubleAddGold), &LobbyMainUIControl::IsShowDoubleAddGold_Button,
                &LobbyMainUIControl::IsShowDoubleAddGold_Remind);
}

void LobbyMainUIControl::RefreshRemind_AddGoldRank() {
    IsShowAddGoldRank_Button = false;
    IsShowAddGoldRank_Remind = false;
    Game::AccountManager* model = RedPointModel();
    // Here the switch is tested before asking. With it off both flags stay cleared and no query is
    // sent, hence the plain true handed on below.
    if (!model || !model->AddGoldRankManager || !RedPointSwitchOn(VersionControlManager::AddGoldRank)) return;
    WindowEvent(eng::Ref<LobbyMainUIControl>(this), *model->AddGoldRankManager, VersionControlManager::AddGoldRank,
                true, &LobbyMainUIControl::IsShowAddGoldRank_Button, &LobbyMainUIControl::IsShowAddGoldRank_Remind);
}

// ---- first top-up, slot minigame, online rewards ----

void LobbyMainUIControl::RefreshRemind_FirstAddGold() {
    IsShowFirstAddGold_Button = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->FirstAddGoldManager || !RedPointSwitchOn(VersionControlManager::FirstAddGold)) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->FirstAddGoldManager->QueryFirstAddGoldRecord([self](std::shared_ptr<FirstAddGoldRecord> record) {
        LobbyMainUIControl* shown = Alive(self);
        if (!shown || !record) return;
        // The entry lasts until the reward has been taken, after which it stays closed.
        shown->IsShowFirstAddGold_Button = !record->Rewarded;
        if (record->Rewarded) return;
        // A reward that is ready to take lights the point on every refresh. Before that, it is lit
        // only while no nonzero FirstAddGoldCheck is stored.
        shown->IsShowFirstAddGold_Remind = record->Complated || StoredInt("FirstAddGoldCheck") == 0;
    });
}

void LobbyMainUIControl::RefreshRemind_LittleMary() {
    IsShowLittleMary_Button = false;
    IsShowLittleMary_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->LittleMaryManager || !RedPointSwitchOn(VersionControlManager::LittleMaryVersionID_1)) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->LittleMaryManager->QueryTable([self](std::shared_ptr<LittleMaryTable> table) {
        LobbyMainUIControl* shown = Alive(self);
        if (!shown) return;
        shown->IsShowLittleMary_Button = table && table->CheckTime();
        if (!shown->IsShowLittleMary_Button) return;
        if (table->Unseen(VersionControlManager::LittleMaryVersionID_1)) {
            shown->IsShowLittleMary_Remind = true;
            return;
        }
        // The point is put out before the record is asked because the record callback can only
        // light it. A missing record or a play already made today leaves it dark.
        shown->IsShowLittleMary_Remind = false;
        // The reply may come long after the question, so the manager is looked up again instead of
        // being kept from the first call.
        Game::AccountManager* owner = RedPointModel();
        if (!owner || !owner->LittleMaryManager) return;
        owner->LittleMaryManager->QueryRecord([self](std::shared_ptr<LittleMaryRecord> record) {
            LobbyMainUIControl* later = Alive(self);
            // The point means that no play has been made today; one play is enough to leave it
            // dark.
            if (later && record && record->TodayPlayTimes == 0) later->IsShowLittleMary_Remind = true;
        });
    });
}

namespace {

// An online-time reward: with an open table, the record decides the entry (rewards left) and the red point (the
// running step has ended).
void AskOnlineReward(eng::Ref<LobbyMainUIControl> screen, OnlineRewardManager::RewardType type,
                     bool LobbyMainUIControl::*entry, bool LobbyMainUIControl::*point) {
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->OnlineRewardManager) return;
    model->OnlineRewardManager->QueryTable(type, [=](std::shared_ptr<OnlineRewardTable> table) {
        Game::AccountManager* owner = RedPointModel();
        // A closed or missing table ends the flow without writing a flag. The callers therefore
        // clear both flags before they call this function.
        if (!Alive(screen) || !table || !table->CheckTime() || !owner || !owner->OnlineRewardManager) return;
        // Only the number of rewards is needed later, so it is copied and the record callback does
        // not have to hold the table.
        const auto rewards = table->LoginRewards.size();
        owner->OnlineRewardManager->QueryRecord(type, table->_id, [=](std::shared_ptr<OnlineRewardRecord> record) {
            LobbyMainUIControl* shown = Alive(screen);
            if (!shown || !record) return;
            // With 5 rewards, a count of 4 keeps the entry open and a count of 5 closes it. A
            // negative count is ruled out before the cast to an unsigned type.
            shown->*entry = record->RewardTimes >= 0 && static_cast<std::size_t>(record->RewardTimes) < rewards;
            // The point lights at the exact end time of the step, not only after it, and it cannot
            // light without the entry.
            shown->*point = shown->*entry && TimeHelper::NowTime() >= record->StepEndTime;
        });
    });
}

} // namespace

void LobbyMainUIControl::RefreshRemind_OnlineReward() {
    // Both flags must be false before the question, because several paths of AskOnlineReward
    // return without writing them.
    IsShowOnlineReward_Button = false;
    IsShowOnlineReward_Remind = false;
    if (!RedPointSwitchOn(VersionControlManager::OnlineReward)) return;
    AskOnlineReward(eng::Ref<LobbyMainUIControl>(this), OnlineRewardManager::RewardType::OnlineReward,
                    &LobbyMainUIControl::IsShowOnlineReward_Button, &LobbyMainUIControl::IsShowOnlineReward_Remind);
}

void LobbyMainUIControl::RefreshRemind_OnlineReward_NewAccount() {
    IsShowOnlineReward_NewAccount_Button = false;
    IsShowOnlineReward_NewAccount_Remind = false;
    if (!RedPointSwitchOn(VersionControlManager::OnlineReward_NewAccount)) return;
    // Same flow as the general online reward, but with its own type, switch and pair of flags, so
    // the two do not overwrite each other.
    AskOnlineReward(eng::Ref<LobbyMainUIControl>(this), OnlineRewardManager::RewardType::OnlineReward_NewAccount,
                    &LobbyMainUIControl::IsShowOnlineReward_NewAccount_Button,
                    &LobbyMainUIControl::IsShowOnlineReward_NewAccount_Remind);
}

// ---- sign-ins ----

namespace {

// A seven-day sign-in: the kind's query (answered from the held data once claimed today); the callback reads
// the held data when it is of the kind asked (the returning-player save and the other kinds share the one cache).
void AskSevenDay(eng::Ref<LobbyMainUIControl> screen, SignInManager::SevenDaySignIn type, std::string_view switchId,
                 bool needsReturn, bool LobbyMainUIControl::*entry, bool LobbyMainUIControl::*point) {
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->SignInManager) return;
    // The callback receives no data. It reads what the manager holds at that moment, which is why
    // the manager is looked up again inside it.
    model->SignInManager->QuerySignInData(
        type,
        [=] {
            LobbyMainUIControl* shown = Alive(screen);
            Game::AccountManager* owner = RedPointModel();
            if (!shown || !owner || !owner->SignInManager) return;
            const SignInManager& manager = *owner->SignInManager;
            // Several kinds may be asked in one go, and the cache may hold another kind by the
            // time this runs. The reply then writes nothing and the flags stay false, as the
            // callers set them.
            if (!manager.SignInData || manager.SignInDataType() != type) return;
            const auto& record = manager.SignInData->SignInRecord;
            // The record is tested first, so the later parts can read it. The entry closes when
            // every day is complete, and the return sign-in also needs the record to mark the
            // player as returning.
            shown->*entry =
                record && RedPointSwitchOn(switchId) && !manager.IsAllComplate() && (!needsReturn || record->IsReturn);
            // An open entry proves that the record exists, so it can be read here without another
            // test.
            shown->*point = shown->*entry && !record->IsRewardedToday();
        },
        false);
}

} // namespace

void LobbyMainUIControl::RefreshRemind_SignInReward() {
    // The callback may end without writing, so the flags are cleared here; otherwise values from
    // an earlier refresh would remain.
    IsShowSignReward_Button = false;
    IsShowSignReward_Remind = false;
    AskSevenDay(eng::Ref<LobbyMainUIControl>(this), SignInManager::SevenDaySignIn::NewAccount,
                VersionControlManager::SignInReward, false, &LobbyMainUIControl::IsShowSignReward_Button,
                &LobbyMainUIControl::IsShowSignReward_Remind);
}

void LobbyMainUIControl::RefreshRemind_ActivitySignInReward() {
    IsShowActivitySignReward_Button = false;
    IsShowActivitySignReward_Remind = false;
    AskSevenDay(eng::Ref<LobbyMainUIControl>(this), SignInManager::SevenDaySignIn::Activity,
                VersionControlManager::ActivitySignInReward, false,
                &LobbyMainUIControl::IsShowActivitySignReward_Button,
                &LobbyMainUIControl::IsShowActivitySignReward_Remind);
}

void LobbyMainUIControl::RefreshRemind_ReturnSignInReward() {
    IsShowReturnSignReward_Button = false;
    IsShowReturnSignReward_Remind = false;
    // This is the one sign-in that passes true for needsReturn, so a record without IsReturn keeps
    // the entry closed even with the switch on.
    AskSevenDay(eng::Ref<LobbyMainUIControl>(this), SignInManager::SevenDaySignIn::Return,
                VersionControlManager::ReturnSignInReward, true, &LobbyMainUIControl::IsShowReturnSignReward_Button,
                &LobbyMainUIControl::IsShowReturnSignReward_Remind);
}

void LobbyMainUIControl::RefreshRemind_SignInReward_Month() {
    // The entry follows the switch alone. The table and the record affect only the point.
    IsShowSignReward_Month_Button = RedPointSwitchOn(VersionControlManager::SignInReward_Month);
    Game::AccountManager* model = RedPointModel();
    // With the switch off the method ends here, and the point flag is not written.
    if (!IsShowSignReward_Month_Button || !model || !model->SignIn_MonthManager) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->SignIn_MonthManager->QueryTable([self](std::shared_ptr<SignInTable_Month> table) {
        LobbyMainUIControl* shown = Alive(self);
        Game::AccountManager* owner = RedPointModel();
        if (!shown) return;
        // The point is put out as soon as the table reply arrives, before the null check, so a
        // failed table query leaves it dark.
        shown->IsShowSignReward_Month_Remind = false;
        if (!table || !owner || !owner->SignIn_MonthManager) return;
        const auto days = table->Rewards.size();
        owner->SignIn_MonthManager->QueryRecord([self, days](std::shared_ptr<SignInRecord_Month> record) {
            LobbyMainUIControl* later = Alive(self);
            if (!later) return;
            // Lights when today's reward is open and days are left. With 30 rewards, a count of 29
            // can light it and a count of 30 cannot.
            later->IsShowSignReward_Month_Remind = record && !record->IsRewardedToday() && record->RewardTimes >= 0 &&
                                                   static_cast<std::size_t>(record->RewardTimes) < days;
        });
    });
}

// ---- growth plan, continuous top-up, spending rewards ----

void LobbyMainUIControl::RefreshRemind_GrowthPlan() {
    Game::AccountManager* model = RedPointModel();
    if (!RedPointSwitchOn(VersionControlManager::GrowthPlan) || !model || !model->GrowthPlanManager) {
        IsShowGrowthPlan_Button = false;
        IsShowGrowthPlan_Remind = false;
        return;
    }
    // Entry and point get provisional values at once, so the screen has something to show before
    // the record arrives. A failed query or an inactive plan leaves them in force.
    IsShowGrowthPlan_Button = true;
    IsShowGrowthPlan_Remind = StoredInt("GrowthPlanCheck") == 0;
    const eng::Ref<LobbyMainUIControl> self(this);
    model->GrowthPlanManager->QueryRecord([self](bool ok) {
        LobbyMainUIControl* shown = Alive(self);
        Game::AccountManager* owner = RedPointModel();
        if (!ok || !shown || !owner || !owner->GrowthPlanManager) return;
        const auto record = owner->GrowthPlanManager->GrowthPlanRecord;
        if (!record || !record->IsActive) return;
        const auto& rows = GrowthPlanStaticData::GetStaticDataList();
        const auto& claimed = record->RewardedIDs;
        // Completion is judged by comparing the two counts, not the IDs. When they are equal the
        // entry closes and the point keeps its provisional value.
        if (rows.size() == claimed.size()) {
            shown->IsShowGrowthPlan_Button = false;
            return;
        }
        // A missing level row reaches no row.
        const auto level = owner->AccountData ? owner->AccountData->NowLevel() : nullptr;
        // For an active plan this replaces the provisional point. With rows at levels 10, 20 and
        // 30, a player at level 20 who has claimed only the first is lit by the second; once both
        // are claimed the point is dark until level 30.
        shown->IsShowGrowthPlan_Remind = level && std::any_of(rows.begin(), rows.end(), [&](const auto& row) {
                                             return row && row->Level <= level->Level &&
                                                    std::find(claimed.begin(), claimed.end(), row->ID) == claimed.end();
                                         });
    });
}

void LobbyMainUIControl::RefreshRemind_AddGoldContinue() {
    // Both flags are cleared before the tests, so a switched-off event is hidden at once and
    // nothing is asked.
    IsShowAddGoldContinue_Button = false;
    IsShowAddGoldContinue_Remind = false;
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->AddGoldContinueManager || !RedPointSwitchOn(VersionControlManager::AddGoldContinue)) return;
    auto& manager = *model->AddGoldContinueManager;
    DatedEvent<AddGoldContinueTable>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::AddGoldContinue, true,
        &LobbyMainUIControl::IsShowAddGoldContinue_Button, &LobbyMainUIControl::IsShowAddGoldContinue_Remind,
        [&manager](auto done) { manager.QueryTable(std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); },
        [](const AddGoldContinueTable& table, const AddGoldContinueRecord& record) {
            return std::any_of(table.Settings.begin(), table.Settings.end(), [&](const auto& setting) {
                // An empty answer from RewardCheck counts as claimable, and one such setting
                // lights the point.
                return AddGoldContinueManager::RewardCheck(setting.ID, table, record).empty();
            });
        });
}

void LobbyMainUIControl::RefreshRemind_CostGoldReward() {
    Game::AccountManager* model = RedPointModel();
    if (!RedPointSwitchOn(VersionControlManager::CostGoldReward) || !model || !model->CostGoldRewardManager) {
        IsShowCostGoldReward_Button = false;
        IsShowCostGoldReward_Remind = false;
        return;
    }
    // The red point is not cleared here: with the entry off it keeps its value.
    auto& manager = *model->CostGoldRewardManager;
    // The final true makes the table reply put the point out before the record is asked. Since it
    // is not cleared at the start, a missing record would otherwise leave an old light on.
    DatedEvent<CostGoldRewardTable>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::CostGoldReward, true,
        &LobbyMainUIControl::IsShowCostGoldReward_Button, &LobbyMainUIControl::IsShowCostGoldReward_Remind,
        [&manager](auto done) { manager.QueryTable(false, std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); },
        [](const CostGoldRewardTable& table, const CostGoldRewardRecord& record) { return record.AnyClaimable(table); },
        true);
}

void LobbyMainUIControl::RefreshRemind_NewAccountCostGoldReward() {
    IsShowNewAccountCostGoldReward_Remind = false;
    // The entry is known at once, without a query. Without account data the day count is huge, so
    // the entry stays closed.
    IsShowNewAccountCostGoldReward_Button = AccountDays() <= PublicVariableStaticData::CostGoldRewardDays() &&
                                            RedPointSwitchOn(VersionControlManager::CostGoldReward_NewAccount);
    Game::AccountManager* model = RedPointModel();
    if (!IsShowNewAccountCostGoldReward_Button || !model || !model->NewAccountCostGoldRewardManager) return;
    // The entry is the account's age and the switch; the table gives the period's marker only.
    auto& manager = *model->NewAccountCostGoldRewardManager;
    // With no entry passed, DatedEvent does not look at the table's time window. A missing table
    // just ends the flow with the point cleared.
    DatedEvent<CostGoldRewardTable>(
        eng::Ref<LobbyMainUIControl>(this), VersionControlManager::CostGoldReward_NewAccount, true, nullptr,
        &LobbyMainUIControl::IsShowNewAccountCostGoldReward_Remind,
        [&manager](auto done) { manager.QueryTable(false, std::move(done)); },
        [&manager](auto done) { manager.QueryRecord(false, std::move(done)); },
        [](const CostGoldRewardTable& table, const CostGoldRewardRecord& record) { return record.AnyClaimable(table); },
        true);
}

// ---- objects of the screen: limited product, mail, guild, partner product ----

void LobbyMainUIControl::RefreshRemind_LimitProduct() {
    // The button is hidden first and shown again further down in the same call, with no reply in
    // between. Each early return therefore leaves it hidden.
    SetRedPointActive(LimitProductButton, false);
    Game::AccountManager* model = RedPointModel();
    const auto store = model && model->CustomStoreManager ? model->CustomStoreManager->GetCustomStoreData() : nullptr;
    const auto account = AccountData();
    if (!store || !account || !account->Info) return;
    // The first running offer shows the button (its countdown is kept by the once-a-second tick).
    if (!store->GetRunningLimitProducts(account->Info->Level, TimeHelper::NowTime()).empty())
        SetRedPointActive(LimitProductButton, true);
}

void LobbyMainUIControl::RefreshRemind_Mail() {
    ++MailRemindRefreshes;
    SetRedPointActive(Remind_Mail, false);
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->MailManager) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    // The callback also runs after a failed query: the mails held decide.
    model->MailManager->QueryAllMail([self] {
        LobbyMainUIControl* shown = Alive(self);
        Game::AccountManager* owner = RedPointModel();
        if (!shown || !owner || !owner->MailManager) return;
        const auto& mails = owner->MailManager->Mails;
        // One mail not yet received lights the point. Empty slots are skipped, and an empty list
        // gives false.
        SetRedPointActive(shown->Remind_Mail, std::any_of(mails.begin(), mails.end(),
                                                          [](const auto& mail) { return mail && !mail->Received; }));
    });
}

void LobbyMainUIControl::RefreshRemind_Guild() {
    Game::AccountManager* model = RedPointModel();
    const auto account = AccountData();
    // A player without a guild is not asked about; an empty guild value ends the call here.
    if (!model || !model->GuildManager || !account || !account->Info || account->Info->Guild.empty()) return;
    // Nothing is lit: the reply refreshes the guild model the guild screens and badges read.
    model->GuildManager->QueryAllMember();
}

void LobbyMainUIControl::RefreshRemind_CompanyProduct() {
    SetRedPointActive(CompanyProductButton, false);
    Game::AccountManager* model = RedPointModel();
    if (!model || !model->ActivityManager) return;
    const eng::Ref<LobbyMainUIControl> self(this);
    // One function serves both the held data and a later reply, so it has to check the screen
    // itself. Without data it writes nothing and the button stays hidden.
    const auto show = [self](const std::shared_ptr<CompanyProductData>& data) {
        LobbyMainUIControl* shown = Alive(self);
        if (!shown || !data) return;
        SetRedPointActive(shown->CompanyProductButton, true);
        EngineHelper::SetTextValue(shown->CompanyProductName.Get(), data->ProductName);
    };
    // Data already held by the manager is shown at once and no query is sent.
    if (const auto held = model->ActivityManager->CompanyProductData) {
        show(held);
        return;
    }
    // The error is not looked at: the presence of data alone decides whether the button appears.
    model->ActivityManager->QueryCompany(
        [show](std::shared_ptr<WWWError>, std::shared_ptr<CompanyProductData> data) { show(data); });
}

} // namespace Game
