/*
 * Runs AssetPath::Normalize over a table of raw paths and checks either the exact key or the
 * refusal. An accepted path must come back without a logged error, while a refused one must give
 * no value and log an error containing "refused". The capture is set up before the call so that it
 * sees what the call logs.
 */
#include "engine/assets/AssetPath.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace eng {
namespace {

struct PathCase {
    const char* input;
    const char* expected; // nullptr: refused
};

class AssetPathNormalizeTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetPathNormalizeTest, GivesTheKeyOrRefusesWithALoggedError) {
    const PathCase& c = GetParam();
    log::Capture capture;
    auto key = AssetPath::Normalize(c.input);
    if (c.expected) {
        // Stops here on an empty result, because the next line dereferences the key.
        ASSERT_TRUE(key.has_value()) << c.input;
        EXPECT_EQ(*key, c.expected);
        EXPECT_FALSE(capture.HasError());
    } else {
        EXPECT_FALSE(key.has_value()) << c.input << " gave " << key.value_or("");
        EXPECT_TRUE(capture.HasError("refused")) << c.input;
    }
}

// Only a whole ".." segment is refused: "..x/y.." passes unchanged, yet "UI\..\Box" fails although
// it would stay inside the root.
INSTANTIATE_TEST_SUITE_P(Paths, AssetPathNormalizeTest,
                         ::testing::Values(PathCase{"UI/MessageBox", "UI/MessageBox"},
                                           PathCase{"UI\\Loading\\NewLoadingPanel", "UI/Loading/NewLoadingPanel"},
                                           PathCase{"./Version", "Version"}, PathCase{".\\Version", "Version"},
                                           PathCase{"UI//Box/", "UI/Box"}, PathCase{"UI/./Box", "UI/Box"},
                                           PathCase{"..x/y..", "..x/y.."}, PathCase{"../secret", nullptr},
                                           PathCase{"UI/../../etc/passwd", nullptr}, PathCase{"UI\\..\\Box", nullptr},
                                           PathCase{"/etc/passwd", nullptr}, PathCase{"\\\\server\\share", nullptr},
                                           PathCase{"C:/Windows", nullptr}, PathCase{"", nullptr},
                                           PathCase{"./", nullptr}));

} // namespace
} // namespace eng
