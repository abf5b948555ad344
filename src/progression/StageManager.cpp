/*
 * Turns the outcome of a stage into server requests and folds the replies into the account data
 * held on the client. A played stage, a guild boss fight, a sweep and the newcomer record each
 * build an end-of-game request and meet in one sender, whose reply moves quest progress and then
 * merges items, scenes, roles and tower data. A failed stage goes out on its own route and changes
 * no account data. The remaining methods cover stories, revives, pass-limit resets, star rewards,
 * record queries, developer commands and boss rooms. They all work on the shared Account, and the
 * last finished stage is kept in lastStageEnd_ for others to read.
 */
#include "progression/StageManager.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/model/AccountManager.h"
#include "activities/ActivityManager.h"
#include "challenges/FriendFightHelpManager.h"
#include "challenges/data/FriendFightHelpData.h"
#include "character/data/BattleBuff.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillDataList.h"
#include "content/DataTable.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/base/Log.h"
#include "guilds/data/PVEBossInfo.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/DropMainStaticData.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "progression/StagePVERequests.h"
#include "progression/data/ActivityUnlimitedTowerData.h"
#include "progression/data/SceneStaticData.h"
#include "progression/data/StageResultRecords.h"
#include "progression/data/UnlimitedTowerData.h"
#include "progression/data/UnlimitedTowerFirstKillData.h"
#include "quests/QuestManager.h"
#include "shops/StoreManager.h"
#include "shops/data/NewStoreStaticData.h"
#include "social/data/PVERankDataList.h"
#include "stage/StageMissionControl.h"

namespace Game {

ENG_RECORD_DEFINE(EasyCharacterInfo, ENG_FIELD(Name), ENG_FIELD(ID), ENG_FIELD(Class), ENG_FIELD(Lv),
                  ENG_FIELD(FightValue), ENG_FIELD(PetID), ENG_FIELD(PetClass), ENG_FIELD(PetLv))

ENG_RECORD_DEFINE(SceneResultData, ENG_FIELD(Scenes), ENG_FIELD(ItemList), ENG_FIELD(FirstPassItemList),
                  ENG_FIELD(OneStarItemList), ENG_FIELD(TwoStarItemList), ENG_FIELD(ThreeStarItemList),
                  ENG_FIELD(CostItme), ENG_FIELD(PetItemList), ENG_FIELD(RoleDataList), ENG_FIELD(FriendFightHelpData),
                  ENG_FIELD(AccountInfo), ENG_FIELD(UnlimitedTower), ENG_FIELD(UnlimitedTowerFirstKillList),
                  ENG_FIELD(ActivityUnlimitedTower), ENG_FIELD(AccountData), ENG_FIELD(UseItemIDs), ENG_FIELD(Damage))

namespace {

using QuestType = QuestManager::QuestType;

// Accepts the text only when all of it is one int: "12" gives 12 and "-5" gives -5, while "12a", "
// 12", "+12", an empty text and a number too large for int give none. Callers choose their own
// fallback.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Adds up every entry with the id, since a list may hold the same item more than once: counts 100
// and 50 give 150. Null entries are skipped and an absent item gives 0.
int CountOf(const SceneResultData::Items& items, std::string_view itemId) {
    int sum = 0;
    for (const auto& item : items)
        if (item && item->StaticID() == itemId) sum += item->Count;
    return sum;
}

// Gives a refusal decided on the client the same WWWError form as a failed request, so a callback
// needs only one way of handling errors.
std::shared_ptr<WWWError> LocalError(const char* message) {
    return std::make_shared<WWWError>(WWWError::WWW_ERROR, message);
}

// Sends a request record and hands the callback the server's error, or the reply read as a Reply record: none
// when the reply had no body, and none (logged) when it did not read as one.
template <class Reply, class Body>
void SendForRecord(AccountManager& account, const char* route, const Body& body,
                   std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)> callback) {
    // The lambda keeps route as a bare pointer for its log line, so the text must outlive the
    // request; pass a constant, not the c_str() of a temporary.
    account.Request(
        route, JsonSerializer::SerializeToJson(body),
        [route, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            // Without a callback the reply is not even decoded, so an unreadable one goes unlogged
            // here.
            if (!callback) return;
            if (error) {
                callback(std::move(error), nullptr);
                return;
            }
            // No error and no record can come together, so a callback has to test the record as
            // well as the error.
            if (!reply || reply->IsNull()) {
                callback(nullptr, nullptr);
                return;
            }
            auto record = reply->Deserialize<Reply>();
            if (!record) eng::log::Error("{}: the reply is not a {}", route, eng::reflect::RecordOf<Reply>().Name());
            callback(nullptr, std::move(record));
        });
}

} // namespace

