/*
 * Covers a side bar built from named entries, the arrows at its ends, a group of selectable
 * buttons and a ring of items scaled by distance. Show clones a prefab for each entry, presses the
 * default one and scrolls to it; a later click moves the marker. The button group and the ring are
 * assembled under an inactive parent and then enabled, so their components start with children and
 * references in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetTest.h"
#include "core/widgets/CircleButtonListControl.h"
#include "core/widgets/CircleObject.h"
#include "core/widgets/LeftBar.h"
#include "core/widgets/UISelectable.h"
#include "core/widgets/UISelectableButton.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace widget_test {

using Game::LeftBar;
using Game::SelectObj;

class LeftBarTest : public WidgetTest {
protected:
    LeftBarTest() {
        auto* root = eng::ui::CreateUIObject("Bar", canvasObject);
        bar = root->AddComponent<LeftBar>();
        auto* list = eng::ui::CreateUIObject("List", root);
        auto* item = eng::ui::CreateUIObject("Item", list);
        // The template that the bar copies for each entry: a label for the name and a marker that
        // shows the selection.
        auto* prefab = item->AddComponent<SelectObj>();
        prefab->Name.Reset(eng::ui::AddControl<eng::ui::Text>("Label", item));
        prefab->Select.Reset(eng::ui::CreateUIObject("Marker", item));
        bar->ObjPrefab.Reset(prefab);
        bar->ListParent.Reset(&eng::ui::RectTransform::Of(*list));
    }
    LeftBar::ShowList Names(std::vector<std::string>* pressed) {
        LeftBar::ShowList list;
        for (const char* name : {"Weapons", "Armour", "Gems"}) {
            // Records the name of the object that was pressed, which also proves that each copy is
            // named after its entry. The vector is held by pointer and has to outlive the bar's
            // items.
            list.emplace_back(name, [pressed](SelectObj& item) { pressed->push_back(item.gameObject().name()); });
        }
        return list;
    }
    // One flag per item in list order, so a comparison covers the whole bar and not just the
    // selected item.
    std::vector<bool> Markers() const {
        std::vector<bool> marks;
        for (auto& item : bar->ObjectList)
            marks.push_back(item->Select->activeSelf());
        return marks;
    }
    LeftBar* bar = nullptr;
};

TEST_F(LeftBarTest, TheDefaultItemIsMarkedPressedAndScrolledToTheTop) {
    std::vector<std::string> pressed;
    bar->Show(Names(&pressed), "Gems");
    ASSERT_EQ(bar->ObjectList.size(), 3u);
    EXPECT_EQ(bar->ObjectList[1]->Name->text, "Armour");
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, true}));
    // Selecting the default runs its callback as a click would, and exactly once.
    EXPECT_EQ(pressed, std::vector<std::string>{"Gems"});
    // Two entries come before Gems, and the list has moved up by 200, or 100 for each.
    EXPECT_EQ(bar->ListParent->anchoredPosition, (eng::Vector2{0, 200}));

    bar->ObjectList[0]->OnClick();
    EXPECT_EQ(Markers(), (std::vector<bool>{true, false, false}));
}

TEST_F(LeftBarTest, ADefaultNameNotInTheListSelectsNothingAndAShowReplacesTheOldItems) {
    std::vector<std::string> pressed;
    bar->Show(Names(&pressed), "Gems");
    // A Ref turns false once its object is destroyed, so it can be tested where a plain pointer
    // would dangle.
    eng::Ref<SelectObj> old = bar->ObjectList[0];
    // Undoes the scroll to Gems, so that any movement by the second Show can be seen.
    bar->ListParent->anchoredPosition = {0, 0};
    bar->Show(Names(&pressed), "Pets");
    // Gives the removal of the old items a frame to complete.
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Markers(), (std::vector<bool>{false, false, false}));
    // Still the single press from the first Show: an unknown default calls no callback.
    EXPECT_EQ(pressed.size(), 1u);
    EXPECT_EQ(bar->ListParent->anchoredPosition, (eng::Vector2{0, 0}));
}

TEST_F(LeftBarTest, TheArrowsShowWhereMoreItemsLie) {
    bar->Scrollbar.Reset(eng::ui::AddControl<eng::ui::Scrollbar>("Scroll", &bar->gameObject()));
    bar->UpArrow.Reset(eng::ui::CreateUIObject("Up", &bar->gameObject()));
    bar->DownArrow.Reset(eng::ui::CreateUIObject("Down", &bar->gameObject()));
    // A value of 1 is the top and 0 the bottom. An arrow is already hidden slightly before its
    // end, at 0.995 and 0.005, so a scroll that stops just short does not leave it showing.
    const struct {
        float value;
        bool up;
        bool down;
    } cases[] = {{0.5f, true, true}, {0.995f, false, true}, {0.005f, true, false}};
    for (const auto& c : cases) {
        // Raises no change event, so the arrows have to be refreshed by the frame that follows.
        bar->Scrollbar->SetValueWithoutNotify(c.value);
        Step();
        EXPECT_EQ(bar->UpArrow->activeSelf(), c.up) << c.value;
        EXPECT_EQ(bar->DownArrow->activeSelf(), c.down) << c.value;
    }
}

TEST_F(LeftBarTest, ASelectableGroupKeepsOneButtonSelectedAndADisabledButtonKeepsItsState) {
    auto* group = eng::ui::CreateUIObject("Tabs", canvasObject);
    group->SetActive(false);
    group->AddComponent<Game::UISelectable>();
    std::vector<Game::UISelectableButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        auto* object = eng::ui::CreateUIObject("Tab" + std::to_string(i), group);
        object->AddComponent<eng::ui::Image>();
        object->AddComponent<eng::ui::Button>();
        auto* button = object->AddComponent<Game::UISelectableButton>();
        button->NormalImage = "Tab/Normal";
        button->SelectedImage = "Tab/Selected";
        buttons.push_back(button);
    }
    group->SetActive(true);
    buttons[0]->UISelect();
    EXPECT_TRUE(buttons[0]->IsSelected);
    EXPECT_EQ(buttons[0]->gameObject().GetComponent<eng::ui::Image>()->sprite, "Tab/Selected");

    buttons[2]->IsEnable = false;
    // A disabled button ignores even a direct request to select it.
    buttons[2]->Select(true);
    EXPECT_FALSE(buttons[2]->IsSelected);
    buttons[2]->UISelect(); // a disabled press still clears the rest of the group
    EXPECT_FALSE(buttons[0]->IsSelected);
    // Losing the selection also restores the normal sprite, not just the flag.
    EXPECT_EQ(buttons[0]->gameObject().GetComponent<eng::ui::Image>()->sprite, "Tab/Normal");
}

TEST_F(LeftBarTest, RingItemsShrinkWithTheirDistanceFromTheFocusPoint) {
    auto* ringObject = eng::ui::CreateUIObject("Ring", canvasObject);
    // The ring is enabled only after its focus, rect and children are set.
    ringObject->SetActive(false);
    auto* ring = ringObject->AddComponent<Game::CircleButtonListControl>();
    auto* focus = eng::GameObject::Create("Focus", ringObject);
    ring->TargetObject.Reset(focus);
    ring->CircleRectTrans.Reset(&eng::ui::RectTransform::Of(*ringObject));
    auto* near = eng::GameObject::Create("Near", ringObject)->AddComponent<Game::CircleObject>();
    auto* far = eng::GameObject::Create("Far", ringObject)->AddComponent<Game::CircleObject>();
    far->transform().localPosition = {10, 0, 0};
    ringObject->SetActive(true);
    Step();
    // Near sits on the focus point and keeps full size; Far is 10 units away and shrinks to a
    // quarter.
    EXPECT_NEAR(near->transform().localScale.x, 1.0f, 1e-5);
    EXPECT_NEAR(far->transform().localScale.x, 0.25f, 1e-5);
    // The test never fills this list: the ring gathers its CircleObject children itself, and Focus
    // is not among them.
    EXPECT_EQ(ring->CircleObjectList.size(), 2u);
}

} // namespace widget_test
