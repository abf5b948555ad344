#include "net/socket/LogMask.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(LogMask, HidesTheSessionIdAndItsRegisteredShortKeyAtEveryDepth) {
    Net::LogMask::AddMaskedKey("sk9");
    const Json message = {{"SessionID", "secret-1"},
                          {"p", {{"sk9", "secret-2"}, {"Name", "kept"}}},
                          {"#sd", Json::array({{{"SessionID", "secret-3"}}})}};
    const std::string text = Net::LogMask::ToLogText(message);
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_NE(text.find("\"SessionID\":\"***\""), std::string::npos);
}

TEST(LogMask, CutsLongMessages) {
    const Json message = {{"Text", std::string(5000, 'x')}};
    EXPECT_LE(Net::LogMask::ToLogText(message, 100).size(), 103u);
}

TEST(LogMask, ShowsAMessageNestedTooDeeplyAsAPlaceholderWithAnError) {
    // Copying, masking and dumping recurse once per level (fuzz/corpus/polling_receive/deep_nesting.bin).
    const std::string deep = std::string(8000, '[') + std::string(8000, ']');
    const Json message = Json::parse(R"({"SessionID": "secret", "p": )" + deep + "}");
    eng::log::Capture capture;
    EXPECT_EQ(Net::LogMask::ToLogText(message), Net::LogMask::TooDeepText);
    EXPECT_TRUE(capture.HasError("nests deeper than 100 levels"));
}

} // namespace
