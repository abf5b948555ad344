#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "quests/QuestManager.h"
#include "support/client/AccountServerTest.h"

namespace gc_test {

// The known account logged in over the demo tables, with the journal and the quest log cleared: what the rune and
// gem request tests start from.
class RunesServerTest : public AccountServerTest {
public:
    using Progress = std::vector<std::tuple<int, long long, long long>>;

protected:
    void SetUp() override {
        ASSERT_TRUE(Login());
        ForgetSent();
        account->QuestManager->ProgressLog.clear();
    }
    // The units the client holds of the unique id; 0 when it holds none.
    int CountOf(const std::string& uid) {
        const auto item = Item(uid);
        return item ? item->Count : 0;
    }
    // The quest progress reported since SetUp: type, value and second value.
    Progress Quests() const {
        Progress out;
        for (const auto& report : account->QuestManager->ProgressLog)
            out.emplace_back(report.type, report.value, report.value2);
        return out;
    }
};

} // namespace gc_test
