/*
 * Checks how MailManager sorts, receives and deletes mails against a test server, and how MailData
 * makes its texts and item lists. The plain tests at the start build their data by hand and need
 * no server. Tests that work on the stored mailbox call Query() first, which fills Mails; they
 * then send a request through the manager, wait for its callback and compare the answer, the
 * mailbox held and the request the server got. Requests carry the account id from the shared
 * command parameters, so a test can make one fail by changing it there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/data/AccountData.h"
#include "content/LocalizationText.h"
#include "engine/base/FileUtil.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonSerializer.h"
#include "social/MailManager.h"
#include "social/data/MailData.h"
#include "social/data/MailStaticData.h"
#include "support/SourceDir.h"
#include "support/client/AccountServerTest.h"

namespace mail_requests_test {

using Game::MailData;
using Game::MailManager;
using ItemList = MailManager::ItemList;

// The known account (it owns role 1002) over the demo tables and the shipped mail table, against the server's
// first mailbox: the read notice M-WELCOME, the compensation M-GIFT (1000 coins and the card of role 1003) and the
// event reward M-EVENT, whose kind leaves the mailbox once received.
class MailRequestsTest : public gc_test::RequestsServerTest {
protected:
    // An optional without a value stands for a failed request, an empty list for a success that
    // granted nothing, so tests check the optional before its content.
    struct Received {
        bool called = false;
        std::optional<ItemList> items;
        std::optional<ItemList> roles;
        // The mailbox as the callback found it.
        std::vector<std::string> heldThen;
    };

    void SetUp() override {
        const auto mails =
            eng::FileUtil::ReadAllText((gc_test::SourceDir() / "resources/StaticData" / "Mail.txt").string());
        ASSERT_TRUE(mails);
        // Loaded before the base fixture is set up, so that the mail kinds are known by the time
        // there are mails; IsAutoDelete() and the standard texts depend on them.
        Game::MailStaticData::InitStaticData(*mails, true);
        RequestsServerTest::SetUp();
    }
    MailManager& Mail() { return *account->MailManager; }
    // True means that the callback came, not that the server accepted the query: the test with an
    // unknown account id gets true here as well.
    bool Query() {
        bool called = false;
        Mail().QueryAllMail([&] { called = true; });
        return WaitFor([&] { return called; });
    }
    // Gives nullptr for a mail not in the list. The shared pointer keeps a mail alive after it has
    // left Mails, which the delete test relies on.
    std::shared_ptr<MailData> Held(const std::string& id) {
        for (const auto& mail : Mail().Mails)
            if (mail->_id == id) return mail;
        return nullptr;
    }
    std::vector<std::string> HeldIds() {
        std::vector<std::string> ids;
        for (const auto& mail : Mail().Mails)
            ids.push_back(mail->_id);
        return ids;
    }
    // Takes a function that starts a receive, hands it the callback to pass on and waits until
    // that has run. The callback writes into the local result by reference, so the wait has to
    // come before the return.
    template <class Send> Received Receive(Send send) {
        Received out;
        send([&](std::optional<ItemList> items, std::optional<ItemList> roles) {
            out.called = true;
            out.items = std::move(items);
            out.roles = std::move(roles);
            // Read inside the callback, because a mailbox read after the wait would not tell
            // whether the mail was gone before the callback ran.
            out.heldThen = HeldIds();
        });
        EXPECT_TRUE(WaitFor([&] { return out.called; }));
        return out;
    }
    static std::vector<std::string> Ids(const ItemList& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item->StaticID());
        return ids;
    }
    static std::shared_ptr<Game::ItemData> Line(const std::string& itemId) {
        return std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(itemId), 1, 0);
    }
};

// The sort key drops the part below a second, and equal keys keep the server's order. Mails at 100
// ms and 500 ms share a key and stay a, b whichever is older; with b at 10:00:01 and a at
// 10:00:00, b comes first.
TEST(MailOrder, MailsAreNewestFirstByTheWholeSecondTheyWereSent) {
    const auto base = *eng::DateTime::FromYMDHMS(2026, 3, 1, 10, 0, 0);
    const struct {
        const char* name;
        eng::DateTime first;  // the server's first mail "a"
        eng::DateTime second; // its second mail "b"
        std::vector<std::string> order;
    } cases[] = {
        {"0.4 s apart within one second keep the server's order",
         base.AddMilliseconds(100),
         base.AddMilliseconds(500),
         {"a", "b"}},
        {"the same, the older first", base.AddMilliseconds(500), base.AddMilliseconds(100), {"a", "b"}},
        {"a day apart, the older first", base, base.AddDays(1), {"b", "a"}},
        {"a day apart, the newer first", base.AddDays(1), base, {"a", "b"}},
        {"one second apart", base, base.AddSeconds(1), {"b", "a"}},
    };
    for (const auto& c : cases) {
        // A new manager is filled directly through ApplyQueryAllMail in each round, so no mail of
        // an earlier case is left in the list.
        Game::AccountManager owner;
        MailManager manager(owner);
        Game::QueryAllMailResult reply;
        for (const auto& [id, time] : {std::pair{"a", c.first}, std::pair{"b", c.second}}) {
            auto mail = std::make_shared<MailData>();
            mail->_id = id;
            mail->CreateTime = time;
            reply.Mails.push_back(mail);
        }
        // A null entry in the reply has to be dropped: the loop below reads _id from the entries
        // without a check, and the expected order has two ids.
        reply.Mails.push_back(nullptr);
        manager.ApplyQueryAllMail(reply);
        std::vector<std::string> order;
        for (const auto& mail : manager.Mails)
            order.push_back(mail->_id);
        EXPECT_EQ(order, c.order) << c.name;
    }
}

TEST(MailTexts, CustomTextsWinAndOnlyContentsThatBeginWithAKeyPrefixAreLocalized) {
    // Both tables are written here so that the keys resolve to known words: row 9 names K_From,
    // K_Title and K_Body, and the second table gives these their texts.
    Game::MailStaticData::InitStaticData("ID,Type,From,Title,Content,RetentionDays,AutoDelete\n"
                                         "9,Notice,K_From,K_Title,K_Body,30,0\n",
                                         true);
    Game::LocalizationText::InitStaticData(Game::LocalizationText::CurrentLanguage(),
                                           "KEY@VALUE\nK_From@Team\nK_Title@About {0}\nK_Body@{0} / {1} / {2}\n"
                                           "T_Prize@a prize\nUI_Gold@gold\n",
                                           true);
    MailData mail;
    mail.StaticID = "9";
    mail.Titles = {"T_Prize"};
    // T_Prize and UI_Gold are looked up, while xT_Prize holds the same key after another letter
    // and stays as it is: the prefix has to stand at the start.
    mail.Contents = {"T_Prize", "xT_Prize", "UI_Gold"};
    EXPECT_EQ(mail.From(), "Team");
    EXPECT_EQ(mail.Title(), "About T_Prize") << "title arguments are used as they are";
    EXPECT_EQ(mail.GetContents(), (std::vector<std::string>{"a prize", "xT_Prize", "gold"}));
    // Info() fills {0}, {1} and {2} with the contents after they were localized, unlike Title(),
    // which puts its arguments in raw.
    EXPECT_EQ(mail.Info(), "a prize / xT_Prize / gold");

    mail.CustomTitle = "Just for you";
    mail.CustomFrom = "The King";
    EXPECT_EQ(mail.Title(), "Just for you");
    EXPECT_EQ(mail.From(), "The King");

    // A StaticID without a row gives empty texts even when contents are present, and the mail does
    // not count as AutoDelete. A custom title needs no row and is still shown.
    MailData unknown;
    unknown._id = "M-X";
    unknown.StaticID = "no-such-kind";
    unknown.Contents = {"T_Prize"};
    EXPECT_EQ(unknown.Title(), "");
    EXPECT_EQ(unknown.From(), "");
    EXPECT_EQ(unknown.Info(), "");
    EXPECT_FALSE(unknown.IsAutoDelete());
    unknown.CustomTitle = "Still shown";
    EXPECT_EQ(unknown.Title(), "Still shown");
}

TEST(MailItems, TheItemsKeepTheServersOrderWhetherSentAsAnObjectOrItsText) {
    // The ids come as 34, 1, 12, which is neither number nor text order, so a container that sorts
    // its keys would be noticed. The second form wraps the same object in a string, which has to
    // be parsed once more.
    for (const char* items :
         {R"({"Items": {"34": 5, "1": 100, "12": 7}})", R"({"Items": "{\"34\":5,\"1\":100,\"12\":7}"})"}) {
        const auto mail = Game::JsonSerializer::Deserialize<MailData>(nlohmann::ordered_json::parse(items));
        ASSERT_NE(mail, nullptr) << items;
        EXPECT_EQ(mail->GetItems(), (MailData::ItemCounts{{"34", 5}, {"1", 100}, {"12", 7}})) << items;
    }
    MailData built;
    EXPECT_FALSE(built.HasItems());
    built.AddItem("9", 1);
    built.AddItem("2", 3);
    // A second AddItem for an id replaces the count and keeps the place: 9 goes from 1 to 4, not
    // to 5, and still stands before 2.
    built.AddItem("9", 4);
    EXPECT_EQ(built.GetItems(), (MailData::ItemCounts{{"9", 4}, {"2", 3}}));
}

TEST_F(MailRequestsTest, TheQueryListsTheStoredMailboxNewestFirstAndAFailureKeepsIt) {
    ASSERT_TRUE(Query());
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-GIFT", "M-EVENT", "M-WELCOME"}));
    const auto gift = Held("M-GIFT");
    EXPECT_EQ(gift->GetItems(), (MailData::ItemCounts{{"1", 1000}, {"6003", 1}}));
    EXPECT_FALSE(gift->Received);
    EXPECT_TRUE(Held("M-WELCOME")->Received);
    EXPECT_TRUE(Held("M-EVENT")->IsAutoDelete());
    const auto sent = SentTo(MailManager::QueryAllMailRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["AID"], Info().ID());

    // The server does not know this account, so the query fails. One mail is then taken off the
    // held list: two ids afterwards show that the list was kept, where a successful reply would
    // have brought back three.
    account->HttpManager->CommandParameter()["AID"] = "no-such-account";
    Mail().Mails.pop_back();
    ASSERT_TRUE(Query());
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-GIFT", "M-EVENT"})) << "a failure keeps the list held";
}

TEST_F(MailRequestsTest, AnAutoDeleteMailIsGoneBeforeTheCallbackAndAPlainOneIsMarked) {
    ASSERT_TRUE(Query());
    // M-EVENT is of an AutoDelete kind: it has left Mails by the time the callback runs, so code
    // that redraws the list there no longer finds it.
    const Received event = Receive([&](auto done) { Mail().ReceveMail(Held("M-EVENT"), done); });
    ASSERT_TRUE(event.items && event.roles);
    EXPECT_EQ(Ids(*event.items), (std::vector<std::string>{Game::ItemStaticData::GoldItemID}));
    EXPECT_EQ(event.heldThen, (std::vector<std::string>{"M-GIFT", "M-WELCOME"}));
    EXPECT_TRUE(event.roles->empty());

    // Read after the first receive, so that the difference of 1000 comes from M-GIFT alone.
    const int money = Info().Money;
    const auto gift = Held("M-GIFT");
    const Received received = Receive([&](auto done) { Mail().ReceveMail(gift, done); });
    ASSERT_TRUE(received.items && received.roles);
    EXPECT_EQ(received.heldThen, (std::vector<std::string>{"M-GIFT", "M-WELCOME"}));
    EXPECT_TRUE(gift->Received);
    EXPECT_EQ(Ids(*received.roles), (std::vector<std::string>{"6003"})) << "role 1003 was new when received";
    EXPECT_EQ(Info().Money, money + 1000);
    const auto sent = SentTo(MailManager::ReceiveMailRoute);
    // Entry 0 belongs to M-EVENT, entry 1 to the gift.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["_id"], "M-GIFT");
    EXPECT_EQ(sent[1]["AID"], Info().ID());

    // The receives changed Mails on the client, so a new query is needed to see what the server
    // holds.
    ASSERT_TRUE(Query());
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-GIFT", "M-WELCOME"})) << "the server stored both receives";
    EXPECT_TRUE(Held("M-GIFT")->Received);
}

TEST_F(MailRequestsTest, AFailedReceiveGivesNoListsAndAReceiveOfNothingGivesEmptyOnes) {
    ASSERT_TRUE(Query());
    // M-WELCOME is already received, so the server refuses, and both lists come back without a
    // value.
    const Received refused = Receive([&](auto done) { Mail().ReceveMail(Held("M-WELCOME"), done); });
    EXPECT_FALSE(refused.items);
    EXPECT_FALSE(refused.roles);

    const Received all = Receive([&](auto done) { Mail().ReceiveAllMail(done); });
    ASSERT_TRUE(all.items && all.roles);
    // The items follow the mailbox order: coins and card of M-GIFT, then the reward of M-EVENT.
    // The card 6003 appears among the roles too, since role 1003 was not owned.
    EXPECT_EQ(Ids(*all.items), (std::vector<std::string>{"1", "6003", Game::ItemStaticData::GoldItemID}));
    EXPECT_EQ(Ids(*all.roles), (std::vector<std::string>{"6003"}));
    EXPECT_EQ(all.heldThen, (std::vector<std::string>{"M-GIFT", "M-WELCOME"}));
    for (const auto& mail : Mail().Mails)
        EXPECT_TRUE(mail->Received) << mail->_id;

    // The receive above left nothing waiting, so this one succeeds with an empty list.
    const Received nothing = Receive([&](auto done) { Mail().ReceiveAllMail(done); });
    ASSERT_TRUE(nothing.items && nothing.roles) << "a success without items is not a failure";
    EXPECT_TRUE(nothing.items->empty());
}

TEST_F(MailRequestsTest, GetNewRoleKeepsRoleCardsOfRolesNotOwnedEachEntryOnce) {
    const auto owned = Line("6002");
    const auto fresh = Line("6003");
    const auto coins = Line(Game::ItemStaticData::MoneyItemID);
    ASSERT_TRUE(owned->ItemStaticData() && fresh->ItemStaticData());
    // The expected result below rests on 1002 being the one role owned.
    ASSERT_EQ(account->AccountData->RoleIDs(), (std::vector<std::string>{"1002"}));
    // 6002 falls out because role 1002 is owned, and the coins because they are no role card. The
    // fresh entry is given twice and listed once, which leaves 6003 and 6004 in the order given.
    EXPECT_EQ(Ids(Mail().GetNewRole({owned, coins, fresh, fresh, Line("6004")})),
              (std::vector<std::string>{"6003", "6004"}));
    EXPECT_TRUE(Mail().GetNewRole({owned, coins}).empty());
}

TEST_F(MailRequestsTest, DeletingAMailNoLongerHeldStillSucceedsWhenTheServerAccepts) {
    ASSERT_TRUE(Query());
    const auto welcome = Held("M-WELCOME");
    // Taken off the client's list while the server still has it. The answer follows the server, so
    // a mail missing here does not make the delete fail.
    std::erase(Mail().Mails, welcome);
    bool answer = false;
    bool called = false;
    Mail().DelMail(welcome, MailManager::Delete::Player, [&](bool ok) {
        answer = ok;
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_TRUE(answer);
    const auto sent = SentTo(MailManager::DelMailRoute);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["_id"], "M-WELCOME");
    EXPECT_EQ(sent[0]["_Deleter"], 1);
    EXPECT_EQ(sent[0]["AID"], Info().ID());

    // The three deletes share this flag, and it has to be reset before each further one, or the
    // wait would end at once with the earlier answer.
    called = false;
    Mail().DelMail(Held("M-GIFT"), MailManager::Delete::Player, [&](bool ok) {
        answer = ok;
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_TRUE(answer);
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-EVENT"}));

    called = false;
    // The first delete took this mail off the server, so the same call now answers false and
    // leaves the held list alone.
    Mail().DelMail(welcome, MailManager::Delete::Player, [&](bool ok) {
        answer = ok;
        called = true;
    });
    ASSERT_TRUE(WaitFor([&] { return called; }));
    EXPECT_FALSE(answer) << "the server no longer has it";
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-EVENT"}));
    ASSERT_TRUE(Query());
    EXPECT_EQ(HeldIds(), (std::vector<std::string>{"M-EVENT"}));
}

TEST_F(MailRequestsTest, TheTestMailsArriveOnTheServerAndLocally) {
    // The server answers the send once the mail is stored; a query sent before that may list the mailbox without it.
    bool answered = false;
    Mail().GMTestMail([&] { answered = true; });
    ASSERT_TRUE(WaitFor([&] { return answered; }));
    ASSERT_EQ(SentTo(MailManager::SendTestMailRoute).size(), 1u);
    ASSERT_TRUE(Query());
    ASSERT_FALSE(Mail().Mails.empty());
    EXPECT_EQ(Mail().Mails.front()->_id, "M-TEST-1") << "sent now, so the newest";
    EXPECT_EQ(Mail().Mails.front()->Title(), "Test mail 1");

    // CreateTestMail fills the list before it returns, so there is no wait. The list is emptied
    // first so that the three entries counted are its own.
    Mail().Mails.clear();
    Mail().CreateTestMail();
    ASSERT_EQ(Mail().Mails.size(), 3u);
    EXPECT_EQ(Mail().Mails[0]->GetItems(), (MailData::ItemCounts{{"32", 100}, {"33", 100}, {"34", 100}}));
    EXPECT_EQ(Mail().Mails[1]->Contents, (std::vector<std::string>{"Test 1", "Test 2"}));
    EXPECT_EQ(Mail().Mails[2]->GetItems(), (MailData::ItemCounts{{"33", 100}}));
    EXPECT_EQ(Mail().Mails[2]->StaticID, "3");
}

} // namespace mail_requests_test