// ---- records ----

std::map<std::string, int> StageFightLog::GetInfoMap(const std::string& text) {
    // Reads pieces of the form id:count. A malformed piece is dropped without spoiling the rest,
    // and a repeated id keeps its last count: "7:2" followed by "7:5" leaves 7 with 5.
    std::map<std::string, int> out;
    for (const std::string& piece : DataTable::SplitList(text)) {
        const auto colon = piece.find(':');
        // Exactly one colon is required, so both "7" and "7:2:1" are passed over.
        if (colon == std::string::npos || piece.find(':', colon + 1) != std::string::npos) continue;
        // The count must be a whole number by ParseInt's rules; "7:" and "7:x" add no entry, not
        // an entry of 0.
        if (const auto count = ParseInt(std::string_view(piece).substr(colon + 1)))
            out[piece.substr(0, colon)] = *count;
    }
    return out;
}

// Experience, money and gold arrive as ordinary item entries under reserved ids, so these totals
// are counted out of the lists on each call and follow any change to them.
int SceneResultData::Exp() const {
    return CountOf(ItemList, ItemStaticData::ExpItemID);
}
int SceneResultData::Money() const {
    return CountOf(ItemList, ItemStaticData::MoneyItemID);
}
int SceneResultData::Gold() const {
    return CountOf(ItemList, ItemStaticData::GoldItemID);
}
// The first-pass and three-star amounts come from their own lists and are not part of Money() or
// Gold(); add them up to show a grand total.
int SceneResultData::FirstPassMoney() const {
    return CountOf(FirstPassItemList, ItemStaticData::MoneyItemID);
}
int SceneResultData::FirstPassGold() const {
    return CountOf(FirstPassItemList, ItemStaticData::GoldItemID);
}
int SceneResultData::ThreeStarMoney() const {
    return CountOf(ThreeStarItemList, ItemStaticData::MoneyItemID);
}
int SceneResultData::ThreeStarGold() const {
    return CountOf(ThreeStarItemList, ItemStaticData::GoldItemID);
}

// ---- the end of a stage ----

void StageManager::EndGame(const std::string& sceneID, const std::string& starString, ResultCallback callback) {
    // The Game:: prefix is needed throughout this class: inside it the plain name EndGameRequest
    // finds the method, not the request type. This short form sends only the scene and its stars
    // and leaves the fight log and kill counts at their defaults.
    Game::EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.SceneData.StarString = starString;
    EndGameRequest(request, std::move(callback));
}

void StageManager::EndGame(const SceneData& sceneData, const std::string& useItemIDs, int getReward,
                           const std::vector<std::string>& characterGenres, const std::string& useFriendName,
                           const StageMissionControl& stats, bool stageEnded, ResultCallback callback) {
    // Only five fields of the scene record travel with the request. A field newly added to
    // SceneData has to be copied here too before the server sees it.
    Game::EndGameRequest request;
    request.CharacterGenres = characterGenres;
    request.UseFriendName = useFriendName;
    request.SceneData.SceneID = sceneData.SceneID;
    request.SceneData.StarString = sceneData.StarString;
    request.SceneData.ToDayTimes = sceneData.ToDayTimes;
    request.SceneData.ResetTimes = sceneData.ResetTimes;
    request.SceneData.PveDmgRate = sceneData.PveDmgRate;
    request.GetReward = getReward;
    request.UseItemIDs = useItemIDs;
    // Kill counts go out twice: as this map, which is also handed to the activities when the reply
    // comes, and as text inside the fight log.
    for (const auto& [enemy, count] : stats.KillEnemyMap)
        request.KilledEnemys[enemy] = count;
    request.StageFightLog = ProcessLogInfo(sceneData.SceneID, stats, stageEnded);
    EndGameRequest(request, std::move(callback));
}

void StageManager::GuildBossEndGame(const std::string& sceneID, long long damage, ResultCallback callback,
                                    const std::string* useItemIDs, const StageMissionControl* stats, bool checkDamage,
                                    const std::vector<std::string>* characterGenres) {
    // A guild boss is reported by damage, not by stars, so the star string is fixed at "111". The
    // pointer arguments are optional, and a null one leaves its part of the request at the
    // default.
    Game::EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.SceneData.StarString = "111";
    request.Damage = damage;
    request.CheckDamage = checkDamage;
    if (useItemIDs) request.UseItemIDs = *useItemIDs;
    if (characterGenres) request.CharacterGenres = *characterGenres;
    if (stats) {
        request.StageFightLog = ProcessLogInfo(sceneID, *stats, false);
        // ProcessLogInfo has just worked out StarInfo from the statistics; it is overwritten so
        // that the log agrees with the fixed StarString of the request.
        request.StageFightLog.StarInfo = "111";
    }
    EndGameRequest(request, std::move(callback));
}

