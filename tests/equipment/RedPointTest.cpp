#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillDataList.h"
#include "equipment/EquipmentManager.h"
#include "equipment/data/EquipData.h"
#include "items/data/ItemData.h"
#include "pets/data/PetData.h"
#include "runes/data/RuneData.h"
#include "support/client/AccountServerTest.h"

namespace {

// One owned entry of a small inventory: its unique id, item id, wearer and part, and count.
struct Owned {
    std::string uid;
    std::string id;
    std::string role;
    std::string part;
    int count = 1;
};

struct Learned {
    std::string role;
    std::string genre;
    int level = 1;
};

// A small account: what it owns, its roles (id and class), its learned skills and money; the kind asked, the
// summon flag, the answer, and the unique ids the check takes off (pieces through the wear route, runes through
// the rune route), in sending order.
struct RedPointCase {
    const char* name;
    std::vector<Owned> items;
    std::vector<std::pair<std::string, int>> roles;
    std::vector<Learned> skills;
    int money;
    const char* kind;
    bool summon;
    bool answer;
    std::vector<std::string> piecesOff;
    std::vector<std::string> runesOff;
};
void PrintTo(const RedPointCase& c, std::ostream* out) {
    *out << c.name;
}

// Demo rows: pieces 1101 (part 1, its class step costs 1000, five 1901 and two more 1101), 1102 (part 2), 1103
// (part 3); runes 3001 and 3201 (both slot 1), 3202 (slot 2); role 1002's class-0 step wants five of 6102 and
// 6201 together and 500 money; skill SK1001_C rises to level 2 for 200 money and one 4001; pet item 2001 (pet
// P2001, thirty 2501 fragments summon it); 301 is a role experience item.
const RedPointCase kCases[] = {
    {"AFreePieceFitsAnEmptyPart", {{"u-glove", "1103", "", ""}}, {{"1001", 0}}, {}, 0, "Equip", false, true, {}, {}},
    {"TheLaterOfTwoPiecesOnOnePartComesOff",
     {{"u-a", "1102", "1001", "2"}, {"u-b", "1102", "1001", "2"}},
     {{"1001", 0}},
     {},
     0,
     "Equip",
     false,
     false,
     {"u-b"},
     {}},
    {"AWornPieceThatCanClassUpAnswersAtOnceWithoutRepairingLaterPieces",
     {{"u-sword", "1101", "1001", "20"},
      {"u-dup-1", "1102", "1001", "2"},
      {"u-dup-2", "1102", "1001", "2"},
      {"u-spare-1", "1101", "", ""},
      {"u-spare-2", "1101", "", ""},
      {"u-stone", "1901", "", "", 5}},
     {{"1001", 0}},
     {},
     5000,
     "Equip",
     false,
     true,
     {},
     {}},
    {"ASharedRuneSlotTakesTheLaterRuneOff",
     {{"r-a", "3001", "1001", ""}, {"r-b", "3201", "1001", ""}},
     {{"1001", 0}},
     {},
     0,
     "Rune",
     false,
     false,
     {},
     {"r-b"}},
    {"AFreeRuneOfAnEmptySlot",
     {{"r-a", "3001", "1001", ""}, {"r-free", "3202", "", ""}},
     {{"1001", 0}},
     {},
     0,
     "Rune",
     false,
     true,
     {},
     {}},
    {"TwoFragmentKindsAddUpForAClassUp",
     {{"f-a", "6102", "", "", 3}, {"f-b", "6201", "", "", 4}},
     {{"1002", 0}},
     {},
     500,
     "Role",
     false,
     true,
     {},
     {}},
    {"WithTheSecondFragmentKindMissingTheClassUpFails",
     {{"f-a", "6102", "", "", 30}},
     {{"1002", 0}},
     {},
     500,
     "Role",
     false,
     false,
     {},
     {}},
    {"ARoleExperienceItemLevelsARole", {{"x", "301", "", "", 1}}, {{"1002", 0}}, {}, 0, "Role", false, true, {}, {}},
    {"AnUnownedPetWithItsFragmentsNeedsTheSummonFlag",
     {{"p-frag", "2501", "", "", 30}},
     {{"1001", 0}},
     {},
     0,
     "Pet",
     false,
     false,
     {},
     {}},
    {"AnUnownedPetWithItsFragmentsCanBeSummoned",
     {{"p-frag", "2501", "", "", 30}},
     {{"1001", 0}},
     {},
     0,
     "Pet",
     true,
     true,
     {},
     {}},
    {"ASkillWithItsMaterialAndMoney",
     {{"m", "4001", "", "", 1}},
     {{"1001", 0}},
     {{"1001", "SK1001_C", 1}},
     200,
     "Skill",
     false,
     true,
     {},
     {}},
    {"ASkillShortOfMoney",
     {{"m", "4001", "", "", 1}},
     {{"1001", 0}},
     {{"1001", "SK1001_C", 1}},
     199,
     "Skill",
     false,
     false,
     {},
     {}},
    {"AnUnknownKind", {{"u-glove", "1103", "", ""}}, {{"1001", 0}}, {}, 0, "", true, false, {}, {}},
};

class RedPointTest : public gc_test::AccountServerTest, public ::testing::WithParamInterface<RedPointCase> {
protected:
    void SetUp() override { ASSERT_TRUE(Login()); }

