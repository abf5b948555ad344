#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "IconFixture.h"
#include "core/ui/CanvasControl.h"
#include "engine/core/Time.h"
#include "items/ItemsInstall.h"
#include "items/data/Screens.h"
#include "items/ui/ExtraRewardUIControl.h"
#include "items/ui/ItemSelectPanel.h"

namespace {

using Game::OpenScreen;

// The item screens opened by their keys, as another folder's screen opens them: registered by the items install
// the shipped client runs.
class ItemScreensByKeyTest : public icon_test::IconTest {
protected:
    ItemScreensByKeyTest() {
        gc_test::UseSprites();
        Game::InstallItems(Game::ClientServices::Current());
    }
    template <class T> T* Live() { return canvasObject->GetComponentInChildren<T>(false); }
};

struct PopupCase {
    const char* name;
    bool merge;
    std::size_t icons;
};

class RewardPopupByKeyTest : public ItemScreensByKeyTest, public ::testing::WithParamInterface<PopupCase> {};

// The title, the items and the merge flag reach the popup; its OK button calls the caller's callback once.
TEST_P(RewardPopupByKeyTest, ThePopupShowsTheCallersItemsAndCallsItsCallbackOnOK) {
    int closed = 0;
    ASSERT_TRUE(OpenScreen(Game::RewardPopupScreen, {.title = "Found",
                                                     .items = {Item("7001", 2), Item("50", 5), Item("7001", 3)},
                                                     .onClose = [&] { ++closed; },
                                                     .merge = GetParam().merge}));
    Step(2);
    auto* popup = Live<Game::ExtraRewardUIControl>();
    ASSERT_NE(popup, nullptr) << "no popup opened";
    EXPECT_EQ(popup->TitleText->text, "Found");
    popup->OnPanelClick();
    Step(5);
    EXPECT_EQ(popup->ItemList.size(), GetParam().icons);
    EXPECT_EQ(closed, 0);
    ASSERT_TRUE(popup->OkButton->Press());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Game::ExtraRewardUIControl::IsShow());
}

INSTANTIATE_TEST_SUITE_P(Merge, RewardPopupByKeyTest,
                         ::testing::Values(PopupCase{"Merged", true, 2}, PopupCase{"Apart", false, 3}),
                         [](const ::testing::TestParamInfo<PopupCase>& c) { return std::string(c.param.name); });

// No items: the caller's callback runs at once and nothing shows, as when the popup is opened directly.
TEST_F(ItemScreensByKeyTest, AnEmptyRewardCallsTheCallerBackAtOnce) {
    int closed = 0;
    EXPECT_TRUE(OpenScreen(Game::RewardPopupScreen, {.title = "None", .onClose = [&] { ++closed; }}));
    EXPECT_EQ(closed, 1);
    Step(2);
    EXPECT_EQ(Live<Game::ExtraRewardUIControl>(), nullptr);
}

// The picker gets the caller's items and count, and hands the picks back through the caller's callback: the
// picked items on confirm, none on cancel.
TEST_F(ItemScreensByKeyTest, ThePickerHandsThePicksBackThroughTheCallersCallback) {
    std::vector<std::optional<std::vector<std::string>>> answers;
    const auto open = [&] {
        OpenScreen(Game::ItemSelectScreen, {.items = {Item("7001"), Item("7003"), Item("7004")},
                                            .count = 2,
                                            .onPick = [&](std::optional<Game::ItemSelectArgs::Items> picked) {
                                                if (!picked) return answers.push_back(std::nullopt);
                                                std::vector<std::string> ids;
                                                for (const auto& item : *picked)
                                                    ids.push_back(item->StaticID());
                                                answers.push_back(ids);
                                            }});
        Step(3);
        return Live<Game::ItemSelectPanel>();
    };
    Game::ItemSelectPanel* panel = open();
    ASSERT_NE(panel, nullptr) << "no picker opened";
    EXPECT_EQ(panel->SelectCount, 2);
    ASSERT_EQ(panel->ItemDatas().size(), 3u);
    for (const char* id : {"7004", "7001"}) {
        Game::ItemIconControl* icon = nullptr;
        for (auto* shown : canvasObject->GetComponentsInChildren<Game::ItemIconControl>(false))
            if (shown->ItemData() && shown->ItemData()->StaticID() == id) icon = shown;
        ASSERT_NE(icon, nullptr) << id;
        icon->Button->Press();
    }
    panel->OnConfirm();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (std::vector<std::string>{"7004", "7001"}));

    panel = open();
    ASSERT_NE(panel, nullptr);
    panel->OnCancel();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::nullopt);
}

} // namespace
