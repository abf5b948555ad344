#pragma once

#include "quests/data/QuestLinks.h"

namespace Game {

class ClientServices;

// The quest manager's answer to QuestLinks. Installed by InstallQuests.
class QuestManagerLinks final : public QuestLinks {
public:
    static void Install(ClientServices& services);

    void Progress(AccountManager& account, QuestKind kind, long long value, long long value2) override;
};

} // namespace Game
