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

} // namespace
} // namespace inventory_test
