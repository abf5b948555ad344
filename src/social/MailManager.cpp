/*
 * Keeps the account's mailbox in step with the server. Each request carries the account's id, and
 * the model is changed only in the reply, before the caller's callback runs. Queries replace the
 * whole mailbox, while receives and deletes find their mail again by id. Both kinds of receive end
 * in ApplyReceived, which notes the new roles, hands the items to the item manager and then
 * reports both lists.
 */
#include "social/MailManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "account/data/AccountData.h"
#include "account/data/EmptyRequest.h"
#include "account/model/AccountManager.h"
#include "items/ItemManager.h"
#include "items/data/CreateItemResult.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/WWWError.h"

namespace Game {

// What the mail requests carry: the account, and the mail and who deletes it where they name one.
class MailAccountRequest {
public:
    std::string AID;
};
ENG_RECORD(MailAccountRequest, ENG_FIELD(AID))

class MailIdRequest {
public:
    std::string AID;
    std::string _id;
};
ENG_RECORD(MailIdRequest, ENG_FIELD(AID), ENG_FIELD(_id))

class DelMailRequest {
public:
    std::string _id;
    int _Deleter = 0;
    std::string AID;
};
ENG_RECORD(DelMailRequest, ENG_FIELD(_id), ENG_FIELD(_Deleter), ENG_FIELD(AID))

namespace {

// Without account data the id is empty, and the requests are still sent with it.
std::string AccountID(const AccountManager& account) {
    return account.AccountData ? account.AccountData->ID() : std::string();
}

// Newer by the whole second it was sent in: mails less than a second apart may keep the server's order, and the
// order stays a strict weak one (a difference of whole seconds would not be transitive).
bool NewerBySeconds(const MailData& a, const MailData& b) {
    constexpr std::int64_t second = eng::TimeSpan::TicksPerSecond;
    // Integer division drops the fraction: mails sent at 10.2 and 10.9 seconds both give 10, so
    // neither is newer, while one sent at 11.0 gives 11 and goes ahead of both.
    return a.CreateTime.ticks / second > b.CreateTime.ticks / second;
}

} // namespace

void MailManager::QueryAllMail(std::function<void()> callback) {
    Account.SendRequest<QueryAllMailResult>(
        QueryAllMailRoute, MailAccountRequest{AccountID(Account)}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<QueryAllMailResult> reply) {
            if (!error && reply) ApplyQueryAllMail(*reply);
            if (callback) callback();
        });
}

void MailManager::ApplyQueryAllMail(QueryAllMailResult& reply) {
    auto mails = std::move(reply.Mails);
    // Null entries must go before the sort, because its comparison dereferences both sides.
    std::erase(mails, nullptr);
    std::stable_sort(mails.begin(), mails.end(), [](const auto& a, const auto& b) { return NewerBySeconds(*a, *b); });
    Mails = std::move(mails);
}

void MailManager::ReceveMail(const std::shared_ptr<MailData>& mail, ReceiveCallback callback) {
    // A null mail is answered at once, before this call returns, and no request is sent.
    if (!mail) {
        if (callback) callback(std::nullopt, std::nullopt);
        return;
    }
    Account.SendRequest<CreateItemResult>(
        ReceiveMailRoute, MailIdRequest{AccountID(Account), mail->_id}, {},
        [this, id = mail->_id, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                                               std::shared_ptr<CreateItemResult> reply) {
            if (error || !reply) {
                if (callback) callback(std::nullopt, std::nullopt);
                return;
            }
            // Searched by id rather than by the pointer passed in, because a query may have
            // replaced the mailbox with new objects while the request ran. When the id is no
            // longer held, the items of the reply are still applied.
            const auto held =
                std::find_if(Mails.begin(), Mails.end(), [&](const auto& each) { return each && each->_id == id; });
            if (held != Mails.end()) {
                (*held)->Received = true;
                // Comes after the marking, since erasing invalidates the iterator. Other holders
                // of the mail keep their object and see it as received.
                if ((*held)->IsAutoDelete()) Mails.erase(held);
            }
            ApplyReceived(reply->Items, callback);
        });
}