void StageManager::MoppingUp(const std::string& sceneID, int getReward, const std::string& useItemIDs,
                             const std::vector<std::string>& characterGenres, ResultCallback callback) {
    // A sweep takes the same road as a played stage, so its reply also pays rewards and moves
    // quests. IsMopUp is what keeps it from being noted as the last stage end.
    Game::EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.IsMopUp = true;
    request.GetReward = getReward;
    request.UseItemIDs = useItemIDs;
    request.CharacterGenres = characterGenres;
    // No battle was fought, so a freshly made StageMissionControl supplies the log's statistics.
    const StageMissionControl empty;
    request.StageFightLog = ProcessLogInfo(sceneID, empty, false);
    // Must come after ProcessLogInfo, which returns a whole new log with its type set to Normal.
    request.StageFightLog.ComplateType = std::string(MissionComplateTypeName(MissionComplateType::MopUp));
    EndGameRequest(request, std::move(callback));
}

// The message must equal a known error exactly; one with extra text around it falls through to the
// general network message. A new server error needs its own row in the table to get its own text.
const char* StageManager::SweepErrorTextKey(const std::string& message) {
    struct Entry {
        const char* error;
        const char* key;
    };
    static constexpr Entry kKeys[] = {{ErrorEnergyNotEnough, "UI_MsgBox_EnergyNotEnough"},
                                      {ErrorStageNoOpen, "UI_MsgBox_StageNoOpen"},
                                      {ErrorDataError, "UI_MsgBox_DataError"},
                                      {ErrorTimesNotEnough, "UI_MsgBox_TimesNotEnough"},
                                      {ErrorBagFull, "UI_MsgBox_BagFull"}};
    for (const Entry& entry : kKeys)
        if (message == entry.error) return entry.key;
    return "UI_MsgBox_NetError";
}

// Stores a newcomer scene as passed with "111" and its reward claimed. There is no callback, and
// the last argument keeps lastStageEnd_ as it was, yet the reply is still applied to the account
// like that of any other stage.
void StageManager::SaveNewcomerRecord(const std::string& sceneID) {
    Game::EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.SceneData.StarString = "111";
    request.GetReward = 1;
    const StageMissionControl fresh;
    request.StageFightLog = ProcessLogInfo(sceneID, fresh, false);
    EndGameRequest(request, nullptr, false);
}

void StageManager::EndGameRequest(const Game::EndGameRequest& request, ResultCallback callback, bool isStageEnd) {
    // The callers' requests are local variables that are gone by the time a later reply comes, so
    // one shared copy is kept for both lambdas. They also hold this, so the manager has to outlive
    // the request.
    auto kept = std::make_shared<Game::EndGameRequest>(request);
    Account.SendRequest<SceneResultData>(
        EndGameRoute, *kept, [this, kept](SceneResultData& result) { OnEndGameReply(*kept, result); },
        [this, kept, isStageEnd, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                 std::shared_ptr<SceneResultData> result) {
            // A sweep is no played stage.
            if (isStageEnd && !kept->IsMopUp) NoteStageEnd(*kept, true, error != nullptr, error.get(), result.get());
            // The caller comes last: NoteStageEnd has read error and result through plain pointers
            // before they are moved away, and the callback already finds the new stage end
            // recorded.
            if (callback) callback(std::move(error), std::move(result));
        });
    Account.SendDataAnalysis();
}

