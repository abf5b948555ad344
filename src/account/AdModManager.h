#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Game {

class AccountManager;
class AdMobData;
class AdMobServerData;
class WWWError;

// The rewarded-advert manager: drives the advert SDK (through the engine's advert service) and the three advert
// requests of the game server, which counts the adverts per day and grants the reward. The SDK, its set-up and
// the statics below are process-wide and survive re-logins; the newest manager is the current one that the SDK
// handlers report to. Main thread only.
class AdModManager {
public:
    using RecordCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Game::AdMobData>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    // Whether the advert service runs in test mode: every load goes to the SDK's test unit with this device
    // marked as a test device. Start-up sets it from the login bulletin.
    static inline bool IsTestServer = true;
    // Adverts rewarded per day, and premium currency paid per advert.
    static inline int MaxCount = 10;
    static inline int RewardCount = 20;
    // The SDK was initialised (once per process).
    static inline bool isStart = false;
    // A rewarded advert was paid since the offer panel last looked: the open panel asks for the record again on its
    // next frame and clears it.
    static inline bool isRefresh = false;

    explicit AdModManager(AccountManager& inAccountManager);
    ~AdModManager();
    AdModManager(const AdModManager&) = delete;
    AdModManager& operator=(const AdModManager&) = delete;

    // The newest manager still alive, or null.
    static AdModManager* Current();

    // Initialises the SDK with the build's advert app id and subscribes the four handlers; once per process.
    static void Start();
    // "SdkHandler.QueryAdMob": the reply becomes AdMobData. On an error the kept record stays.
    void QueryAdMobData(RecordCallback inCallback);
    // "SdkHandler.UpdateAdMob", after an advert was watched to the end: the reply becomes AdMobData with its
    // reward list replaced by one premium-currency line of RewardCount.
    void UpdateAdMobData(RecordCallback inCallback);
    // "SdkHandler.QueryAdMobServerData": MaxCount and RewardCount take the reply's MaxCount and Reward.
    void QueryAdMobServerData(ErrorCallback inCallback);
    // An advert record from the server becomes AdMobData; after a watched advert its Reward is first set, in
    // place, to RewardCount premium currency (the caller gets that record too).
    void ApplyAdMobData(Game::AdMobData& record, bool watched);
    // The server's advert settings become MaxCount and RewardCount.
    static void ApplyAdMobServerData(const AdMobServerData& server);
    // Loads one rewarded video: the test unit with this device as a test device on a test server, else the
    // build's unit.
    static void RequestRewardBasedVideo();

    // The test-device id: the upper-case MD5 of the device's "android_id" secure setting.
    static std::string DeviceIdForAdmob();
    // MD5 of the UTF-8 bytes as 32 lowercase hexadecimal digits.
    static std::string Md5Sum(const std::string& strToEncrypt);

    // The SDK's events (the handlers Start subscribes).
    static void HandleRewardBasedVideoLoaded();
    static void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    // Counts the advert on the server; on success adds RewardCount to the account's premium currency (the total's
    // setter, without quest progress), shows the reward line and refreshes the open panel.
    static void HandleRewardBasedVideoRewarded();
    static void HandleRewardBasedVideoClosed();

    // The last advert record received; none before the first reply.
    std::shared_ptr<Game::AdMobData> AdMobData;
    // The account model that owns this manager.
    AccountManager& Account;
};

} // namespace Game
