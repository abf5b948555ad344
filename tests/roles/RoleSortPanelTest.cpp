#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "character/data/CharacterStaticData.h"
#include "character/data/RoleData.h"
#include "engine/core/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIObjects.h"
#include "roles/ui/RoleSortingPanel.h"
#include "support/client/ClientTest.h"

namespace {

using Game::RoleData;
using Game::RoleSortingPanel;
using RolePtr = std::shared_ptr<RoleData>;

// Characters by element and weapon: L light sword, F fire bow, T thunder sword, N none without a weapon, W wind
// spear.
class RoleSortPanel : public gc_test::ClientTest {
protected:
    RoleSortPanel() {
        Game::CharacterStaticData::InitStaticData(
            "ID,TYPE,Element,SpecialWeapon\nL,3,9,1\nF,3,11,2\nT,3,13,1\nN,3,0,0\nW,3,14,3\n", true);
        eng::GameObject* object = eng::ui::CreateUIObject("RoleSortPanel");
        object->SetActive(false);
        for (const char* name : {"SwordToggle",   "ArrowToggle",    "SpearToggle", "MagicToggle", "HammerToggle",
                                 "DrggerToggle",  "KnucklesToggle", "LightToggle", "DarkToggle",  "FireToggle",
                                 "IceToggle",     "WindToggle",     "FVToggle",    "LVToggle",    "ClassToggle",
                                 "GetTimeToggle", "QuailtyToggle",  "CloseToggle", "Ascending",   "Descending"})
            eng::ui::CreateUIObject(name, object)->AddComponent<eng::ui::Toggle>();
        panel = object->AddComponent<RoleSortingPanel>();
        panel->inCallback = [this](std::vector<RolePtr> sorted) {
            result = std::move(sorted);
            ++calls;
        };
    }
    ~RoleSortPanel() override { Game::CharacterStaticData::Clear(); }

    void Open(std::vector<RolePtr> roles) {
        panel->gameObject().SetActive(true);
        panel->theRoleDataList = std::move(roles);
    }
    static RolePtr Role(const std::string& id, int level = 1, int dateLevel = 1, int dateExp = 0) {
        auto role = std::make_shared<RoleData>();
        role->_id = "r-" + id;
        role->StaticID = id;
        role->Level = level;
        role->DateLevel = dateLevel;
        role->DateExp = dateExp;
        return role;
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> out;
        for (const auto& role : result)
            out.push_back(role->StaticID);
        return out;
    }
    std::vector<eng::ui::Toggle*> Elements() const {
        return {panel->LightToggle.Get(), panel->DarkToggle.Get(), panel->FireToggle.Get(), panel->IceToggle.Get(),
                panel->WindToggle.Get()};
    }
    static eng::StoredSettings& Stored() { return eng::StoredSettings::Instance(); }

    eng::StoredSettings::Scope stored_;
    RoleSortingPanel* panel = nullptr;
    std::vector<RolePtr> result;
    int calls = 0;
};

// With every element toggle off only thunder and element-less roles pass; the weapon filter drops the spear.
TEST_F(RoleSortPanel, ThunderAndElementlessRolesPassEveryElementFilter) {
    Open({Role("L"), Role("F"), Role("T"), Role("N"), Role("W")});
    for (auto* toggle : Elements())
        toggle->SetIsOn(false);
    panel->Confirm();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"T", "N"}));
    EXPECT_FALSE(panel->gameObject().activeSelf());

    Open({Role("L"), Role("F"), Role("T"), Role("N"), Role("W")});
    panel->SpearToggle->SetIsOn(false);
    panel->Confirm();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"L", "F", "T", "N"}));
}

// Four of five on: all five go on; pressed again, all five off. Reopening turns every filter on again.
TEST_F(RoleSortPanel, SelectAllSwitchesTheFiveElementsTogether) {
    Open({});
    panel->FireToggle->SetIsOn(false);
    panel->AttrSelectAll();
    for (auto* toggle : Elements())
        EXPECT_TRUE(toggle->isOn());
    panel->AttrSelectAll();
    for (auto* toggle : Elements())
        EXPECT_FALSE(toggle->isOn());
    panel->Hide();
    Open({});
    for (auto* toggle : Elements())
        EXPECT_TRUE(toggle->isOn());
}

// One role is handed back without touching the stored key, while the order is stored; two roles store the key,
// and the next opening shows the confirmed key and order.
TEST_F(RoleSortPanel, TheKeyIsStoredOnlyWhenTwoRolesWereCompared) {
    Stored().SetString("RoleSortType", "Close");
    Open({Role("L")});
    EXPECT_TRUE(panel->CloseToggle->isOn());
    EXPECT_TRUE(panel->Descending->isOn());
    panel->CloseToggle->SetIsOn(false);
    panel->LVToggle->SetIsOn(true);
    panel->Descending->SetIsOn(false);
    panel->Ascending->SetIsOn(true);
    panel->Confirm();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"L"}));
    EXPECT_EQ(Stored().GetString("RoleSortType"), "Close");
    EXPECT_EQ(Stored().GetString("RoleQueueType"), "Ascending");

    Open({Role("L", 5), Role("F", 2), Role("T", 9)});
    panel->CloseToggle->SetIsOn(false);
    panel->LVToggle->SetIsOn(true);
    panel->Confirm();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"F", "L", "T"}));
    EXPECT_EQ(Stored().GetString("RoleSortType"), "LV");
    Open({});
    EXPECT_TRUE(panel->LVToggle->isOn());
    EXPECT_FALSE(panel->CloseToggle->isOn());
    EXPECT_TRUE(panel->Ascending->isOn());
}

// Affection compares the date level, then the experience; equal keys keep their place.
TEST_F(RoleSortPanel, AffectionTiesGoByDateExperience) {
    const std::vector<RolePtr> roles{Role("L", 1, 3, 10), Role("F", 1, 3, 50), Role("T", 1, 4, 0), Role("N", 1, 3, 10)};
    std::vector<std::string> order;
    for (const std::size_t i : RoleSortingPanel::SortedOrder(roles, "Close", -1, nullptr))
        order.push_back(roles[i]->StaticID);
    EXPECT_EQ(order, (std::vector<std::string>{"T", "F", "L", "N"}));
}

// A fight value that is no number sorts last in both orders; an unknown key keeps the list as it is.
TEST_F(RoleSortPanel, FightValuesThatAreNoNumberGoLast) {
    auto odd = Role("N");
    odd->FV = std::numeric_limits<float>::quiet_NaN();
    auto low = Role("L");
    low->FV = 5;
    auto high = Role("F");
    high->FV = 50;
    const std::vector<RolePtr> roles{odd, low, high};
    for (const int factor : {1, -1}) {
        const auto order = RoleSortingPanel::SortedOrder(roles, "FV", factor, nullptr);
        EXPECT_EQ(order.back(), 0u) << factor;
        EXPECT_EQ(order.front(), factor > 0 ? 1u : 2u) << factor;
    }
    EXPECT_EQ(RoleSortingPanel::SortedOrder(roles, "Nothing", -1, nullptr), (std::vector<std::size_t>{0, 1, 2}));
}

} // namespace
