/*
 * Sends test commands to the server and copies their results into the account model. A command
 * builds a JSON body, usually starting from the account id, and passes through Send, either
 * directly or by way of SendFlag, which folds the outcome into one bool. The model is updated
 * before the caller's callback runs, so the callback already sees the new state. Many reply
 * handlers use this manager and its Account, so both must still exist when the reply arrives.
 * Callbacks may be empty; each is tested before it is called.
 */
#include "devtools/GmManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <nlohmann/json.hpp>

#include "account/data/AccountData.h"
#include "account/data/AccountInfo.h"
#include "account/data/LoginInfo.h"
#include "account/model/AccountManager.h"
#include "character/data/RoleData.h"
#include "content/PublicVariableStaticData.h"
#include "core/model/GameControl.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "net/http/WWWError.h"
#include "net/json/JsonReply.h"
#include "net/json/JsonSerializer.h"
#include "pets/PetManager.h"
#include "pets/PetQuest.h"
#include "pets/PetQuestManager.h"
#include "progression/data/UnlimitedTowerData.h"
#include "quests/QuestManager.h"
#include "quests/data/QuestData.h"
#include "shops/CustomStoreManager.h"
#include "shops/NetCustomStore.h"
#include "shops/data/CustomStoreData.h"
#include "shops/data/NewStoreProducts.h"

namespace Game {

namespace {
bool Succeeded(const std::shared_ptr<WWWError>& error, const std::shared_ptr<JsonReply>& reply) {
    // A reply that is not a JSON object counts as a failure, even without an error, so the
    // handlers below only deserialize objects.
    return !error && reply && reply->IsObject();
}
} // namespace

AccountData* GmManager::GetAccountData() const {
    return Account.AccountData.get();
}

nlohmann::ordered_json GmManager::AidBody() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    const AccountData* data = GetAccountData();
    // The id key is present even when no account data is held; its value is then an empty string.
    body[AccountKeys::IDKey] = data && data->Info ? data->Info->ID() : std::string{};
    return body;
}

void GmManager::Send(const char* route, nlohmann::ordered_json body, ReplyHandler handler) {
    Account.Request(route, std::move(body), std::move(handler));
}

void GmManager::SendFlag(const char* route, nlohmann::ordered_json body, std::function<bool(const JsonReply&)> apply,
                         BoolCallback callback) {
    Send(route, std::move(body),
         [apply = std::move(apply), callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                                    std::shared_ptr<JsonReply> reply) {
             // The order matters: the reply is dereferenced only after Succeeded has shown it is
             // not null. An empty apply is allowed and leaves the flag to the reply alone.
             const bool ok = Succeeded(error, reply) && (!apply || apply(*reply));
             if (callback) callback(ok);
         });
}

void GmManager::GrantPets(const char* route, bool needItems, BoolCallback callback) {
    SendFlag(
        route, AidBody(),
        [this, needItems](const JsonReply& reply) {
            const auto result = JsonSerializer::Deserialize<CreateItemResult>(reply);
            if (!result) return false;
            // The result is processed before the item check, so with needItems an empty item list
            // still goes through the item manager and then reports false.
            Account.ItemManager->ProcessCreateItemResult(*result);
            return !needItems || !result->Items.empty();
        },
        std::move(callback));
}

void GmManager::GmGetAllPet(BoolCallback callback) {
    GrantPets(GetAllPetRoute, true, std::move(callback));
}

void GmManager::GmGetAllPetAndSetFullFeel(BoolCallback callback) {
    GrantPets(GetAllPetAndSetFullFeelRoute, false, std::move(callback));
}

void GmManager::GmOpenAllRole(BoolCallback callback) {
    Send(OpenAllRoleRoute, AidBody(),
         [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
             // The data is read when the reply arrives, not when the command was sent, because the
             // held account data may have changed in between.
             const AccountData* data = GetAccountData();
             if (!Succeeded(error, reply) || !data || !data->Info) {
                 if (callback) callback(false);
                 return;
             }
             // The roles arrive with a fresh login of the held account; any answer of it completes the command.
             LoginInfo login;
             login.AID = data->Info->ID();
             login.DBID = data->Info->DBID;
             // The login goes through the manager that GameControl holds at this moment, and
             // through the owning one only when there is none.
             AccountManager* current = GameControl::HeldAccountManager();
             if (current == nullptr) current = &Account;
             // The inner handler takes its own copy of the callback, since the outer handler may
             // be gone by the time the login answers.
             current->Login(std::move(login), [callback](std::shared_ptr<WWWError>, std::shared_ptr<AccountInfoList>) {
                 if (callback) callback(true);
             });
         });
}