// Quest progress is counted before the reply is merged. Sweeps pass through here as well, so a
// swept stage counts for the quests just as a played one does.
void StageManager::OnEndGameReply(const Game::EndGameRequest& request, SceneResultData& result) {
    const std::string& sceneId = request.SceneData.SceneID;
    if (Account.QuestManager) {
        auto& quests = *Account.QuestManager;
        if (const auto row = SceneStaticData::GetStaticData(sceneId)) {
            // Side-story stages count with the main stages of the same difficulty. The names are
            // one step apart: type Normal moves StageCount_Easy, Elite moves StageCount_Normal and
            // Purgatory moves StageCount_Hard. Any other type leaves this empty and moves neither
            // its own counter nor StageCount_All.
            std::optional<QuestType> kind;
            switch (row->Type()) {
            case SceneStaticData::eType::Normal:
            case SceneStaticData::eType::SideStoryNormal:
                kind = QuestType::StageCount_Easy;
                break;
            case SceneStaticData::eType::Elite:
            case SceneStaticData::eType::SideStoryElite:
                kind = QuestType::StageCount_Normal;
                break;
            case SceneStaticData::eType::Purgatory:
            case SceneStaticData::eType::SideStoryPurgatory:
                kind = QuestType::StageCount_Hard;
                break;
            default:
                break;
            }
            if (kind) {
                quests.ProcessQuestProgress(*kind, 1, 0);
                quests.ProcessQuestProgress(QuestType::StageCount_All, 1, 0);
            }
        }
        // Runs even when the scene has no row. Here the scene id itself is the first number and
        // the 1 comes second, the reverse of the calls above; an id that is not a plain number is
        // passed as 0.
        quests.ProcessQuestProgress(QuestType::Stage_Count, ParseInt(sceneId).value_or(0), 1);
    }
    // The result is owned by the caller, so it is wrapped in a shared_ptr whose deleter does
    // nothing. That pointer must not be stored beyond this call; the records inside have their own
    // shared ownership and may be kept.
    ProcessEndSceneResult(std::shared_ptr<SceneResultData>(&result, [](SceneResultData*) {}), request.KilledEnemys,
                          request.GetReward == 1);
}

void StageManager::NoteStageEnd(const Game::EndGameRequest& request, bool won, bool failed, const WWWError* error,
                                const SceneResultData* result) {
    // Starts at 1 and grows by one with each noted end, so a reader can tell two ends of the same
    // scene apart even when all else is equal.
    const std::uint64_t count = lastStageEnd_ ? lastStageEnd_->Count + 1 : 1;
    // The values are matched by position, so their order must follow StageEnd. A lost stage gets
    // no stars here, whatever its log says, and the full request is kept as JSON text.
    StageEnd end{request.SceneData.SceneID,
                 won,
                 failed,
                 won ? request.SceneData.StarString : "",
                 request.StageFightLog.PlayTime,
                 count,
                 error ? error->ToString() : std::string(),
                 {},
                 0,
                 0,
                 JsonSerializer::SerializeToJson(request).dump()};
    // Rewards are listed only for an answered, error-free end. The lists are strung together
    // without merging, so an item found in two of them appears twice, each time with its own
    // count.
    if (result && !failed) {
        for (const auto* list : {&result->ItemList, &result->FirstPassItemList, &result->OneStarItemList,
                                 &result->TwoStarItemList, &result->ThreeStarItemList})
            for (const auto& item : *list)
                if (item) end.Rewards.emplace_back(item->StaticID(), item->Count);
        end.Exp = result->Exp();
        // The experience of the roles is not in the reply; it is read from the stage row, and
        // stays 0 for a lost stage or an unknown scene.
        if (const auto row = won ? SceneStaticData::GetStaticData(end.SceneID) : nullptr)
            end.RoleExp = row->HeroExpGained;
    }
    lastStageEnd_ = std::move(end);
}

// Turns the battle statistics into the log sent with a request. It always marks the type as Normal
// and takes the stars from GetStarCount, so a caller that wants other values must set them
// afterwards.
StageFightLog StageManager::ProcessLogInfo(const std::string& sceneID, const StageMissionControl& stats,
                                           bool stageEnded) {
    StageFightLog log;
    log.SceneID = sceneID;
    log.PlayTime = stats.FinishTime;
    log.ComplateType = std::string(MissionComplateTypeName(MissionComplateType::Normal));
    std::string stars;
    stats.GetStarCount(sceneID, stars, stageEnded);
    log.StarInfo = stars;
    log.AccountLevel = stats.AccountLevel;
    // These four are copied only when set, so an absent one leaves the log's own default in place.
    if (stats.P1) log.P1 = stats.P1;
    if (stats.P2) log.P2 = stats.P2;
    if (stats.AI1) log.AI1 = stats.AI1;
    if (stats.AI2) log.AI2 = stats.AI2;
    log.IsAutoFight = stats.IsAutoFight;
    log.Dead = stats.Dead;
    log.AIDead = stats.AIDead;
    log.Hurt = stats.Hurt;
    log.MaxHurt = stats.MaxHurt;
    log.BeHurt = stats.BeHurt;
    log.NotFound = stats.NotFound;
    log.PetHurt = stats.PetHurt;
    log.UseSkillMap = stats.UseSkillMapString();
    log.PetUseSkillMap = stats.PetUseSkillMapString();
    log.KillEnemyMap = stats.KillEnemyMapString();
    return log;
}

