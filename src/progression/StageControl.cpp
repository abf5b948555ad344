/*
 * Runs the change from one scene to another: it checks whether the player may enter a stage, ends
 * the old scene, loads the new one behind a loading panel and falls back to the lobby or the login
 * when a scene fails to load. Requests go through LoadLevelAsync, which runs CheckLimit, then
 * StartLoadLevelAsync, then the coroutine CoLoadLevel. CurrentLevelInfo describes the level being
 * loaded or played, and the restart, next-stage and query methods read it. Answers from boxes and
 * the server arrive later, so the callbacks look up the stage control or the account again instead
 * of trusting an earlier pointer. The last team and scene choices are kept in the stored settings
 * under the account id.
 */
#include "progression/StageControl.h"
#include "progression/StageManager.h"

#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "activities/data/ActivityData.h"
#include "activities/data/ActivityStaticData.h"
#include "activities/data/PointActivityStaticData.h"
#include "character/data/BattleBuff.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "character/data/RoleDataAndPetData.h"
#include "content/AssetBundleControl.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "content/StaticDataControl.h"
#include "core/AccountProgress.h"
#include "core/ClientServices.h"
#include "core/TimeHelper.h"
#include "core/VersionControlManager.h"
#include "core/model/GameControl.h"
#include "core/ui/BlockUI.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/LobbyLinks.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "presentation/LobbyCharacterControl.h"
#include "progression/LobbyReturn.h"
#include "progression/ProgressionStageEntry.h"
#include "progression/data/EnergyCostStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/Screens.h"
#include "roles/RoleManager.h"
#include "rooms/RoomNetworkManager.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreStaticData.h"
#include "shops/data/Screens.h"
#include "stage/BattleEvents.h"
#include "stage/BattleStageControl.h"
#include "stage/LoadLevelInfo.h"

