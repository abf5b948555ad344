/*
 * Checks the math, colour, text, texture and file helpers. Helpers that turn plain values into a
 * result are listed in one table, where each case renders its result as text so that a single
 * comparison serves them all. Those that need a running engine, a routine or real files use the
 * start-up fixture and put their files in its streaming folder. Failure cases matter as much as
 * good ones here, as callers rely on the exact fallback: a blank texture, a null, a zero colour or
 * "none".
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include <fmt/format.h>

#include "StartupFixture.h"
#include "core/EngineHelper.h"
#include "core/ExceptionHelper.h"
#include "core/MathHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/device/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"

using Game::EngineHelper;
using Game::MathHelper;

namespace {

// An empty list gives an empty string, which is what the case for a total below one expects.
std::string Join(const std::vector<int>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}
// Three decimals hide float noise: hex 80 is 128 / 255 = 0.50196 and is compared as 0.502.
std::string ColorText(eng::Color c) {
    return fmt::format("{:.3f},{:.3f},{:.3f},{:.3f}", c.r, c.g, c.b, c.a);
}

// Each case computes a text that must equal the expected one.
struct HelperCase {
    const char* name;
    // A function, not a finished value, so the helper runs inside its own test and a failure is
    // reported under that case's name.
    std::function<std::string()> actual;
    std::string expected;
};

class HelperTable : public ::testing::TestWithParam<HelperCase> {};

TEST_P(HelperTable, GivesTheExpectedResult) {
    EXPECT_EQ(GetParam().actual(), GetParam().expected);
}

// Halves round to the even neighbour: 0.5 gives 0, 1.5 and 2.5 both give 2. NotZero replaces exact
// zeros and leaves tiny values alone. A refused colour is zero in all channels, alpha included.
// The number animation counts digits from the right, keeping those already done: 105 gives 0 to 5
// for the ones, 5 for the zero in the tens, then 5 and 105 for the hundreds.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperTable,
    ::testing::Values(
        HelperCase{"RoundsHalfZeroDown", [] { return std::to_string(MathHelper::RoundToInt(0.5f)); }, "0"},
        HelperCase{"RoundsOneAndAHalfUp", [] { return std::to_string(MathHelper::RoundToInt(1.5f)); }, "2"},
        HelperCase{"RoundsTwoAndAHalfDown", [] { return std::to_string(MathHelper::RoundToInt(2.5f)); }, "2"},
        HelperCase{"RoundsThreeAndAHalfUp", [] { return std::to_string(MathHelper::RoundToInt(3.5f)); }, "4"},
        HelperCase{"RoundsNegativeHalfToZero", [] { return std::to_string(MathHelper::RoundToInt(-0.5f)); }, "0"},
        HelperCase{"RoundsNegativeOneAndAHalfToMinusTwo", [] { return std::to_string(MathHelper::RoundToInt(-1.5f)); },
                   "-2"},
        HelperCase{"RoundsNonHalvesToNearest", [] { return std::to_string(MathHelper::RoundToInt(2.51f)); }, "3"},
        HelperCase{"FloorsNegatives", [] { return std::to_string(MathHelper::FloorToInt(-0.5f)); }, "-1"},
        HelperCase{"CeilsNegatives", [] { return std::to_string(MathHelper::CeilToInt(-0.5f)); }, "0"},
        HelperCase{"NotZeroGuardsZero", [] { return fmt::format("{}", MathHelper::NotZero(0.0f)); }, "0.0001"},
        HelperCase{"NotZeroGuardsNegativeZero", [] { return fmt::format("{}", MathHelper::NotZero(-0.0f)); }, "0.0001"},
        HelperCase{"NotZeroKeepsTinyValues", [] { return fmt::format("{}", MathHelper::NotZero(0.00001f)); }, "1e-05"},
        HelperCase{"NotZeroGuardsIntegerZero", [] { return std::to_string(MathHelper::NotZero(0)); }, "1"},
        HelperCase{"ColorFormatReadsSixHexDigits", [] { return ColorText(EngineHelper::ColorFormat("00ff80")); },
                   "0.000,1.000,0.502,1.000"},
        HelperCase{"ColorFormatRefusesALeadingHash", [] { return ColorText(EngineHelper::ColorFormat("#00ff80")); },
                   "0.000,0.000,0.000,0.000"},
        HelperCase{"ColorFormatRefusesNonHexDigits", [] { return ColorText(EngineHelper::ColorFormat("00gg80")); },
                   "0.000,0.000,0.000,0.000"},
        HelperCase{"ColorTagRoundsHalfChannelsUp",
                   [] {
                       // 0.5 * 255 = 127.5, which rounds up to 128, hex 80. Alpha is 0 here yet
                       // does not appear in the tag.
                       return EngineHelper::AddColorTag("x", eng::Color{1, 0.5f, 0, 0});
                   },
                   "<color=#FF8000>x</color>"},
        HelperCase{"NumberAnimationCountsEachDigit", [] { return Join(EngineHelper::NumberAnimationSteps(105)); },
                   "0,1,2,3,4,5,5,5,105"},
        HelperCase{"NumberAnimationShowsZeroDigits", [] { return Join(EngineHelper::NumberAnimationSteps(100)); },
                   "0,0,0,100"},
        HelperCase{"NumberAnimationOfOneDigit", [] { return Join(EngineHelper::NumberAnimationSteps(7)); },
                   "0,1,2,3,4,5,6,7"},
        HelperCase{"NumberAnimationBelowOneShowsNothing", [] { return Join(EngineHelper::NumberAnimationSteps(0)); },
                   ""},
        HelperCase{"AngleStraightDownIsMinusNinety",
                   [] {
                       // The angle is in degrees, from the first point to the second, with y
                       // pointing up, so downwards is negative.
                       return fmt::format("{:.1f}", EngineHelper::GetVector2Angle({0, 0}, {0, -1}));
                   },
                   "-90.0"},
        HelperCase{"AngleStraightLeftIs180",
                   [] {
                       // Left is where the range wraps round; the result must be 180 and not -180.
                       return fmt::format("{:.1f}", EngineHelper::GetVector2Angle({0, 0}, {-1, 0}));
                   },
                   "180.0"},
        HelperCase{"TagToRoleIDSubtracts", [] { return EngineHelper::TagToRoleID("10005", 10000).value_or("none"); },
                   "5"},
        HelperCase{"TagToRoleIDRefusesText", [] { return EngineHelper::TagToRoleID("R5", 1).value_or("none"); },
                   "none"},
        HelperCase{"Base64DecodesWithoutPadding",
                   [] {
                       // Seven characters, one short of a full group of four. The missing "=" must
                       // be tolerated.
                       auto bytes = EngineHelper::DecodeBase64("aGVsbG8");
                       return bytes ? std::string(bytes->begin(), bytes->end()) : "none";
                   },
                   "hello"},
        HelperCase{"NestedErrorsJoinTheirMessages",
                   [] {
                       try {
                           try {
                               throw std::runtime_error("inner;");
                           } catch (...) {
                               // Has to be called inside the catch block, because it attaches the
                               // exception being handled there to the new one.
                               std::throw_with_nested(std::runtime_error("outer;"));
                           }
                       } catch (const std::exception& e) {
                           // Messages come outermost first with nothing put between them; the
                           // semicolons belong to the messages themselves.
                           return Game::ExceptionHelper::GetNestExceptionStack(e);
                       }
                       // Ends the path on which nothing was thrown; the empty text would then fail
                       // the comparison.
                       return std::string();
                   },
                   "outer;inner;"}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

TEST(MathHelperTest, RandomIntIncludesTheMaximumOnlyWhenAsked) {
    // A fixed seed makes the draws repeatable. With 300 of them from at most three values, a value
    // that can occur is practically certain to turn up.
    MathHelper::Generator().Seed(7);
    std::set<int> without, with;
    for (int i = 0; i < 300; ++i) {
        without.insert(MathHelper::RandomInt(1, 3));
        with.insert(MathHelper::RandomInt(1, 3, true));
    }
    EXPECT_EQ(without, (std::set<int>{1, 2}));
    EXPECT_EQ(with, (std::set<int>{1, 2, 3}));
    // An empty range, where minimum equals the excluded maximum, gives the minimum.
    EXPECT_EQ(MathHelper::RandomInt(4, 4), 4);
}

// ---- routines, textures and files ----

class EngineHelperTest : public core_test::StartupTest {
public:
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        auto path = streaming / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed out for reading.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    static std::string Base64(const std::vector<std::uint8_t>& bytes) {
        static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        // Takes three bytes at a time as one 24-bit number and writes it as four 6-bit characters.
        // The bytes 1, 2, 3, 4, 5 give "AQID" for the first three and "BAU=" for the other two.
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            std::uint32_t n = bytes[i] << 16;
            if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
            if (i + 2 < bytes.size()) n |= bytes[i + 2];
            out += alphabet[(n >> 18) & 63];
            out += alphabet[(n >> 12) & 63];
            // A last group of one byte ends in two "=" and one of two bytes in a single "=", so
            // the length stays a multiple of four.
            out += i + 1 < bytes.size() ? alphabet[(n >> 6) & 63] : '=';
            out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
        }
        return out;
    }
    // The picture is one plain colour, since the tests look at its size and not at its pixels.
    static std::vector<std::uint8_t> Png(int w, int h) { return eng::device::Image(w, h, 200, 10, 10).EncodePng(); }
};

TEST_F(EngineHelperTest, NumberAnimationEndsOnTheTotalWithThePrefixAndTheDefaultFont) {
    auto* label = eng::GameObject::Create("Label")->AddComponent<eng::ui::Text>();
    label->StartCoroutine(EngineHelper::NumberAnimation(label, 105, 0.01f, "+"));
    // A total of 105 takes nine values, so forty steps leave ample room to reach the last one.
    Step(40);
    EXPECT_EQ(label->text, "+105");
    // The label was given no font here, so the animation must have set it.
    EXPECT_EQ(label->font, EngineHelper::DefaultFont);
}

struct WebTextureCase {
    const char* name;
    // Takes the fixture because a file address is not known until the running test has written the
    // file into its own folder.
    std::function<std::string(EngineHelperTest&)> url;
    int width, height;
    bool logsError;
};

// Adds the parameter through WithParamInterface, as the base is already a test fixture and
// TestWithParam would bring in a second one.
class WebTextureTable : public EngineHelperTest, public ::testing::WithParamInterface<WebTextureCase> {};

TEST_P(WebTextureTable, DeliversADecodedOrABlankTextureAndNeverDecodesAFailure) {
    const auto& c = GetParam();
    const std::string url = c.url(*this);
    auto* host = MakeBareControl();
    // Starts before the routine, so an error logged on its first run is captured too.
    eng::log::Capture log;
    std::shared_ptr<eng::Texture2D> got;
    // Kept apart from the texture so that a null delivery ends the wait and then fails the null
    // check, instead of looking like a timeout.
    bool called = false;
    host->StartCoroutine(EngineHelper::CoLoadWWWTexture(url, {8.7f, 4.2f}, [&](std::shared_ptr<eng::Texture2D> t) {
        got = std::move(t);
        called = true;
    }));
    // A connection attempt is the network's to answer: wait on real time, not on a frame count.
    ASSERT_TRUE(StepUntilReal([&] { return called; }));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width(), c.width);
    EXPECT_EQ(got->height(), c.height);
    EXPECT_EQ(log.HasError("LoadWWWTexture"), c.logsError);
}

// Both failures deliver a blank texture of the requested size, with 8.7 by 4.2 cut down to 8 by 4,
// and log an error. They fail at different points: one gets no connection, the other reads its
// bytes but cannot decode them. A real picture keeps its own 3 by 2 whatever size was requested.
INSTANTIATE_TEST_SUITE_P(
    Downloads, WebTextureTable,
    ::testing::Values(WebTextureCase{"RefusedConnection",
                                     [](EngineHelperTest&) { return std::string("http://127.0.0.1:1/a.png"); }, 8, 4,
                                     true},
                      WebTextureCase{"BytesThatAreNoImage",
                                     [](EngineHelperTest& f) {
                                         return "file://" + f.WriteFile("junk.png", {1, 2, 3, 4});
                                     },
                                     8, 4, true},
                      WebTextureCase{"APicture",
                                     [](EngineHelperTest& f) {
                                         return "file://" + f.WriteFile("ok.png", EngineHelperTest::Png(3, 2));
                                     },
                                     3, 2, false}),
    [](const auto& testParam) { return std::string(testParam.param.name); });

// Follows the input through its stages: empty text gives null silently, text that is not Base64
// and bytes that are no picture give null with a log line each, and a real PNG gives a texture.
TEST_F(EngineHelperTest, Base64ToTextureGivesNoneAndALogLineForBadInput) {
    eng::log::Capture log;
    EXPECT_EQ(EngineHelper::Base64ToTexture(""), nullptr);
    // Has to stand before the bad inputs, because the capture keeps the errors they log.
    EXPECT_FALSE(log.HasError());
    EXPECT_EQ(EngineHelper::Base64ToTexture("@@not base64@@"), nullptr);
    EXPECT_TRUE(log.HasError("not Base64"));
    // Valid Base64 this time, so the failure comes from the image check and not from the decoding.
    EXPECT_EQ(EngineHelper::Base64ToTexture(Base64({1, 2, 3, 4, 5})), nullptr);
    EXPECT_TRUE(log.HasError("not a PNG or JPEG"));
    auto texture = EngineHelper::Base64ToTexture(Base64(Png(5, 3)));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 5);
    EXPECT_EQ(texture->height(), 3);
}

TEST_F(EngineHelperTest, SetActivityLeavesAnObjectInTheWantedStateUntouched) {
    // Counts how often the object is really switched off, which its final state alone would not
    // show.
    struct Counter : eng::Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    auto* go = eng::GameObject::Create("A");
    auto* counter = go->AddComponent<Counter>();
    EngineHelper::SetActivity(go, true);
    // The cast gives the null pointer a type for the call; a null component must be ignored.
    EngineHelper::SetActivity(static_cast<eng::Component*>(nullptr), false);
    EXPECT_EQ(counter->disables, 0);
    EngineHelper::SetActivity(counter, false);
    // The repeat finds the object already inactive, so the count stays at 1.
    EngineHelper::SetActivity(counter, false);
    EXPECT_EQ(counter->disables, 1);
}

// With a set of files to keep, other files are deleted at any depth but folders stay, even when
// emptied. With no set the whole tree goes, the root included.
TEST_F(EngineHelperTest, DeleteDirectoryKeepingAFileLeavesEveryFolder) {
    auto root = streaming / "del";
    std::filesystem::create_directories(root / "sub" / "deep");
    std::ofstream(root / "keep.txt") << "k";
    std::ofstream(root / "sub" / "a.txt") << "a";
    std::ofstream(root / "sub" / "deep" / "b.txt") << "b";
    // The entry is the full path as text, joined with a forward slash, not just the file name.
    const std::set<std::string> keep{root.string() + "/keep.txt"};
    EngineHelper::DeleteDirectory(root.string(), &keep);
    EXPECT_TRUE(std::filesystem::exists(root / "keep.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "sub" / "a.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "sub" / "deep" / "b.txt"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "sub" / "deep"));

    EngineHelper::DeleteDirectory(root.string(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(root));
}

TEST_F(EngineHelperTest, ScreenshotIsAJpegUnderThePersistentScreenshotFolder) {
    auto data = streaming / "data";
    // Redirects a process-wide folder so the picture lands in the test's own directory; it is
    // reset below, once the path has arrived.
    eng::Folders::SetPersistentData(data.string());
    auto* host = MakeBareControl();
    std::string path;
    host->StartCoroutine(EngineHelper::CoCaptureScreenshot("", [&](const std::string& p) { path = p; }));
    ASSERT_TRUE(StepUntil([&] { return !path.empty(); }, 10));
    eng::Folders::SetPersistentData("");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(path.rfind(data.string() + "/Screenshot/Screenshot_", 0), 0u) << path;
    EXPECT_EQ(path.substr(path.size() - 4), ".png");
    std::ifstream file(path, std::ios::binary);
    // Zeroed first, so a file that is missing or too short fails the checks instead of comparing
    // stray memory.
    unsigned char magic[2] = {0, 0};
    file.read(reinterpret_cast<char*>(magic), 2);
    EXPECT_EQ(magic[0], 0xFF); // JPEG start-of-image, whatever the name says
    EXPECT_EQ(magic[1], 0xD8);
}

} // namespace
