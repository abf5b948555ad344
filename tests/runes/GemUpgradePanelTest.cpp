/*
 * Drives the gem upgrade panel alone, without a server: its five material slots and the roulette
 * that runs over them before an upgrade's outcome is shown. Materials fill the first free slot;
 * the roulette then lights candidate slots in turn, settles on one that matches the new gem if
 * there is one, and calls back. The tests advance time in small frames and read which icons are
 * lit, marked or hidden. Slots can be tapped only while the roulette is not running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/ui/UiAssetLoader.h"
#include "engine/core/Time.h"
#include "items/ItemIconControl.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "runes/ui/GemUpgradePanel.h"
#include "support/client/ClientTest.h"
#include "support/client/DemoTables.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::GemUpgradePanel;

// Demo gem rows: 3602 (kind 2), 3603 (kind 3), 3604 (kind 1, generic).
struct RouletteCase {
    const char* name;
    std::vector<std::string> slots;
    std::string newGem;
    std::set<int> everLit; // slots highlighted at some step
    int endLit;            // the slot lit when the roulette ends, whose material the main icon shows
};

class GemRouletteTest : public gc_test::ClientTest, public ::testing::WithParamInterface<RouletteCase> {
protected:
    // The tables are loaded before the panel is made and before a test looks up an item row. A
    // fatal check cannot be used in a constructor, so panel may stay null and each test asserts it
    // first.
    GemRouletteTest() : scene(nullptr) {
        gc_test::LoadDemoTables();
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(GemUpgradePanel::Name, scene.canvasObject);
        panel = made ? made->GetComponent<GemUpgradePanel>() : nullptr;
    }
    // Returns -1 when no slot is lit. Since it is called on each frame of the run, its inner check
    // also proves that two slots are never lit together.
    int LitSlot() const {
        int lit = -1;
        for (std::size_t i = 0; i < panel->MaterialIconList.size(); ++i) {
            const auto& icon = panel->MaterialIconList[i];
            if (icon->Select->activeSelf()) {
                EXPECT_EQ(lit, -1) << "one slot lit at a time";
                lit = static_cast<int>(i);
            }
        }
        return lit;
    }
    bool AnyDisabled() const {
        for (const auto& icon : panel->MaterialIconList)
            if (icon->Disable->activeSelf()) return true;
        return false;
    }

    gc_test::ScreenScene scene;
    GemUpgradePanel* panel = nullptr;
};

TEST_P(GemRouletteTest, RunsElevenStepsOverItsCandidatesAndAlwaysCallsBack) {
    const RouletteCase& c = GetParam();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->MaterialIconList.size(), 5u);
    for (const auto& id : c.slots)
        panel->AddMaterial(Game::ItemStaticData::GetStaticData(id));
    auto newGem = std::make_shared<Game::ItemData>(Game::ItemStaticData::GetStaticData(c.newGem), 1, 0);

    bool called = false;
    const double start = eng::Time::time();
    double end = 0;
    panel->StartCoroutine(panel->ShowRandomGem(newGem, [&] {
        called = true;
        end = eng::Time::time();
    }));
    EXPECT_TRUE(panel->IsPlaying());
    std::set<int> lit;
    std::set<int> generic;
    for (std::size_t i = 0; i < c.slots.size(); ++i)
        if (c.slots[i] == "3604") generic.insert(static_cast<int>(i));
    const bool allGeneric = generic.size() == c.slots.size();
    for (int frame = 0; frame < 1000 && !called; ++frame) {
        // Frames of 0.01 s are far shorter than a 0.3 s step, so every lit slot is sampled. The
        // 1000 frames cap the run at about 10 s if the callback never comes.
        Step(1, 0.01f);
        // The checks below hold only while the roulette runs; by the callback the marks are gone
        // and the final slot is lit.
        if (called) break;
        lit.insert(LitSlot());
        EXPECT_EQ(AnyDisabled(), !generic.empty() && !allGeneric) << "generic slots sit out, marked, while it runs";
        // A tap on a slot is ignored while the roulette runs.
        panel->OnMaterialClick(panel->MaterialIconList[0].Get());
        EXPECT_TRUE(panel->MaterialIconList[0]->gameObject().activeSelf());
    }
    ASSERT_TRUE(called);
    EXPECT_FALSE(panel->IsPlaying());
    // Eleven steps of 0.3 s (ten single-precision steps stay below the 3 s play time), each resumed at the first
    // frame past its wait: ten steps would end by 3.1 s, twelve not before 3.6 s.
    EXPECT_GE(end - start, 3.29);
    EXPECT_LT(end - start, 3.5);
    // -1 stands for frames with no slot lit. The final slot is added only after the generic check,
    // since it is chosen by the match and not by a step.
    lit.erase(-1);
    for (int slot : generic)
        EXPECT_TRUE(allGeneric || !lit.contains(slot)) << "generic slot " << slot << " was lit";
    lit.insert(LitSlot());
    EXPECT_EQ(lit, c.everLit);
    EXPECT_EQ(LitSlot(), c.endLit);
    EXPECT_FALSE(AnyDisabled());
    const auto& endIcon = panel->MaterialIconList[static_cast<std::size_t>(c.endLit)];
    EXPECT_EQ(panel->Icon->ItemData(), endIcon->ItemData()) << "the main icon shows the slot's material";
    EXPECT_NE(panel->Icon->ItemData(), newGem);
}

// Step n lights candidate n modulo the number of candidates, so counting starts at the second one.
// In TwoGenericSlotsSitOut slots 1 and 3 both match 3602 and the first wins. In
// FiveGenericSlotsAllTakePart nothing is of kind 3, so the end stays at 11 % 5 = 1.
INSTANTIATE_TEST_SUITE_P(
    Slots, GemRouletteTest,
    ::testing::Values(
        // Steps light slots 1,2,3,4,0,1,2,3,4,0,1; the match in slot 3 (index 2) then wins.
        RouletteCase{
            "FiveOthersAndAMatchInTheThirdSlot", {"3602", "3602", "3603", "3602", "3602"}, "3603", {0, 1, 2, 3, 4}, 2},
        // Candidates are slots 1, 3 and 4; eleven steps end on candidate 11 % 3 = 2 (slot 4), the match is slot 1.
        RouletteCase{"TwoGenericSlotsSitOut", {"3604", "3602", "3604", "3602", "3603"}, "3602", {1, 3, 4}, 1},
        RouletteCase{
            "FiveGenericSlotsAllTakePart", {"3604", "3604", "3604", "3604", "3604"}, "3603", {0, 1, 2, 3, 4}, 1},
        // No slot of kind 3: the roulette stays where the last step left it (11 % 5 = 1).
        RouletteCase{"NoMatchStopsWhereItIs", {"3602", "3602", "3602", "3602", "3602"}, "3603", {0, 1, 2, 3, 4}, 1}),
    [](const auto& p) { return std::string(p.param.name); });

// Borrows the panel set-up for tests without a parameter; GetParam must not be called in them.
class GemSlotsTest : public GemRouletteTest {};

TEST_F(GemSlotsTest, SlotsFillInOrderShowAttributesAndGiveTheirGemBackOnATap) {
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> taken;
    panel->onClickMaterial = [&](const GemUpgradePanel::RowPtr& row) { taken.push_back(row ? row->ID : "none"); };
    // The sixth gem differs from the fifth, so a slot 4 that was overwritten would show 3603
    // instead of 3602.
    for (const char* id : {"3602", "3604", "3603", "3602", "3602", "3603"})
        panel->AddMaterial(Game::ItemStaticData::GetStaticData(id));
    EXPECT_EQ(panel->MaterialIconList[4]->ItemData()->StaticID(), "3602") << "a sixth gem finds no slot";
    EXPECT_EQ(panel->GemAttrList[1]->text, "UI_Item_Info_3604") << "a generic gem shows its row's info";
    EXPECT_FALSE(panel->GemAttrList[0]->text.empty());

    panel->OnMaterialClick(panel->MaterialIconList[1].Get());
    EXPECT_EQ(taken, (std::vector<std::string>{"3604"}));
    EXPECT_FALSE(panel->MaterialIconList[1]->gameObject().activeSelf());
    EXPECT_EQ(panel->GemAttrList[1]->text, "");
    // Removing a gem does not shift the others: slots 0, 2, 3 and 4 keep theirs, and slot 1 is
    // filled again.
    panel->AddMaterial(Game::ItemStaticData::GetStaticData("3603"));
    EXPECT_EQ(panel->MaterialIconList[1]->ItemData()->StaticID(), "3603") << "the freed slot is the first free one";

    panel->CleanMaterial();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(panel->MaterialIconList[i]->gameObject().activeSelf());
        EXPECT_EQ(panel->GemAttrList[i]->text, "");
    }
    EXPECT_TRUE(panel->EmptyIcon->activeSelf());
}

} // namespace
