/*
 * Checks the rules for choosing pets to send on a quest by clicking pet icons on a select
 * component and reading two results: the pets it holds as chosen and the choices it reports
 * through its callback. The fixture fills the component's pet lists directly, so no stored account
 * state is needed. Each report is kept as a string of ids, which lets a test count the reports and
 * see the order of the chosen pets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/PetQuest.h"
#include "pets/ui/PetQuestDispatchSelectUI.h"
#include "support/client/ClientTest.h"

namespace {

using Game::PetQuestDispatchSelectUI;
using ItemPtr = PetQuestDispatchSelectUI::ItemPtr;

// The pet choice over five owned pets P1 to P5, P5 out on another quest unless a test frees it.
class PetQuestDispatchSelectTest : public gc_test::ClientTest {
protected:
    PetQuestDispatchSelectTest() {
        eng::GameObject* object = eng::GameObject::Create("Select");
        select = object->AddComponent<PetQuestDispatchSelectUI>();
        for (int i = 1; i <= 6; ++i) {
            auto item = std::make_shared<Game::ItemData>();
            item->_StaticID = "P" + std::to_string(i);
            pets.push_back(item);
        }
        select->_AccountPetItems = pets;
        // Index 5 is P6, the last of the six pets made, so P1 to P5 are free and P6 is the one a
        // click must refuse.
        select->_UsingPetByOtherQuest = {pets[5]};
        select->onClick = [this](const std::vector<ItemPtr>& chosen) { reports.push_back(Ids(chosen)); };
    }
    static std::shared_ptr<Game::ItemStaticData> Row(const std::string& id) {
        auto row = std::make_shared<Game::ItemStaticData>();
        row->ID = id;
        return row;
    }
    static std::string Ids(const std::vector<ItemPtr>& items) {
        std::string out;
        for (const auto& item : items)
            out += item->StaticID() + " ";
        return out;
    }
    // A click carries only a static row, so the component has to find the owned item by the row's
    // ID.
    void Click(const std::string& id) { select->OnPetIconClick(Row(id)); }

    PetQuestDispatchSelectUI* select = nullptr;
    std::vector<ItemPtr> pets;
    std::vector<std::string> reports;
};

TEST_F(PetQuestDispatchSelectTest, AFifthPetIsNotAddedButTheChoiceIsStillReported) {
    for (const char* id : {"P1", "P2", "P3", "P4", "P5"})
        Click(id);
    EXPECT_EQ(Ids(select->SelectedPet), "P1 P2 P3 P4 ");
    ASSERT_EQ(reports.size(), 5u);
    EXPECT_EQ(reports.back(), "P1 P2 P3 P4 ");
    // A chosen pet leaves the choice; the rest keep the order chosen, and the free place takes the next pet.
    Click("P2");
    Click("P5");
    EXPECT_EQ(Ids(select->SelectedPet), "P1 P3 P4 P5 ");
    // Comparing pointers shows that the choice holds the account's own item, not a new one with
    // the same id.
    EXPECT_EQ(select->SelectedPet[0], pets[0]);
}

TEST_F(PetQuestDispatchSelectTest, APetOutOnAnotherQuestIsRefusedWithoutAReport) {
    Click("P1");
    Click("P6");
    EXPECT_EQ(Ids(select->SelectedPet), "P1 ");
    EXPECT_EQ(reports.size(), 1u);
    // A pet the account does not own never joins, though the click is reported.
    Click("P9");
    EXPECT_EQ(Ids(select->SelectedPet), "P1 ");
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(PetQuestDispatchSelectTest, CancelReportsTheEmptyChoiceAndHides) {
    Click("P1");
    select->OnCancel();
    EXPECT_TRUE(select->SelectedPet.empty());
    EXPECT_EQ(reports.back(), "");
    EXPECT_FALSE(select->gameObject().activeSelf());
}

TEST_F(PetQuestDispatchSelectTest, OpeningWithoutAStoredDispatchStateDoesNothing) {
    // Hidden first, because otherwise an early return and a real opening would look alike.
    select->gameObject().SetActive(false);
    select->SetData(std::make_shared<Game::PetQuestData>());
    EXPECT_FALSE(select->gameObject().activeSelf());
    EXPECT_EQ(select->_AccountPetItems.size(), pets.size());
}

} // namespace