void StageManager::ProcessEndSceneResult(const std::shared_ptr<SceneResultData>& result,
                                         const std::map<std::string, int>& killedEnemys, bool isGetReward) {
    // Without a result or an account nothing at all is applied, not even the activity and
    // friend-help parts. Past this point there are two ways: a full account in the reply replaces
    // the local one, otherwise the single parts are merged. The tower data at the end is taken in
    // both cases.
    if (!result) return;
    Game::AccountData* account = Account.AccountData.get();
    if (!account) return;
    // Told before the scenes are merged, so the activities still find the account's scene records
    // as they were before this stage. Only the first scene of the reply is passed on.
    if (!result->Scenes.empty() && result->Scenes.front() && Account.ActivityManager)
        Account.ActivityManager->OnEndScene(*result->Scenes.front(), killedEnemys, isGetReward);
    if (result->FriendFightHelpData && Account.FriendFightHelpManager)
        Account.FriendFightHelpManager->FriendFightHelpData = result->FriendFightHelpData;
    if (result->AccountData) {
        ReplaceAccount(*result->AccountData);
    } else {
        // The item manager may be missing; the item steps are then skipped while the summary,
        // scenes and roles are still merged.
        ItemManager* items = Account.ItemManager.get();
        if (items) {
            CreateItemResult reward;
            for (const auto* list :
                 {&result->ItemList, &result->OneStarItemList, &result->TwoStarItemList, &result->ThreeStarItemList})
                reward.Items.insert(reward.Items.end(), list->begin(), list->end());
            items->ProcessCreateItemResult(reward);
        }
        if (result->AccountInfo)
            Account.ReplaceAccountInfo(result->AccountInfo);
        else
            eng::log::Error("StageManager: an end-of-stage reply without an account summary; the summary is kept");
        for (const auto& scene : result->Scenes) {
            if (!scene) continue;
            if (auto held = account->GetSceneData(scene->SceneID)) {
                // A weaker replay must not lower the record: with 3 stars held and 1 in the reply
                // the old star string stays. Today's count is taken over either way, since the
                // server keeps it.
                if (scene->Star() > held->Star()) held->StarString = scene->StarString;
                held->ToDayTimes = scene->ToDayTimes;
            } else {
                // The account now shares this record with the reply, so a change through one is
                // seen through the other.
                account->Scenes.push_back(scene);
            }
        }
        if (items && !result->UseItemIDs.empty()) {
            // The reply names used items by id while CostItem wants the UID of an owned one, hence
            // the lookup. Each mention costs one, so an id listed twice costs two, and an item no
            // longer found is skipped without quest progress.
            for (const std::string& piece : DataTable::SplitList(result->UseItemIDs)) {
                if (piece.empty()) continue;
                if (const auto owned = items->GetItemByID(piece)) {
                    items->CostItem(owned->UID(), 1);
                    if (Account.QuestManager)
                        Account.QuestManager->ProcessQuestProgress(QuestType::StageAdditionItemCount, 1, 0);
                }
            }
        }
        // The reply's count is what remains after the entry cost, not the amount spent, so it is
        // assigned and not subtracted.
        if (items && result->CostItme)
            if (const auto owned = items->GetItemByID(result->CostItme->StaticID()))
                owned->Count = result->CostItme->Count;
        if (!result->RoleDataList.empty()) {
            // Only roles already in the account are refreshed; one that is not owned is ignored,
            // not added.
            for (const auto& role : result->RoleDataList)
                if (role && account->RoleMap.count(role->StaticID)) account->RoleMap[role->StaticID] = role;
            if (items && !result->PetItemList.empty()) items->UpdateClientItem(result->PetItemList);
        }
    }
    // The first-kill list is replaced only together with the tower record, so a reply without
    // tower data leaves both untouched.
    if (result->UnlimitedTower) {
        account->UnlimitedTowerData = result->UnlimitedTower;
        account->UnlimitedTowerFirstKillList = result->UnlimitedTowerFirstKillList;
    }
    if (result->ActivityUnlimitedTower) account->ActivityUnlimitedTowerData = result->ActivityUnlimitedTower;
}

