/*
 * Tests one line of the skill list, which holds a left, a center and a right icon made from a
 * template. The fixture builds the line by hand with an inactive template and a placeholder under
 * the three anchors, and Fill passes it up to three skills and records clicks. The first fill
 * makes the icons and later fills reuse them, so the tests compare icon pointers across fills. The
 * swap marks are driven separately, through ProcessChange and HideChange on icons already filled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "character/data/RoleData.h"
#include "combat/data/SkillData.h"
#include "combat/data/SkillStaticData.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIObjects.h"
#include "roles/data/UISkillData.h"
#include "roles/skills/SkillListObject.h"
#include "support/client/ScreenTest.h"

namespace skill_list_test {

using Game::SkillIconControl;
using Game::SkillListObject;

// Level 0 stands for a skill that is known but not learned yet; it gets the lock instead of the
// level mark.
std::shared_ptr<Game::SkillData> Skill(const std::string& genre, int level) {
    auto skill = std::make_shared<Game::SkillData>();
    skill->Genre = genre;
    skill->Level = level;
    return skill;
}

// A missing object counts as hidden, so a true result also proves that the icon's copy has the
// part.
bool Shown(const eng::Ref<eng::GameObject>& object) {
    return object && object->activeSelf();
}

// A line with an inactive icon template (name, level and lock marks, the two swap marks) and three anchors, each
// holding a placeholder the first fill replaces; skills A and B have rows, "GONE" has none.
class SkillListObjectTest : public gc_test::ScreenTest {
protected:
    SkillListObjectTest() {
        Game::SkillStaticData::InitStaticData("ID,SKILL_NAME,ICON\nA,Skill A,IconA\nB,Skill B,IconB\n", true);
        auto* root = eng::ui::CreateUIObject("Line", canvasObject);
        line = root->AddComponent<SkillListObject>();
        auto* templateObject = eng::ui::CreateUIObject("IconTemplate", root);
        auto* icon = templateObject->AddComponent<SkillIconControl>();
        icon->SkillNameText.Reset(eng::ui::AddControl<eng::ui::Text>("Name", templateObject));
        // The loop goes through pointers to members, so one body creates and wires all five marks.
        // It works because the five fields have the same type; a field of another type could not
        // join this list.
        for (auto [field, name] :
             {std::pair{&SkillIconControl::LevelObj, "Level"}, std::pair{&SkillIconControl::LockObj, "Lock"},
              std::pair{&SkillIconControl::LineObj, "EndLine"}, std::pair{&SkillIconControl::CanChange, "CanChange"},
              std::pair{&SkillIconControl::NoChange, "NoChange"}})
            (icon->*field).Reset(eng::ui::CreateUIObject(name, templateObject));
        // The template is put away before the line gets it, and the first test checks that filling
        // leaves it inactive.
        templateObject->SetActive(false);
        line->SkillIconPrefab.Reset(icon);
        for (auto [anchor, name] :
             {std::pair{&SkillListObject::Left, "Left"}, std::pair{&SkillListObject::Center, "Center"},
              std::pair{&SkillListObject::Right, "Right"}}) {
            (line->*anchor).Reset(eng::ui::CreateUIObject(name, root));
            // The placeholder gives the first fill something to remove. Without it, the test could
            // not tell replacing an anchor's children from adding to them.
            eng::ui::CreateUIObject("Placeholder", (line->*anchor).Get());
        }
        role->StaticID = "1001";
    }

    // A null skill leaves its slot empty, and a null endGenres means that no set is given. The set
    // is passed by pointer and stays the caller's.
    void Fill(std::shared_ptr<Game::SkillData> left, std::shared_ptr<Game::SkillData> center,
              std::shared_ptr<Game::SkillData> right, const std::set<std::string>* endGenres = nullptr) {
        Game::UISkillData data;
        data.LeftData = std::move(left);
        data.CenterData = std::move(center);
        data.RightData = std::move(right);
        // The callback records an empty string for a null skill, so even such a click would leave
        // an entry in clicked.
        line->SetData(role, data, endGenres, nullptr, {},
                      [this](std::shared_ptr<Game::SkillData> skill) { clicked.push_back(skill ? skill->Genre : ""); });
        Step(1);
    }
    // Left, center, right: the expected marks in the swap test are indexed in this order. Entries
    // are null until a fill has made the icons.
    std::vector<SkillIconControl*> Icons() const {
        return {line->LeftIcon.Get(), line->CenterIcon.Get(), line->RightIcon.Get()};
    }

    SkillListObject* line = nullptr;
    std::shared_ptr<Game::RoleData> role = std::make_shared<Game::RoleData>();
    // Collects clicks over the whole test and is not cleared by Fill.
    std::vector<std::string> clicked;
};

TEST_F(SkillListObjectTest, TheFirstFillReplacesEachAnchorsChildrenWithOneIconShownInListMode) {
    const std::set<std::string> endGenres{"A"};
    Fill(Skill("A", 2), Skill("B", 0), Skill("GONE", 1), &endGenres);
    const std::vector<SkillIconControl*> icons = Icons();
    // Children is read through the icon's parent, so the check covers both that the icon hangs
    // under an anchor and that nothing else does.
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_NE(icons[i], nullptr) << i;
        const auto children = icons[i]->gameObject().parent()->Children();
        ASSERT_EQ(children.size(), 1u) << "the placeholder is gone, one icon made";
        EXPECT_EQ(children[0], &icons[i]->gameObject());
    }
    EXPECT_EQ(icons[0]->SkillNameText->text, "Skill A");
    EXPECT_TRUE(icons[0]->gameObject().activeSelf());
    EXPECT_TRUE(Shown(icons[0]->LevelObj));
    EXPECT_FALSE(Shown(icons[0]->LockObj));
    EXPECT_FALSE(Shown(icons[0]->LineObj)) << "A is in the end-genre set";
    EXPECT_FALSE(Shown(icons[1]->LevelObj));
    EXPECT_TRUE(Shown(icons[1]->LockObj)) << "a skill not learned yet";
    EXPECT_TRUE(Shown(icons[1]->LineObj)) << "B is outside the end-genre set";
    EXPECT_FALSE(icons[2]->gameObject().activeSelf()) << "a skill without a row hides its icon";
    EXPECT_FALSE(line->SkillIconPrefab->gameObject().activeSelf()) << "the template stays put away";

    // A later fill reuses the icons.
    Fill(Skill("B", 1), nullptr, Skill("A", 1));
    // The pointers must be the same as after the first fill; new icons under the anchors would
    // fail here.
    EXPECT_EQ(Icons(), icons);
    EXPECT_EQ(icons[0]->Genre(), "B");
    // The center icon was shown before and is now hidden, while the right one goes from hidden to
    // shown, so a reused icon must not keep its former state.
    EXPECT_FALSE(icons[1]->gameObject().activeSelf()) << "an empty slot";
    EXPECT_TRUE(icons[2]->gameObject().activeSelf());
    icons[2]->OnClick();
    EXPECT_EQ(clicked, std::vector<std::string>{"A"}) << "the click callback reaches the icons";
}

// A learned skill of the same genre as the waiting one is marked as no change, another learned
// skill as can change, and an unlearned one gets neither mark.
TEST_F(SkillListObjectTest, SwapMarksCompareLearnedSkillsWithTheWaitingOneAndHideTogether) {
    struct Case {
        const char* name;
        std::shared_ptr<Game::SkillData> waiting;
        // Per icon (left A level 1, center B level 1, right B level 0): can change, no change.
        std::vector<std::pair<bool, bool>> marks;
    };
    // With B waiting at level 3, the center B at level 1 still shows no change, so genre is
    // compared and not level. The right B, at level 0, stays unmarked although its genre matches.
    const Case cases[] = {
        {"no waiting skill: nothing", nullptr, {{false, false}, {false, false}, {false, false}}},
        {"waiting B", Skill("B", 3), {{true, false}, {false, true}, {false, false}}},
        {"waiting A", Skill("A", 1), {{false, true}, {true, false}, {false, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(Skill("A", 1), Skill("B", 1), Skill("B", 0));
        // Marks are set on icons that the Fill just before has brought back to a known state, so
        // one case does not depend on the last.
        line->ProcessChange(c.waiting);
        const std::vector<SkillIconControl*> icons = Icons();
        for (std::size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(Shown(icons[i]->CanChange), c.marks[i].first) << i;
            EXPECT_EQ(Shown(icons[i]->NoChange), c.marks[i].second) << i;
        }
        line->HideChange();
        for (SkillIconControl* icon : icons)
            EXPECT_FALSE(Shown(icon->CanChange) || Shown(icon->NoChange));
    }
    // A second waiting skill moves the marks rather than adding to them.
    line->ProcessChange(Skill("B", 1));
    // The first call set can change on the left icon, which holds A. With A now waiting, that mark
    // has to go off as no change comes on, without a HideChange between the two calls.
    line->ProcessChange(Skill("A", 1));
    EXPECT_FALSE(Shown(line->LeftIcon->CanChange));
    EXPECT_TRUE(Shown(line->LeftIcon->NoChange));
}

TEST_F(SkillListObjectTest, WithoutATemplateNoIconIsMadeAndTheFaultIsLogged) {
    // The template is removed before any fill, because icons once made are reused and would hide
    // its absence.
    line->SkillIconPrefab.Reset();
    // The capture has to exist before Fill, which is where the error is logged.
    eng::log::Capture log;
    Fill(Skill("A", 1), Skill("B", 1), nullptr);
    EXPECT_EQ(line->LeftIcon.Get(), nullptr);
    EXPECT_TRUE(log.HasError("no icon template"));
    // The anchor is not emptied when there is no icon to put in its place.
    EXPECT_EQ(line->Left->Children().size(), 1u) << "the placeholder stays";
}

} // namespace skill_list_test
