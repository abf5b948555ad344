#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PetsServerTest.h"
#include "engine/core/GameObject.h"
#include "items/ItemData.h"
#include "items/ItemManager.h"
#include "pets/PetData.h"
#include "pets/PetInfoUIControl.h"
#include "pets/PetQuestUIControl.h"
#include "pets/PetUIControl.h"
#include "support/client/FakePetViewer.h"
#include "support/client/ScreenScene.h"

namespace {

using Game::PetInfoUIControl;
using Game::PetQuestUIControl;
using Game::PetUIControl;
using Mode = PetUIControl::eMainMode;

// The known account with its own pets P2001 (affection level 4) and P2002, the hub from its template (shown) and a
// dispatch screen already in the registry. The pet info panel is not loaded yet: its template arrives on a later
// frame after the first request.
class PetHubTest : public gc_test::PetsServerTest {
protected:
    PetHubTest() : scene(account.get()) {}
    void SetUp() override {
        PetsServerTest::SetUp();
        PetInfoUIControl::_sNowPetID.clear();
        viewer = gc_test::InstallFakePetViewer();
        std::erase_if(Owned(), [](const ItemPtr& item) { return item && item->PetData; });
        cat = Pet("2001", "P2001", 4);
        Pet("2102", "P2002", 1);

        eng::GameObject* questObject = eng::GameObject::Create("PetQuestPanel");
        questObject->SetParent(scene.canvasObject, false);
        quest = questObject->AddComponent<PetQuestUIControl>();
        scene.main->AddPanel(PetQuestUIControl::Name, quest);

        bool got = false;
        PetUIControl::GetPanel([&](PetUIControl* p) {
            hub = p;
            got = true;
        });
        ASSERT_TRUE(StepUntil([&] { return got; }));
        ASSERT_NE(hub, nullptr);
        hub->gameObject().SetActive(true);
        hub->onChangePet = [this](const std::string& id) { changed.push_back(id); };
        Step();
    }

    ItemPtr Pet(const std::string& itemId, const std::string& petId, int feelLevel) {
        auto item = std::make_shared<Game::ItemData>();
        item->_id = "u-" + itemId;
        item->_StaticID = itemId;
        item->PetData = std::make_shared<Game::PetData>();
        item->PetData->PetID = petId;
        item->PetData->FeelLevel = feelLevel;
        Owned().push_back(item);
        Items().InitItemsMap();
        return item;
    }
    PetInfoUIControl* Info() const {
        auto* found = scene.main->FindPanel(PetInfoUIControl::Name);
        return dynamic_cast<PetInfoUIControl*>(found);
    }
    // Steps until the info panel has arrived in the registry.
    PetInfoUIControl* AwaitInfo() {
        StepUntil([&] { return Info() != nullptr; });
        return Info();
    }
    bool Hosted(const eng::Component* panel) const {
        return panel && panel->gameObject().parent() == &hub->gameObject();
    }
    static bool Active(const eng::Component* panel) { return panel && panel->gameObject().activeSelf(); }

    // The hub with the pet P2001 shown in its info panel.
    PetInfoUIControl* ShowCat() {
        hub->SetPetInfoData("P2001");
        PetInfoUIControl* info = AwaitInfo();
        Step();
        return info;
    }

    gc_test::ScreenScene scene;
    std::shared_ptr<gc_test::FakePetViewer> viewer;
    PetUIControl* hub = nullptr;
    PetQuestUIControl* quest = nullptr;
    ItemPtr cat;
    std::vector<std::string> changed;
};

// --- Modes ----------------------------------------------------------------------------------------------------

TEST_F(PetHubTest, ThePetInfoDataShowsThePetInsideTheHubInInfoModeAndReportsPetChanges) {
    hub->_MainMode = Mode::Dispatch;
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(hub->_MainMode, Mode::Info);
    EXPECT_TRUE(Hosted(info));
    EXPECT_TRUE(Active(info));
    ASSERT_NE(info->_NowPetItem, nullptr);
    EXPECT_EQ(info->_NowPetItem->PetID(), "P2001");
    EXPECT_EQ(info->_NowMode, PetInfoUIControl::eSubMode::Info);

    ASSERT_TRUE(info->onPetChange);
    info->onPetChange("P2002");
    EXPECT_EQ(changed, std::vector<std::string>{"P2002"});
}

TEST_F(PetHubTest, DispatchSwapsTheInfoPanelForTheDispatchScreenAndInfoSwapsBack) {
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    ASSERT_FALSE(Active(quest));

    hub->OnDispatch(false);
    EXPECT_EQ(hub->_MainMode, Mode::Info) << "turning a toggle off does nothing";
    EXPECT_TRUE(Active(info));

    hub->OnDispatch(true);
    EXPECT_EQ(hub->_MainMode, Mode::Dispatch);
    EXPECT_FALSE(Active(info));
    EXPECT_TRUE(Hosted(quest));
    EXPECT_TRUE(Active(quest));

    hub->OnPetInfo(true);
    EXPECT_EQ(hub->_MainMode, Mode::Info);
    EXPECT_TRUE(Active(info));
    EXPECT_FALSE(Active(quest));
}

class PetHubForgingTest : public PetHubTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(PetHubForgingTest, ForgingChangesNothingThatIsShown) {
    PetInfoUIControl* info = ShowCat();
    ASSERT_NE(info, nullptr);
    if (GetParam() == Mode::Dispatch) hub->OnDispatch(true);
    const bool infoShown = Active(info);
    const bool questShown = Active(quest);
    ASSERT_NE(infoShown, questShown);

    hub->OnForging(true);
    Step(2);
    EXPECT_EQ(hub->_MainMode, Mode::Forging);
    EXPECT_EQ(Active(info), infoShown);
    EXPECT_EQ(Active(quest), questShown);
    EXPECT_TRUE(Hosted(info));
}

INSTANTIATE_TEST_SUITE_P(From, PetHubForgingTest, ::testing::Values(Mode::Info, Mode::Dispatch),
                         [](const auto& p) { return p.param == Mode::Info ? "Info" : "Dispatch"; });

TEST_F(PetHubTest, AnInfoPanelArrivingAfterTheModeChangedFollowsTheCurrentMode) {
    hub->OnPetInfo(true);
    ASSERT_EQ(Info(), nullptr) << "the info panel's template loads on a later frame";
    hub->OnDispatch(true);
    EXPECT_TRUE(Active(quest));

    PetInfoUIControl* info = AwaitInfo();
    ASSERT_NE(info, nullptr);
    Step();
    EXPECT_TRUE(Hosted(info));
    EXPECT_FALSE(Active(info)) << "it arrived in dispatch mode";
    EXPECT_TRUE(Active(quest));
    EXPECT_EQ(hub->_MainMode, Mode::Dispatch);
}

} // namespace