void StageManager::FailGameLog(const std::string& sceneID, MissionComplateType failType,
                               const StageMissionControl* stats, bool stageEnded, std::function<void()> callback) {
    // The reply is not merged into the account. Both completion handlers note a lost stage before
    // calling back, and the callback carries no error, so the caller can go on but cannot tell
    // whether the log arrived.
    Game::EndGameRequest request;
    request.SceneData.SceneID = sceneID;
    request.IsMopUp = true;
    request.GetReward = 0;
    if (stats) {
        request.StageFightLog = ProcessLogInfo(sceneID, *stats, stageEnded);
    } else {
        const StageMissionControl empty;
        request.StageFightLog = ProcessLogInfo(sceneID, empty, stageEnded);
    }
    // Set after either branch, because ProcessLogInfo has marked the log as Normal.
    request.StageFightLog.ComplateType = std::string(MissionComplateTypeName(failType));
    Account.SendRequest<SceneResultData>(
        FailGameLogRoute, request, {},
        [this, request, callback](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData>) {
            NoteStageEnd(request, false, error != nullptr, error.get());
            if (callback) callback();
        },
        [this, request, callback] {
            NoteStageEnd(request, false, true);
            if (callback) callback();
        });
    Account.SendDataAnalysis();
}

// ---- the other stage routes ----

void StageManager::EndStory(const std::string& sceneID, bool isSkip, ResultCallback callback) {
    // Checked before the connection display is shown, since the refusal returns at once and
    // nothing would hide it again.
    if (!SceneStaticData::GetStaticData(sceneID)) {
        eng::log::Error("StageManager: the end of story {} has no stage row; nothing is sent", sceneID);
        if (callback) callback(LocalError(ErrorNoSceneRow), nullptr);
        return;
    }
    EndStoryRequest request;
    request.SceneID = sceneID;
    request.IsSkip = isSkip;
    ConnectionUI::Show("");
    Account.SendRequest<SceneResultData>(
        EndStoryRoute, request, [this](SceneResultData& result) { ApplyEndStory(result); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            // Hidden on success and on error, even without a callback, and before the callback so
            // that what the caller opens next is not covered.
            ConnectionUI::Hide("");
            if (callback) callback(std::move(error), error ? nullptr : std::move(result));
        });
}

// A full account in the reply already holds everything, so the single parts are merged only
// without one. Unlike the end of a played stage this moves no quests, and today's count of a known
// scene is left alone.
void StageManager::ApplyEndStory(const SceneResultData& result) {
    if (result.AccountData) {
        ReplaceAccount(*result.AccountData);
        return;
    }
    if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result.FirstPassItemList, "");
    MergeScenes(result, false);
}

void StageManager::Revive(const std::string& sceneID, ErrorCallback callback) {
    const auto row = SceneStaticData::GetStaticData(sceneID);
    if (!row || !row->CanRevive()) {
        eng::log::Error("StageManager: scene {} cannot be revived (no row or no revive cost); nothing is sent",
                        sceneID);
        if (callback) callback(LocalError(ErrorNoSceneRow));
        return;
    }
    StageSceneRequest request{sceneID};
    // The price is fixed when the request is sent and carried along by value. Gold is taken only
    // once the answer is in, so a refused revive costs nothing locally.
    const int cost = row->ReviveCost;
    Account.SendRequest<SceneResultData>(
        ReviveRoute, request, {},
        [this, cost, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                     std::shared_ptr<SceneResultData>) {
            if (!error) Account.AddGold(-cost);
            if (callback) callback(std::move(error));
        },
        [this, cost, callback] {
            Account.AddGold(-cost);
            if (callback) callback(nullptr);
        });
}

void StageManager::ResetPassLimit(const std::string& sceneID, std::function<void(bool)> callback) {
    StageSceneRequest request{sceneID};
    Account.SendRequest<SceneData>(
        ResetPassLimitRoute, request, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneData> reply) {
            // The test for an error comes first and stops the rest, so a refused reset neither
            // changes the scene record nor charges gold.
            const bool applied = !error && ApplyResetPassLimit(reply);
            if (callback) callback(applied);
        });
}

