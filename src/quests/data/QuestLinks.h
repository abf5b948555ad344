#pragma once

#include <string_view>

#include "quests/data/QuestKind.h"

namespace Game {

class AccountManager;

// What the managers of the folders below quests tell the quest manager: local progress of a kind (a pet fed, a
// skill raised, a rune upgraded), which moves the account's quests in memory as QuestManager::ProcessQuestProgress
// does. A call on a model without the quest manager does nothing. A client service (ClientServices); InstallQuests
// installs the quest manager's answer. Main thread only.
class QuestLinks {
public:
    static constexpr std::string_view ServiceName = "QuestLinks";
    class Default;

    virtual ~QuestLinks() = default;

    virtual void Progress(AccountManager& account, QuestKind kind, long long value, long long value2) = 0;
};

// No quests folder: the progress is not kept.
class QuestLinks::Default final : public QuestLinks {
public:
    void Progress(AccountManager&, QuestKind, long long, long long) override {}
};

} // namespace Game
