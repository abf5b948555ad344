#pragma once

namespace devserver {

class DevRouteTable;

// The pass-rate statistics of GM accounts over the store's accounts in id order: "Index" and "Count" pick the
// window of them (a Count below 1: all from Index on). "GMHandler.GMAnalysisPassScene" examines the window's
// accounts that hold a record of any scene of "SceneIDs" (every one for an empty list) and counts those that
// passed "PassSceneID" ({"QueryCount", "AnalysisCount"}); the three one-scene queries examine the accounts that hold
// a record of "PassSceneID" and count passes and failures ({"StageID", "SceneName", "QueryCount", "PassCount",
// "FailCount", "PercentText": ""}): all of them, those up to NewAccountLevel ("NewAccount"), or those whose last
// login lies from "StartTime" to "EndTime" ("Time").
class AnalysisHandler {
public:
    static constexpr int NewAccountLevel = 10;
    static void Register(DevRouteTable& table);
};

} // namespace devserver
