#pragma once

#include <functional>
#include <memory>
#include <string>

#include "stage/MissionComplateType.h"

namespace Game {

class AccountManager;
class SceneResultData;
class WWWError;

// The stage manager: the end-of-stage requests. So far the failure log and the end of a story; entry and the
// won end land with stage progression. The account root builds it.
class StageManager {
public:
    static constexpr const char* FailGameLogRoute = "StageHandler.FailGameLog";
    static constexpr const char* EndStoryRoute = "StageHandler.EndStory";

    using ResultCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<SceneResultData>)>;

    explicit StageManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    StageManager(const StageManager&) = delete;
    StageManager& operator=(const StageManager&) = delete;

    // The account model that owns this manager.
    AccountManager& Account;

    // Sends the failure log: a scene record with the id only, no reward, and the running battle's statistics
    // with the failure type's name. The callback runs when the server answered; the reply is not read.
    void FailGameLog(const std::string& sceneID, MissionComplateType failType, std::function<void()> callback);
    // Sends the end of a story (nothing for a scene id without a row) behind the connecting overlay. On success
    // the first-pass items and the scenes' star strings are applied before the callback gets the result.
    void EndStory(const std::string& sceneID, bool isSkip, ResultCallback callback);
    // The merge of an end-of-story reply: the first-pass items as one reward, then each returned scene's star
    // string into the account's record of it (a scene without a record is added).
    void ApplyEndStory(const SceneResultData& result);
};

} // namespace Game