    // Replaces the logged-in account's inventory, roles, skills and money with the case's (client side only).
    void Use(const RedPointCase& c) {
        auto& data = *account->AccountData;
        data.Items.clear();
        for (const auto& owned : c.items) {
            auto item = std::make_shared<Game::ItemData>();
            item->_id = owned.uid;
            item->_StaticID = owned.id;
            item->Count = owned.count;
            item->EquipRoleID = owned.role;
            item->EquipPart = owned.part;
            const auto row = item->ItemStaticData();
            const int type = row ? row->TYPE : -1;
            if (type == 2) {
                item->EquipData = std::make_shared<Game::EquipData>();
                item->EquipData->ItemID = owned.id;
                item->EquipData->EquipID = "E" + owned.id;
            }
            if (type == 10) item->RuneData = std::make_shared<Game::RuneData>();
            if (type == 4) item->PetData = std::make_shared<Game::PetData>(row->PetID());
            data.Items.push_back(item);
        }
        Items().InitItemsMap();
        data.RoleMap.clear();
        for (const auto& [id, roleClass] : c.roles) {
            auto role = std::make_shared<Game::RoleData>(Game::CharacterStaticData::GetStaticData(id));
            role->Class = roleClass;
            data.AddRole(role);
        }
        data.Skills = std::make_shared<Game::SkillDataList>();
        for (const auto& learned : c.skills) {
            auto skill = std::make_shared<Game::SkillData>();
            skill->Genre = learned.genre;
            skill->Level = learned.level;
            data.Skills->SkillMap[learned.role].push_back(skill);
        }
        Info().Money = c.money;
    }
    // The unique ids of the requests to the route, in sending order.
    static std::vector<std::string> Uids(const gc_test::ClientSends& sends, const std::string& route,
                                         const std::string& key) {
        const std::regex uid("\"" + key + "\":\"([^\"]*)\"");
        std::vector<std::string> out;
        for (const auto& line : sends.To(route)) {
            std::smatch match;
            out.push_back(std::regex_search(line, match, uid) ? match[1].str() : line);
        }
        return out;
    }
};

TEST_P(RedPointTest, AnswersFromWhatTheAccountOwnsAndRepairsDuplicateSlots) {
    const RedPointCase& c = GetParam();
    Use(c);
    gc_test::ClientSends sends;
    EXPECT_EQ(account->SetManager->IsAnyItemCanEquipOrUpgrade(c.kind, c.summon), c.answer);
    EXPECT_EQ(Uids(sends, "ItemHandler.SetItemEquipRole", "ItemUID"), c.piecesOff);
    EXPECT_EQ(Uids(sends, "RuneHandler.RemoveRune", "ItemUID"), c.runesOff);
    // A take-off changes nothing locally before its reply.
    for (const auto& owned : c.items)
        EXPECT_EQ(Item(owned.uid)->EquipRoleID, owned.role) << owned.uid;
}

INSTANTIATE_TEST_SUITE_P(Inventories, RedPointTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

class RedPointWithoutAccountTest : public gc_test::AccountServerTest {};

TEST_F(RedPointWithoutAccountTest, EveryKindAnswersFalse) {
    for (const char* kind : {"Skill", "Rune", "Equip", "Role", "Pet"})
        EXPECT_FALSE(account->SetManager->IsAnyItemCanEquipOrUpgrade(kind, true)) << kind;
}

} // namespace
