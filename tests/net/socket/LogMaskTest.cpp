/*
 * Checks that secrets do not reach log text by either route: ToLogText masks values in parsed
 * JSON, and MaskPlainText masks them in text that may be cut off or not be JSON. IsMaskedKey
 * decides by name, and AddMaskedKey adds further names to that decision. ToLogText also limits the
 * length of its output and replaces messages that nest too deeply.
 */
#include "net/socket/LogMask.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(LogMask, HidesTheSessionIdAndItsRegisteredShortKeyAtEveryDepth) {
    // Has to come before ToLogText: the name itself says nothing secret, so its value is masked
    // because of this registration.
    Net::LogMask::AddMaskedKey("sk9");
    const Json message = {{"SessionID", "secret-1"},
                          {"p", {{"sk9", "secret-2"}, {"Name", "kept"}}},
                          {"#sd", Json::array({{{"SessionID", "secret-3"}}})}};
    const std::string text = Net::LogMask::ToLogText(message);
    // The three hidden values share the prefix "secret", so one search covers the top level, the
    // nested object and the object inside the array.
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_NE(text.find("\"SessionID\":\"***\""), std::string::npos);
}

TEST(LogMask, CutsLongMessages) {
    const Json message = {{"Text", std::string(5000, 'x')}};
    // The limit of 100 applies to the message text; the other three characters leave room for a
    // mark at the cut.
    EXPECT_LE(Net::LogMask::ToLogText(message, 100).size(), 103u);
}

TEST(LogMask, ShowsAMessageNestedTooDeeplyAsAPlaceholderWithAnError) {
    // Copying, masking and dumping recurse once per level (fuzz/corpus/polling_receive/deep_nesting.bin).
    const std::string deep = std::string(8000, '[') + std::string(8000, ']');
    // The array levels sit beside a SessionID, so the exact match with the placeholder below also
    // proves that no part of the message is shown.
    const Json message = Json::parse(R"({"SessionID": "secret", "p": )" + deep + "}");
    // Must exist before ToLogText runs in order to catch the error it logs.
    eng::log::Capture capture;
    EXPECT_EQ(Net::LogMask::ToLogText(message), Net::LogMask::TooDeepText);
    EXPECT_TRUE(capture.HasError("nests deeper than 100 levels"));
}

// The flag works both ways: true means the value must be hidden, false that it must stay readable.
struct SecretNameCase {
    const char* name;
    bool secret;
};

class LogMaskSecretNameTest : public ::testing::TestWithParam<SecretNameCase> {};

TEST_P(LogMaskSecretNameTest, MasksEveryNameThatCarriesTheSessionATokenAPasswordOrTheDeviceId) {
    // Checks the name test and the masking separately, so a difference between the two shows up as
    // well.
    EXPECT_EQ(Net::LogMask::IsMaskedKey(GetParam().name), GetParam().secret);
    const std::string text = Net::LogMask::ToLogText(Json{{GetParam().name, "value-1"}});
    // Compares two booleans: a secret that is visible fails, and so does a harmless value that was
    // masked.
    EXPECT_EQ(text.find("value-1") == std::string::npos, GetParam().secret) << text;
}

INSTANTIATE_TEST_SUITE_P(Names, LogMaskSecretNameTest,
                         ::testing::Values(SecretNameCase{"SessionID", true}, SecretNameCase{"Token", true},
                                           SecretNameCase{"DeviceID", true},
                                           SecretNameCase{"deviceUniqueIdentifier", true},
                                           SecretNameCase{"access_token", true}, SecretNameCase{"refresh_token", true},
                                           SecretNameCase{"password", true},
                                           SecretNameCase{"passwordConfirmation", true},
                                           SecretNameCase{"client_secret", true}, SecretNameCase{"NSession", true},
                                           SecretNameCase{"deviceModel", false}, SecretNameCase{"AID", false},
                                           SecretNameCase{"Name", false}, SecretNameCase{"LoginStep", false}),
                         [](const auto& c) { return std::string(c.param.name); });

// An input and its full expected output. Comparing the whole text also catches masking that
// swallows what follows the value.
struct PlainTextCase {
    const char* name;
    const char* text;
    const char* masked;
};

class LogMaskPlainTextTest : public ::testing::TestWithParam<PlainTextCase> {};

TEST_P(LogMaskPlainTextTest, MasksTheValueAfterASecretName) {
    EXPECT_EQ(Net::LogMask::MaskPlainText(GetParam().text), GetParam().masked);
}

// The cases fix where a value ends: at its closing quote but not at an escaped one, at "&", "," or
// "}" when unquoted, and at the end of the text when the closing quote was cut off. A name with no
// "=" or ":" after it leaves the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, LogMaskPlainTextTest,
    ::testing::Values(PlainTextCase{"CutJson", R"({"AID":"7","SessionID":"s-1","Name":"x)",
                                    R"({"AID":"7","SessionID":"***","Name":"x)"},
                      PlainTextCase{"CutInsideTheSecret", R"({"SessionID": "s-12)", R"({"SessionID": "***)"},
                      PlainTextCase{"Form", "user=a&password=p-1&x=2", "user=a&password=***&x=2"},
                      PlainTextCase{"Spaced", "Token = t-1, DeviceID:d-1}", "Token = ***, DeviceID:***}"},
                      PlainTextCase{"EscapedQuoteInside", R"("Token":"a\"b" rest)", R"("Token":"***" rest)"},
                      PlainTextCase{"NameWithoutValue", "the SessionID expired", "the SessionID expired"},
                      PlainTextCase{"NothingSecret", "E0001_Internal error", "E0001_Internal error"}),
    [](const auto& c) { return std::string(c.param.name); });

} // namespace
