#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseBitData.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "lobby/ui/LobbyMainUIControl.h"
#include "lobby/ui/LobbyToolBar.h"
#include "quests/data/TeachingStaticData.h"
#include "support/SourceDir.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

// One step of a walk: the control at the path pressed, or (written `` `List` row N `Part` ``) the recycling list at
// the path scrolled until its row N (from 0) is at the top, as a drag would leave it, and the control at the path
// `cellPart` below that row's cell pressed.
struct WalkStep {
    std::string path;
    int row = -1;
    std::string cellPart;
};

// One walk of docs/screens.md: the screen it ends on and the steps from the lobby's home to get there.
struct ScreenWalk {
    std::string screen;
    std::vector<WalkStep> presses;
};

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '`'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '`'))
        text.remove_suffix(1);
    return std::string(text);
}

WalkStep StepOf(const std::string& press) {
    static const std::regex inRow(R"(^(.*)` row (\d+) `(.*)$)");
    std::smatch found;
    if (std::regex_match(press, found, inRow)) return {found[1].str(), std::stoi(found[2].str()), found[3].str()};
    return {press, -1, {}};
}

std::vector<std::string> SplitOn(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(Trim(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at)));
        if (next == std::string_view::npos) return parts;
        at = next + separator.size();
    }
}

// The rows between "<!-- walks -->" and "<!-- /walks -->": | `Screen` | `path` › `path` … | (header rows skipped).
std::vector<ScreenWalk> WalksOfTheScreensPage() {
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "docs/screens.md").string());
    std::vector<ScreenWalk> walks;
    if (!text) return walks;
    const std::size_t begin = text->find("<!-- walks -->");
    const std::size_t end = text->find("<!-- /walks -->");
    if (begin == std::string::npos || end == std::string::npos) return walks;
    for (const std::string& line : SplitOn(std::string_view(*text).substr(begin, end - begin), "\n")) {
        if (line.size() < 2 || line.front() != '|' || line.find("`") == std::string::npos) continue;
        const auto cells = SplitOn(std::string_view(line).substr(1, line.size() - 2), "|");
        if (cells.size() < 2) continue;
        ScreenWalk walk{cells[0], {}};
        for (const std::string& press : SplitOn(cells[1], "›"))
            walk.presses.push_back(StepOf(press));
        walks.push_back(std::move(walk));
    }
    return walks;
}

// The screens the page lists under each road: every "###" section of "Every screen and what opens it", with the
// backticked names in the first cell of each of its table rows (a row's "(with ...)" names included), and the
// figures of the road table above them.
struct ListedScreens {
    struct Section {
        std::string title;
        bool walks = false;                      // the walks table: a screen may have several walks
        std::vector<std::set<std::string>> rows; // the names of each row
    };
    std::vector<Section> sections;
    std::vector<int> figures; // the road table's figures, in its order
    int total = -1;           // "The client has N screen classes"
};

ListedScreens ListedOnTheScreensPage() {
    ListedScreens listed;
    const auto text = eng::FileUtil::ReadAllText((gc_test::SourceDir() / "docs/screens.md").string());
    if (!text) return listed;
    const std::size_t begin = text->find("## Every screen and what opens it");
    if (begin == std::string::npos) return listed;
    const std::size_t end = text->find("\n## ", begin + 1);
    static const std::regex name("`([A-Za-z_][A-Za-z0-9_]*)`");
    static const std::regex figure(R"(^\|[^|]+\| (\d+) \|$)");
    static const std::regex total(R"(The client has (\d+) screen classes)");
    std::smatch found;
    const std::string part = text->substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (std::regex_search(part, found, total)) listed.total = std::stoi(found[1].str());
    for (const std::string& line : SplitOn(part, "\n")) {
        if (line.rfind("### ", 0) == 0) {
            listed.sections.push_back({line.substr(4), false, {}});
            continue;
        }
        if (line == "<!-- walks -->" && !listed.sections.empty()) listed.sections.back().walks = true;
        if (line.empty() || line.front() != '|' || line.find("|---") == 0) continue;
        if (listed.sections.empty()) {
            if (std::regex_match(line, found, figure)) listed.figures.push_back(std::stoi(found[1].str()));
            continue;
        }
        const std::size_t cellEnd = line.find(" | ", 1);
        const std::string first = line.substr(1, cellEnd == std::string::npos ? std::string::npos : cellEnd - 1);
        std::set<std::string> names;
        for (auto at = std::sregex_iterator(first.begin(), first.end(), name); at != std::sregex_iterator(); ++at)
            names.insert((*at)[1].str());
        if (!names.empty()) listed.sections.back().rows.push_back(std::move(names));
    }
    return listed;
}

