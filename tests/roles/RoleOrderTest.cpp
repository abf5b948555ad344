#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/data/AccountData.h"
#include "account/model/AccountManager.h"
#include "character/data/CharacterFateStaticData.h"
#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "items/ItemManager.h"
#include "items/data/ItemData.h"
#include "roles/RoleManager.h"
#include "roles/data/TeamAttributeInfo.h"
#include "support/client/AccountServerTest.h"
#include "support/client/ClientTest.h"

namespace {

using Game::RoleData;
using Game::RoleManager;
using RolePtr = std::shared_ptr<RoleData>;

// Player characters (TYPE 3): A, B, C (owned or not as the test says), 10 and 9 of element 11, 11 switched off
// (switch 30), 12 of element 14; 13 is a monster.
constexpr const char* kCharacters = "ID,TYPE,Element,FragmentID,FragmentCount,VersionControl\n"
                                    "A,3,9,,0,\nB,3,14,,0,\nC,3,9,,0,\n"
                                    "10,3,11,F10,5,\n9,3,11,F9,5,\n11,3,11,F11,1,30\n12,3,14,F12,5,\n13,2,0,,0,\n";

class RoleOrder : public gc_test::ClientTest {
protected:
    RoleOrder() {
        Game::CharacterStaticData::InitStaticData(kCharacters, true);
        manager.AccountData = std::make_shared<Game::AccountData>();
        manager.AccountData->VersionControlInfo = gc_test::Switches({1});
    }
    ~RoleOrder() override { Game::CharacterStaticData::Clear(); }

    void Own(const std::string& id, float fv) {
        auto role = std::make_shared<RoleData>();
        role->_id = "r-" + id;
        role->StaticID = id;
        role->FV = fv;
        manager.AccountData->RoleMap[id] = role;
    }
    void Hold(const std::string& itemId, int count) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->Count = count;
        manager.AccountData->Items.push_back(item);
        manager.ItemManager->InitItemsMap();
    }
    std::vector<std::string> Order(bool includeFake) {
        std::vector<std::string> out;
        for (const auto& role : manager.RoleManager->SortRoleList(includeFake))
            out.push_back(role->StaticID + (role->_id.empty() ? "?" : ""));
        return out;
    }

    Game::AccountManager manager;
};

// The higher element comes first; fight values are compared as whole numbers, and equal roles keep one order.
TEST_F(RoleOrder, OwnedRolesGoByElementThenTruncatedFightValueAndTiesStayPut) {
    Own("A", 100.7f);
    Own("B", 50);
    Own("C", 100.2f);
    EXPECT_EQ(Order(false), (std::vector<std::string>{"B", "A", "C"}));
    manager.AccountData->RoleMap["C"]->FV = 101.0f;
    EXPECT_EQ(Order(false), (std::vector<std::string>{"B", "C", "A"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Order(false), (std::vector<std::string>{"B", "C", "A"}));
}

// With the unowned: a character whose fragments are complete leads, the locked follow the owned by element, then by
// numeric id ("9" before "10", ids that are no number after the numbers); a switched-off character and a monster are
// left out.
TEST_F(RoleOrder, RecruitableCharactersLeadAndLockedOnesTrail) {
    Own("A", 10);
    Hold("F12", 5);
    Hold("F9", 4);
    Hold("F10", 4);
    Hold("F11", 9);
    EXPECT_EQ(Order(true), (std::vector<std::string>{"12?", "A", "B?", "9?", "10?", "C?"}));
    Hold("F10", 5);
    EXPECT_EQ(Order(true), (std::vector<std::string>{"12?", "A", "B?", "9?", "10?", "C?"}))
        << "a second stack of the id does not count: the first one is read";
}

// Stepping wraps around at both ends; an id not in the list starts at the first role.
TEST_F(RoleOrder, TheNeighbourOfARoleWrapsAroundBothEnds) {
    Own("A", 100);
    Own("B", 50);
    Own("C", 10);
    const auto step = [&](const std::string& id, int by) {
        const auto role = manager.RoleManager->NeighbourRole(id, by, false);
        return role ? role->StaticID : std::string("-");
    };
    EXPECT_EQ(step("B", 1), "A");
    EXPECT_EQ(step("C", 1), "B");
    EXPECT_EQ(step("B", -1), "C");
    EXPECT_EQ(step("A", 4), "C");
    EXPECT_EQ(step("X", 1), "B");
    EXPECT_EQ(RoleManager::NeighbourRole({}, "A", 1), nullptr);
}

struct TagCase {
    const char* tags;
    const char* check;
    bool passes;
};
class TeamAttributeTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(TeamAttributeTags, EveryTagMustBeAmongTheFightersTags) {
    Game::TeamAttributeInfo info;
    info.Tags = GetParam().tags;
    EXPECT_EQ(info.CheckTags(GetParam().check), GetParam().passes) << GetParam().tags << " / " << GetParam().check;
}

INSTANTIATE_TEST_SUITE_P(Tags, TeamAttributeTags,
                         ::testing::Values(TagCase{"Fire-Sword", "Player-Sword-Fire", true},
                                           TagCase{"Fire-Sword", "Player-Fire", false},
                                           TagCase{"", "Player-Fire", false}, TagCase{"", "", true},
                                           TagCase{"", "Player-", true}, TagCase{"Fire", "", false}));

TEST(TeamAttributeTagSet, EmptyPartsAreMembers) {
    EXPECT_EQ(Game::TeamAttributeInfo::GetTagSet(""), (std::set<std::string>{""}));
    EXPECT_EQ(Game::TeamAttributeInfo::GetTagSet("A--B"), (std::set<std::string>{"", "A", "B"}));
}

// A fate needs its partner, and the partner's level and class where the row asks for them.
TEST(RoleFates, AFateNeedsItsPartnerAtTheLevelAndClassAsked) {
    Game::CharacterFateStaticData::InitStaticData("ID,RoleID,PartnerID,PartnerClass,PartnerLevel\n1,R,P,0,0\n"
                                                  "2,R,P,0,10\n3,R,P,2,0\n4,R,Q,0,0\n5,S,P,0,0\n",
                                                  true);
    auto partner = std::make_shared<RoleData>();
    partner->StaticID = "P";
    partner->Level = 9;
    partner->Class = 2;
    const std::map<std::string, RolePtr> roles{{"P", partner}};
    EXPECT_EQ(RoleManager::GetRoleFateData("R", &roles), (std::vector<int>{1, 3}));
    partner->Level = 10;
    EXPECT_EQ(RoleManager::GetRoleFateData("R", &roles), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(RoleManager::GetRoleFateData("R", nullptr).empty());
    EXPECT_TRUE(RoleManager::GetRoleFateData("T", &roles).empty());
    Game::CharacterFateStaticData::Clear();
}

} // namespace