void GmManager::GmSetTouchHead(BoolCallback callback) {
    SendFlag(
        SetTouchHeadRoute, AidBody(),
        [this](const JsonReply&) {
            // The new count comes from the client's static data; the reply only has to be an
            // object. The flag is true even when no account data is held to update.
            if (AccountData* data = GetAccountData(); data && data->Info)
                data->Info->TouchHead = PublicVariableStaticData::PetTouchHeadCheck();
            return true;
        },
        std::move(callback));
}

void GmManager::GmSetRoleData(const RoleData& role, DoneCallback callback) {
    nlohmann::ordered_json body = JsonSerializer::SerializeToJson(role);
    // The id is written after serializing, so it replaces whatever the record itself put under
    // that key.
    body[AccountKeys::IDKey] = AidBody()[AccountKeys::IDKey];
    // Both arguments are ignored, so the callback tells that an answer came and not that the
    // server accepted the change.
    Send(SetRoleDataRoute, std::move(body), [callback = std::move(callback)](auto, auto) {
        if (callback) callback();
    });
}

void GmManager::GmSetItemData(const ItemData& item, DoneCallback callback) {
    nlohmann::ordered_json body = JsonSerializer::SerializeToJson(item);
    // As with the role, the account id goes in last and wins over a field of the same name.
    body[AccountKeys::IDKey] = AidBody()[AccountKeys::IDKey];
    Send(SetItemDataRoute, std::move(body), [callback = std::move(callback)](auto, auto) {
        if (callback) callback();
    });
}

void GmManager::GmTestDrop(const std::string& dropIds, ItemsCallback callback) {
    nlohmann::ordered_json body = AidBody();
    body[DropIDKey] = dropIds;
    Send(TestDropRoute, std::move(body),
         [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
             // Stays null on an error or an unreadable reply, which lets the caller tell a failure
             // from a drop that gave an empty list.
             std::shared_ptr<std::vector<std::shared_ptr<ItemData>>> items;
             if (Succeeded(error, reply)) {
                 if (const auto result = JsonSerializer::Deserialize<CreateItemResult>(*reply)) {
                     Account.ItemManager->ProcessCreateItemResult(*result);
                     // The vector is a copy, but its entries are the same shared items that were
                     // just processed.
                     items = std::make_shared<std::vector<std::shared_ptr<ItemData>>>(result->Items);
                 }
             }
             if (callback) callback(std::move(items));
         });
}

void GmManager::GmTestSystemMsg(const std::string& message) {
    // The nested braces make an object with one key, so a message "hi" is sent as {"Msg":"hi"},
    // without an account id.
    Send(TestSystemMsgRoute, nlohmann::ordered_json{{MsgKey, message}}, [](auto, auto) {});
}

void GmManager::GmResetShop(BoolCallback callback) {
    SendFlag(
        ResetShopRoute, AidBody(),
        [this](const JsonReply& reply) {
            auto products = JsonSerializer::Deserialize<NewStoreProducts>(reply);
            AccountData* data = GetAccountData();
            // Both are checked before the assignment, so an unreadable reply leaves the held
            // products in place.
            if (!products || !data) return false;
            data->StoreProducts = std::move(products);
            return true;
        },
        std::move(callback));
}

void GmManager::GMResetCustomStore(BoolCallback callback) {
    SendFlag(
        ResetCustomStoreRoute, AidBody(),
        [this](const JsonReply&) {
            const auto& store = Account.CustomStoreManager->_NetCustomStore;
            // The records are emptied locally instead of being read from the reply. With no store
            // data loaded there is nothing to empty, and the command still reports true.
            if (store && store->CustomStoreData) store->CustomStoreData->RecordList.clear();
            return true;
        },
        std::move(callback));
}

