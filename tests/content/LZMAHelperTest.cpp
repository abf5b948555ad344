#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <vector>

#include "PatchFolderFixture.h"
#include "content/LZMAHelper.h"

using Game::LZMAHelper;
using patch_test::TempFolder;

namespace {

struct Reports {
    std::mutex mutex;
    std::vector<float> values;
    LZMAHelper::Callback Callback() {
        return [this](float p) {
            std::lock_guard lock(mutex);
            values.push_back(p);
        };
    }
};

bool Decompress(const std::string& in, const std::string& out, Reports& reports) {
    LZMAHelper::ExtractLZMA(in, out, reports.Callback());
    LZMAHelper::Join();
    return !LZMAHelper::Failed();
}

void ExpectZeroThenBelowOneThenOne(const std::vector<float>& values) {
    ASSERT_GE(values.size(), 2u);
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 1.0f);
    for (std::size_t i = 1; i + 1 < values.size(); ++i)
        EXPECT_LT(values[i], 1.0f);
}

struct Input {
    const char* name;
    std::string bytes;
};

class LZMAHelperRoundTrip : public ::testing::TestWithParam<Input> {};

TEST_P(LZMAHelperRoundTrip, HeaderHoldsTheLengthAndDecompressingRestoresTheInput) {
    TempFolder dir;
    const std::string& input = GetParam().bytes;
    dir.Write("in.bin", input);
    Reports created;
    ASSERT_TRUE(LZMAHelper::CreateLZMA(dir.Path("in.bin"), dir.Path("in.lzma"), created.Callback()));
    ExpectZeroThenBelowOneThenOne(created.values);

    const std::string file = TempFolder::Read(dir.Path("in.lzma"));
    ASSERT_GE(file.size(), 13u);
    std::uint64_t length = 0;
    for (int i = 0; i < 8; ++i)
        length |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(file[5 + i])) << (8 * i);
    EXPECT_EQ(length, input.size());

    Reports extracted;
    ASSERT_TRUE(Decompress(dir.Path("in.lzma"), dir.Path("out/sub/in.bin"), extracted));
    EXPECT_EQ(TempFolder::Read(dir.Path("out/sub/in.bin")), input);
    ExpectZeroThenBelowOneThenOne(extracted.values);
}

INSTANTIATE_TEST_SUITE_P(Inputs, LZMAHelperRoundTrip,
                         ::testing::Values(Input{"Empty", ""}, Input{"OneByte", "x"},
                                           Input{"Repetitive", std::string(300000, 'a')},
                                           Input{"Noise", TempFolder::Noise(200000, 3)}),
                         [](const auto& param) { return std::string(param.param.name); });

struct Damage {
    const char* name;
    // Turns a good file into a bad one.
    std::string (*apply)(std::string);
};

class LZMAHelperRefusal : public ::testing::TestWithParam<Damage> {};

TEST_P(LZMAHelperRefusal, FailsWithoutFinishingAndLeavesNoOutput) {
    TempFolder dir;
    dir.Write("in.bin", TempFolder::Noise(50000, 5));
    ASSERT_TRUE(LZMAHelper::CreateLZMA(dir.Path("in.bin"), dir.Path("good.lzma"), {}));
    dir.Write("bad.lzma", GetParam().apply(TempFolder::Read(dir.Path("good.lzma"))));
    Reports reports;
    EXPECT_FALSE(Decompress(dir.Path("bad.lzma"), dir.Path("out.bin"), reports));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.bin")));
    EXPECT_TRUE(std::find(reports.values.begin(), reports.values.end(), 1.0f) == reports.values.end());
}

INSTANTIATE_TEST_SUITE_P(Files, LZMAHelperRefusal,
                         ::testing::Values(Damage{"Truncated", [](std::string f) { return f.substr(0, f.size() / 2); }},
                                           Damage{"ShorterThanTheHeader", [](std::string f) { return f.substr(0, 7); }},
                                           Damage{"LengthLargerThanTheStream",
                                                  [](std::string f) {
                                                      f[5 + 4] = 1; // adds 2^32 bytes to the declared length
                                                      return f;
                                                  }},
                                           Damage{"HugeDictionary",
                                                  [](std::string f) {
                                                      for (int i = 1; i < 5; ++i)
                                                          f[i] = '\xFF';
                                                      return f;
                                                  }},
                                           Damage{"NotLZMA", [](std::string) { return std::string(100, '\xFF'); }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(LZMAHelperTest, AMissingInputFails) {
    TempFolder dir;
    Reports reports;
    EXPECT_FALSE(Decompress(dir.Path("none.lzma"), dir.Path("out.bin"), reports));
    EXPECT_FALSE(LZMAHelper::CreateLZMA(dir.Path("none.bin"), dir.Path("x.lzma"), {}));
}

TEST(LZMAHelperTest, CoderProgressIsHeldBelowOne) {
    std::vector<float> seen;
    TempFolder dir;
    dir.Write("in.bin", "x");
    ASSERT_TRUE(LZMAHelper::CreateLZMA(dir.Path("in.bin"), dir.Path("in.lzma"), [&](float p) { seen.push_back(p); }));
    LZMAHelper::ProcessProgress(100, 50);
    EXPECT_EQ(LZMAHelper::Progress(), 0.5f);
    LZMAHelper::ProcessProgress(100, 100);
    EXPECT_EQ(LZMAHelper::Progress(), 0.99f);
    LZMAHelper::ProcessProgress(100, 150);
    EXPECT_EQ(LZMAHelper::Progress(), 0.99f);
}

} // namespace
