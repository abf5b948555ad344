#include "social/MailManager.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "account/EmptyRequest.h"
#include "net/http/WWWError.h"
#include "social/MailData.h"

namespace Game {

void MailManager::QueryAllMail(std::function<void()> callback) {
    Account.SendRequest<QueryAllMailResult>(
        QueryAllMailRoute, EmptyRequest{}, {},
        [this, callback = std::move(callback)](std::shared_ptr<WWWError> error,
                                               std::shared_ptr<QueryAllMailResult> reply) {
            if (!error && reply) {
                auto mails = std::move(reply->Mails);
                std::erase(mails, nullptr);
                std::stable_sort(mails.begin(), mails.end(),
                                 [](const auto& a, const auto& b) { return a->CreateTime > b->CreateTime; });
                Mails = std::move(mails);
            }
            if (callback) callback();
        });
}

} // namespace Game
