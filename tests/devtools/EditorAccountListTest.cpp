/*
 * Checks the list of editor accounts: filtering by server, finding an index, inserting, removing
 * duplicates, and taking the current account from the saved login. Most checks turn the entries
 * into text and compare whole lists, so the order of entries is tested along with their content.
 * One list is shared through a static container, while the container tests use their own local
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SavedLogin.h"
#include "devtools/EditorAccountList.h"
#include "support/client/ClientTest.h"

namespace {

using Game::EditorAccountInfo;
using Game::EditorAccountInfoContainer;

std::shared_ptr<EditorAccountInfo> Entry(std::string xid, std::string dbid, std::string url, std::string name = {}) {
    auto entry = std::make_shared<EditorAccountInfo>();
    entry->XID = std::move(xid);
    entry->DBID = std::move(dbid);
    entry->ServerURL = std::move(url);
    entry->Name = std::move(name);
    return entry;
}

// ToString joins server, DBID, name and XID with underscores, so an entry without a name shows two
// in a row, as in "s1_2__c".
std::vector<std::string> Texts(const std::vector<std::shared_ptr<EditorAccountInfo>>& list) {
    std::vector<std::string> out;
    for (const auto& info : list)
        out.push_back(info->ToString());
    return out;
}

class EditorAccountInfoTest : public gc_test::ClientTest {
protected:
    // The shared container outlives a single test, so it is emptied both before and after each
    // one.
    void SetUp() override { Infos().clear(); }
    void TearDown() override { Infos().clear(); }
    static std::vector<std::shared_ptr<EditorAccountInfo>>& Infos() {
        return EditorAccountInfo::AllAccountContainer().Infos;
    }
};

TEST_F(EditorAccountInfoTest, ListsByServerAndFindsTheIndexOfAnId) {
    Infos() = {Entry("a", "1", "s1", "Ann"), Entry("b", "1", "s2"), Entry("c", "2", "s1")};
    const auto s1 = EditorAccountInfo::GetAccountInfoMap("s1");
    EXPECT_EQ(Texts(s1), (std::vector<std::string>{"s1_1_Ann_a", "s1_2__c"}));
    EXPECT_EQ(EditorAccountInfo::GetNowIndex("c", s1), 1);
    // An unknown id gives 0, the same result as a match on the first entry.
    EXPECT_EQ(EditorAccountInfo::GetNowIndex("nobody", s1), 0);
}

TEST_F(EditorAccountInfoTest, InsertReusesTheLastEntryWithoutAnIdAndIgnoresAKnownId) {
    Infos() = {Entry("", "0", "old"), Entry("a", "1", "s1"), Entry("", "0", "older")};
    EditorAccountInfo::InsertAccount("a", "9", "s9");
    EXPECT_EQ(Infos().size(), 3U);
    EditorAccountInfo::InsertAccount("n", "5", "s5");
    // The blank entry at the end was filled, not the one at the front.
    EXPECT_EQ(Texts(Infos()), (std::vector<std::string>{"old_0__", "s1_1__a", "s5_5__n"}));
    EditorAccountInfo::InsertAccount("m", "6", "s6");
    // The remaining blank entry stood first, yet the filled one is now last: a reused entry moves
    // to the end of the list.
    EXPECT_EQ(Texts(Infos()), (std::vector<std::string>{"s1_1__a", "s5_5__n", "s6_6__m"}));
    EditorAccountInfo::InsertAccount("k", "7", "s7");
    EXPECT_EQ(Infos().size(), 4U); // a new entry once none is free
}

TEST_F(EditorAccountInfoTest, ContainerAddsUniqueEntriesAndOneEntryPerServerAccount) {
    EditorAccountInfoContainer list;
    list.AddAccount(Entry("a", "1", "s1"));
    // A separate object with equal fields, so duplicates are recognised by content and not by
    // pointer.
    list.AddAccount(Entry("a", "1", "s1"));
    list.AddAccount(Entry("a", "2", "s1"));
    EXPECT_EQ(list.Infos.size(), 2U);
    EXPECT_TRUE(list.AddUnitAccount(Entry("z", "1", "s1")));
    // The new entry has the same server and DBID as "a"/"1", so it replaces that one and goes to
    // the end, although the XID differs.
    EXPECT_EQ(Texts(list.Infos), (std::vector<std::string>{"s1_2__a", "s1_1__z"}));
    const auto held = list.Infos.front();
    EXPECT_FALSE(list.AddUnitAccount(held));
    // Adding an entry that is already held returns false but still moves it to the end.
    EXPECT_EQ(Texts(list.Infos), (std::vector<std::string>{"s1_1__z", "s1_2__a"}));
    EXPECT_TRUE(list.AddUnitAccount(Entry("q", "3", "s3")));
    EXPECT_EQ(list.Infos.size(), 3U);
}

TEST_F(EditorAccountInfoTest, CurrentAccountComesFromTheSavedLogin) {
    Game::SavedLogin::SetSavedDBID("4");
    Game::SavedLogin::SetSavedID("saved-id");
    EditorAccountInfoContainer list;
    EXPECT_EQ(list.GetNowAccount(), nullptr);
    const auto made = list.AddAccount();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->XID, "saved-id");
    EXPECT_EQ(made->DBID, "4");
    EXPECT_FALSE(made->ServerURL.empty());
    EXPECT_EQ(list.GetNowAccount(), made);
    EXPECT_EQ(list.AddAccount(), made); // found, not made again
    EXPECT_EQ(list.Infos.size(), 1U);
}

} // namespace