bool StageManager::ApplyResetPassLimit(const std::shared_ptr<SceneData>& reply) {
    Game::AccountData* account = Account.AccountData.get();
    if (!reply || reply->SceneID.empty() || !account) {
        eng::log::Error("StageManager: a pass-limit reset reply without a scene record");
        return false;
    }
    if (auto held = account->GetSceneData(reply->SceneID)) {
        held->StarString = reply->StarString;
        held->ToDayTimes = reply->ToDayTimes;
        held->ResetTimes = reply->ResetTimes;
    } else {
        account->Scenes.push_back(reply);
    }
    // ResetCost lists the price of each reset, parted by dashes. With "50-100-200" and ResetTimes
    // 2 the index is 1 and the charge is 100. A piece that is no number counts as 0 but keeps its
    // place, so the later prices do not shift.
    std::vector<int> costs;
    if (const auto row = SceneStaticData::GetStaticData(reply->SceneID)) {
        std::string_view rest = row->ResetCost;
        while (!rest.empty()) {
            const auto dash = rest.find('-');
            costs.push_back(ParseInt(rest.substr(0, dash)).value_or(0));
            rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
        }
    }
    // ResetTimes in the reply already includes this reset, so the first one, with 1, reads entry
    // 0. Outside the list nothing is charged, though the method still returns true because the
    // scene record was updated.
    const int index = reply->ResetTimes - 1;
    if (index < 0 || index >= static_cast<int>(costs.size())) {
        eng::log::Error("StageManager: reset {} of scene {} has no price ({} listed); nothing is charged",
                        reply->ResetTimes, reply->SceneID, costs.size());
    } else if (account->Info) {
        account->Info->SetGold(account->Info->Gold() - costs[static_cast<std::size_t>(index)]);
    }
    return true;
}

void StageManager::ClassStarReward(const std::string& classID, int type, int step,
                                   std::function<void(bool, std::vector<std::shared_ptr<ItemData>>)> callback) {
    ClassStarRewardRequest request{classID, type, step};
    Account.SendRequest<CreateItemResult>(
        ClassStarRewardRoute, request,
        [this, classID, type, step](CreateItemResult& result) {
            // The step is marked as claimed before its items are handed out; the captured copies
            // are needed because the arguments may be gone when the reply comes.
            if (Account.AccountData) Account.AccountData->ClassStarGetStepReward(classID, type, step);
            if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result);
        },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<CreateItemResult> result) {
            if (!callback) return;
            // A reply without a body counts as a failure too, so true always comes with a real
            // item list, which may be empty.
            if (error || !result)
                callback(false, {});
            else
                callback(true, result->Items);
        });
}

void StageManager::QueryAllRecord(std::function<void()> callback) {
    Account.SendRequest<SceneResultData>(
        QueryAllRecordRoute, StageEmptyRequest{}, [this](SceneResultData& result) { MergeScenes(result, true); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData> result) {
            // Called only on success. A caller that waits for this has to cope with never being
            // answered.
            if (!error && result && callback) callback();
        });
}

// ---- developer commands ----

void StageManager::GmOpenAllScene(ErrorCallback callback) {
    Account.SendRequest<Game::AccountData>(
        GmOpenAllSceneRoute, StageEmptyRequest{}, [this](Game::AccountData& reply) { ReplaceAccount(reply); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<Game::AccountData>) {
            if (callback) callback(std::move(error));
        });
}

void StageManager::GmResetSceneLimitCount(ErrorCallback callback) {
    // The merge copies today's counts, which this command is about; without that the client would
    // go on showing the old ones.
    Account.SendRequest<SceneResultData>(
        GmResetSceneLimitCountRoute, StageEmptyRequest{},
        [this](SceneResultData& result) { MergeScenes(result, true); },
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<SceneResultData>) {
            if (callback) callback(std::move(error));
        });
}

void StageManager::GmOpenScene(const std::string& fromSceneID, const std::string& toSceneID) {
    GmOpenSceneRequest request{fromSceneID, toSceneID};
    Account.SendRequest<Game::AccountData>(
        GmOpenSceneRoute, request, [this](Game::AccountData& reply) { ReplaceAccount(reply); },
        [](std::shared_ptr<WWWError> error, std::shared_ptr<Game::AccountData>) {
            // The command has no callback, so this box is its only answer. Any error is shown as
            // the text for an unknown scene id; the other text says that the scene has been set.
            MessageBoxControl::ShowMessage("msg", error ? "無此場景ID" : "場景設定完成");
        });
}

// Takes the server's star string as it stands, without the comparison made at the end of a played
// stage. Scenes missing from the reply are kept, so this adds and updates but never removes.
void StageManager::MergeScenes(const SceneResultData& result, bool copyToday) {
    Game::AccountData* account = Account.AccountData.get();
    if (!account) return;
    for (const auto& scene : result.Scenes) {
        if (!scene) continue;
        if (auto held = account->GetSceneData(scene->SceneID)) {
            held->StarString = scene->StarString;
            if (copyToday) held->ToDayTimes = scene->ToDayTimes;
        } else {
            account->Scenes.push_back(scene);
        }
    }
}