void MailManager::ReceiveAllMail(ReceiveCallback callback) {
    Account.SendRequest<CreateItemResult>(
        ReceiveAllMailRoute, MailAccountRequest{AccountID(Account)}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<CreateItemResult> reply) {
            if (error || !reply) {
                if (callback) callback(std::nullopt, std::nullopt);
                return;
            }
            // The server decides which mails paid out; every held mail counts as received.
            for (const auto& mail : Mails)
                if (mail) mail->Received = true;
            // Received mails of the other kinds stay in the mailbox, now marked.
            RemoveAutoDeleted();
            ApplyReceived(reply->Items, callback);
        });
}

void MailManager::DelMail(const std::shared_ptr<MailData>& mail, Delete deleter, std::function<void(bool)> callback) {
    if (!mail) {
        if (callback) callback(false);
        return;
    }
    Account.SendRequest<EmptyReply>(
        DelMailRoute, DelMailRequest{mail->_id, static_cast<int>(deleter), AccountID(Account)}, {},
        [this, id = mail->_id, callback = std::move(callback)](std::shared_ptr<WWWError> error, auto reply) {
            if (error || !reply) {
                if (callback) callback(false);
                return;
            }
            const auto held =
                std::find_if(Mails.begin(), Mails.end(), [&](const auto& each) { return each && each->_id == id; });
            // A mail that has already left the mailbox is no failure: the server confirmed the
            // delete, so the callback still gets true.
            if (held != Mails.end()) Mails.erase(held);
            if (callback) callback(true);
        });
}

void MailManager::GMTestMail(std::function<void()> done) {
    Account.Request(SendTestMailRoute, nlohmann::ordered_json{{"AID", AccountID(Account)}},
                    [done = std::move(done)](auto, auto) {
                        if (done) done();
                    });
}

// The mails are appended at the end without sorting, and the next successful query replaces them
// along with the rest.
void MailManager::CreateTestMail() {
    auto first = MailData::Create("TestMail_1", "1");
    for (const char* id : {"32", "33", "34"})
        first->AddItem(id, 100);
    auto second = MailData::Create("TestMail_2", "2");
    second->Contents = {"Test 1", "Test 2"};
    second->AddItem("34", 100);
    auto third = MailData::Create("TestMail_3", "3");
    third->Contents = {"Test 3", "Test 4"};
    third->AddItem("33", 100);
    Mails.push_back(std::move(first));
    Mails.push_back(std::move(second));
    Mails.push_back(std::move(third));
}

// Ownership is tested by role id, the row's Value, but repeats are recognised by item pointer. Two
// separate items for the same role the account lacks are therefore both listed, while one pointer
// that occurs twice is listed once. Null items and items without a static row are skipped, and
// without account data no role counts as owned.
MailManager::ItemList MailManager::GetNewRole(const ItemList& items) const {
    ItemList roles;
    const std::vector<std::string> owned =
        Account.AccountData ? Account.AccountData->RoleIDs() : std::vector<std::string>{};
    for (const auto& item : items) {
        const auto row = item ? item->ItemStaticData() : nullptr;
        if (!row || !row->IsRoleType()) continue;
        if (std::find(owned.begin(), owned.end(), row->Value) != owned.end()) continue;
        if (std::find(roles.begin(), roles.end(), item) == roles.end()) roles.push_back(item);
    }
    return roles;
}

void MailManager::ApplyReceived(const ItemList& items, const ReceiveCallback& callback) {
    // Before the reward is applied, so that the roles just received still count as new.
    ItemList roles = GetNewRole(items);
    CreateItemResult result;
    // The items are copied because the argument is const; the null entries are removed from the
    // copy, which then goes to the item manager and on to the callback.
    result.Items = items;
    std::erase(result.Items, nullptr);
    if (Account.ItemManager) Account.ItemManager->ProcessCreateItemResult(result);
    if (callback) callback(result.Items, std::move(roles));
}

void MailManager::RemoveAutoDeleted() {
    std::erase_if(Mails, [](const auto& mail) { return mail && mail->IsAutoDelete(); });
}

} // namespace Game
