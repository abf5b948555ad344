/*
 * Gives icon tests a widget scene with small static tables, a recorder for opened item views and a
 * picture loader under the test's control. Constructing IconTest fills the tables, registers the
 * recorder and makes picture requests queue up in loads. A test then builds items with Item and
 * icons with MakeIcon, completes pictures with Deliver or DeliverAll, and reads the outcome
 * through Shown and views->opened.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/data/SkillStaticData.h"
#include "core/MiscSetting.h"
#include "core/client/CoreRegistration.h"
#include "core/ui/UiAssetLoader.h"
#include "core/widgets/WidgetServices.h"
#include "core/widgets/WidgetTest.h"
#include "engine/assets/Template.h"
#include "equipment/data/EquipClassStaticData.h"
#include "items/ItemControl.h"
#include "items/ItemIconControl.h"
#include "items/ItemInfoViews.h"
#include "items/data/ItemData.h"
#include "items/data/ItemStaticData.h"
#include "pets/data/PetClassRefrenceStaticData.h"
#include "pets/data/PetData.h"
#include "pets/data/PetStaticData.h"
#include "support/client/FakeWidgetServices.h"

namespace icon_test {

// Currencies, equipment (one exclusive), a pet and its fragment, a rune, skill items with and without a skill
// row, a treasure box, stackable materials (one without a picture) and a role card.
inline constexpr const char* kItems = "ID,TYPE,NAME,ICON,Color,STACK_LIMIT,StarCount,StarLimit,Value,WeaponType\n"
                                      "1,0,Money,Icon/Item/Money,0,0,0,0,,0\n"
                                      "50,0,Gold,Icon/Item/Gold,5,0,0,0,,0\n"
                                      "2001,2,Sword,Icon/Item/Sword,4,1,2,5,E2001,1\n"
                                      "2002,2,Helmet,Icon/Item/Helmet,2,1,0,0,E2002,0\n"
                                      "3001,4,Cat,Icon/Item/Cat,3,1,1,5,P1,0\n"
                                      "3501,15,CatShard,Icon/Item/CatShard,2,999,0,0,,0\n"
                                      "4001,10,Rune,Icon/Item/Rune,2,1,0,0,R1,0\n"
                                      "5001,8,SkillBook,Icon/Item/Skill,1,99,0,0,SK1,0\n"
                                      "5002,8,LostBook,Icon/Item/Lost,1,99,0,0,NOSKILL,0\n"
                                      "6001,9,Box,Icon/Item/Box,2,99,0,0,D1,0\n"
                                      "7001,16,Ore,Icon/Item/Ore,1,999,0,0,,0\n"
                                      "7002,16,Plain,,1,999,0,0,,0\n"
                                      "7003,16,Crystal,Icon/Item/Crystal,3,999,0,0,,0\n"
                                      "7004,16,Dust,Icon/Item/Dust,2,999,0,0,,0\n"
                                      "9001,17,RoleCard,Icon/Item/Role,4,1,0,0,R100,0\n";

// Records the item views the icons open.
class RecordingViews final : public Game::ItemInfoViews {
public:
    void ShowTreasureBox(const std::string& dropId, const std::string&) override { opened.push_back("box:" + dropId); }
    void ShowSkill(const std::shared_ptr<Game::SkillStaticData>&) override { opened.push_back("skill"); }
    void ShowEquipment(const std::shared_ptr<Game::ItemData>& item) override {
        opened.push_back("equip:" + item->StaticID());
    }
    void ShowItem(const std::shared_ptr<Game::ItemData>& item) override {
        opened.push_back("item:" + item->StaticID());
    }
    // One entry per opened view, in call order. A box is recorded with its drop id, not its item
    // id, and a skill without an id.
    std::vector<std::string> opened;
};

// The widget scene with the icon test tables, the built-in item icon template and a picture loader whose loads
// the test completes by hand (Deliver), in any order.
class IconTest : public widget_test::WidgetTest {
protected:
    IconTest() {
        // The tables refer to each other through the Value column: item 3001 names pet P1, whose
        // fragment is item 3501, and item 5001 names skill SK1. NOSKILL of item 5002 has no skill
        // row on purpose. Changing an id in one table means changing it in the others.
        Game::ItemStaticData::InitStaticData(kItems, true);
        Game::PetStaticData::InitStaticData("ID,FragmentID,FragmentRoutine,StarLimit\nP1,3501,20,6\n", true);
        Game::PetClassRefrenceStaticData::InitStaticData("ID,Class,NowStars\nP1,2,3\n", true);
        Game::SkillStaticData::InitStaticData("ID,SKILL_NAME,TYPE\nSK1,Slash,11\n", true);
        Game::EquipClassStaticData::InitStaticData("ID,NextItemID,ExclusiveRole\n2001,,R100\n2002,,\n", true);
        // The fixture keeps its own pointer to the recorder, because the services hand it out just
        // as the ItemInfoViews interface, which has no opened list.
        views = std::make_shared<RecordingViews>();
        Game::ClientServices::Current().Set<Game::ItemInfoViews>(views);
        // The callback is stored, not run, so an icon stays without its picture until the test
        // delivers it. The lambda captures the fixture and must not be called after the fixture is
        // gone.
        gc_test::UseSprites([this](const std::string& path, Game::SpriteLoader::SpriteCallback done) {
            loads.emplace_back(path, std::move(done));
        });
    }

    // Completes every waiting load of the path with the path as the sprite name; returns how many there were.
    int Deliver(const std::string& wanted) {
        const std::string path = wanted; // may name an entry erased below
        int delivered = 0;
        // The index stays put after an erase, because the next entry moves into the freed place.
        // With loads A, B, A, Deliver("A") erases index 0, steps over B, erases index 1 and
        // returns 2.
        for (std::size_t i = 0; i < loads.size();) {
            if (loads[i].first != path) {
                ++i;
                continue;
            }
            // The callback is taken out and its entry erased before it runs, since it may request
            // more pictures and so grow loads. Indexing and reading size() anew keep the loop
            // valid then, and a new request for the same path is completed in this call too.
            auto done = std::move(loads[i].second);
            loads.erase(loads.begin() + static_cast<std::ptrdiff_t>(i));
            ++delivered;
            // An entry with an empty callback is still removed and counted.
            if (done) done(path);
        }
        return delivered;
    }
    // Also completes pictures that callbacks request on the way. Each round removes at least the
    // front entry, so it ends once the callbacks stop asking for more.
    void DeliverAll() {
        while (!loads.empty())
            Deliver(loads.front().first);
    }

    // Builds an icon from the item icon template under the parent, or under the canvas when none
    // is given. Returns null if the template does not load, the copy fails or the copy has no icon
    // component.
    Game::ItemIconControl* MakeIcon(eng::GameObject* parent = nullptr) {
        const auto source = Game::UiAssetLoader::LoadTemplate("UI/Item/ItemIconControl");
        if (!source) return nullptr;
        eng::GameObject* copy = Game::UiAssetLoader::InstantiateObject(*source, parent ? parent : canvasObject);
        return copy ? copy->GetComponent<Game::ItemIconControl>() : nullptr;
    }

    // Sets just the static id and the count. The id is not checked against kItems, and a test that
    // needs a unique id or a pet or equipment record must add it.
    static std::shared_ptr<Game::ItemData> Item(const std::string& id, int count = 1) {
        auto item = std::make_shared<Game::ItemData>();
        item->_StaticID = id;
        item->Count = count;
        return item;
    }

    static bool Shown(const eng::GameObject* object) { return object && object->activeSelf(); }
    // For a reference to a component the state is read from the object that carries it; an empty
    // reference counts as not shown.
    template <class T> static bool Shown(const eng::Ref<T>& part) { return part && part->gameObject().activeSelf(); }
    // A reference to an object is the object itself. For that type this plain overload is
    // preferred to the template above.
    static bool Shown(const eng::Ref<eng::GameObject>& part) { return part && part->activeSelf(); }

    std::shared_ptr<RecordingViews> views;
    // Pictures requested but not yet delivered, oldest first, as path and callback. One path may
    // occur several times.
    std::vector<std::pair<std::string, Game::SpriteLoader::SpriteCallback>> loads;
};

} // namespace icon_test