// The client's own registered components that bind their fields by name: every Panel<T> (and the few rows that
// bind as panels do), without the panels a test registers for itself.
std::vector<std::string> RegisteredPanels() {
    std::vector<std::string> panels;
    const auto& registry = eng::ComponentRegistry::Instance();
    for (const std::string& name : registry.Names()) {
        const eng::ComponentType* type = registry.Find(name);
        if (!type || !type->bindsByPath || !type->type) continue;
        int status = 0;
        char* readable = abi::__cxa_demangle(type->type->name(), nullptr, nullptr, &status);
        const bool client = readable && std::string_view(readable).rfind("Game::", 0) == 0;
        std::free(readable);
        if (client) panels.push_back(name);
    }
    return panels;
}

// An object by its path from a root of the scenes; "Name#2" is the third sibling of that name.
eng::GameObject* FindByWalkPath(const std::string& path) {
    eng::GameObject* found = nullptr;
    for (const std::string& part : SplitOn(path, "/")) {
        const std::size_t hash = part.find('#');
        const std::string name = part.substr(0, hash);
        int skip = hash == std::string::npos ? 0 : std::stoi(part.substr(hash + 1));
        eng::GameObject* next = nullptr;
        const auto pick = [&](eng::GameObject& candidate) {
            if (next || candidate.name() != name) return;
            if (skip-- == 0) next = &candidate;
        };
        if (!found) {
            eng::Engine::Current().ForEachObject(
                [&](eng::GameObject& g) {
                    if (!g.parent()) pick(g);
                    return false;
                },
                true);
        } else {
            for (eng::GameObject* child : found->Children())
                pick(*child);
        }
        if (!next) return nullptr;
        found = next;
    }
    return found;
}

bool ScreenShows(std::string_view screen) {
    bool shown = false;
    eng::Engine::Current().ForEachObject(
        [&](eng::GameObject& g) {
            if (shown || !g.activeInHierarchy()) return false;
            for (eng::Component* component : g.AllComponents())
                if (component->TypeName() == screen) shown = true;
            return !shown;
        },
        false);
    return shown;
}

// The shipped lobby as the known account of the development server enters it; the walks start from its home.
class LobbyScreenWalkTest : public gc_test::LobbyTest {
protected:
    ~LobbyScreenWalkTest() override { gc_test::LoadDemoTables(); }
    // Home on the top bar, then every panel the walk left open put away.
    void BackHome() {
        if (Game::LobbyToolBar* bar = Game::LobbyToolBar::Live()) bar->OnHome();
        for (const char* canvasName : {"Canvas", "TopCanvas"})
            if (eng::GameObject* canvas = FindByWalkPath(canvasName))
                for (eng::GameObject* child : canvas->Children())
                    if (child->name() != "LobbyMain" && child->name() != "LobbyToolBar" &&
                        child->name() != "EventSystem")
                        child->SetActive(false);
        if (Home()) Home()->gameObject().SetActive(true);
        Step(2);
    }
    // Presses the control at the step's path (a button, or a toggle, which is switched on), or the control in the
    // row of the list there; false when it is not on show.
    bool PressAt(const WalkStep& step) {
        const std::string& path = step.path;
        eng::GameObject* control = FindByWalkPath(path);
        if (!StepUntilReal(
                [&] {
                    control = FindByWalkPath(path);
                    return control && control->activeInHierarchy();
                },
                10))
            return false;
        // As a player, wait for the connecting overlay a request put up to go: it covers the screen, and the reply
        // it waits for may change what the screen shows.
        if (!StepUntilReal([] { return !Game::ConnectionUI::IsShow(); }, 10)) return false;
        if (step.row >= 0) return PressInRow(*control, step);
        if (auto* button = control->GetComponent<eng::ui::Button>()) return Screen().Press(*button);
        if (auto* toggle = control->GetComponent<eng::ui::Toggle>()) {
            // A tab left on by an earlier walk (the registry keeps its panel) is chosen afresh.
            if (toggle->isOn()) toggle->SetIsOnWithoutNotify(false);
            return Screen().Toggle(*toggle);
        }
        return false;
    }
    // Scrolls the list until the step's row is at the top and presses the button at the step's part of the row's
    // cell. A reply that refills the list meanwhile (the quest list asks again as its panel shows) takes the cell
    // away from under the press, so the press is tried again, as a player would.
    bool PressInRow(eng::GameObject& listObject, const WalkStep& step) {
        auto* list = listObject.GetComponent<eng::ui::RecyclingList>();
        if (!list) return false;
        for (int attempt = 0; attempt < 5; ++attempt) {
            eng::GameObject* part = nullptr;
            if (!StepUntilReal(
                    [&] {
                        if (step.row >= list->totalCount()) return false;
                        list->ScrollToIndex(step.row);
                        part = list->CellFor(step.row);
                        for (const std::string& name : SplitOn(step.cellPart, "/")) {
                            eng::GameObject* below = nullptr;
                            for (eng::GameObject* child : part ? part->Children() : std::vector<eng::GameObject*>{})
                                if (!below && child->name() == name) below = child;
                            part = below;
                        }
                        return part && part->activeInHierarchy();
                    },
                    10))
                return false;
            auto* button = part->GetComponent<eng::ui::Button>();
            if (!button) return false;
            if (Screen().Press(*button)) return true;
            Step(2);
        }
        return false;
    }
};

