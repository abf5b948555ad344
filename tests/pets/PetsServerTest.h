#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ui/FloatingUpMessage.h"
#include "engine/core/Engine.h"
#include "lobby/ui/LobbyScreenLinks.h"
#include "pets/data/PetData.h"
#include "support/client/AccountServerTest.h"

namespace gc_test {

// The known account (level 5, 5000 money, 300 premium currency) logged in over the demo tables, with the journal
// and the quest log cleared: what the pet request tests start from. The demo pet P2001 is item 2001 (fragments
// 2501, 30 to summon), its affection items are 2701 and 2702; the lobby's links installed.
class PetsServerTest : public RequestsServerTest {
protected:
    // The pet screens reach the lobby's history and viewers through the lobby's links, as the lobby's install sets
    // them.
    PetsServerTest() { Game::InstallLobbyLinks(services); }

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
    // Puts an entry in the client's inventory only (the server does not hold it): a stack of `count`, or with a pet
    // id that pet at the class.
    ItemPtr OwnOnClient(const std::string& itemId, int count, const std::string& petId = {}, int petClass = 0) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->Count = count;
        if (!petId.empty()) {
            item->PetData = std::make_shared<Game::PetData>();
            item->PetData->PetID = petId;
            item->PetData->Class = petClass;
        }
        Owned().push_back(item);
        Items().InitItemsMap();
        return item;
    }
    // The texts of the toasts on show.
    static std::vector<std::string> ToastTexts() {
        std::vector<std::string> out;
        for (auto* toast : eng::Engine::Current().FindObjectsOfType<Game::FloatingUpMessage>())
            if (toast->Message) out.push_back(toast->Message->text);
        return out;
    }
};

} // namespace gc_test
