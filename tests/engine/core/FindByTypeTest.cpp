#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ActiveInChildren.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
// A component whose engine base is not its first base: its Component part sits at an offset.
class Tagged {
public:
    virtual ~Tagged() = default;
    int tag = 7;
};
class Marked : public Tagged, public Other {};

// The answer of a walk over the scenes, as the finds answered before their lists: the first object in depth-first
// order over the active and then the persistent scene, active in the hierarchy, whose first component of the type
// is enabled.
template <class T> T* WalkFind(Engine& engine) {
    T* found = nullptr;
    engine.ForEachObject(
        [&](GameObject& g) {
            if (found || !g.activeInHierarchy()) return false;
            if (auto* t = g.GetComponent<T>(); t && t->enabled()) found = t;
            return found == nullptr;
        },
        true);
    return found;
}

// Every component of the type on an object whose own active flag is set.
template <class T> std::set<Component*> WalkListed(Engine& engine) {
    std::set<Component*> out;
    engine.ForEachObject(
        [&](GameObject& g) {
            if (g.activeInHierarchy())
                for (T* t : g.GetComponents<T>())
                    out.insert(t);
            return true;
        },
        true);
    return out;
}

template <class T> std::string Differs(Engine& engine, const char* type, bool settled) {
    std::string out;
    // The quick no of a lookup under an object: never while the walk of its active objects finds one, and, once
    // the changes have settled, exactly when it finds none.
    engine.ForEachObject(
        [&](GameObject& g) {
            const bool any = AnyActiveInChildren<T>(g);
            const bool found = g.GetComponentInChildren<T>() != nullptr;
            if (found ? !any : (settled && any))
                out += std::string(type) + ": under " + g.Path() + (any ? " some is listed" : " none is listed") + "; ";
            return true;
        },
        true);
    T* listed = engine.FindObjectOfType<T>();
    T* walked = WalkFind<T>(engine);
    if (listed != walked)
        out += std::string(type) + ": the list finds " + (listed ? listed->gameObject().Path() : "none") +
               ", the walk " + (walked ? walked->gameObject().Path() : "none") + "; ";
    const auto& members = engine.ActiveComponentsOfType<T>();
    if (std::set<Component*>(members.begin(), members.end()) != WalkListed<T>(engine) ||
        std::set<Component*>(members.begin(), members.end()).size() != members.size())
        out += std::string(type) + ": the active list is not the active objects' components; ";
    return out;
}

// What differs between the finds and the walk, for every type asked for; empty when they agree. Inside a hook
// (not settled) an object's own active flag may not yet follow its parent's.
std::string DiffersFromWalk(Engine& engine, bool settled = true) {
    return Differs<Transform>(engine, "Transform", settled) + Differs<Component>(engine, "Component", settled) +
           Differs<Base>(engine, "Base", settled) + Differs<Derived>(engine, "Derived", settled) +
           Differs<Other>(engine, "Other", settled) + Differs<Marked>(engine, "Marked", settled);
}

// Compares the finds with the walk from inside the life-cycle hooks, where an activation or a deactivation is
// half done (the later components and the children not yet told).
std::vector<std::string>* g_inHooks = nullptr;
class Probe : public Component {
public:
    void OnEnable() override { Check("OnEnable"); }
    void OnDisable() override { Check("OnDisable"); }
    void OnDestroy() override { Check("OnDestroy"); }
    void Check(const char* hook) {
        if (!g_inHooks) return;
        if (std::string d = DiffersFromWalk(Engine::Current(), false); !d.empty())
            g_inHooks->push_back(gameObject().Path() + " " + hook + ": " + d);
    }
};

// The objects of a case by name.
struct World {
    std::map<std::string, GameObject*> at;
    GameObject* operator[](const std::string& name) { return at.at(name); }
    GameObject* Make(const std::string& name, const std::string& parent = "") {
        return at[name] = GameObject::Create(name, parent.empty() ? nullptr : at.at(parent));
    }
    template <class T> T* Add(const std::string& name, bool enabled = true) {
        T* c = at.at(name)->AddComponent<T>();
        c->SetEnabled(enabled);
        return c;
    }
};

