#include "engine/reflect/JsonDepth.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using eng::reflect::JsonDepth;
using nlohmann::ordered_json;

namespace {

std::string Arrays(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

struct DepthCase {
    const char* name;
    std::string json;
    int depth;
};

class JsonDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(JsonDepthTest, CountsTheContainersOnTheDeepestPath) {
    EXPECT_EQ(JsonDepth::Measure(ordered_json::parse(GetParam().json)), GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Documents, JsonDepthTest,
                         ::testing::Values(DepthCase{"Scalar", "7", 0}, DepthCase{"EmptyArray", "[]", 1},
                                           DepthCase{"ObjectOfArrayOfObject", R"({"a": [{"b": 1}], "c": 2})", 3},
                                           DepthCase{"DeepestPathIsNotTheFirst", R"([[1], {"x": [[[2]]]}, 3])", 5},
                                           DepthCase{"AtTheLimit", Arrays(JsonDepth::MaxDepth), JsonDepth::MaxDepth},
                                           // The walk stops once the limit is passed.
                                           DepthCase{"FarPastTheLimit", Arrays(20000), JsonDepth::MaxDepth + 1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(JsonDepthTest, ExceedsOnlyPastTheLimit) {
    EXPECT_FALSE(JsonDepth::Exceeds(ordered_json::parse(Arrays(JsonDepth::MaxDepth))));
    EXPECT_TRUE(JsonDepth::Exceeds(ordered_json::parse(Arrays(JsonDepth::MaxDepth + 1))));
    EXPECT_TRUE(JsonDepth::Exceeds(ordered_json::parse(R"({"a": [[1]]})"), 2));
}

} // namespace
