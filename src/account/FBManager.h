#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class CreateItemResult;
class FBInviteData;
class FBShareData;
class WWWError;

// The social-network invite and share records and their requests ("FBInviteHandler", "FBShareHandler"). The
// records live as long as the account model; each reply replaces them. The newest manager is the current one
// (the row widgets and the share screens find it through the class). Main thread only.
class FBManager {
public:
    // The highest invite count the friends screen lets a player reach.
    static inline int MaxFBInviteCount = 20;
    // Read by the friends screen to choose its invite path.
    static inline bool isFBLogin = false;
    static constexpr const char* FBRewardKey = "FBReward";
    static constexpr const char* FBRewardDayKey = "FBRewardDay";
    static constexpr const char* FBRewardHourKey = "FBRewardHour";
    static constexpr const char* FBShareTimeKey = "ShareTime";
    static constexpr const char* FBGetRewardTimeKey = "GetRewardTime";
    static constexpr const char* FBNextRewardTimeKey = "NextTime";

    using InviteCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::FBInviteData>)>;
    using ShareCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::FBShareData>)>;
    using ItemsCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<CreateItemResult>)>;
    using RewardCallback = std::function<void(bool, std::shared_ptr<CreateItemResult>)>;
    using BoolCallback = std::function<void(bool)>;

    explicit FBManager(AccountManager& inAccountManager);
    ~FBManager();
    FBManager(const FBManager&) = delete;
    FBManager& operator=(const FBManager&) = delete;

    // The newest manager still alive, or null.
    static FBManager* Current();

    // "FBInviteHandler.QueryFBInviteData": the reply becomes the invite record, its GetedList sorted descending.
    void QueryFBInviteData(InviteCallback inCallback);
    // An invite record from the server becomes the held one, its GetedList first sorted descending in place when
    // asked (the caller gets the sorted record too).
    void ApplyInviteData(Game::FBInviteData& record, bool sortGot);
    // "FBInviteHandler.InviteReward" for an invite-count step: the reward is applied through the reward merge and
    // the step joins GetedList; the callback gets (true, the reward). A step without a reward row, or one already
    // received, sends nothing and calls nobody back.
    void InviteReward(int inInviteCount, RewardCallback inCallback);
    // The step's reward applied: merged into the bag, the step added to the held record's GetedList.
    void ApplyInviteReward(int inInviteCount, const CreateItemResult& result);
    // "FBInviteHandler.InviteCount": the reply becomes the invite record; the callback gets true on success.
    void InviteCount(int inInviteCount, BoolCallback inCallback);
    // "FBShareHandler.QueryAccountFBShareData": the reply becomes the share record.
    void QueryFBShareData(ShareCallback inCallback);
    // "FBShareHandler.GetFBShareReward": the callback gets the reward; nothing is applied here.
    void GetFBShareReward(ItemsCallback inCallback);
    // "FBShareHandler.GetFBShareRewardData": the reward items a share gives.
    void GetFBShareRewardData(ItemsCallback inCallback);
    // "FBShareHandler.UpdateAccountFBShare": records a share; the reply becomes the share record.
    void UpdateFBShareData(ShareCallback inCallback);

    // None until a reply brings one.
    std::shared_ptr<Game::FBInviteData> FBInviteData;
    std::shared_ptr<Game::FBShareData> FBShareData;
    // The account model that owns this manager.
    AccountManager& Account;

private:
    void ItemsRequest(const char* route, ItemsCallback callback);
    void ShareRequest(const char* route, ShareCallback callback);
    std::string AccountId() const;
};

} // namespace Game
