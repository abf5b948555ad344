/*
 * Drives one pet icon widget, created under the shared icon fixture's canvas, through row, click
 * and reminder calls. The test is a single sequence: later checks rely on the row set by earlier
 * steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UiAssetLoader.h"
#include "items/IconFixture.h"
#include "items/data/ItemStaticData.h"
#include "pets/ui/widgets/PetIconControl.h"

namespace icon_test {

using Game::PetIconControl;

class PetIconTest : public IconTest {
protected:
    PetIconControl* MakePetIcon() {
        // A failed instantiation yields null here, so the test asserts on the result before using
        // the widget.
        eng::GameObject* made = Game::UiAssetLoader::InstantiateUnder(PetIconControl::Name, canvasObject);
        return made ? made->GetComponent<PetIconControl>() : nullptr;
    }
};

TEST_F(PetIconTest, APetRowFillsTheIconOnceGreyedWhileUnownedAndAClickReportsTheRow) {
    PetIconControl* pet = MakePetIcon();
    ASSERT_NE(pet, nullptr);
    std::vector<std::string> clicked;
    pet->onClick = [&](const std::shared_ptr<Game::ItemStaticData>& row) { clicked.push_back(row->ID); };
    // Before any row there is no item icon, so a click reports nothing.
    pet->OnClick();
    EXPECT_TRUE(clicked.empty());

    const auto cat = Game::ItemStaticData::GetStaticData("3001");
    ASSERT_NE(cat, nullptr);
    pet->SetData(cat);
    // Setting the same row again must reuse the item icon; building a second one would make the
    // count below 2.
    pet->SetData(cat);
    ASSERT_TRUE(pet->ItemIcon);
    EXPECT_EQ(CountUnder<Game::ItemIconControl>(*pet->ItemIconAnchor), 1);
    EXPECT_EQ(pet->NameText->text, cat->ItemName());
    EXPECT_TRUE(pet->ItemIcon->IsDisable());
    pet->OnClick();
    EXPECT_EQ(clicked, (std::vector<std::string>{"3001"}));

    // A row of another item type is ignored.
    pet->SetData(Game::ItemStaticData::GetStaticData("2001"));
    EXPECT_EQ(pet->ItemRow, cat);
    pet->SetRemind(true);
    EXPECT_TRUE(pet->Remind->activeSelf());
}

} // namespace icon_test
