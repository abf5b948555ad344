#include "devserver/StageHandler.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/data/AccountInfo.h"
#include "character/data/CharacterStaticData.h"
#include "devserver/AccountHandler.h"
#include "devserver/ActivityHandler.h"
#include "devserver/DevHandlers.h"
#include "devserver/DevInventory.h"
#include "devserver/DevPet.h"
#include "devserver/DevReader.h"
#include "devserver/DevRole.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"
#include "devserver/ExpeditionHandler.h"
#include "devserver/UnlimitedTowerHandler.h"
#include "items/data/DropManagerStaticData.h"
#include "items/data/ItemStaticData.h"
#include "progression/data/SceneClassStaticData.h"
#include "progression/data/SceneData.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxKept = 50;
constexpr std::size_t kMaxIdBytes = 32;
// A star string holds one character per star condition of the stage; longer ones are not kept.
constexpr std::size_t kMaxStarChars = 16;
constexpr const char* kStageError = "StageError";

DevScene* FindScene(DevAccount& account, const std::string& id) {
    auto held =
        std::find_if(account.scenes.begin(), account.scenes.end(), [&](const auto& scene) { return scene.id == id; });
    return held == account.scenes.end() ? nullptr : &*held;
}

int StarsOf(const std::string& stars) {
    Game::SceneData scene;
    scene.StarString = stars;
    return scene.Star();
}

ordered_json SceneJson(const DevScene& scene) {
    return {{"SceneID", scene.id},
            {"StarString", scene.stars},
            {"ToDayTimes", scene.todayTimes},
            {"ResetTimes", scene.resetTimes}};
}

// The energy one entry of the scene takes for the account's record of it.
int EnergyOf(const Game::SceneStaticData& row, const DevScene* held) {
    Game::SceneData record;
    if (held) {
        record.SceneID = held->id;
        record.ToDayTimes = held->todayTimes;
    }
    return row.GetEnergy(held ? &record : nullptr, 1);
}

