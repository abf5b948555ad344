/*
 * Checks how a Base64 bit text switches features on and off, and how the same switches choose item
 * level caps. An id is a decimal string that names one bit. The static tests pass the text in,
 * while the instance tests read it through a callback that may have none yet. The two forms treat
 * empty ids in a list differently, so each is pinned on its own. A cap needs both a table row and
 * an item colour, so the cap tests install both first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/BaseBitData.h"
#include "core/VersionControlManager.h"
#include "core/data/VersionItemLvStaticData.h"
#include "support/client/ClientTest.h"

using Game::BaseBitData;
using Game::Languages;
using Game::VersionControlManager;

namespace {

// Bits 1 and 9: the bytes 0x02 0x02.
const std::string kTwoBytes = "AgI=";

// Builds a switch text from bit numbers, so a test can name the bits it needs instead of carrying
// an encoded literal.
std::string BitsText(std::initializer_list<int> bits) {
    BaseBitData data;
    for (int bit : bits) {
        data.SetIndex(bit);
    }
    return data.BitString();
}

struct IdCase {
    const char* id;
    bool active;
};

class StaticSingleTest : public ::testing::TestWithParam<IdCase> {};

// Bit n is read from byte n / 8 under the mask 1 << (n % 8). For 9 that is 0x02 in byte 1, which
// is set; for 3 it is 0x08 in byte 0, which is clear; 17 would need a third byte and counts as
// off.
TEST_P(StaticSingleTest, TestsTheBitOfADecimalId) {
    EXPECT_EQ(VersionControlManager::IsVersionActive(kTwoBytes, GetParam().id), GetParam().active)
        << "id \"" << GetParam().id << "\"";
}

// Blanks around the number and a plus sign are accepted. Trailing text, a fraction, a negative
// number or one too large for 32 bits is off rather than an error.
INSTANTIATE_TEST_SUITE_P(TwoByteSet, StaticSingleTest,
                         ::testing::Values(IdCase{"1", true}, IdCase{"3", false}, IdCase{"9", true},
                                           IdCase{"17", false}, IdCase{" 9 ", true}, IdCase{"+9", true},
                                           IdCase{"", true}, IdCase{"9a", false}, IdCase{"1.5", false},
                                           IdCase{"-1", false}, IdCase{"99999999999", false}));

TEST(VersionControlManagerTest, AnEmptySwitchTextFailsEveryIdButPassesAnEmptyList) {
    EXPECT_FALSE(VersionControlManager::IsVersionActive("", ""));
    EXPECT_FALSE(VersionControlManager::IsVersionActive("", "1"));
    // The vector type is spelled out because a bare {} could also initialise the overload that
    // takes one id.
    EXPECT_TRUE(VersionControlManager::IsVersionActive("", std::vector<std::string>{}));
    EXPECT_FALSE(VersionControlManager::IsVersionActive("", {"1"}));
}

// An empty first id ends the test with true, so the missing bit 5 does not matter. Once the first
// id has passed, an empty, unset or unreadable later id fails the list.
TEST(VersionControlManagerTest, StaticListIsDecidedByAnEmptyFirstIdButFailedByALaterOne) {
    const std::string bit5 = BitsText({1, 5});
    EXPECT_TRUE(VersionControlManager::IsVersionActive(kTwoBytes, {"", "5"}));
    EXPECT_FALSE(VersionControlManager::IsVersionActive(bit5, {"5", ""}));
    EXPECT_TRUE(VersionControlManager::IsVersionActive(bit5, {"5", "1"}));
    EXPECT_FALSE(VersionControlManager::IsVersionActive(bit5, {"5", "2"}));
    EXPECT_FALSE(VersionControlManager::IsVersionActive(bit5, {"5", "x"}));
}

// No account text is a different state from an empty list or id: even those two, which can pass
// after login, are false here.
TEST(VersionControlManagerTest, InstanceTestsAreFalseBeforeLoginForEveryId) {
    const VersionControlManager manager([] { return std::optional<std::string>{}; });
    EXPECT_FALSE(manager.IsVersionActive(""));
    EXPECT_FALSE(manager.IsVersionActive("1"));
    EXPECT_FALSE(manager.IsVersionActive(std::vector<std::string>{}));
    EXPECT_EQ(manager.VersionInfo(), "");
}

TEST(VersionControlManagerTest, InstanceTestsReadTheCurrentAccountTextEveryTime) {
    std::optional<std::string> account = BitsText({5});
    const VersionControlManager manager([&] { return account; });
    EXPECT_TRUE(manager.IsVersionActive(""));
    EXPECT_TRUE(manager.IsVersionActive("5"));
    // An empty id after a set one passes here, unlike in the static list.
    EXPECT_TRUE(manager.IsVersionActive({"5", ""}));
    EXPECT_TRUE(manager.IsVersionActive(std::vector<std::string>{}));
    EXPECT_FALSE(manager.IsVersionActive({"5", "6"}));

    // The callback captures account by reference, so the assignment reaches the existing manager.
    account = BitsText({6}); // a new login reply
    EXPECT_FALSE(manager.IsVersionActive("5"));
    EXPECT_EQ(manager.VersionInfo(), *account);
    // An empty first id does not settle the instance list: 5 is still tested, and it is off.
    EXPECT_FALSE(manager.IsVersionActive({"", "5"}));
}

// Bit 181 alone turns on both ids, so one cannot be switched without the other.
TEST(VersionControlManagerTest, TheRuneSwitchSharesItsBitWithVietnamese) {
    const std::string text = BitsText({181});
    EXPECT_TRUE(VersionControlManager::IsVersionActive(text, VersionControlManager::RuneUpgradeByGold));
    EXPECT_TRUE(VersionControlManager::IsVersionActive(
        text, VersionControlManager::LanguageVersionID(Game::LanguageInfo::Number(Languages::VIE))));
    EXPECT_FALSE(VersionControlManager::IsVersionActive(
        text, VersionControlManager::LanguageVersionID(Game::LanguageInfo::Number(Languages::ENG))));
    EXPECT_EQ(VersionControlManager::LanguageVersionMap().size(), 13u);
    EXPECT_EQ(VersionControlManager::LanguageVersionMap().front().second, "186");
}

class GetMaxItemLvTest : public ::testing::Test, public gc_test::FreshClientServices {
protected:
    void SetUp() override {
        Game::VersionItemLvStaticData::InitStaticData("ID,WhiteLv,GreenLv,BlueLv,PurpleLv,GoldLv,RedLv\n"
                                                      "0,10,20,30,40,50,60\n"
                                                      "41,11,21,31,41,51,61\n"
                                                      "42,12,22,32,42,52,62\n"
                                                      "45,15,25,35,45,55,65\n",
                                                      true);
        // Item "i<c>" has colour c.
        Game::VersionItemLvStaticData::SetItemColorSource([](std::string_view id) -> std::optional<int> {
            // The digit is handed on as it stands, so "i6" gives 6, for which the table has no
            // column, and "zz" gives no colour. Both end in a cap of 0.
            if (id.size() == 2 && id[0] == 'i') {
                return id[1] - '0';
            }
            return std::nullopt;
        });
    }
    // Takes out the colour source that SetUp installed, so it does not outlast the test.
    void TearDown() override { Game::VersionItemLvStaticData::SetItemColorSource(nullptr); }
};

struct CapCase {
    std::vector<int> bits;
    const char* item;
    int cap;
};

class GetMaxItemLvCases : public GetMaxItemLvTest, public ::testing::WithParamInterface<CapCase> {};

// The highest set switch picks the row and the colour picks the column: bits 41 and 45 with "i2"
// read BlueLv of row 45, which is 35. The order of setting bits is irrelevant, and row 0 serves
// when no level switch is set.
TEST_P(GetMaxItemLvCases, UsesTheRowOfTheHighestSetLevelSwitch) {
    BaseBitData bits;
    for (int bit : GetParam().bits) {
        bits.SetIndex(bit);
    }
    EXPECT_EQ(Game::VersionItemLvStaticData::GetMaxItemLv(bits.BitString(), GetParam().item), GetParam().cap);
}

INSTANTIATE_TEST_SUITE_P(Cases, GetMaxItemLvCases,
                         ::testing::Values(CapCase{{}, "i0", 10}, CapCase{{}, "i5", 60}, CapCase{{41}, "i1", 21},
                                           CapCase{{41, 45}, "i2", 35}, CapCase{{42, 41}, "i4", 52},
                                           CapCase{
                                               {43}, "i3", 0}, // switch set, row missing: the default row is not tried
                                           CapCase{{41, 43}, "i3", 0}, // 43 outranks 41
                                           CapCase{{44, 45}, "i3", 45}, CapCase{{}, "i6", 0}, CapCase{{41}, "zz", 0}));

} // namespace
