#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/BaseBitData.h"
#include "core/ui/MessageBoxControl.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/base/FileUtil.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "lobby/LobbyMainUIControl.h"
#include "lobby/LobbyToolBar.h"
#include "quests/data/TeachingStaticData.h"
#include "support/SourceDir.h"
#include "support/client/DemoTables.h"
#include "support/client/FakeConfirm.h"
#include "support/client/LobbyTest.h"

namespace {

// One walk of docs/screens.md: the screen it ends on and the controls pressed from the lobby's home to get there.
struct ScreenWalk {
    std::string screen;
    std::vector<std::string> presses;
};

std::string Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '`'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '`'))
        text.remove_suffix(1);
    return std::string(text);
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
        walks.push_back({cells[0], SplitOn(cells[1], "›")});
    }
    return walks;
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
        if (Game::LobbyToolBar* bar = Game::LobbyToolBar::Instance()) bar->OnHome();
        for (const char* canvasName : {"Canvas", "TopCanvas"})
            if (eng::GameObject* canvas = FindByWalkPath(canvasName))
                for (eng::GameObject* child : canvas->Children())
                    if (child->name() != "LobbyMain" && child->name() != "LobbyToolBar" &&
                        child->name() != "EventSystem")
                        child->SetActive(false);
        if (Home()) Home()->gameObject().SetActive(true);
        Step(2);
    }
    // Presses the control at the path (a button, or a toggle, which is switched on); false when it is not on show.
    bool PressAt(const std::string& path) {
        eng::GameObject* control = FindByWalkPath(path);
        if (!StepUntilReal(
                [&] {
                    control = FindByWalkPath(path);
                    return control && control->activeInHierarchy();
                },
                10))
            return false;
        if (auto* button = control->GetComponent<eng::ui::Button>()) return Screen().Press(*button);
        if (auto* toggle = control->GetComponent<eng::ui::Toggle>()) {
            // A tab left on by an earlier walk (the registry keeps its panel) is chosen afresh.
            if (toggle->isOn()) toggle->SetIsOnWithoutNotify(false);
            return Screen().Toggle(*toggle);
        }
        return false;
    }
};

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
        for (const std::string& press : walk.presses)
            trail += " › " + press;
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
            if (!(pressed = PressAt(walk.presses[i]))) ADD_FAILURE() << "not on show: " << walk.presses[i];
        }
        if (!pressed) continue;
        EXPECT_TRUE(StepUntilReal([&] { return ScreenShows(walk.screen); }, 10));
    }
}

} // namespace
