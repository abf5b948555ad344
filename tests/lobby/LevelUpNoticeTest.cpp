/*
 * Tests two lobby panels opened through a static ShowPanel: the level-up notice and the help
 * picture. Their fixtures load small static tables, build the panel as an inactive object with
 * named children, register it on the top canvas and undo the table or language changes on
 * destruction. The notice compares two level rows and fills text fields with old and new values;
 * the help panel turns an id into a picture path for the current language and asks a fake sprite
 * loader for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LobbyBarFixture.h"
#include "account/data/LevelEventStaticData.h"
#include "content/LocalizationImage.h"
#include "content/LocalizationText.h"
#include "content/PublicVariableStaticData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "items/ItemManager.h"
#include "items/data/RecoverItemData.h"
#include "lobby/ui/DescriptionPanel.h"
#include "lobby/ui/LevelUpCheckUIControl.h"
#include "support/client/FakeWidgetServices.h"

namespace {

// Levels 1 to 4: level 2 raises the role limit, level 3 the energy maximum (gift 6), level 4 the equipment limit.
constexpr const char* kLevels = "Level,RoleLvRestric,EuipLvRestrict,EnergyLimit,EnergyGive\n"
                                "1,10,10,50,0\n"
                                "2,20,10,50,4\n"
                                "3,20,10,60,6\n"
                                "4,20,15,60,5\n";
// These names serve both as child object names and as the order of the texts returned by Notice,
// so a changed order here changes the meaning of the expected lists.
const std::vector<std::string> kTexts = {"LevelText",      "APLvOld",         "APLvNew",
                                         "BPLvOld",        "BPLvNew",         "RoleLimitLvOld",
                                         "RoleLimitLvNew", "EquipLimitLvOld", "EquipLimitLvNew"};

class LevelUpNoticeTest : public lobby_test::LobbyBarTest {
protected:
    LevelUpNoticeTest() {
        Game::LevelEventStaticData::InitStaticData(kLevels, true);
        // BPStaticID gives the key under which Notice stores the battle points, and BPMax is the
        // 120 shown beside them.
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\nBPStaticID,0,BP\nBPMax,120,\n", true);
        EXPECT_TRUE(Ready());
        MakeLobby();
        eng::GameObject* object = eng::ui::CreateUIObject(Game::LevelUpCheckUIControl::Name, top);
        object->SetActive(false);
        // The dash marks a field the panel has not written, which lets a test tell untouched
        // fields from filled ones.
        for (const auto& name : kTexts)
            eng::ui::CreateUIObject(name, object)->AddComponent<eng::ui::Text>()->text = "-";
        panel = object->AddComponent<Game::LevelUpCheckUIControl>();
        top->GetComponent<Game::CanvasControl>()->AddPanel(Game::LevelUpCheckUIControl::Name, panel);
    }
    ~LevelUpNoticeTest() override {
        Game::LevelEventStaticData::Clear();
        Game::PublicVariableStaticData::InitStaticData("VARIABLE,VALUE,SValue\n", true);
    }
    // Opens the notice for a rise from level `from` to the account's level `to`, holding `energy` and `bp` points.
    std::vector<std::string> Notice(int from, int to, int energy, int bp = 33) {
        // The account is prepared before the panel opens, since the notice shows the energy and
        // battle points held at that time.
        control->AccountData()->Info->Level = to;
        control->AccountData()->Info->Energy = energy;
        auto record = std::make_shared<Game::RecoverItemData>();
        record->Count = bp;
        control->ItemManager()->RecoverItemMap_byID["BP"] = record;
        Game::LevelUpCheckUIControl::ShowPanel(Game::LevelEventStaticData::GetStaticData(from),
                                               Game::LevelEventStaticData::GetStaticData(to));
        Step(2);
        std::vector<std::string> texts;
        for (const auto& name : kTexts)
            texts.push_back(panel->gameObject().FindChild(name)->GetComponent<eng::ui::Text>()->text);
        return texts;
    }
    Game::LevelUpCheckUIControl* panel = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(LevelUpNoticeTest, ARiseWithoutLimitChangesFillsOnlyTheLevelAndTheBattlePoints) {
    // Level 5 repeats level 4's limits of 20, 15 and 60, so those fields keep their dashes; its
    // gift of 2 alone does not fill the energy row.
    Game::LevelEventStaticData::InitStaticData(std::string(kLevels) + "5,20,15,60,2\n", true);
    EXPECT_EQ(Notice(4, 5, 70), (Texts{"5", "-", "-", "33", "120", "-", "-", "-", "-"}));
    EXPECT_TRUE(panel->gameObject().activeSelf());
}

// The energy maximum rises from 50 to 60, so the energy row is filled: 58 held minus level 3's
// gift of 6 gives 52, with level 2's gift of 4 left out. The equipment limit is 10 in both rows
// and its fields stay untouched.
TEST_F(LevelUpNoticeTest, TwoLevelsAtOnceCompareTheFirstRowWithTheLast) {
    // Level 2's role limit shows as the first row's old value and the last row's new one; the energy row shows the
    // energy held and that minus the new level's gift.
    EXPECT_EQ(Notice(1, 3, 58), (Texts{"3", "52", "58", "33", "120", "10", "20", "-", "-"}));
}

TEST_F(LevelUpNoticeTest, ASecondRiseWhileOpenRefillsTheSamePanelFromItsNewRows) {
    // This rise writes 10 and 20 into the role fields. Levels 3 and 4 share the role limit 20, so
    // the second rise leaves those texts standing and writes the equipment limits 10 and 15.
    Notice(1, 2, 40);
    EXPECT_EQ(Notice(3, 4, 9, 5), (Texts{"4", "-", "-", "5", "120", "10", "20", "10", "15"}));
}

TEST_F(LevelUpNoticeTest, TheNoticeHidesWithoutTheAccountsRowAndStaysInFront) {
    Notice(1, 2, 40);
    // A sibling added after the panel opened would be drawn over it; two steps later the panel
    // must have the higher index again.
    eng::GameObject* later = eng::ui::CreateUIObject("Later", top);
    Step(2);
    EXPECT_GT(panel->gameObject().SiblingIndex(), later->SiblingIndex());
    Notice(1, 9, 40); // level 9 has no row
    EXPECT_FALSE(panel->gameObject().activeSelf());
}

// ---- the help picture ----

class DescriptionTest : public lobby_test::LobbyBarTest {
protected:
    DescriptionTest() {
        Game::LocalizationText::SetCurrentLanguage(Game::Languages::ENG);
        Game::LocalizationImage::InitStaticData("ID,CHT,CHS,ENG,JPN,RUS\nHelp_Team,UI/Help/Team_CHT,,UI/Help/Team,,\n",
                                                true);
        MakeLobby();
        eng::GameObject* object = eng::ui::CreateUIObject(Game::DescriptionPanel::Name, top);
        object->SetActive(false);
        image = eng::ui::CreateUIObject("DescriptionImage", object)->AddComponent<eng::ui::Image>();
        for (const char* name : {"Shown", "Hidden"}) {
            eng::GameObject* child = eng::ui::CreateUIObject(name, object);
            // One listed child starts visible and one hidden; both must be inactive once the panel
            // is shown.
            child->SetActive(std::string(name) == "Shown");
            hidden.emplace_back(child);
        }
        auto* description = object->AddComponent<Game::DescriptionPanel>();
        description->HideListOnDescription = hidden;
        top->GetComponent<Game::CanvasControl>()->AddPanel(Game::DescriptionPanel::Name, description);
    }
    ~DescriptionTest() override {
        Game::LocalizationImage::Clear();
        Game::LocalizationText::SetCurrentLanguage(language);
    }

    // Member initialisers run before the constructor body, so this keeps the language from before
    // the switch to ENG for the destructor to restore.
    Game::Languages language = Game::LocalizationText::CurrentLanguage();
    std::vector<std::string> asked;
    // The fake answers at once and puts "sprite:" before the path, so the image itself tells which
    // path was loaded; an empty path gives no sprite.
    std::shared_ptr<gc_test::FakeSpriteLoader> sprites =
        gc_test::UseSprites([this](const std::string& path, Game::SpriteLoader::SpriteCallback done) {
            asked.push_back(path);
            done(path.empty() ? std::nullopt : std::optional<std::string>("sprite:" + path));
        });
    eng::ui::Image* image = nullptr;
    std::vector<eng::Ref<eng::GameObject>> hidden;
};

TEST_F(DescriptionTest, AHelpIdShowsItsPictureForTheLanguageAndHidesTheListedObjects) {
    Game::DescriptionPanel::ShowPanel("Help_Team");
    Step(2);
    EXPECT_TRUE(image->gameObject().parent()->activeSelf());
    EXPECT_EQ(image->sprite, "sprite:UI/Help/Team");
    EXPECT_FALSE(hidden[0]->activeSelf());
    EXPECT_FALSE(hidden[1]->activeSelf());
    Game::LocalizationText::SetCurrentLanguage(Game::Languages::CHT);
    // The picture table is told of the new language in a call of its own, after the language is
    // set and before the panel is shown again.
    Game::LocalizationImage::ChangeLanguage();
    Game::DescriptionPanel::ShowPanel("Help_Team");
    Step(2);
    EXPECT_EQ(image->sprite, "sprite:UI/Help/Team_CHT");
}

TEST_F(DescriptionTest, AnUnknownHelpIdShowsThePanelWithAnEmptyPicture) {
    // A known picture is shown first, so the unknown id has something to replace.
    Game::DescriptionPanel::ShowPanel("Help_Team");
    Step(2);
    Game::DescriptionPanel::ShowPanel("Help_Nothing");
    Step(2);
    EXPECT_TRUE(image->gameObject().parent()->activeSelf());
    EXPECT_EQ(image->sprite, "");
    EXPECT_EQ(asked.back(), "");
}

} // namespace