// The account experience the scene's drop gives: its account-experience entries as the drop tables show them.
int AccountExpOf(const Game::SceneStaticData& row, const DevAccount& account) {
    long long exp = 0;
    for (const auto& [itemId, count] :
         Game::DropManagerStaticData::GetShowItemDrops(row.DropID, account.versionControlInfo))
        if (itemId == Game::ItemStaticData::ExpItemID && count > 0) exp += count;
    return static_cast<int>(std::min<long long>(exp, 1'000'000'000));
}

// Account experience by the level table, as the client's summary takes it: levels gained, the experience carried
// over and the energy each new level gives.
void AddAccountExp(DevAccount& account, int amount) {
    Game::AccountInfo info;
    info.Level = account.level;
    info.Exp = account.exp;
    info.Energy = account.energy;
    info.AddExp(amount, account.versionControlInfo);
    account.level = info.Level;
    account.exp = info.Exp;
    account.energy = info.Energy;
}

// The prices of the scene's paid resets, in order.
std::vector<int> ResetPrices(const Game::SceneStaticData& row) {
    std::vector<int> prices;
    std::string_view rest = row.ResetCost;
    while (!rest.empty()) {
        const auto dash = rest.find('-');
        prices.push_back(DevReader::IntOf(std::string(rest.substr(0, dash)), 0));
        rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
    }
    return prices;
}

// A sweep's used items ("UseItemIDs", '-' separated, at most a few): the sweep item is required; each named item the
// account holds loses one. Answers the pieces taken, '-' joined, or none (nothing taken) without a sweep item.
std::optional<std::string> TakeSweepItems(DevAccount& account, const std::string& usedItems) {
    DevInventory inventory(account);
    const int sweep = inventory.FindById(Game::ItemStaticData::MoppingUpItemID);
    if (sweep < 0 || DevInventory::CountOf(inventory.Read(sweep)) < 1) return std::nullopt;
    std::vector<std::string> pieces{Game::ItemStaticData::MoppingUpItemID};
    std::string_view rest = usedItems;
    for (int n = 0; !rest.empty() && n < 8; ++n) {
        const auto dash = rest.find('-');
        const std::string piece(rest.substr(0, dash));
        rest = dash == std::string_view::npos ? std::string_view{} : rest.substr(dash + 1);
        if (piece.empty() || piece.size() > kMaxIdBytes || piece == Game::ItemStaticData::MoppingUpItemID ||
            std::find(pieces.begin(), pieces.end(), piece) != pieces.end())
            continue;
        pieces.push_back(piece);
    }
    std::string taken;
    for (const auto& piece : pieces) {
        const int index = inventory.FindById(piece);
        if (index < 0 || !inventory.Take(index, 1)) continue;
        taken += (taken.empty() ? "" : "-") + piece;
    }
    return taken;
}

// "StageHandler.EndGame": "SceneData" (its "SceneID" and "StarString"), "IsMopUp", "GetReward", "UseItemIDs", and
// for an expedition stage "Expedition" (the run with the fight's damage; ExpeditionHandler checks and keeps it).
// Refuses an unknown scene, a sweep of a scene not cleared with three stars, used-up daily entries, too little
// energy and a sweep without a sweep item ("Item not enough"). Otherwise takes the energy (and a sweep's items),
// counts the entry, keeps the better star string, opens the next stages of a won one and, when rewards are asked
// for, gives the stage's money and the account experience of the scene's drop (item "12"), if it has any. Answers the
// scene records, the drops, the summary and, for a sweep, the items it took.
DevReply EndGame(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto scene = request.CheckedObject("SceneData");
    if (!scene) return DevReply::Error("RequestError", "SceneData must be an object");
    const std::string sceneId = scene->Text("SceneID");
    const auto row = sceneId.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(sceneId) : nullptr;
    if (!row) return DevReply::Error(kStageError, "StaticData not found");
    DevScene* held = FindScene(account, sceneId);
    const bool mopUp = request.Bool("IsMopUp");
    // An expedition stage follows the day's run: it is swept once won today, with no stars or sweep item.
    const auto expedition =
        row->Type() == Game::SceneStaticData::eType::Expedition ? ExpeditionHandler::StageOf(sceneId) : std::nullopt;
    if (expedition) {
        if (auto refusal = ExpeditionHandler::CheckStageEnd(request, account, store, *expedition, mopUp))
            return *refusal;
    } else if (mopUp && (!held || StarsOf(held->stars) < 3)) {
        return DevReply::Error(kStageError, "Stage no open");
    }
    if (row->PassLimit > 0 && held && held->todayTimes >= row->PassLimit)
        return DevReply::Error(kStageError, "Times not enough");
    const int energy = EnergyOf(*row, held);
    if (account.energy < energy) return DevReply::Error(kStageError, "Energy not enough");
    std::optional<std::string> swept;
    if (mopUp && !expedition) {
        swept = TakeSweepItems(account, request.Text("UseItemIDs"));
        if (!swept) return DevReply::Error(kStageError, "Item not enough");
    }
    account.energy -= energy;
    if (!held) {
        account.scenes.push_back({sceneId, "000"});
        held = &account.scenes.back();
    }
    const std::string stars = scene->Text("StarString");
    if (!mopUp && stars.size() <= kMaxStarChars && StarsOf(stars) > StarsOf(held->stars)) held->stars = stars;
    ++held->todayTimes;
    if (expedition) ExpeditionHandler::ApplyStageEnd(request, account, store, mopUp);
    ActivityHandler::CountPlay(account, *row, request.Int("GetReward", 1) == 1);
    ordered_json drops = ordered_json::array();
    if (request.Int("GetReward", 1) == 1) {
        account.money += StageHandler::EndGameMoney;
        drops.push_back({{"_StaticID", "1"}, {"Count", StageHandler::EndGameMoney}});
        if (const int exp = AccountExpOf(*row, account); exp > 0) {
            AddAccountExp(account, exp);
            drops.push_back({{"_StaticID", Game::ItemStaticData::ExpItemID}, {"Count", exp}});
        }
    }
    ordered_json scenes = ordered_json::array({SceneJson(*held)});
    // A won stage opens the stages that follow it: each gets an empty record, which the map shows unlocked.
    if (!mopUp && StarsOf(stars) >= 1)
        for (const auto& next : row->NextIDs()) {
            if (next.empty() || FindScene(account, next) || !Game::SceneStaticData::GetStaticData(next)) continue;
            account.scenes.push_back({next, "000"});
            scenes.push_back(SceneJson(account.scenes.back()));
        }
    ordered_json reply = {{"Scenes", scenes}, {"ItemList", drops}, {"AccountInfo", AccountHandler::InfoOf(account)}};
    if (swept) reply["UseItemIDs"] = *swept;
    // A cleared tower floor (at least one star) advances its tower.
    if (!mopUp && StarsOf(stars) >= 1) UnlimitedTowerHandler::OnStageWon(*row, account, store, reply);
    return DevReply::Object(reply);
}

// "StageHandler.Revive": "SceneID". Refuses a scene without a revive cost and too little premium currency
// ("Can't revive", "Gold not enough"); otherwise takes the cost (free currency first) and answers {}.
DevReply Revive(const DevReader& request, DevAccount& account, DevStore&) {
    const auto sceneId = request.CheckedText("SceneID", {1, kMaxIdBytes});
    if (!sceneId) return sceneId.Refusal();
    const auto row = Game::SceneStaticData::GetStaticData(*sceneId);
    if (!row || row->ReviveCost <= 0) return DevReply::Error(kStageError, "Can't revive");
    if (!DevPet::PayGold(account, row->ReviveCost)) return DevReply::Error(kStageError, "Gold not enough");
    return DevReply::Empty();
}

// "StageHandler.ResetPassLimit": "SceneID". Refuses a scene the account has no record of or whose resets of today
// are all used ("Times not enough") and too little premium currency; otherwise takes the price of this reset,
// clears today's entries, counts the reset and answers the scene record.
DevReply ResetPassLimit(const DevReader& request, DevAccount& account, DevStore&) {
    const auto sceneId = request.CheckedText("SceneID", {1, kMaxIdBytes});
    if (!sceneId) return sceneId.Refusal();
    const auto row = Game::SceneStaticData::GetStaticData(*sceneId);
    DevScene* held = row ? FindScene(account, *sceneId) : nullptr;
    if (!held) return DevReply::Error(kStageError, "Stage no open");
    const auto prices = ResetPrices(*row);
    if (held->resetTimes >= static_cast<int>(prices.size())) return DevReply::Error(kStageError, "Times not enough");
    const int price = prices[static_cast<std::size_t>(held->resetTimes)];
    if (!DevPet::PayGold(account, price)) return DevReply::Error(kStageError, "Gold not enough");
    held->todayTimes = 0;
    ++held->resetTimes;
    return DevReply::Object(SceneJson(*held));
}

// The stars the account's records hold in the chapter for stages of the kind (the client's own count).
int EarnedStars(const DevAccount& account, const std::string& classId, Game::SceneStaticData::eType kind) {
    int earned = 0;
    for (const auto& scene : account.scenes) {
        const auto row = Game::SceneStaticData::GetStaticData(scene.id);
        if (row && row->ClassID == classId && row->Type() == kind) earned += StarsOf(scene.stars);
    }
    return earned;
}

// "StageHandler.ClassStarReward": "ClassID", "Type" (the stage kind whose stars count), "Step" (1 to 3). Gives a
// step of a chapter's star rewards (a row of the SceneClassStarReward table with stars for that step) once, when
// the account's records hold the step's stars: "StaticData not found" for a step of no row, "Star not enough"
// short of its stars, "Reward has been get" the second time. Answers the reward body.
DevReply ClassStarReward(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto classId = request.CheckedText("ClassID", {1, kMaxIdBytes});
    if (!classId) return classId.Refusal();
    const int type = request.Int("Type");
    const int step = request.Int("Step");
    const auto kind = static_cast<Game::SceneStaticData::eType>(type);
    const auto row = Game::SceneClassStarRewardStaticData::GetStaticData(*classId, kind);
    const int needed = !row        ? 0
                       : step == 1 ? row->Step1_Star
                       : step == 2 ? row->Step2_Star
                       : step == 3 ? row->Step3_Star
                                   : 0;
    if (needed <= 0) return DevReply::Error(kStageError, "StaticData not found");
    // The row's own kind: a story kind asks for the chapter's normal row, and its step is the same step.
    const std::string key = *classId + "/" + std::to_string(row->Type) + "/" + std::to_string(step);
    if (std::find(account.classStarSteps.begin(), account.classStarSteps.end(), key) != account.classStarSteps.end())
        return DevReply::Error(kStageError, "Reward has been get");
    if (EarnedStars(account, *classId, row->EType()) < needed) return DevReply::Error(kStageError, "Star not enough");
    account.classStarSteps.push_back(key);
    account.money += StageHandler::ClassStarMoney;
    return DevReply::Object({{"Items", ordered_json::array({{{"_id", "r" + store.NewSession()},
                                                             {"_StaticID", "1"},
                                                             {"Count", StageHandler::ClassStarMoney}}})}});
}

// "StageHandler.QueryAllRecord": answers every scene record of the account.
DevReply QueryAllRecord(const DevReader&, DevAccount& account, DevStore&) {
    ordered_json scenes = ordered_json::array();
    for (const auto& scene : account.scenes)
        scenes.push_back(SceneJson(scene));
    return DevReply::Object({{"Scenes", scenes}});
}

// "GMHandler.GmOpenAllScene" (GM accounts): a record for every chapter stage the account lacks; answers the account.
DevReply GmOpenAllScene(const DevReader&, DevAccount& account, DevStore&) {
    using Type = Game::SceneStaticData::eType;
    const Type kinds[] = {Type::Normal, Type::Elite, Type::Purgatory, Type::Story};
    for (const auto& row : Game::SceneStaticData::GetStaticDataByType(kinds, account.versionControlInfo))
        if (row && !FindScene(account, row->ID)) account.scenes.push_back({row->ID, "000"});
    return DevReply::Object(AccountHandler::AccountDataOf(account));
}

// "GMHandler.GmResetSceneLimitCount" (GM accounts): clears today's entries and resets of every scene; answers the
// scene records.
DevReply GmResetSceneLimitCount(const DevReader& request, DevAccount& account, DevStore& store) {
    for (auto& scene : account.scenes) {
        scene.todayTimes = 0;
        scene.resetTimes = 0;
    }
    return QueryAllRecord(request, account, store);
}

// "GMHandler.GMOpenScene" (GM accounts): "FromSceneID", "ToSceneID" (whole numbers). Opens every scene with a row
// in the range with three stars ("Data error" for a range naming no row); answers the account.
DevReply GmOpenScene(const DevReader& request, DevAccount& account, DevStore&) {
    const int from = request.Int("FromSceneID", 0, {0, 100000});
    const int to = request.Int("ToSceneID", -1, {-1, 100000});
    bool any = false;
    for (int id = from; id <= to; ++id) {
        const std::string sceneId = std::to_string(id);
        if (!Game::SceneStaticData::GetStaticData(sceneId)) continue;
        any = true;
        if (DevScene* held = FindScene(account, sceneId))
            held->stars = "111";
        else
            account.scenes.push_back({sceneId, "111"});
    }
    if (!any) return DevReply::Error(kStageError, "Data error");
    return DevReply::Object(AccountHandler::AccountDataOf(account));
}

// "StageHandler.FailGameLog": "SceneData" (a scene record), "StageFightLog" (an object, its "ComplateType" the
// failure type's name). Keeps the scene, the type and the log (the latest 50); answers {}.
DevReply FailGameLog(const DevReader& request, DevAccount& account, DevStore&) {
    const auto scene = request.CheckedObject("SceneData");
    const auto log = request.CheckedObject("StageFightLog");
    if (!scene || !log) return DevReply::Error("RequestError", "SceneData and StageFightLog must be objects");
    const std::string sceneId = scene->Text("SceneID");
    if (sceneId.empty() || sceneId.size() > kMaxIdBytes) return DevReply::Error("RequestError", "no such scene id");
    account.failLogs.push_back({sceneId, log->Text("ComplateType"), log->Json().dump()});
    if (account.failLogs.size() > kMaxKept) account.failLogs.erase(account.failLogs.begin());
    return DevReply::Empty();
}

// "StageHandler.EndStory": "SceneID" (a story scene of the scene table), "IsSkip". The first end of a story marks
// it seen ("111") and gives its first-pass items (money); a story already seen is answered "Reward has been get"
// and a scene that is no story "StaticData not found", with nothing kept. A story record the account holds
// unseen (opened by a GM command) is marked seen without the reward. Answers a scene result with "Scenes" and
// "FirstPassItemList".
DevReply EndStory(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto sceneId = request.CheckedText("SceneID", {1, kMaxIdBytes});
    if (!sceneId) return sceneId.Refusal();
    if (DevStore::TakeOne(store.endStoryErrors)) return DevReply::Error("ServerBusy", "try again later");
    const auto row = Game::SceneStaticData::GetStaticData(*sceneId);
    if (!row || !row->IsStory()) return DevReply::Error(kStageError, "StaticData not found");
    DevScene* held = FindScene(account, *sceneId);
    if (held && StarsOf(held->stars) >= 1) return DevReply::Error(kStageError, "Reward has been get");
    ordered_json items = ordered_json::array();
    if (held) {
        held->stars = "111";
    } else {
        account.scenes.push_back({*sceneId, "111"});
        account.money += StageHandler::FirstStoryMoney;
        items.push_back(
            {{"_id", "r" + store.NewSession()}, {"_StaticID", "1"}, {"Count", StageHandler::FirstStoryMoney}});
    }
    return DevReply::Object({{"Scenes", ordered_json::array({{{"SceneID", *sceneId}, {"StarString", "111"}}})},
                             {"FirstPassItemList", items}});
}

} // namespace

std::optional<ordered_json> StageHandler::EndRoomFight(DevAccount& account, const std::string& sceneId, bool won) {
    const auto row = sceneId.size() <= kMaxIdBytes ? Game::SceneStaticData::GetStaticData(sceneId) : nullptr;
    if (!row) return std::nullopt;
    DevScene* held = FindScene(account, sceneId);
    if (!held) {
        account.scenes.push_back({sceneId, "000"});
        held = &account.scenes.back();
    }
    ++held->todayTimes;
    ActivityHandler::CountPlay(account, *row, won);
    ordered_json drops = ordered_json::array();
    ordered_json scenes = ordered_json::array({SceneJson(*held)});
    if (won) {
        account.money += EndGameMoney;
        drops.push_back({{"_StaticID", "1"}, {"Count", EndGameMoney}});
        for (const auto& next : row->NextIDs()) {
            if (next.empty() || FindScene(account, next) || !Game::SceneStaticData::GetStaticData(next)) continue;
            account.scenes.push_back({next, "000"});
            scenes.push_back(SceneJson(account.scenes.back()));
        }
    }
    return ordered_json{{"Scenes", scenes}, {"ItemList", drops}, {"AccountInfo", AccountHandler::InfoOf(account)}};
}

bool StageHandler::GiveCompanion(DevAccount& account) {
    if (account.roles.size() != 1) return false;
    const DevScene* won = FindScene(account, CompanionScene);
    if (!won || StarsOf(won->stars) < 1) return false;
    const auto starting = Game::CharacterStaticData::StartList();
    if (starting.size() < 2 || !DevRole::Grant(account, starting[1])) return false;
    auto& team = account.teams["0"];
    if (team.size() < 6) team.resize(6);
    if (team[CompanionSlot].empty()) team[CompanionSlot] = starting[1];
    return true;
}

void StageHandler::Register(DevRouteTable& table) {
    table.Add("StageHandler.FailGameLog", WithAccount(&FailGameLog), DevLock::Account);
    table.Add("StageHandler.EndStory", WithAccount(&EndStory), DevLock::Account);
    table.Add("StageHandler.EndGame", WithAccount(&EndGame));
    table.Add("StageHandler.Revive", WithAccount(&Revive), DevLock::Account);
    table.Add("StageHandler.ResetPassLimit", WithAccount(&ResetPassLimit), DevLock::Account);
    table.Add("StageHandler.ClassStarReward", WithAccount(&ClassStarReward), DevLock::Account);
    table.Add("StageHandler.QueryAllRecord", WithAccount(&QueryAllRecord), DevLock::Account);
    table.Add("GMHandler.GmOpenAllScene", WithAccount(GmOnly(&GmOpenAllScene)), DevLock::Account);
    table.Add("GMHandler.GmResetSceneLimitCount", WithAccount(GmOnly(&GmResetSceneLimitCount)), DevLock::Account);
    table.Add("GMHandler.GMOpenScene", WithAccount(GmOnly(&GmOpenScene)), DevLock::Account);
}

} // namespace devserver
