#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game {

class AccountData;
class AccountInfo;
class AccountManager;
class ItemData;
class JsonReply;
class QuestData;
class RoleData;
class WWWError;

// The game master's test requests: the server makes the change and each reply is mirrored into the model that owns
// it (items, shop, tower, pet dispatch, quests), so the screens show the result without a new login. The manager
// keeps no state: each request holds its callback until its reply. On failure nothing in the model changes; the
// callback's flag, list or record is the only report. Main thread only.
class GmManager {
public:
    using BoolCallback = std::function<void(bool)>;
    using DoneCallback = std::function<void()>;
    using ItemsCallback = std::function<void(std::shared_ptr<std::vector<std::shared_ptr<ItemData>>>)>;
    using QuestCallback = std::function<void(std::shared_ptr<QuestData>)>;
    using AccountCallback = std::function<void(std::shared_ptr<AccountInfo>)>;

    static constexpr const char* GetAllPetRoute = "GMHandler.GmGetAllPet";
    static constexpr const char* OpenAllRoleRoute = "GMHandler.GmOpenAllRole";
    static constexpr const char* GetAllPetAndSetFullFeelRoute = "GMHandler.GmGetAllPetAndSetFullFeel";
    static constexpr const char* SetTouchHeadRoute = "GMHandler.GmSetTouchHead";
    static constexpr const char* SetRoleDataRoute = "GMHandler.GmSetRoleData";
    static constexpr const char* SetItemDataRoute = "GMHandler.GmSetItemData";
    static constexpr const char* TestDropRoute = "GMHandler.GMTestDrop";
    static constexpr const char* TestSystemMsgRoute = "ChatHandler.GmTestMsg";
    static constexpr const char* ResetShopRoute = "GMHandler.GMResetShop";
    static constexpr const char* ResetCustomStoreRoute = "GMHandler.GMResetCustomStore";
    static constexpr const char* PassUnlimitedTowerRoute = "GMHandler.GmPassUnlimitedTower";
    static constexpr const char* AddPetFeelRoute = "GMHandler.GMAddPetFeel";
    static constexpr const char* SetPetQuestComplateRoute = "GMHandler.GMSetPetQuestComplate";
    static constexpr const char* CreateQuestRoute = "GMHandler.GMCreateQuest";
    static constexpr const char* GetAccountRoute = "AccountHandler.GmGetAccount";
    static constexpr const char* GetBulletinRoute = "AccountHandler.LoginBulletin";
    static constexpr const char* ResetCarnivalRoute = "GMHandler.GMResetCarnival";
    static constexpr const char* CarnivalAddDayRoute = "GMHandler.GMCarnivalAddDay";
    static constexpr const char* DropIDKey = "DropID";
    static constexpr const char* MsgKey = "Msg";
    static constexpr const char* FeelKey = "Feel";
    static constexpr const char* QuestIDKey = "QuestID";

    explicit GmManager(AccountManager& inAccountManager) : Account(inAccountManager) {}
    GmManager(const GmManager&) = delete;
    GmManager& operator=(const GmManager&) = delete;

    // The owning root's account data (may be null while no account is held).
    AccountData* GetAccountData() const;

    // Grants every pet; true only when the reply lists at least one new item.
    void GmGetAllPet(BoolCallback callback);
    // Unlocks every role, then logs in again to fetch them; true once that login answers, whatever its outcome.
    void GmOpenAllRole(BoolCallback callback);
    // Grants every pet with full affection; true for any successful reply.
    void GmGetAllPetAndSetFullFeel(BoolCallback callback);
    // Refills the pet touches to their maximum.
    void GmSetTouchHead(BoolCallback callback);
    // Overwrite a role's or an item's record on the server; the callback runs on any answer.
    void GmSetRoleData(const RoleData& role, DoneCallback callback);
    void GmSetItemData(const ItemData& item, DoneCallback callback);
    // Hands out the drops of the ids text; the items given, or none on failure.
    void GmTestDrop(const std::string& dropIds, ItemsCallback callback);
    // Sends a system chat line; the reply is not read.
    void GmTestSystemMsg(const std::string& message);
    // Resets the shop (the held products replaced) and the custom gift store (its buy records emptied).
    void GmResetShop(BoolCallback callback);
    void GMResetCustomStore(BoolCallback callback);
    // Passes the unlimited tower up to the layer; the held tower data is replaced on success.
    void GmPassUnlimitedTower(int layer, DoneCallback callback);
    // Sets a pet's affection; the changed pet replaces the held one.
    void GMAddPetFeel(const std::string& petId, int feel, BoolCallback callback);
    // Finishes the pet dispatch quests; the reply becomes the held dispatch state.
    void GMSetPetQuestComplate(BoolCallback callback);
    // Creates the quest: every held record of its id is dropped and the new one appended last.
    void GMCreateQuest(int questId, QuestCallback callback);
    // The server's account summary, and the login bulletin read as a summary; none on failure (printed).
    void GMGetAccount(AccountCallback callback);
    void GMGetBulletin(AccountCallback callback);
    // The carnival event's reset and its day step.
    void GMResetCarnival(BoolCallback callback);
    void GMCarnivalAddDay(BoolCallback callback);

    // The account model that owns this manager.
    AccountManager& Account;

private:
    using ReplyHandler = std::function<void(std::shared_ptr<WWWError>, std::shared_ptr<JsonReply>)>;
    // A body holding only the account id.
    nlohmann::ordered_json AidBody() const;
    void Send(const char* route, nlohmann::ordered_json body, ReplyHandler handler);
    // Sends a body; `apply` runs on an object reply and gives the flag, false on failure.
    void SendFlag(const char* route, nlohmann::ordered_json body, std::function<bool(const JsonReply&)> apply,
                  BoolCallback callback);
    void GrantPets(const char* route, bool needItems, BoolCallback callback);
    void QueryAccountInfo(const char* route, AccountCallback callback);
};

} // namespace Game