struct FindCase {
    const char* name;
    // The first step builds the scene; the finds are compared with the walk after each step.
    std::vector<std::function<void(World&, Engine&)>> steps;
};

std::vector<FindCase> FindCases() {
    return {
        {"Nested",
         {[](World& w, Engine&) {
              w.Make("R");
              w.Add<Base>("R");
              w.Add<Probe>("R");
              w.Make("A", "R");
              w.Add<Probe>("A");
              w.Add<Derived>("A");
              w.Make("B", "A");
              w.Add<Derived>("B");
              w.Make("S");
              w.Add<Marked>("S");
              w.Add<Derived>("S");
          },
          [](World& w, Engine&) { w["A"]->SetActive(false); }, [](World& w, Engine&) { w["A"]->SetActive(true); },
          [](World& w, Engine&) { w["R"]->SetActive(false); }, [](World& w, Engine&) { w["B"]->SetActive(false); },
          [](World& w, Engine&) { w["R"]->SetActive(true); },
          [](World& w, Engine&) { w["R"]->GetComponent<Base>()->SetEnabled(false); }}},
        {"InactiveParents",
         {[](World& w, Engine&) {
              w.Make("P");
              w["P"]->SetActive(false);
              w.Make("C", "P");
              w.Add<Derived>("C");
              w.Make("D", "C");
              w.Add<Marked>("D");
              w.Make("Q");
              w.Add<Derived>("Q");
              w.Add<Marked>("Q");
          },
          [](World& w, Engine&) { w["P"]->SetActive(true); }, [](World& w, Engine&) { w["C"]->SetActive(false); },
          [](World& w, Engine&) { w["P"]->SetActive(false); }, [](World& w, Engine&) { w["C"]->SetActive(true); },
          [](World& w, Engine&) { w["P"]->SetActive(true); }, [](World& w, Engine&) { w["Q"]->SetActive(false); }}},
        {"DisabledComponents",
         {[](World& w, Engine&) {
              w.Make("X");
              w.Add<Derived>("X", false);
              w.Add<Derived>("X");
              w.Add<Other>("X", false);
              w.Make("Y");
              w.Add<Derived>("Y");
              w.Add<Other>("Y");
          },
          // The walk takes each object's first component of the type: X's first is off, so Y answers.
          [](World& w, Engine&) { w["X"]->GetComponents<Derived>()[0]->SetEnabled(true); },
          [](World& w, Engine&) { w["X"]->GetComponents<Derived>()[1]->SetEnabled(false); },
          [](World& w, Engine&) { w["X"]->GetComponents<Derived>()[0]->SetEnabled(false); },
          [](World& w, Engine&) { w["Y"]->GetComponent<Derived>()->SetEnabled(false); },
          [](World& w, Engine&) { w["X"]->GetComponent<Other>()->SetEnabled(true); }}},
        {"Reparented",
         {[](World& w, Engine&) {
              w.Make("A");
              w.Make("B");
              w.Add<Derived>("B");
              w.Make("C");
              w.Add<Derived>("C");
              w.Add<Probe>("C");
              w.Make("D");
              w["D"]->SetActive(false);
          },
          [](World& w, Engine&) { w["C"]->SetParent(w["A"]); }, [](World& w, Engine&) { w["C"]->SetParent(w["D"]); },
          [](World& w, Engine&) { w["B"]->SetParent(w["C"]); }, [](World& w, Engine&) { w["D"]->SetActive(true); },
          [](World& w, Engine&) { w["D"]->SetAsFirstSibling(); }, [](World& w, Engine&) { w["C"]->SetParent(nullptr); },
          [](World& w, Engine&) { w["B"]->SetParent(w["A"]); }}},
        {"SiblingOrder",
         {[](World& w, Engine&) {
              w.Make("P");
              w.Make("c1", "P");
              w.Add<Base>("c1");
              w.Make("c2", "P");
              w.Add<Derived>("c2");
              w.Make("c3", "P");
              w.Add<Derived>("c3");
          },
          [](World& w, Engine&) { w["c3"]->SetAsFirstSibling(); },
          [](World& w, Engine&) { w["c1"]->SetSiblingIndex(1); },
          [](World& w, Engine&) { w["c3"]->SetAsLastSibling(); }}},
        {"TwoScenes",
         {[](World& w, Engine& e) {
              w.Make("Kept");
              w.Add<Derived>("Kept");
              w.Add<Probe>("Kept");
              e.MakePersistent(w["Kept"]);
              w.Make("Here");
              w.Make("Inner", "Here");
              w.Add<Derived>("Inner");
              w.Add<Probe>("Inner");
          },
          [](World& w, Engine&) { w["Here"]->SetActive(false); }, [](World& w, Engine&) { w["Here"]->SetActive(true); },
          [](World& w, Engine& e) { e.MakePersistent(w["Inner"]); },
          [](World& w, Engine&) { w["Kept"]->SetAsLastSibling(); },
          [](World& w, Engine& e) {
              e.RegisterScene("next", [&w](const std::string&) {
                  w.Make("New");
                  w.Add<Derived>("New");
                  w.Add<Other>("New");
                  return true;
              });
              e.LoadScene("next");
          }}},
        {"ComeAndGo",
         {[](World& w, Engine&) {
              w.Make("A");
              w.Add<Probe>("A");
              w.Add<Derived>("A");
              w.Make("B");
              w.Add<Derived>("B");
              w.Make("Off");
              w["Off"]->SetActive(false);
          },
          [](World& w, Engine& e) { e.Destroy(w["A"]->GetComponent<Derived>()); }, [](World&, Engine& e) { e.Step(); },
          [](World& w, Engine&) { w.Add<Derived>("A"); }, [](World& w, Engine&) { w.Add<Marked>("Off"); },
          [](World& w, Engine&) { w["Off"]->SetAsFirstSibling(); },
          [](World& w, Engine&) { w["Off"]->SetActive(true); },
          [](World& w, Engine& e) { e.DestroyImmediate(w["Off"]->GetComponent<Marked>()); },
          [](World& w, Engine& e) { e.DestroyImmediate(w["A"]); },
          [](World& w, Engine& e) {
              e.Destroy(w["B"]);
              e.Step();
          }}},
    };
}

