#pragma once

#include <string>
#include <utility>

#include "support/client/AccountServerTest.h"

namespace gc_test {

// The known account (level 5, 5000 money, 300 premium currency) logged in over the demo tables, with the journal
// and the quest log cleared: what the pet request tests start from. The demo pet P2001 is item 2001 (fragments
// 2501, 30 to summon), its affection items are 2701 and 2702.
class PetsServerTest : public RequestsServerTest {
protected:
    // Gives the account a pet of the item id with that record on the server, merges it (which logs the client in
    // again) and waits for the new login; the pet's unique id.
    std::string GivePet(const std::string& itemId, const Json& petData) {
        const auto result = GiveOnServer(Json::array({{{"_StaticID", itemId}, {"PetData", petData}}}));
        if (!result || result->Items.empty()) return {};
        Items().ProcessCreateItemResult(*result);
        if (!WaitFor([&] { return !Items().IsRelogining(); })) return {};
        ForgetSent();
        account->QuestManager->ProgressLog.clear();
        return result->Items.front()->UID();
    }
    // Gets a pet screen through its GetPanel, shows it and runs its first frame; null when none came.
    template <class T> T* GetPanelShown() {
        T* panel = nullptr;
        bool got = false;
        T::GetPanel([&](T* found) {
            panel = found;
            got = true;
        });
        if (!StepUntil([&] { return got; }) || !panel) return nullptr;
        panel->gameObject().SetActive(true);
        Step();
        return panel;
    }
};

} // namespace gc_test
