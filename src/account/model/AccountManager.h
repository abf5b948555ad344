#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "account/model/AccountKeys.h"
#include "account/model/AccountManagers.h"
#include "account/model/ManagerRegistry.h"
#include "engine/reflect/TypeTraits.h"
#include "net/http/WWWError.h"

namespace Game {

class AccountData;
class AccountInfo;
class AccountInfoList;
class CharacterData;
class DBInfoContainer;
class GamePatchList;
class HttpManager;
class LoginBulletinData;
class LoginInfo;
class PlayerCard;

GC_ACCOUNT_MANAGERS(GC_ACCOUNT_MANAGER_DECLARE)
class SdkKeyManager;

// The root of the client model of the player's account. It owns the request manager and every feature manager
// (each built with this root as its back-reference), holds the server's copy of the account, applies the local
// currency, energy and experience rules between replies, sends the login and applies its reply, and sends the
// account requests. One is current at a time; dropping it drops every manager and cache with it, and replies
// still in flight for a dropped root are ignored. Main thread only.
class AccountManager : public AccountKeys {
public:
    using LoginCallback = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList>)>;
    using ErrorCallback = std::function<void(std::shared_ptr<WWWError>)>;

    // Builds the request manager, then the feature managers in their fixed order. Sends nothing.
    AccountManager();
    ~AccountManager();
    AccountManager(const AccountManager&) = delete;
    AccountManager& operator=(const AccountManager&) = delete;

    // Sends through this root's request manager; the callback is dropped when the root is gone by the time the
    // reply arrives.
    void Request(const std::string& route, nlohmann::ordered_json data, WWWCallback callback);

