#include "devserver/StageHandler.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "devserver/DevHandlers.h"
#include "devserver/DevReader.h"
#include "devserver/DevRouteTable.h"
#include "devserver/DevStore.h"

namespace devserver {

using nlohmann::ordered_json;

namespace {

constexpr std::size_t kMaxKept = 50;
constexpr std::size_t kMaxIdBytes = 32;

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

// "StageHandler.EndStory": "SceneID", "IsSkip". Marks the scene seen ("111"); the first time it also gives the
// first-pass items (money). Answers a scene result with "Scenes" and "FirstPassItemList".
DevReply EndStory(const DevReader& request, DevAccount& account, DevStore& store) {
    const auto sceneId = request.CheckedText("SceneID", {1, kMaxIdBytes});
    if (!sceneId) return sceneId.Refusal();
    if (store.endStoryErrors > 0) {
        --store.endStoryErrors;
        return DevReply::Error("ServerBusy", "try again later");
    }
    auto held = std::find_if(account.scenes.begin(), account.scenes.end(),
                             [&](const auto& scene) { return scene.id == *sceneId; });
    const bool first = held == account.scenes.end();
    if (first)
        account.scenes.push_back({*sceneId, "111"});
    else
        held->stars = "111";
    ordered_json items = ordered_json::array();
    if (first) {
        account.money += StageHandler::FirstStoryMoney;
        items.push_back(
            {{"_id", "r" + store.NewSession()}, {"_StaticID", "1"}, {"Count", StageHandler::FirstStoryMoney}});
    }
    return DevReply::Object({{"Scenes", ordered_json::array({{{"SceneID", *sceneId}, {"StarString", "111"}}})},
                             {"FirstPassItemList", items}});
}

} // namespace

void StageHandler::Register(DevRouteTable& table) {
    table.Add("StageHandler.FailGameLog", WithAccount(&FailGameLog));
    table.Add("StageHandler.EndStory", WithAccount(&EndStory));
}

} // namespace devserver