// The page lists each screen once, under the road that opens it: a registered panel in no row, or in rows of two
// roads (or two rows of one road other than the walks), fails; the road table's figures count the names of each
// road, and the total theirs.
TEST_F(LobbyScreenWalkTest, EveryRegisteredPanelIsListedUnderOneRoadOfTheScreensPage) {
    const ListedScreens listed = ListedOnTheScreensPage();
    ASSERT_GE(listed.sections.size(), 5u) << "docs/screens.md: the roads of \"Every screen and what opens it\"";
    std::map<std::string, std::vector<std::string>> rowsOf; // name -> the road of each row naming it
    std::vector<std::size_t> counts;
    for (const auto& section : listed.sections) {
        std::set<std::string> names;
        for (const auto& row : section.rows) {
            names.insert(row.begin(), row.end());
            if (section.walks) continue;
            for (const std::string& name : row)
                rowsOf[name].push_back(section.title);
        }
        if (section.walks)
            for (const std::string& name : names)
                rowsOf[name].push_back(section.title);
        counts.push_back(names.size());
    }
    const std::vector<std::string> panels = RegisteredPanels();
    ASSERT_GE(panels.size(), 200u) << "the client's panels are registered";
    for (const std::string& panel : panels) {
        const auto rows = rowsOf.find(panel);
        if (rows == rowsOf.end()) {
            ADD_FAILURE() << panel << " is a registered panel that no row of docs/screens.md lists";
            continue;
        }
        std::string roads;
        for (const std::string& road : rows->second)
            roads += "\n  " + road;
        EXPECT_EQ(rows->second.size(), 1u) << panel << " is listed in more than one row:" << roads;
    }
    ASSERT_EQ(listed.figures.size(), counts.size()) << "one figure in the road table per road";
    int sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(listed.figures[i], static_cast<int>(counts[i])) << listed.sections[i].title;
        sum += static_cast<int>(counts[i]);
    }
    EXPECT_EQ(listed.total, sum) << "\"The client has N screen classes\"";
}

TEST_F(LobbyScreenWalkTest, EveryWalkFromTheLobbyOfTheScreensPageShowsItsScreen) {
    ASSERT_TRUE(loggedIn);
    // No lobby tutorial: the demo one starts on the lobby's return and covers the buttons a walk presses.
    Game::TeachingStaticData::InitStaticData("ID,TriggerType\n", true);
    ASSERT_TRUE(EnterLobby());
    // Every feature switch on, so that the buttons a switch hides are on show too.
    Game::BaseBitData bits;
    for (int id = 1; id < 600; ++id)
        bits.SetIndex(id);
    Account().AccountData->VersionControlInfo = bits.BitString();
    Home()->gameObject().SetActive(false);
    Home()->gameObject().SetActive(true);
    StepFor(1);
    const std::vector<ScreenWalk> walks = WalksOfTheScreensPage();
    ASSERT_GE(walks.size(), 70u) << "docs/screens.md lists the walks from the lobby between its walks markers";
    // The boxes the walks open wait for a player, so that the walk sees them.
    gc_test::AnswerBoxes(Game::MessageBoxControl::AutoAnswerMode::None);
    const auto registered = eng::ComponentRegistry::Instance().Names();
    const std::set<std::string> components(registered.begin(), registered.end());
    for (const ScreenWalk& walk : walks) {
        std::string trail;
        for (const WalkStep& press : walk.presses)
            trail +=
                " › " + press.path + (press.row >= 0 ? " row " + std::to_string(press.row) + " " + press.cellPart : "");
        SCOPED_TRACE(walk.screen + ":" + trail);
        EXPECT_TRUE(components.contains(walk.screen)) << "no component of that name";
        BackHome();
        ASSERT_TRUE(Home() && Home()->gameObject().activeInHierarchy()) << "the walk starts at the lobby's home";
        bool pressed = true;
        for (std::size_t i = 0; pressed && i < walk.presses.size(); ++i) {
            // The last press is the one that opens the screen.
            if (i + 1 == walk.presses.size()) {
                Step(2);
                EXPECT_FALSE(ScreenShows(walk.screen)) << "on show before the last press";
            }
            if (!(pressed = PressAt(walk.presses[i]))) ADD_FAILURE() << "not on show: " << walk.presses[i].path;
        }
        if (!pressed) continue;
        EXPECT_TRUE(StepUntilReal([&] { return ScreenShows(walk.screen); }, 10));
    }
}

} // namespace