    // Sends a request record and maps the reply into a Reply record. On success `apply` (the manager's named
    // function that puts the reply into the model, testable without a network; may be empty) runs on the reply,
    // then the callback receives (null, reply). An error, or a reply that does not map to Reply (logged), applies
    // nothing and gives the callback (error, null), unless `unmapped` is set: then a reply that arrived but does
    // not map runs `unmapped` in place of the callback (for callers that answer the two cases differently). The
    // "AID" and "DBID" members come from the request layer.
    template <class Reply, class Request>
    void SendRequest(const std::string& route, const Request& request, std::function<void(Reply&)> apply,
                     std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<Reply>)> callback = {},
                     std::function<void()> unmapped = {}) {
        SendRecord(
            route, eng::reflect::RecordOf<Request>(), &request, eng::reflect::RecordOf<Reply>(),
            [apply = std::move(apply), callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                       std::shared_ptr<void> reply) {
                auto typed = std::static_pointer_cast<Reply>(reply);
                if (typed && apply) apply(*typed);
                if (callback) callback(std::move(error), std::move(typed));
            },
            std::move(unmapped));
    }
    // Sends a request record whose reply the client does not read. `done` gets true for any reply that arrived,
    // an object or another value (the server's acknowledgements differ by route), and false for an error or an
    // empty reply.
    template <class Request>
    void SendAcknowledged(const std::string& route, const Request& request, std::function<void(bool)> done) {
        auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
        SendRecord(
            route, eng::reflect::RecordOf<Request>(), &request, AcknowledgementType(),
            [shared](std::shared_ptr<WWWError> error, std::shared_ptr<void>) {
                if (*shared) (*shared)(!error);
            },
            [shared] {
                if (*shared) (*shared)(true);
            });
    }
    // The untyped form behind SendRequest.
    void SendRecord(const std::string& route, const eng::reflect::RecordDesc& requestType, const void* request,
                    const eng::reflect::RecordDesc& replyType,
                    std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<void>)> done,
                    std::function<void()> unmapped = {});

    // ---- login ----
    // Login or refresh: the body is the serialized request with "Version", "NSession": 1 while no account is
    // held, and "Platform": "Android". The reply is applied before the callback runs: an error or an account
    // list leaves the model untouched.
    void Login(LoginInfo inInfo, LoginCallback inCallback);
    // The same from a prepared body (the platform member and the send).
    void Login(nlohmann::ordered_json inBody, LoginCallback inCallback);
    // The login body of a request record, as Login sends it.
    nlohmann::ordered_json CreateLoginBody(LoginInfo& inInfo) const;
    // A loose member of a reply as text: a string as it is, another value as its JSON text, none or null as empty.
    static std::string ReplyText(const JsonReply& reply, const char* key);
    // Applies a login reply (the part of Login after the send); exposed for the reply tests.
    void OnLoginReply(std::shared_ptr<WWWError> inError, std::shared_ptr<JsonReply> inData,
                      const LoginCallback& inCallback);

    // Items: clears IsNew, drops items without a table row, recounts the bag, rebuilds the indexes.
    void ProcessItems();
    // Puts a new summary into the account record, keeping the held bindings when the new one has none.
    void ReplaceAccountInfo(std::shared_ptr<AccountInfo> inInfo);

    // ---- local rules (no effect while no account is held) ----
    void AddMoney(int amount);
    void AddGold(int amount);
    void AddEnergy(int amount);
    void AddExp(int amount, const std::string& versionInfo);
    void AddBP(int amount);
    void ResetBP();
    void AddBattlePass(int amount);

    // "<persistent data>/Player.txt" and whether it exists.
    static std::string AccountFileName();
    static bool IsAccountFileExit();

    // ---- account requests ----
    void LoginBulletin(std::function<void(std::shared_ptr<LoginBulletinData>)> inCallback);
    static std::shared_ptr<LoginBulletinData> ReadLoginBulletin(const std::shared_ptr<WWWError>& inError,
                                                                const std::shared_ptr<nlohmann::ordered_json>& inData);
    void GamePatchList(std::function<void(std::shared_ptr<Game::GamePatchList>)> inCallback);
    void GetDBList(std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<DBInfoContainer>)> inCallback);
    void LoginProcessRecord(LoginStep inStep, std::function<void()> inCallback = {});
    void SendDeviceInfo();
    // Skipped while no client object exists (test and bot drivers).
    void SendDataAnalysis();
    void GetCNVrid();
    void BindGoogleID(const std::string& inId, ErrorCallback inCallback);
    void BindAppleID(const std::string& inId, std::function<void(bool)> inCallback);
    void BindFBID(const std::string& inFBID, const std::string& inFBName, LoginCallback inCallback);
    void SetHeadPic(const std::string& inHeadPic, std::function<void()> inCallback);
    void SetHeadFrame(const std::string& inHeadFrame, std::function<void()> inCallback);
    void SetName(const std::string& inName,
                 std::function<void(std::shared_ptr<WWWError>, std::optional<std::string>)> inCallback);
    void SetLeader(const std::string& inRoleId,
                   std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<AccountInfo>)> inCallback);
    void GetPlayerCard(const std::string& inCardId, const std::optional<std::vector<std::string>>& inRoleIds,
                       std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<PlayerCard>)> inCallback,
                       const std::optional<std::string>& inDBID = std::nullopt);
    void LockSelfAccount(std::function<void(bool, std::string)> inCallback);
    void RemoveSession(ErrorCallback inCallback);
    void GMAddMoney(int inAmount);
    void GMAddGold(int inAmount, ErrorCallback inCallback);
    void GMSetEnergy(int inValue);

    // ---- development ----
    // Fills the two test fighters from the entry of the settings asset "TestPlayerData" under its current key, for
    // a battle scene started without the login or the lobby. Without the asset or the entry they stay as they are.
    void LoadTestPlayer();
    // The fixed fighter of the prologue stage (the build settings' S1_0_CharacterID): the character row's
    // normal skills and skill list, and the first skills of its dash and change genres. A character id without
    // a row gives a fighter without skills and a log line.
    std::shared_ptr<CharacterData> S1_0_CharacterData() const;

    // ---- state ----
    std::shared_ptr<CharacterData> TestCharacterData1;
    std::shared_ptr<CharacterData> TestCharacterData2;
    std::unique_ptr<Game::HttpManager> HttpManager;
    std::shared_ptr<Game::AccountData> AccountData;
    float GameTime = 0;
    int ElapsedTime = 0;
    std::string CUID;
    std::string Version;

    // Process-wide addresses, replaced by the login bulletin.
    static inline std::string CustomerServiceURL;
    static inline std::string FansClubURL;
    static inline std::string WebBulletinURL;
    static inline std::string WebGLDataPath;

    // ---- feature managers, in construction order (account/model/AccountManagers.h) ----
    // Each is built from the factory its folder registered (ManagerRegistry) and owned by this root; a manager
    // whose folder registered none stays none (logged once per type).
#define GC_ACCOUNT_MANAGER_MEMBER(member, type, getter) ManagerSlot<Game::type> member;
    GC_ACCOUNT_MANAGERS(GC_ACCOUNT_MANAGER_MEMBER)
#undef GC_ACCOUNT_MANAGER_MEMBER
    // Made by LoginBulletin (a new one each time), from its registered factory.
    ManagerSlot<Game::SdkKeyManager> SdkKeyManager;

    // This root's manager of type T, whichever member holds it; null when none was built.
    template <class T> T* Find() const {
        return static_cast<T*>(FindBuilt(ManagerRegistry::KeyOf<T>()));
    }
    // The same by the type's key (ManagerRegistry::KeyOf), for callers that know the type by its key only.
    void* FindBuilt(const void* key) const;

    // The feature managers' class names in construction order (the order tests check).
    static const std::vector<const char*>& ManagerOrder();
    // Names of the managers in the order they were built by this root.
    std::vector<const char*> BuiltOrder;

private:
    static const eng::reflect::RecordDesc& AcknowledgementType();
    // Builds the manager registered under `key` (named `name` in logs) and keeps it; null without a factory.
    void* Build(const void* key, const char* name);

    struct BuiltManager {
        const void* key;
        ManagerRegistry::Owned owned;
    };
    // In build order; dropped in reverse order.
    std::vector<BuiltManager> built_;
    std::shared_ptr<bool> alive_;
};

} // namespace Game
