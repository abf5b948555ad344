#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "equipment/EquipScreenRules.h"
#include "equipment/data/EquipData.h"
#include "items/data/ItemData.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"

namespace {

using namespace Game::equip_screen;

ItemPtr Item(const std::string& uid, const std::string& itemId, int count = 1) {
    auto item = std::make_shared<Game::ItemData>();
    item->_id = uid;
    item->_StaticID = itemId;
    item->Count = count;
    return item;
}

// The demo tables; no account.
class EquipScreenRulesTest : public gc_test::ClientTest {
protected:
    void SetUp() override { gc_test::LoadDemoTables(); }
};

// Experience items rank first, class-up items next, the rest last, whatever their colour; that also settles two
// items of one material type, which the sort needs.
TEST_F(EquipScreenRulesTest, TheMaterialFirstOrderRanksTheTypesThenTheEquipmentOrder) {
    struct Case {
        const char* first;
        const char* second;
    };
    // 7002 and 7004 are colour-2 experience items, 1901 a colour-3 and 1903 a colour-4 class-up item, 1101 a
    // colour-2 and 1121 a colour-4 piece.
    const Case cases[] = {{"7002", "1903"}, {"1901", "1121"}, {"7004", "7002"}, {"1903", "1901"}, {"1121", "1101"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " before " + c.second);
        const auto a = Item("a", c.first);
        const auto b = Item("b", c.second);
        EXPECT_TRUE(MaterialFirstBefore(*a, *b));
        EXPECT_FALSE(MaterialFirstBefore(*b, *a));
    }
}

TEST_F(EquipScreenRulesTest, OneKeyTakesNothingForAPieceThatNeedsNoExperience) {
    Game::EquipData record;
    record.ItemID = "1101";
    record.EquipID = "E1101";
    const Game::LevelEventStaticData* noLimit = nullptr;
    const long long need = NeededExp(record, noLimit);
    ASSERT_GT(need, 0);
    // Experience up to the cap already absorbed: nothing more is needed, so nothing is picked.
    record.Exp = static_cast<int>(need);
    MaterialMap picked;
    AddMaterial(record, noLimit, {Item("exp", "7004", 5)}, picked);
    EXPECT_TRUE(picked.empty());
}

} // namespace