// Fills the existing account object and does not swap it, so pointers to that object stay good,
// while those to its old roles, scenes or items may not. Parts not copied here, such as the tower
// data, keep their values.
void StageManager::ReplaceAccount(const Game::AccountData& reply) {
    Game::AccountData* account = Account.AccountData.get();
    if (!account) return;
    if (reply.Info) Account.ReplaceAccountInfo(reply.Info);
    account->RoleMap = reply.RoleMap;
    account->Scenes = reply.Scenes;
    account->Items = reply.Items;
    account->Skills = reply.Skills;
    account->ItemNextUID = reply.ItemNextUID;
    // Comes last, when the new items and the next item UID are both in place.
    Account.ProcessItems();
}

void StageManager::RandomBuff(const BattleBuff& buff,
                              std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<BattleBuff>)> callback) {
    // The buff is sent and read back as the same record type, and the caller's callback is passed
    // on unchanged.
    Account.SendRequest<BattleBuff>(
        RandomBuffRoute, buff, [this](BattleBuff& reply) { ApplyRandomBuff(reply); }, std::move(callback));
}

void StageManager::ApplyRandomBuff(const BattleBuff& reply) {
    // The reply tells the gold and money but not which product was bought. The shop row is looked
    // up for its ID, which StoreCost needs to settle the purchase.
    const auto product =
        NewStoreStaticData::GetStaticData(NewStoreStaticData::EStoreType::PreBattle, ItemStaticData::BattleBuffItemID);
    if (!product) {
        eng::log::Warning("RandomBuff: the pre-battle shop sells no battle buff; its cost is not settled");
        return;
    }
    if (Account.StoreManager) Account.StoreManager->StoreCost(product->ID, reply.NowGold, reply.NowMoney);
}

// ---- co-operative boss rooms ----

void StageManager::QueryPVERoomList(RoomListCallback callback) {
    // The room queries go through SendForRecord because their replies are only handed to the
    // caller; nothing in the account changes.
    SendForRecord<PVEBossInfoList>(Account, QueryPVERoomListRoute, StageEmptyRequest{}, std::move(callback));
}

void StageManager::QueryPVERoom(const std::string& roomID, RoomCallback callback) {
    SendForRecord<PVEBossInfo>(Account, QueryPVERoomRoute, PVERoomRequest{roomID}, std::move(callback));
}

void StageManager::CreatePVERoom(const std::string& sceneID, RoomCallback callback) {
    SendForRecord<PVEBossInfo>(Account, CreatePVERoomRoute, StageSceneRequest{sceneID}, std::move(callback));
}

void StageManager::SetRoomCanJoin(const std::string& roomID,
                                  std::function<void(std::shared_ptr<WWWError>, bool)> callback) {
    Account.Request(
        SetRoomCanJoinRoute, JsonSerializer::SerializeToJson(PVERoomRequest{roomID}),
        [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
            if (!callback) return;
            // Worked out before the error is moved into the callback, which would leave it empty
            // and make the test meaningless. The content of the reply is not looked at: any body
            // that is not null counts as agreement.
            const bool agreed = !error && reply && !reply->IsNull();
            callback(std::move(error), agreed);
        });
}

void StageManager::QueryTopThreeScore(const std::string& roomID, RankCallback callback) {
    SendForRecord<PVERankDataList>(Account, QueryTopThreeScoreRoute, PVERankRequest{roomID}, std::move(callback));
}

void StageManager::GM_GaveBossDamage(int damage, const std::string& sceneID, const std::string& roomID) {
    // Sent with an empty callback, so neither success nor failure is reported to the caller.
    Account.Request(GM_GaveBossDamageRoute,
                    JsonSerializer::SerializeToJson(PVEBossDamageRequest{damage, sceneID, roomID}), {});
}

// ---- local lookups ----

std::vector<std::shared_ptr<SceneStaticData>>
StageManager::DropItemSceneList(const std::vector<std::string>& itemIDs) const {
    // Walks the whole scene table and looks up each row's drops, so the result is better kept than
    // asked for repeatedly. A scene appears once however many of the wanted items it drops, in
    // table order, and an empty wish list gives no scenes.
    std::vector<std::shared_ptr<SceneStaticData>> out;
    const std::string versionInfo = Account.AccountData ? Account.AccountData->VersionControlInfo : std::string();
    for (const auto& row : SceneStaticData::Rows()) {
        if (!row) continue;
        const auto drops = DropMainStaticData::GetAllDropItems(row->DropID, versionInfo);
        const bool dropsAny = std::any_of(drops.begin(), drops.end(), [&](const auto& item) {
            return item && std::find(itemIDs.begin(), itemIDs.end(), item->ID) != itemIDs.end();
        });
        if (dropsAny) out.push_back(row);
    }
    return out;
}

int StageManager::TimeShift() {
    return ActivityManager::TimeShift;
}

} // namespace Game
