/*
 * Registers the object that answers QuestLinks and forwards each progress report to the account's
 * quest manager; for an account without one the report is dropped silently.
 */
#include "quests/QuestManagerLinks.h"

#include <memory>

#include "account/model/AccountManager.h"
#include "core/ClientServices.h"
#include "quests/QuestManager.h"

namespace Game {

void QuestManagerLinks::Install(ClientServices& services) {
    services.Set<QuestLinks>(std::make_shared<QuestManagerLinks>());
}

void QuestManagerLinks::Progress(AccountManager& account, QuestKind kind, long long value, long long value2) {
    if (QuestManager* quests = account.Find<QuestManager>()) quests->ProcessQuestProgress(kind, value, value2);
}

} // namespace Game