void GmManager::GmPassUnlimitedTower(int layer, DoneCallback callback) {
    nlohmann::ordered_json body = AidBody();
    body[UnlimitedTowerData::LayerKey] = layer;
    Send(PassUnlimitedTowerRoute, std::move(body),
         [this, callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
             if (Succeeded(error, reply)) {
                 auto tower = JsonSerializer::Deserialize<UnlimitedTowerData>(*reply);
                 // The tower data is replaced as a whole, and only when the reply could be read.
                 // The callback below runs either way and carries no outcome.
                 if (AccountData* data = GetAccountData(); tower && data) data->UnlimitedTowerData = std::move(tower);
             }
             if (callback) callback();
         });
}

void GmManager::GMAddPetFeel(const std::string& petId, int feel, BoolCallback callback) {
    // The pet is named by its own id; the account id is not part of this body.
    SendFlag(
        AddPetFeelRoute, nlohmann::ordered_json{{PetManager::PetIDKey, petId}, {FeelKey, feel}},
        [this](const JsonReply& reply) {
            auto pet = JsonSerializer::Deserialize<ItemData>(reply);
            if (!pet) return false;
            // The item manager gets the complete record from the reply, so the affection shown is
            // the server's value and not the number asked for.
            Account.ItemManager->UpdateClientItem(pet);
            return true;
        },
        std::move(callback));
}

void GmManager::GMSetPetQuestComplate(BoolCallback callback) {
    SendFlag(
        SetPetQuestComplateRoute, nlohmann::ordered_json::object(),
        [this](const JsonReply& reply) {
            auto state = JsonSerializer::Deserialize<PetQuest>(reply);
            if (!state) return false;
            // The state is replaced only after it was read; a reply that cannot be parsed returns
            // above and keeps the old one.
            Account.PetQuestManager->SetPetQuest(std::move(state));
            return true;
        },
        std::move(callback));
}

void GmManager::GMCreateQuest(int questId, QuestCallback callback) {
    Send(CreateQuestRoute, nlohmann::ordered_json{{QuestIDKey, questId}},
         [this, questId, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                         std::shared_ptr<JsonReply> reply) {
             std::shared_ptr<QuestData> quest;
             if (Succeeded(error, reply)) quest = JsonSerializer::Deserialize<QuestData>(*reply);
             if (quest) {
                 // The list ends with exactly one record of the id: the new one, last.
                 auto& quests = Account.QuestManager->Quests;
                 // Matches use the requested id and null entries are kept. Held ids 5, 7, 5 with a
                 // new quest 5 become 7, 5.
                 std::erase_if(quests, [questId](const auto& held) { return held && held->StaticID == questId; });
                 quests.push_back(quest);
             }
             // Null here means the quest list was left as it was.
             if (callback) callback(std::move(quest));
         });
}

void GmManager::QueryAccountInfo(const char* route, AccountCallback callback) {
    Send(route, nlohmann::ordered_json::object(),
         [callback = std::move(callback)](std::shared_ptr<WWWError> error, std::shared_ptr<JsonReply> reply) {
             std::shared_ptr<AccountInfo> info;
             // An error is printed, while a missing or non-object reply gives null without any
             // output. The summary goes to the callback only; the held account data is not
             // changed.
             if (error)
                 std::printf("%s\n", error->ToString().c_str());
             else if (reply && reply->IsObject())
                 info = JsonSerializer::Deserialize<AccountInfo>(*reply);
             if (callback) callback(std::move(info));
         });
}

void GmManager::GMGetAccount(AccountCallback callback) {
    QueryAccountInfo(GetAccountRoute, std::move(callback));
}

void GmManager::GMGetBulletin(AccountCallback callback) {
    QueryAccountInfo(GetBulletinRoute, std::move(callback));
}

void GmManager::GMResetCarnival(BoolCallback callback) {
    // With no apply step the flag reports only whether an object came back, and nothing in the
    // model changes here.
    SendFlag(ResetCarnivalRoute, AidBody(), {}, std::move(callback));
}

void GmManager::GMCarnivalAddDay(BoolCallback callback) {
    SendFlag(CarnivalAddDayRoute, AidBody(), {}, std::move(callback));
}

} // namespace Game
