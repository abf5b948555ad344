#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/TeachingFocusLayout.h"

namespace {

using Game::ComputeTeachingFocusLayout;
using Game::TeachingFocusInput;

struct LayoutCase {
    const char* name;
    eng::Vector2 point; // the element's pivot on a 1920 x 1080 screen at scale 1.5
    eng::Vector2 finger;
    eng::Vector3 fingerEuler;
    eng::Vector2 info;
    eng::Vector2 direction;
    float mask1, mask2, mask3Height, mask4Height; // canvas units
};

// An element of 100 x 60 canvas units (150 x 90 pixels); finger 80 x 80, info box 320 wide, direction text
// 480 x 130. Expected values worked out by hand from the placement rules.
TEST(TeachingFocusLayoutTest, FingerBoxesAndBandsPerQuadrant) {
    const std::vector<LayoutCase> cases = {
        // The finger goes right of and above an element in the lower left, pointing down-left at it.
        {"left lower", {300, 200}, {435, 305}, {0, 0, 0}, {735, 305}, {735, 200}, 150, 1030, 835 / 1.5f, 155 / 1.5f},
        {"left upper",
         {200, 700},
         {335, 595},
         {0, 0, 270},
         {635, 595},
         {635, 700},
         125 / 1.5f,
         1645 / 1.5f,
         335 / 1.5f,
         655 / 1.5f},
        // The direction box would come within 100 pixels of the top: moved down by the excess (17.5).
        {"right upper", {1500, 900}, {1365, 795}, {0, 180, 270}, {1065, 795}, {1065, 882.5f}, 950, 230, 90, 570},
        // Its bottom would be below the screen: moved up by half the text height.
        {"right lower",
         {1200, 50},
         {1065, 155},
         {0, 180, 0},
         {765, 155},
         {765, 147.5f},
         1125 / 1.5f,
         645 / 1.5f,
         985 / 1.5f,
         5 / 1.5f},
        // The middle counts as the left and lower half.
        {"the centre", {960, 540}, {1095, 645}, {0, 0, 0}, {1395, 645}, {1395, 540}, 885 / 1.5f, 885 / 1.5f, 330, 330},
    };
    for (const auto& c : cases) {
        TeachingFocusInput in;
        in.screen = {1920, 1080};
        in.scale = 1.5f;
        in.point = c.point;
        in.size = {100, 60};
        in.finger = {80, 80};
        in.infoWidth = 320;
        in.directionText = {480, 130};
        const auto out = ComputeTeachingFocusLayout(in);
        EXPECT_NEAR(out.finger.x, c.finger.x, 1e-3) << c.name;
        EXPECT_NEAR(out.finger.y, c.finger.y, 1e-3) << c.name;
        EXPECT_EQ(out.fingerEuler.y, c.fingerEuler.y) << c.name;
        EXPECT_EQ(out.fingerEuler.z, c.fingerEuler.z) << c.name;
        EXPECT_NEAR(out.info.x, c.info.x, 1e-3) << c.name;
        EXPECT_NEAR(out.info.y, c.info.y, 1e-3) << c.name;
        EXPECT_NEAR(out.direction.x, c.direction.x, 1e-3) << c.name;
        EXPECT_NEAR(out.direction.y, c.direction.y, 1e-3) << c.name;
        EXPECT_NEAR(out.mask1Width, c.mask1, 1e-3) << c.name;
        EXPECT_NEAR(out.mask2Width, c.mask2, 1e-3) << c.name;
        EXPECT_NEAR(out.mask3.size.y, c.mask3Height, 1e-3) << c.name;
        EXPECT_NEAR(out.mask4.size.y, c.mask4Height, 1e-3) << c.name;
        // The bands over and under the element span its columns; the hole is the element, in canvas units.
        EXPECT_NEAR(out.mask3.offset.x, out.mask1Width, 1e-3) << c.name;
        EXPECT_NEAR(out.mask4.offset.x, out.mask1Width, 1e-3) << c.name;
        EXPECT_NEAR(out.mask3.size.x, 100, 1e-3) << c.name;
        EXPECT_NEAR(out.centerSize.x, 100, 1e-3) << c.name;
        EXPECT_NEAR(out.centerSize.y, 60, 1e-3) << c.name;
    }
}

TEST(TeachingFocusLayoutTest, AnElementPartlyOffScreenLeavesNoNegativeBand) {
    TeachingFocusInput in;
    in.screen = {1280, 720};
    in.point = {20, 700};
    in.size = {100, 100};
    const auto out = ComputeTeachingFocusLayout(in);
    EXPECT_EQ(out.mask1Width, 0);
    EXPECT_EQ(out.mask3.size.y, 0);
    EXPECT_NEAR(out.mask2Width, 1280 - 70, 1e-3);
}

} // namespace
