/*
 * Counts who passed a scene, over a window of the store's accounts. Each query parses its request,
 * lets Window choose the accounts, drops those it does not examine, and sorts the rest with
 * Passed. The three one-scene routes share PassOneScene and differ only in the predicate they hand
 * it. Nothing is written to the accounts.
 */
#include "devserver/AnalysisHandler.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevStore.h"
#include "devtools/AnalysisManager.h"
#include "net/json/JsonSerializer.h"
#include "progression/data/SceneStaticData.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

// Null when the account has no record of the scene; otherwise a pointer into account.scenes, good
// only while that list is unchanged.
const DevScene* SceneOf(const DevAccount& account, const std::string& id) {
    const auto held =
        std::find_if(account.scenes.begin(), account.scenes.end(), [&](const auto& scene) { return scene.id == id; });
    return held == account.scenes.end() ? nullptr : &*held;
}

// One '1' anywhere in stars is a pass: "010" passes, "000" does not, and neither does a missing
// record.
bool Passed(const DevAccount& account, const std::string& id) {
    const DevScene* scene = SceneOf(account, id);
    return scene && scene->stars.find('1') != std::string::npos;
}

// The window of the store's accounts the request picks.
std::vector<const DevAccount*> Window(const Game::AnalysisRequest& request, const DevStore& store) {
    std::vector<const DevAccount*> all = store.Accounts();
    // A negative Index counts as 0, and one past the end gives an empty window. With 10 accounts,
    // Index 4 and Count 3 pick positions 4 to 6; Index 12 is cut to 10 and picks none.
    const std::size_t from = std::min(all.size(), static_cast<std::size_t>(std::max(request.Index, 0)));
    const std::size_t to =
        request.Count < 1 ? all.size() : std::min(all.size(), from + static_cast<std::size_t>(request.Count));
    return {all.begin() + static_cast<std::ptrdiff_t>(from), all.begin() + static_cast<std::ptrdiff_t>(to)};
}

DevReply PassScene(const DevReader& request, DevAccount&, DevStore& store) {
    Game::PassSceneAnalysisRequest asked;
    if (!Game::JsonSerializer::Deserialize(request.Json(), asked))
        return DevReply::Error("RequestError", "not a pass-scene query");
    Game::PassSceneAnalysisResult result;
    for (const DevAccount* account : Window(asked, store)) {
        const bool inSet = asked.SceneIDs.empty() || std::any_of(asked.SceneIDs.begin(), asked.SceneIDs.end(),
                                                                 [&](const auto& id) { return SceneOf(*account, id); });
        if (!inSet) continue;
        ++result.QueryCount;
        // An account in the set but without a record of PassSceneID counts in QueryCount alone.
        if (Passed(*account, asked.PassSceneID)) ++result.AnalysisCount;
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(result));
}

using Examined = std::function<bool(const DevAccount&, const Game::PassOneSceneAnalysisRequest&)>;

DevReply PassOneScene(const DevReader& request, DevStore& store, const Examined& examined) {
    Game::PassOneSceneAnalysisRequest asked;
    if (!Game::JsonSerializer::Deserialize(request.Json(), asked))
        return DevReply::Error("RequestError", "not a one-scene query");
    Game::PassOneSceneAnalysisResult result;
    result.StageID = asked.PassSceneID;
    if (const auto row = Game::SceneStaticData::GetStaticData(asked.PassSceneID)) result.SceneName = row->SceneName();
    for (const DevAccount* account : Window(asked, store)) {
        // Unlike in PassScene, an account without a record of the scene is skipped, so it is no
        // failure.
        if (!SceneOf(*account, asked.PassSceneID) || !examined(*account, asked)) continue;
        ++result.QueryCount;
        // The conditional yields the counter itself, so the increment lands in result; passes and
        // failures add up to QueryCount.
        ++(Passed(*account, asked.PassSceneID) ? result.PassCount : result.FailCount);
    }
    return DevReply::Object(Game::JsonSerializer::SerializeToJson(result));
}

} // namespace

// Under the store's lock: the queries read every account.
void AnalysisHandler::Register(DevRouteTable& table) {
    table.Add(Game::AnalysisManager::PassSceneRoute, WithAccount(GmOnly(&PassScene)));
    table.Add(Game::AnalysisManager::PassOneSceneRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount&, DevStore& store) {
                  return PassOneScene(request, store, [](const auto&, const auto&) { return true; });
              })));
    table.Add(Game::AnalysisManager::NewAccountPassOneSceneRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount&, DevStore& store) {
                  return PassOneScene(request, store, [](const DevAccount& account, const auto&) {
                      return account.level <= NewAccountLevel;
                  });
              })));
    table.Add(Game::AnalysisManager::TimePassOneSceneRoute,
              WithAccount(GmOnly([](const DevReader& request, DevAccount&, DevStore& store) {
                  // Both ends belong to the range. Only the latest login is compared, so an
                  // account that came back after EndTime drops out.
                  return PassOneScene(request, store, [](const DevAccount& account, const auto& asked) {
                      return account.lastLogin >= asked.StartTime && account.lastLogin <= asked.EndTime;
                  });
              })));
}

} // namespace devserver