namespace Game {

namespace {

// Runs `work` inside the client object's named timer.
template <class Work> void Timed(const std::string& key, Work&& work) {
    GameControl* timers = GameControl::Existing();
    if (timers) timers->OnStartTime(key);
    work();
    // The client object is looked up again because the work may have ended it, and the earlier
    // pointer would then dangle.
    if ((timers = GameControl::Existing())) timers->OnEndTime(key);
}

void StartTimer(const std::string& key) {
    if (GameControl* timers = GameControl::Existing()) timers->OnStartTime(key);
}

void EndTimer(const std::string& key) {
    if (GameControl* timers = GameControl::Existing()) timers->OnEndTime(key);
}

std::shared_ptr<AccountData> PlayerAccount() {
    GameControl* control = GameControl::Existing();
    return control ? control->AccountData() : nullptr;
}

// The stored key of the team memory: the account id followed by the name.
std::string AccountKey(const char* name) {
    // Without an account the key is the bare name, so values stored before an account is held do
    // not mix with those of an account.
    const auto account = PlayerAccount();
    return (account ? account->ID() : std::string()) + name;
}

std::string StoredText(const char* name) {
    return eng::StoredSettings::Instance().GetString(AccountKey(name));
}
void StoreText(const char* name, const std::string& value) {
    eng::StoredSettings::Instance().SetString(AccountKey(name), value);
}

// Today on the game clock as short date text.
std::string TodayText() {
    // IsEnterActivityToday compares this text with a stored one for equality, so a change of the
    // format makes marks already stored count as another day.
    return TimeHelper::NowTime().ToString("yyyy/M/d");
}

// A box whose OK leaves for the lobby with the panel to reopen.
void ShowAndBackLobby(const std::string& title, const std::string& message, const std::string& inUIFunction) {
    MessageBoxControl::ShowMessage(LocalizationText::Get(title), LocalizationText::Get(message),
                                   [inUIFunction](MessageBoxControl::eMessageBoxResult) {
                                       // The stage control is looked up when the box is answered,
                                       // not when it is shown, since it may be gone by then.
                                       if (StageControl* stage = StageControl::Instance())
                                           stage->BackLobbyScene(inUIFunction, false, nullptr);
                                   });
}

} // namespace

StageControl::StageControl() : battle_(BattleEvents::NewHold()) {}
StageControl::~StageControl() = default;

void StageControl::Install(ClientServices& services) {
    // The component type is registered here, together with the parsers that turn table text into
    // rows. A table without an entry here or elsewhere would not be parsed, and lookups on it
    // would find no rows.
    eng::ComponentRegistry::Instance().Register<StageControl>();
    ProgressionStageEntry::Install(services);
    // A stage load reads its engine scene, costs and chapters from the scene tables.
    StaticDataControl::RegisterParseEntry(SceneStaticData::TableName, &SceneStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(SceneAreaStaticData::TableName, &SceneAreaStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(SceneClassStaticData::TableName, &SceneClassStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(SceneClassStarRewardStaticData::TableName,
                                          &SceneClassStarRewardStaticData::InitStaticData);
    StaticDataControl::RegisterParseEntry(EnergyCostStaticData::TableName, &EnergyCostStaticData::InitStaticData);
    // The entry checks read the activity row a stage names.
    StaticDataControl::RegisterParseEntry(ActivityStaticData::TableName, &ActivityStaticData::InitStaticData);
    // The limited-time activities' point ladders.
    StaticDataControl::RegisterParseEntry(PointActivityStaticData::TableName, &PointActivityStaticData::InitStaticData);
}

StageControl* StageControl::Instance() {
    GameControl* control = GameControl::Existing();
    return control ? control->StageControl() : nullptr;
}

// Starts a load after the entry checks. The callback tells whether the load was started, not
// whether the scene has finished loading; IsLevelLoaded answers that. A missing level, a client
// that is not ready and a scene load already in progress are each refused with false.
void StageControl::LoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType,
                                  bool /*CheckPatch*/, bool IsRestart, LoadCallback inCallBack) {
    if (!inNextSceneInfo) {
        eng::log::Error("LoadLevel!!! without a level: refused");
        if (inCallBack) inCallBack(false);
        return;
    }
    eng::log::Info("LoadLevel!!! ID:{}, Name:{}", inNextSceneInfo->SceneStaticID, inNextSceneInfo->LevelName);
    GameControl* control = GameControl::Existing();
    if (!control || !control->GameReady || IsLoadLevelAsync) {
        if (inCallBack) inCallBack(false);
        return;
    }
    // A level entered by GM skips CheckLimit altogether, so neither bag, level, energy nor
    // activity holds it back.
    if (inNextSceneInfo->IsEnterSceneByGM) {
        StartLoadLevelAsync(std::move(inNextSceneInfo), inLoadingType, IsRestart);
        if (inCallBack) inCallBack(true);
        return;
    }
    // The row and the panel text are copied out before the call, because the callback below takes
    // the level info by move and the order in which arguments are evaluated is not fixed.
    const auto row = inNextSceneInfo->StaticData();
    const std::string openUI = inNextSceneInfo->OpenUIFunction;
    eng::Ref<StageControl> self(this);
    CheckLimit(row, openUI, 1,
               [self, info = std::move(inNextSceneInfo), inLoadingType, IsRestart, inCallBack](bool pass) mutable {
                   // The check may wait on a box, so the stage control may be gone when the answer
                   // comes. A passed check without a stage control starts nothing and is reported
                   // as false.
                   StageControl* stage = self.Get();
                   if (pass && stage) stage->StartLoadLevelAsync(std::move(info), inLoadingType, IsRestart);
                   if (inCallBack) inCallBack(pass && stage);
               });
}

namespace {

// The result is a raw pointer that the account manager owns. Use it within the current call and
// fetch it again in a later callback.
AccountData* HeldAccount() {
    AccountManager* manager = GameControl::HeldAccountManager();
    return manager ? manager->AccountData.get() : nullptr;
}

// Enough lets the entry go on, Affordable means the energy product can be paid with the gold at
// hand, and Short means it cannot, or that there is no such product.
enum class EnergyState { Enough, Affordable, Short };

// Without account data the answer is Enough, so the energy check does not block. Example: 3 runs
// at 10 energy need 30; a player with 25 energy gets Affordable if the product costs 50 and the
// gold is 50 or more, and Short with 49.
EnergyState EnergyFor(const SceneStaticData& row, int times) {
    AccountData* account = HeldAccount();
    if (!account || !account->Info) return EnergyState::Enough;
    // Widened before the multiplication, so a large number of runs cannot overflow an int.
    const long long need = static_cast<long long>(times) * account->GetSceneEnergy(row);
    if (account->Info->Energy >= need) return EnergyState::Enough;
    const auto product = NewStoreStaticData::BuyEnergyStoreStaticData();
    if (product && account->GetStorePrice(*product) <= account->Info->Gold()) return EnergyState::Affordable;
    return EnergyState::Short;
}

ActivityManager* HeldActivityManager() {
    AccountManager* manager = GameControl::HeldAccountManager();
    return manager ? manager->ActivityManager.get() : nullptr;
}

std::shared_ptr<ActivityData> HeldActivityRecord(const std::string& activityId) {
    ActivityManager* activities = HeldActivityManager();
    return activities ? activities->GetActivityData(activityId) : nullptr;
}

// A premium-currency offer box (title "UI_MsgBox_Msg"): Yes runs `buy`, whose answer goes to the callback; any
// other answer, or a box that cannot be shown, gives false. With `swapRefusal` the refusal button is hidden and
// OK shown in its place (OK of a price box refuses).
void ShowOfferBox(const std::string& message, const std::string& button,
                  std::function<void(StageControl::LoadCallback)> buy, StageControl::LoadCallback callback,
                  bool swapRefusal) {
    // Wrapped so that the paths below can answer without testing for an empty callback. The box
    // callback holds its own copy, which leaves this one usable when the box cannot be shown.
    auto done = [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    };
    MessageBoxControl* box =
        MessageBoxControl::ShowGoldMessage(LocalizationText::Get("UI_MsgBox_Msg"), message, button,
                                           [buy = std::move(buy), done](MessageBoxControl::eMessageBoxResult answer) {
                                               if (answer == MessageBoxControl::eMessageBoxResult::Yes)
                                                   buy(done);
                                               else
                                                   done(false);
                                           });
    if (!box) {
        eng::log::Error("the offer box \"{}\" cannot be shown; the offer is refused", message);
        done(false);
        return;
    }
    // Done after the box is up, since the buttons belong to the box that was returned. Either
    // button may be absent.
    if (swapRefusal) {
        if (box->CheckNOButton) box->CheckNOButton->SetActive(false);
        if (box->CheckOKButton) box->CheckOKButton->SetActive(true);
    }
}

// An OK box of the entry checks, titled by the key; its OK runs `after`. A box that cannot be shown runs it at
// once. The refusals that end the check are titled "UI_MsgBox_Confirm"; the energy and event shortfalls, which
// lead to an offer, "UI_MsgBox_Msg".
void ShowCheckBox(const char* titleKey, const std::string& message, std::function<void()> after) {
    // The action is shared because two places may need it: the box callback, or the direct call
    // below when no box appears. Moving it into the callback would leave nothing to run in the
    // second case.
    auto shared = std::make_shared<std::function<void()>>(std::move(after));
    if (!MessageBoxControl::ShowMessage(LocalizationText::Get(titleKey), message,
                                        [shared](MessageBoxControl::eMessageBoxResult) { (*shared)(); }))
        (*shared)();
}

constexpr const char* RefusalTitle = "UI_MsgBox_Confirm";
constexpr const char* ShortfallTitle = "UI_MsgBox_Msg";

// After a passing check the story-end panel is made ready on the top canvas and kept hidden.
void PrepareStoryEndPanel() {
    OpenScreen(StoryEndGameUIControlScreen);
}

} // namespace

// Runs the entry checks in a fixed order: bag, cost item, player level, activity plays, daily
// passes, energy, then the activity's time and previous stage. The first failure ends the run, so
// the player sees one reason at a time. The checks that need no purchase come before energy, so
// nobody is sent to buy energy for a stage that would still be closed for one of those reasons.
void StageControl::CheckLimit(const std::shared_ptr<SceneStaticData>& inStaticData, const std::string& inUIFunction,
                              int inMultiplier, LoadCallback inCallBack) {
    AccountData* account = HeldAccount();
    // A level without a scene row passes at once, as does any level while no account data is held.
    if (!inStaticData || !account || !account->Info) {
        if (inStaticData) eng::log::Warning("CheckLimit: no account is held; the entry checks pass");
        if (inCallBack) inCallBack(true);
        return;
    }
    eng::Ref<StageControl> self(this);
    // Shows the reason first and ends the check once the box is answered. If the stage control is
    // gone by then, there is no way back to the lobby from here and only the callback is told.
    auto refuse = [self, inUIFunction, inCallBack](const std::string& message) {
        ShowCheckBox(RefusalTitle, message, [self, inUIFunction, inCallBack] {
            if (StageControl* stage = self.Get())
                stage->ProcessCheckStageLimitFail(inCallBack, inUIFunction);
            else if (inCallBack)
                inCallBack(false);
        });
    };
    // This reference serves the current call only. The closures that run later capture the shared
    // pointer, which keeps the row alive.
    const SceneStaticData& row = *inStaticData;
    std::shared_ptr<ItemStaticData> costItem;
    if (!CheckBag()) return refuse(LocalizationText::Get("UI_MsgBox_BagFull"));
    // The check fills costItem even when it fails, so the message can name the item. An id without
    // an item row leaves it null, and the brackets stay empty.
    if (!CheckSceneCostItem(row, costItem))
        return refuse("[" + (costItem ? costItem->ItemName() : std::string{}) + "]" +
                      LocalizationText::Get("UI_MsgBox_ItemNotEnough"));
    // The minimum itself is enough: with MinLevel 10, level 9 is refused and level 10 passes.
    if (row.MinLevel > account->Info->Level)
        return refuse(LocalizationText::GetFormat("UI_MsgBox_LevelNotEnoughArg", row.MinLevel));
    if (!CheckActivityCount_IncludeGoldCount(row)) return refuse(LocalizationText::Get("UI_Activity_NoCount"));
    // A limit below 1 means no daily limit. With a limit of 3, the third pass of the day closes
    // the stage; a stage without a record has no passes to count and stays open.
    if (row.PassLimit >= 1)
        if (const auto held = GetSceneData(row.ID); held && held->ToDayTimes >= row.PassLimit)
            return refuse(LocalizationText::Get("UI_MsgBox_TimesNotEnough"));
    eng::log::Info("CheckEnergy");
    const auto pass = [self, inStaticData, inUIFunction, inCallBack] {
        StageControl* stage = self.Get();
        if (!stage) return;
        // A closed event or an unpassed previous stage ends as every refusal: its box has been answered.
        stage->CheckActivity(inStaticData, [self, inUIFunction, inCallBack](bool ok) {
            StageControl* current = self.Get();
            if (ok) {
                // The callback goes first. In a load it starts CoLoadLevel, which clears the old
                // scene's panels, so a panel opened before it would be cleared with them.
                if (inCallBack) inCallBack(true);
                PrepareStoryEndPanel();
            } else if (current) {
                current->ProcessCheckStageLimitFail(inCallBack, inUIFunction);
            } else if (inCallBack) {
                inCallBack(false);
            }
        });
    };
    // The need is the stage's energy times inMultiplier; LoadLevelAsync passes 1 for a single run.
    switch (EnergyFor(row, inMultiplier)) {
    case EnergyState::Enough:
        pass();
        return;
    case EnergyState::Affordable:
        ShowBuyEnergyPopup(row);
        return;
    case EnergyState::Short:
        ShowCheckBox(ShortfallTitle, LocalizationText::Get("UI_MsgBox_EnergyNotEnough"),
                     [inStaticData] { ShowBuyEnergyPopup(*inStaticData); });
        return;
    }
}

// A refused entry ends where the player can go on. If the lobby bar is not up, the lobby is loaded
// with the panel to reopen; if it is up, the player stays where he is. The callback then gets
// false, after the return has been asked for.
void StageControl::ProcessCheckStageLimitFail(const LoadCallback& inCallBack, const std::string& inUIFunction) {
    if (!ClientServices::Current().Get<LobbyLinks>().BarUp()) BackLobbyScene(inUIFunction, false, nullptr);
    if (inCallBack) inCallBack(false);
}

// True means there is room, or that nothing is known that would prove the bag full.
bool StageControl::CheckBag() {
    AccountData* account = HeldAccount();
    if (!account || !account->Info) return true;
    // Without the bag-size table no size is known: the bag does not hold the player back.
    if (account->Info->BagSize() <= 0) {
        eng::log::Warning("CheckLimit: the bag has no size (no bag-size table); the bag check passes");
        return true;
    }
    return !account->Info->BagIsFull();
}

// Tells whether the player owns enough of the item the stage costs. outItem is cleared first and
// is set only when there is a cost, so a caller can use it to name the item. No cost, an empty
// item id or a count of 0 passes.
bool StageControl::CheckSceneCostItem(const SceneStaticData& inStaticData, std::shared_ptr<ItemStaticData>& outItem) {
    outItem.reset();
    const auto held = GetSceneData(inStaticData.ID);
    // The player's record goes into the cost, so the price can depend on it; the record is null
    // for a stage without one.
    const auto cost = inStaticData.GetCost(held.get());
    if (!cost || cost->ItemID.empty() || cost->ItemCount == 0) return true;
    outItem = ItemStaticData::GetStaticData(cost->ItemID);
    AccountManager* manager = GameControl::HeldAccountManager();
    ItemManager* items = manager ? manager->ItemManager.get() : nullptr;
    const auto owned = items ? items->GetItemByID(cost->ItemID) : nullptr;
    // No item of that id counts as not enough. With a cost of 3, owning 2 fails and owning 3
    // passes.
    return owned && owned->Count >= cost->ItemCount;
}

// The energy check alone, for a given number of runs. Affordable opens the purchase panel and
// answers false right away; Short answers false only once its box is closed, or at once if the box
// cannot be shown. In neither case does a purchase resume the caller's action, so the player has
// to start it again.
void StageControl::CheckEnerge(const std::shared_ptr<SceneStaticData>& inStaticData, int inTimes,
                               LoadCallback inCallBack) {
    if (!inStaticData) {
        if (inCallBack) inCallBack(true);
        return;
    }
    switch (EnergyFor(*inStaticData, inTimes)) {
    case EnergyState::Enough:
        if (inCallBack) inCallBack(true);
        return;
    case EnergyState::Affordable:
        ShowBuyEnergyPopup(*inStaticData);
        if (inCallBack) inCallBack(false);
        return;
    case EnergyState::Short:
        ShowCheckBox(ShortfallTitle, LocalizationText::Get("UI_MsgBox_EnergyNotEnough"), [inCallBack] {
            if (inCallBack) inCallBack(false);
        });
        return;
    }
}

// A stage without an activity passes. Otherwise the activity must be within its time and its
// previous stage passed, and only then are the plays counted.
void StageControl::CheckActivity(const std::shared_ptr<SceneStaticData>& inStaticData, LoadCallback inCallBack) {
    const auto activity = inStaticData ? inStaticData->ActivityStaticData() : nullptr;
    if (!activity) {
        if (inCallBack) inCallBack(true);
        return;
    }
    // No previous stage named counts as passed. A named one needs a record with at least one star;
    // no record means it has not been passed.
    bool previousPassed = activity->PreScene.empty();
    if (!previousPassed)
        if (const auto previous = GetSceneData(activity->PreScene)) previousPassed = previous->Star() >= 1;
    if (activity->IsInTime() && previousPassed) return CheckActivityCountWhenEnterScene(inStaticData, inCallBack);
    ShowCheckBox(ShortfallTitle, LocalizationText::Get("UI_Activity_CantPlay"), [inCallBack] {
        if (inCallBack) inCallBack(false);
    });
}

// Decides about the plays at the moment of entry: plays left let the player in, spent plays are
// offered for gold, and if they cannot be bought a box says so and the entry fails.
void StageControl::CheckActivityCountWhenEnterScene(const std::shared_ptr<SceneStaticData>& inStaticData,
                                                    LoadCallback inCallBack) {
    const auto activity = inStaticData ? inStaticData->ActivityStaticData() : nullptr;
    const auto record = activity ? HeldActivityRecord(activity->ID) : nullptr;
    // Three cases need no purchase: no record to count on, plays still left, or an activity that
    // does not count its plays on entering a scene.
    if (!record || record->CheckCount() || !activity->NeedCheckCountWhenEnterScene()) {
        if (inCallBack) inCallBack(true);
        return;
    }
    const int price = record->GetResetCost();
    const AccountData* account = HeldAccount();
    // The offer needs both a reset that is still allowed and enough gold. Gold equal to the price
    // is enough.
    if (record->CheckCanReset() && account && account->Info && account->Info->Gold() >= price) {
        CheckActivityCount(activity, LocalizationText::GetFormat("UI_Activity_NoCountCanReset", price),
                           LocalizationText::GetFormat("UI_Activity_AddActivityCount", price), price,
                           std::move(inCallBack), false);
        return;
    }
    ShowCheckBox(ShortfallTitle, LocalizationText::Get("UI_Activity_NoCount"), [inCallBack] {
        if (inCallBack) inCallBack(false);
    });
}

// Offers more plays for gold and passes the result to the callback. It is true only when Yes was
// chosen and the request came back without an error.
void StageControl::CheckActivityCount(const std::shared_ptr<ActivityStaticData>& inActivityData,
                                      const std::string& inMessage, const std::string& inGoldMessage,
                                      int /*theResetCost*/, LoadCallback inCallBack, bool isCancelButtonChangeOrder) {
    // Only the id is kept for the later answer; the manager is then looked up anew, as the account
    // may have changed while the box was open.
    const std::string activityId = inActivityData ? inActivityData->ID : std::string();
    ShowOfferBox(
        inMessage, inGoldMessage,
        [activityId](LoadCallback done) {
            ActivityManager* activities = HeldActivityManager();
            if (!activities || activityId.empty()) {
                eng::log::Error("CheckActivityCount: no activity or no account to buy plays for");
                done(false);
                return;
            }
            // The connection panel must be hidden on success and on failure, so this happens
            // before the result is looked at.
            ConnectionUI::Show("");
            activities->AddAcivityCount(activityId, [done](std::shared_ptr<WWWError> error) {
                ConnectionUI::Hide("");
                // A null error is the success case.
                done(!error);
            });
        },
        std::move(inCallBack), isCancelButtonChangeOrder);
}

// The early form of the plays check, used by CheckLimit before energy. Spent plays still pass here
// while a reset is allowed. The price is not compared with the gold yet;
// CheckActivityCountWhenEnterScene does that and makes the offer.
bool StageControl::CheckActivityCount_IncludeGoldCount(const SceneStaticData& inStaticData) {
    const auto activity = inStaticData.ActivityStaticData();
    const auto record = activity ? HeldActivityRecord(activity->ID) : nullptr;
    return !record || !activity->NeedCheckCountWhenEnterScene() || record->CheckCount() || record->CheckCanReset();
}

// Offers the given energy product for gold. False covers a refusal, a missing product or account
// and a failed purchase alike, so a caller cannot tell them apart.
void StageControl::CheckEnerge(const std::shared_ptr<NewStoreStaticData>& inStore, LoadCallback inCallBack) {
    const AccountData* account = HeldAccount();
    if (!inStore || !account) {
        eng::log::Error("CheckEnerge: no energy product or no account; nothing is offered");
        if (inCallBack) inCallBack(false);
        return;
    }
    // The price is the one for this account and is put into both texts. The purchase itself sends
    // only the product id.
    const int price = account->GetStorePrice(*inStore);
    const std::string storeId = inStore->ID;
    ShowOfferBox(
        LocalizationText::GetFormat("UI_Store_AddEnergyConfirm", inStore->Count, price),
        LocalizationText::GetFormat("UI_Store_AddEnergy", price),
        [storeId](LoadCallback done) {
            AccountManager* manager = GameControl::HeldAccountManager();
            StoreManager* store = manager ? manager->StoreManager.get() : nullptr;
            if (!store) {
                done(false);
                return;
            }
            ConnectionUI::Show("");
            store->BuyItem(storeId, [done](bool bought, const auto&, const auto&) {
                ConnectionUI::Hide("");
                done(bought);
            });
        },
        std::move(inCallBack), false);
}

// An activity with CanPVE set leads to the battle points panel; other stages, including those
// without an activity, lead to the energy panel.
void StageControl::ShowBuyEnergyPopup(const SceneStaticData& inStaticData) {
    const auto activity = inStaticData.ActivityStaticData();
    if (activity && activity->CanPVE)
        OpenScreen(BuyBattlePointsScreen);
    else
        OpenScreen(BuyEnergyScreen);
}

// Begins the load without further checks; callers must have passed CheckLimit or mean to skip it.
// The level info is set before the coroutine starts, because the coroutine reads the scene name
// from it.
void StageControl::StartLoadLevelAsync(std::shared_ptr<LoadLevelInfo> inNextSceneInfo, LoadingType inLoadingType,
                                       bool IsRestart) {
    if (!battle_->Get())
        if (LobbyCharacterControl* viewer = ClientServices::Current().Get<LobbyLinks>().RoleViewer())
            viewer->HideCharacter();
    // A load may be asked for while the battle is paused, and the pause must not carry over into
    // the next scene.
    GameControl::ResumeGame();
    CurrentLevelInfo = std::move(inNextSceneInfo);
    // The finished load of the previous scene no longer describes the current level.
    async_.reset();
    // Entering a stage of an activity marks that activity as entered today.
    if (const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr; row && !row->Activity.empty())
        SetEnterAcitivityToday(row->Activity);
    StartCoroutine(CoLoadLevel(inLoadingType, IsRestart));
}

// Goes through the same LoadLevelAsync as a stage. The lobby is given by its scene name with the
// flag true, where the stage loads in this class give a scene id with false. The panel text
// travels in the level info, where OpenUIFunction finds it after the load.
void StageControl::BackLobbyScene(const std::string& inUIFunction, bool CheckPatch, LoadCallback inCallBack) {
    auto info = std::make_shared<LoadLevelInfo>(LobbySceneName, true);
    info->OpenUIFunction = inUIFunction;
    LoadLevelAsync(std::move(info), LoadingType::Random, CheckPatch, false, std::move(inCallBack));
}

void StageControl::BackToLogin() {
    LoadLevelAsync(std::make_shared<LoadLevelInfo>(LoginSceneName, true), LoadingType::Random, false, false, nullptr);
}

// True only when the last load has finished without failing and its scene is the active one. The
// comparison of names matters because a finished load alone does not prove that the scene is still
// the one on screen.
bool StageControl::IsLevelLoaded() const {
    if (!CurrentLevelInfo || IsLoadLevelAsync || !async_ || !async_->IsDone() || async_->Failed()) return false;
    eng::Engine* engine = eng::Engine::TryCurrent();
    return engine && engine->ActiveSceneName() == CurrentLevelInfo->LevelName;
}

// The steps of a load: end the old scene, cover the screen, free what is loaded, show the loading
// panel, uncover it, load the scene, then report. The order keeps the player from seeing a
// half-cleared scene, as the clearing of caches and the change of panels happen behind the cover.
eng::Routine StageControl::CoLoadLevel(LoadingType inLoadingType, bool IsRestart) {
    // The old scene ends at once, inside the call that starts the load: the room link of a room battle, the
    // battle stage with its fighters, then every panel but the loading panel.
    Timed("RoomNetworkManager.OnOverBattleScene", [] { RoomNetworkManager::OnOverBattleScene(); });
    Timed("BattleStageControl.OnChangeScene", [] { BattleStageControl::OnChangeScene(); });
    Timed("CanvasControl.OnChangeScene", [] { CanvasControl::OnChangeScene(); });
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitEndOfFrame{};

    // The flag is shared with the callbacks, so it stays valid even if one fires after the
    // coroutine has ended. It serves three waits in turn and must be true again before each start;
    // set afterwards, it would overwrite a callback that fired during the call, and the wait would
    // not end.
    auto waiting = std::make_shared<bool>(true);
    co_yield eng::WaitEndOfFrame{};
    eng::log::Info("Block Fadein");
    BlockUI::Fadein(10, [waiting] { *waiting = false; });
    while (*waiting)
        co_yield eng::WaitEndOfFrame{};

    // A new scene starts from fresh caches and packages, so that a patched package is read again; a restart of
    // the same level keeps what is loaded.
    if (!IsRestart) {
        eng::log::Info("Unload All AssetBundle");
        StartTimer(UnloadAllAssetBundleTimer);
        // The file cache goes together with the packages; clearing one alone could pair new
        // packages with old cached content.
        if (FileSystem* files = FileSystem::Existing()) files->ClearCacheMap();
        if (AssetBundleControl* bundles = AssetBundleControl::Existing()) bundles->UnloadAllAssetBundle(false);
        co_yield eng::WaitEndOfFrame{};
        EndTimer(UnloadAllAssetBundleTimer);
    }
    // Runs for a restart too. It comes after the packages are dropped, so assets that lost their
    // last user there can be freed as well.
    Timed("GC.Collect", [] { eng::Resources::UnloadUnusedAssets(); });

    eng::log::Info("Loading Show");
    *waiting = true;
    StartTimer("NewLoadingPanel.Show");
    NewLoadingPanel::Show(inLoadingType, false, [waiting] { *waiting = false; });
    while (*waiting)
        co_yield eng::WaitEndOfFrame{};
    EndTimer("NewLoadingPanel.Show");

    eng::log::Info("Block Fadeout");
    *waiting = true;
    // The cover is lifted only now, when the loading panel is up beneath it.
    BlockUI::Fadeout(10, [waiting] { *waiting = false; });
    while (*waiting)
        co_yield eng::WaitEndOfFrame{};

    LoadProgress = 0;
    // From here until the scene load ends, LoadLevelAsync refuses other loads and IsLevelLoaded
    // answers false.
    IsLoadLevelAsync = true;
    co_yield eng::WaitEndOfFrame{};
    co_yield eng::WaitEndOfFrame{};

    // Without level info the name is empty and the load has no scene to find.
    const std::string levelName = CurrentLevelInfo ? CurrentLevelInfo->LevelName : std::string();
    // Running from asset packages, the scene's own package comes first: its scene replaces the built-in one.
    AssetBundleControl* bundles = AssetBundleControl::Existing();
    if (bundles && bundles->IsRuning()) {
        const std::string timer = "LoadLevelAssetBundle_" + levelName;
        StartTimer(timer);
        // The coroutine waits for the package routine to end, so the scene load below does not
        // start before its package has been dealt with.
        eng::Routine package = bundles->LoadLevel(levelName);
        co_yield std::move(package);
        EndTimer(timer);
    }
    StartTimer("LoadSceneAsync_" + levelName);
    // Kept in a member, not in a local, because IsLevelLoaded reads it after the coroutine has
    // ended.
    async_ = eng::Engine::Current().LoadSceneAsync(levelName);
    while (async_ && !async_->IsDone()) {
        // Polled every 0.2 seconds, so the progress moves in steps and the end of the load may be
        // noticed up to about that much late.
        LoadProgress = async_->Progress();
        co_yield eng::WaitSeconds{0.2f};
    }
    EndTimer(LoginEnterGameTimer);
    EndTimer("LoadSceneAsync_" + levelName);
    const bool failed = !async_ || async_->Failed();
    if (!failed) eng::log::Info("Load Scene Finish! {}", levelName);
    // Must be cleared before OnSceneMissing, whose own call of LoadLevelAsync would otherwise be
    // refused as a second load, leaving the player without a scene.
    IsLoadLevelAsync = false;
    LoadProgress = 1;
    if (failed) {
        OnSceneMissing(levelName);
        co_return;
    }
    // Back in the lobby, the main screen's entry sequence reopens the screens a battle screen asked for.
}

// Falls back one step at a time: a missing stage leads to the lobby, a missing lobby to the login,
// and a missing login stops there. Each step is a new load that can end here again, and the stop
// at the login is what keeps the chain from going round for ever.
void StageControl::OnSceneMissing(const std::string& levelName) {
    eng::log::Error("scene \"{}\" could not be loaded: the loading panel is hidden and the player returns to {}",
                    levelName, levelName == LobbySceneName ? "the login" : "the lobby");
    NewLoadingPanel::Hide(nullptr);
    if (levelName == LoginSceneName) return;
    if (levelName == LobbySceneName)
        BackToLogin();
    else
        BackLobbyScene("", false, nullptr);
}

// Adds the team of the preset in use to the level info. It does not clear what is there, so a
// caller that reuses an info must empty its roles and helpers first. Without an account or a
// stored team nothing is added.
void StageControl::ReadTeamPreset(LoadLevelInfo& info) {
    const auto account = PlayerAccount();
    if (!account) return;
    const std::string preset = std::to_string(eng::StoredSettings::Instance().GetInt(TeamUseKey, 0));
    const auto& teams = account->TeamMap();
    const auto it = teams.find(preset);
    if (it == teams.end()) return;
    const auto& slots = it->second;
    // Slot 0 is the leading role and slots 1 to 5 are helpers. For the slots "A", "", "B" the role
    // is A and the helpers are "" and "B": empty helper slots are passed on, while an empty first
    // slot adds no role.
    if (!slots.empty() && !slots[0].empty()) info.AddRole(slots[0], "");
    for (std::size_t slot = 1; slot < 6 && slot < slots.size(); ++slot)
        info.AddHelper(slots[slot], "");
}

// Makes sure the level has a leading role. If the preset gives none, the first starting character
// is used, or an empty id when there is no starting list.
void StageControl::InitLoadLevelRole(LoadLevelInfo& theLoadLevelInfo) {
    ReadTeamPreset(theLoadLevelInfo);
    if (!theLoadLevelInfo.Roles.empty()) return;
    const auto starting = CharacterStaticData::StartList();
    const std::string first = starting.empty() ? std::string() : starting.front();
    theLoadLevelInfo.AddRole(first, "");
    GameControl* control = GameControl::Existing();
    // The substitute is also written to the preset in use, with the five helper slots empty, so
    // that the preset agrees with the team that is played.
    if (RoleManager* roles = control ? control->RoleManager() : nullptr)
        roles->SetTeam(eng::StoredSettings::Instance().GetInt(TeamUseKey, 0), {first, "", "", "", "", ""});
}

// Restarts the current level with the team as the preset has it now, not as it was when the level
// began. The entry checks run again, since this also goes through LoadLevelAsync.
void StageControl::ReloadNowScene(const std::string& /*inUIFunction*/, LoadCallback inCallBack) {
    if (!CurrentLevelInfo) {
        eng::log::Error("restart asked for without a current level: refused");
        if (inCallBack) inCallBack(false);
        return;
    }
    // ReadTeamPreset only adds, so without these two lines the restarted level would hold the team
    // twice.
    CurrentLevelInfo->Roles.clear();
    CurrentLevelInfo->Helpers.clear();
    ReadTeamPreset(*CurrentLevelInfo);
    // The friend's role is not restored, so the restarted run names no friend either.
    CurrentLevelInfo->HelpFriendName.clear();
    // The same info object is loaded again, so the panel to reopen stays as it was. The restart
    // flag keeps caches and packages.
    LoadLevelAsync(CurrentLevelInfo, LoadingType::None, false, true, std::move(inCallBack));
}

void StageControl::LoadNextScene(const std::string& inUIFunction, LoadCallback inCallBack) {
    const auto current = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr;
    // Taking the first id is valid because NextIDs gives at least one part. A last stage with an
    // empty column gives an empty id, for which no row is found below.
    const std::string nextId = current ? current->NextIDs().front() : std::string();
    const auto next = SceneStaticData::GetStaticData(nextId);
    if (!next) {
        ShowAndBackLobby("UI_MsgBox_Msg", "UI_MsgBox_NoNextScene", inUIFunction);
        return;
    }
    const auto account = PlayerAccount();
    const std::string versionInfo = account ? account->VersionControlInfo : std::string();
    // A next stage that is switched off is answered with false alone, without a box.
    if (!SceneStaticData::IsActive(*next, versionInfo)) {
        if (inCallBack) inCallBack(false);
        return;
    }
    // The row's ban on certain roles is tested before the level, so it wins when both apply.
    // Without account data the level counts as 1: a stage with MinLevel 2 is then refused and one
    // with MinLevel 1 is not.
    const std::string refusal = !next->DisableRoleIDs().empty() ? "T_Dialog_Dialog_E000_51_23"
                                : (account && account->Info ? account->Info->Level : 1) < next->MinLevel
                                    ? "UI_Star_ErrMsg_LevelError"
                                    : "";
    if (!refusal.empty()) {
        ShowAndBackLobby("UI_MsgBox_Confirm", refusal, inUIFunction);
        if (inCallBack) inCallBack(false);
        return;
    }
    // Remembered before the entry checks run, so the choice stays stored even when they refuse the
    // load.
    SetLastSceneID(nextId);
    auto info = std::make_shared<LoadLevelInfo>(nextId, false);
    info->OpenUIFunction = inUIFunction;
    InitLoadLevelRole(*info);
    LoadLevelAsync(std::move(info), LoadingType::Random, false, false, std::move(inCallBack));
}

// Moves the newcomer on to the given stage. The record of the first stage is saved before the load
// begins and only when none exists, so a repeated call does not save it again.
void StageControl::ChangeSceneInS_1(const std::string& inID) {
    eng::log::Info("Check 1-0 Record...{}", inID);
    const auto newbie = SceneStaticData::S1_0_StaticData();
    if (newbie && !GetSceneData(newbie->ID)) {
        eng::log::Info("Save 1-0 Record...{}", inID);
        GameControl* control = GameControl::Existing();
        if (StageManager* stages = control ? control->StageManager() : nullptr) stages->SaveNewcomerRecord(newbie->ID);
    }
    eng::log::Info("Change Scene...{}", inID);
    auto info = std::make_shared<LoadLevelInfo>(inID, false);
    AddFirstRole(*info);
    // Without a stage control no load starts, though the record above has been asked for all the
    // same.
    if (StageControl* stage = Instance())
        stage->LoadLevelAsync(std::move(info), LoadingType::TeachingMode, false, false, nullptr);
}

// Fills only an empty team, with the first role the account owns. An account without roles leaves
// the team empty.
void StageControl::AddFirstRole(LoadLevelInfo& theLoadLevelInfo) {
    if (!theLoadLevelInfo.Roles.empty()) return;
    const auto account = PlayerAccount();
    const auto roleIds = account ? account->RoleIDs() : std::vector<std::string>();
    if (!roleIds.empty()) theLoadLevelInfo.AddRole(roleIds.front(), "");
}

// A room's level design takes precedence over the row's random choice. Without a current scene row
// the result is empty, and the room's design stays untouched.
std::string StageControl::NowLevelDesign() {
    const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr;
    if (!row) return {};
    if (RoomNetworkManager* room = RoomNetworkManager::Instance(); room && !room->NowLevelDesign.empty())
        return std::exchange(room->NowLevelDesign, std::string());
    return row->RandomLevelDesign();
}

// Lists the lead's static id, then the helpers' in order. A missing entry gives an empty text
// instead of being left out, so an index still matches its slot. Without a lead the list is empty,
// even if there are helpers.
std::vector<std::string> StageControl::GetCharacterGenres() const {
    std::vector<std::string> out;
    if (!CurrentLevelInfo || CurrentLevelInfo->Roles.empty()) return out;
    const auto idOf = [](const std::shared_ptr<RoleDataAndPetData>& entry) {
        return entry && entry->RoleData ? entry->RoleData->StaticID : std::string();
    };
    out.push_back(idOf(CurrentLevelInfo->Roles.front()));
    for (const auto& helper : CurrentLevelInfo->Helpers)
        out.push_back(idOf(helper));
    return out;
}

std::shared_ptr<SceneData> StageControl::GetSceneData(const std::string& inSceneID) {
    const auto account = PlayerAccount();
    return account ? account->GetSceneData(inSceneID) : nullptr;
}

// No value means there is no current level; an empty text means there is one that names no panel
// to reopen.
std::optional<std::string> StageControl::OpenUIFunction() const {
    if (!CurrentLevelInfo) return std::nullopt;
    return CurrentLevelInfo->OpenUIFunction;
}

void StageControl::SetOpenUIFunction(const std::string& inValue) {
    if (CurrentLevelInfo) CurrentLevelInfo->OpenUIFunction = inValue;
}

std::string StageControl::UseItems() const {
    return CurrentLevelInfo && CurrentLevelInfo->BattleBuff ? CurrentLevelInfo->BattleBuff->GetUseItemsString()
                                                            : std::string();
}

int StageControl::GetChangeCDTime() const {
    return CurrentLevelInfo && CurrentLevelInfo->BattleBuff ? CurrentLevelInfo->BattleBuff->ChangeRoleCD : 0;
}

bool StageControl::CanBattlePause() const {
    // The scene row decides where there is one. A level without a row can be paused unless it is
    // the first scene.
    if (const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr) return row->CanBattlePause();
    return !IsFristScene();
}

bool StageControl::IsFristScene() const {
    if (const auto row = CurrentLevelInfo ? CurrentLevelInfo->StaticData() : nullptr) return row->IsFristScene();
    eng::Engine* engine = eng::Engine::TryCurrent();
    // Without a row the first scene is recognized by the name of the active engine scene.
    return engine && engine->ActiveSceneName() == "S1_0";
}

// Tells whether changing helpers is off. Fewer than two roles or a fight against a stored team
// always gives true; apart from that, a level without a row, or whose row does not ask for it,
// gives false.
bool StageControl::IsNoChangeHelper() const {
    LoadLevelInfo* info = CurrentLevelInfo.get();
    if (!info || info->Roles.size() < 2) return true;
    const auto row = info->StaticData();
    if (row && row->IsAIPVP()) return true;
    if (!row || !row->IsNoChangeHelper()) return false;
    GameControl* control = GameControl::Existing();
    // Only a row that restricts the change gets this far, and the restriction ends with the third
    // owned role: with 2 the change is off, with 3 it is on. Without an account manager the count
    // is 0 and the change stays off.
    const int owned = control && control->AccountManager
                          ? ClientServices::Current().Get<AccountProgress>().OwnedRoleCount(*control->AccountManager)
                          : 0;
    return owned < 3;
}

void StageControl::ProcessAskBackLobby(const std::string& inText) {
    MessageBoxControl::CheckMessage(LocalizationText::Get("UI_MsgBox_Confirm"),
                                    LocalizationText::Get("UI_MsgBox_BackToLobby"),
                                    [inText](MessageBoxControl::eMessageBoxResult answer) {
                                        // Any other answer leaves the battle as it is, including a
                                        // pause.
                                        if (answer != MessageBoxControl::eMessageBoxResult::Yes) return;
                                        // The text names the lobby panel to reopen ("NextStage-<id>": the chapter
                                        // list at that stage).
                                        ClientServices::Current().Get<LobbyReturn>().BackLobbyScene(inText, nullptr);
                                        GameControl::ResumeGame();
                                    });
}

// Goes through the LobbyReturn service, whose default implementation below comes back to the
// static methods of this class.
void StageControl::GoBackLobby() {
    ClientServices::Current().Get<LobbyReturn>().BackLobby();
}

void LobbyReturn::Default::BackLobby() {
    StageControl::BackLobbySceneOnly();
}

void LobbyReturn::Default::BackLobbyScene(const std::string& inUIFunction, std::function<void(bool)> inCallBack) {
    StageControl::BackLobbySceneWith(inUIFunction, std::move(inCallBack));
}

void StageControl::BackLobbySceneOnly() {
    BackLobbySceneWith("", nullptr);
}

// The static way back, for callers that hold no stage control. If there is none, the callback
// still gets its answer, false.
void StageControl::BackLobbySceneWith(const std::string& inUIFunction, LoadCallback inCallBack) {
    if (StageControl* stage = Instance()) {
        stage->BackLobbyScene(inUIFunction, false, std::move(inCallBack));
        return;
    }
    eng::log::Warning("back to the lobby asked for, but the client object has no StageControl");
    if (inCallBack) inCallBack(false);
}

bool StageControl::IsEnterActivityToday(const std::string& inActivityID) {
    // The key carries the activity id but no account id, unlike the team memory, so the mark is
    // not kept apart by account. A stored text from another day does not match.
    return eng::StoredSettings::Instance().GetString(std::string(AcitivityEnterKey) + inActivityID) == TodayText();
}

void StageControl::SetEnterAcitivityToday(const std::string& inActivityID) {
    eng::StoredSettings::Instance().SetString(std::string(AcitivityEnterKey) + inActivityID, TodayText());
}

// ---- team memory ----

#define GC_STAGE_TEXT_MEMORY(Name, Key)                                                                                \
    std::string StageControl::Name() {                                                                                 \
        return StoredText(Key);                                                                                        \
    }                                                                                                                  \
    void StageControl::Set##Name(const std::string& inValue) {                                                         \
        StoreText(Key, inValue);                                                                                       \
    }

// Each line below defines a getter and a setter that share one key. The key is part of what is
// already saved on the device, so renaming it would lose the stored choice.
GC_STAGE_TEXT_MEMORY(LastSceneID, "LastSceneID")
GC_STAGE_TEXT_MEMORY(LastP1Genre, "LastP1Genre")
GC_STAGE_TEXT_MEMORY(LastP2Genre, "LastP2Genre")
GC_STAGE_TEXT_MEMORY(LastH1Genre, "LastH1Genre")
GC_STAGE_TEXT_MEMORY(LastH2Genre, "LastH2Genre")
GC_STAGE_TEXT_MEMORY(LastP1PetID, "LastP1PetID")
GC_STAGE_TEXT_MEMORY(LastP2PetID, "LastP2PetID")
GC_STAGE_TEXT_MEMORY(LastH1PetID, "LastH1PetID")
GC_STAGE_TEXT_MEMORY(LastH2PetID, "LastH2PetID")
GC_STAGE_TEXT_MEMORY(LastPVPP1Genre, "LastPVPP1Genre")
GC_STAGE_TEXT_MEMORY(LastPVPP1PetID, "LastPVPP1PetID")
#undef GC_STAGE_TEXT_MEMORY

int StageControl::LastTeamSet() {
    // The stored key says index where the method says set; the getter and the setter must keep
    // using the same one.
    return eng::StoredSettings::Instance().GetInt(AccountKey("LastTeamIndex"));
}
void StageControl::SetLastTeamSet(int inValue) {
    eng::StoredSettings::Instance().SetInt(AccountKey("LastTeamIndex"), inValue);
}
int StageControl::LastPVPTeamSet() {
    return eng::StoredSettings::Instance().GetInt(AccountKey("LastPVPTeamIndex"));
}
void StageControl::SetLastPVPTeamSet(int inValue) {
    eng::StoredSettings::Instance().SetInt(AccountKey("LastPVPTeamIndex"), inValue);
}

} // namespace Game