// Whether the lists are made before the scene is built (kept by the changes alone) or after (filled from it).
struct FindParam {
    FindCase scene;
    bool listsFirst;
};

class FindByTypeTest : public gc_test::EngineTest, public ::testing::WithParamInterface<FindParam> {
protected:
    FindByTypeTest() { g_inHooks = &inHooks; }
    ~FindByTypeTest() override { g_inHooks = nullptr; }
    std::vector<std::string> inHooks;
};

TEST_P(FindByTypeTest, TheListsAnswerAsTheWalkOverTheScenesAfterEveryChange) {
    World world;
    if (GetParam().listsFirst) {
        EXPECT_EQ(DiffersFromWalk(*engine), "");
    }
    int step = 0;
    for (const auto& change : GetParam().scene.steps) {
        change(world, *engine);
        EXPECT_EQ(DiffersFromWalk(*engine), "") << "after step " << step;
        ++step;
    }
    EXPECT_EQ(inHooks, std::vector<std::string>{}) << "inside the hooks";
}

std::string FindParamName(const ::testing::TestParamInfo<FindParam>& param) {
    return std::string(param.param.scene.name) + (param.param.listsFirst ? "_ListsFirst" : "_ListsAfter");
}

std::vector<FindParam> FindParams() {
    std::vector<FindParam> out;
    for (const FindCase& scene : FindCases())
        for (bool first : {true, false})
            out.push_back({scene, first});
    return out;
}

INSTANTIATE_TEST_SUITE_P(, FindByTypeTest, ::testing::ValuesIn(FindParams()), FindParamName);

TEST_F(FindByTypeTest, AComponentAtAnOffsetInItsTypeIsFoundWhole) {
    auto* g = GameObject::Create("M");
    Marked* marked = g->AddComponent<Marked>();
    EXPECT_EQ(engine->FindObjectOfType<Marked>(), marked);
    EXPECT_EQ(engine->FindObjectOfType<Other>(), static_cast<Other*>(marked));
    EXPECT_EQ(engine->FindObjectOfType<Marked>()->tag, 7);
}

} // namespace
