#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

#include "InventoryFixture.h"
#include "items/ExtraDropCountSettingList.h"
#include "net/http/HttpClient.h"
#include "net/http/HttpManager.h"
#include "net/json/JsonReply.h"

namespace inventory_test {
namespace {

using Json = nlohmann::ordered_json;

// Answers every request at once with one canned outcome: an error, or a reply document.
class CannedClient : public Game::HttpClient {
public:
    CannedClient(std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json> reply)
        : Game::HttpClient("127.0.0.1:1"), error_(std::move(error)), reply_(std::move(reply)) {}
    void request(const std::string&, Json, Game::WWWCallback callback) override {
        callback(error_, reply_ ? std::make_shared<Game::JsonReply>(std::make_shared<Json>(*reply_)) : nullptr);
    }

private:
    std::shared_ptr<Game::WWWError> error_;
    std::shared_ptr<Json> reply_;
};

class ItemRequestRepliesTest : public InventoryTest {
protected:
    void Answer(std::shared_ptr<Game::WWWError> error, std::shared_ptr<Json> reply) {
        account->HttpManager->HttpClient = std::make_shared<CannedClient>(std::move(error), std::move(reply));
    }
};

// The extra-drop query tells a failed request (nothing) from a reply that does not map (the list held).
TEST_F(ItemRequestRepliesTest, TheExtraDropQueryHandsOutTheHeldListUnlessTheRequestFailed) {
    struct Case {
        const char* name;
        std::shared_ptr<Game::WWWError> error;
        std::shared_ptr<Json> reply;
        bool getsHeldList;
    };
    const Case cases[] = {
        {"request error", std::make_shared<Game::WWWError>("E1", "refused"), nullptr, false},
        {"null reply", nullptr, std::make_shared<Json>(nullptr), false},
        {"unmappable reply", nullptr, std::make_shared<Json>(Json{{"List", "not a list"}}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto held = std::make_shared<Game::ExtraDropCountSettingList>();
        Items().ExtraDropCountSetting = held;
        Answer(c.error, c.reply);
        int calls = 0;
        std::shared_ptr<Game::ExtraDropCountSettingList> got;
        Items().QueryExtraDropCountData([&](std::shared_ptr<Game::ExtraDropCountSettingList> list) {
            ++calls;
            got = std::move(list);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(got, c.getsHeldList ? held : nullptr);
        EXPECT_EQ(Items().ExtraDropCountSetting, held);
    }
}

// A mapped reply replaces the held list, and the caller gets the new one.
TEST_F(ItemRequestRepliesTest, AMappedExtraDropReplyReplacesTheHeldList) {
    Items().ExtraDropCountSetting = std::make_shared<Game::ExtraDropCountSettingList>();
    const auto before = Items().ExtraDropCountSetting;
    Answer(nullptr, std::make_shared<Json>(Json{{"List", Json::array()}}));
    std::shared_ptr<Game::ExtraDropCountSettingList> got;
    Items().QueryExtraDropCountData([&](std::shared_ptr<Game::ExtraDropCountSettingList> list) { got = list; });
    ASSERT_NE(got, nullptr);
    EXPECT_NE(got, before);
    EXPECT_EQ(got, Items().ExtraDropCountSetting);
}

// A GM level set reads nothing of its reply: any reply that arrived counts, an object or another value; an
// error or an empty reply does not, and then the level stays.
TEST_F(ItemRequestRepliesTest, AnAcknowledgedRequestCountsEveryReplyThatArrived) {
    struct Case {
        const char* name;
        std::shared_ptr<Game::WWWError> error;
        std::shared_ptr<Json> reply;
        bool ok;
    };
    const Case cases[] = {
        {"request error", std::make_shared<Game::WWWError>("E1", "refused"), nullptr, false},
        {"null reply", nullptr, std::make_shared<Json>(nullptr), false},
        {"empty object", nullptr, std::make_shared<Json>(Json::object()), true},
        {"a bare true", nullptr, std::make_shared<Json>(true), true},
        {"a text", nullptr, std::make_shared<Json>("OK"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Items().GetItemByID("7001")->Level = 1;
        Answer(c.error, c.reply);
        int calls = 0;
        bool ok = !c.ok;
        Items().GMSetItemLv("7001", 9, [&](bool answer) {
            ++calls;
            ok = answer;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(Items().GetItemByID("7001")->Level, c.ok ? 9 : 1);
    }
}

// A query answered with something that is not an item says the server holds none of the id: the owned entry
// goes, as it does for a count of 0; a failed request keeps it.
TEST_F(ItemRequestRepliesTest, AnItemQueryAnsweredWithNoItemRemovesTheOwnedEntry) {
    struct Case {
        const char* name;
        std::shared_ptr<Game::WWWError> error;
        std::shared_ptr<Json> reply;
        bool removed;
        bool getsItem;
    };
    const Case cases[] = {
        {"request error", std::make_shared<Game::WWWError>("E1", "refused"), nullptr, false, false},
        {"a text", nullptr, std::make_shared<Json>("none"), true, false},
        {"count zero", nullptr, std::make_shared<Json>(Json{{"_id", ""}, {"_StaticID", "7001"}, {"Count", 0}}), true,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!Items().GetItemByID("7001")) {
            Owned().push_back(Line("u-ore", "7001", 5));
            Items().InitItemsMap();
        }
        Answer(c.error, c.reply);
        int calls = 0;
        Items().QueryItemByID("7001", [&](Game::ItemManager::ItemPtr item) {
            ++calls;
            EXPECT_EQ(item != nullptr, c.getsItem);
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(Items().GetItemByUID("u-ore") == nullptr, c.removed);
    }
}

} // namespace
} // namespace inventory_test
