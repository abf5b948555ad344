/*
 * Turns object paths into touches, text input and frame steps, and reads the resulting screen
 * state back. Path versions resolve an object through Find and mostly hand over to the version
 * taking a component or a point. Touches go to the shared Input under one finger id, with engine
 * steps in between so that the UI sees each phase. Press and Toggle first ask IsHitTestable
 * whether a pointer would arrive and otherwise call the component directly. The waiting methods
 * repeat a lookup while frames run.
 */
#include "support/ScreenDriver.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Utf8.h"

namespace gc_test {

using namespace eng;
using namespace eng::ui;

ScreenDriver::ScreenDriver(Engine& engine) : engine_(engine) {
    if (!EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

// Dereferences the current event system, so call it only while one exists; IsHitTestable tests for
// null instead.
EventSystem& ScreenDriver::eventSystem() const {
    return *EventSystem::current();
}

GameObject* ScreenDriver::Find(GameObject& root, std::string_view path) {
    return path.empty() ? &root : root.Find(path);
}

// Splits the path at its first slash: "Canvas/Panel/OK" gives first "Canvas" and rest "Panel/OK",
// while "Canvas" alone leaves rest empty and yields the root itself. A root with the right name
// but without the rest does not end the search, so several roots may share a name. The active
// scene is searched before the persistent one in each pass.
GameObject* ScreenDriver::Find(std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    const std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view{};
    Scene* scenes[] = {&engine_.activeScene(), &engine_.persistentScene()};
    for (Scene* s : scenes)
        for (std::size_t i = 0; i < s->RootCount(); ++i)
            if (GameObject* r = s->Root(i); r->name() == first)
                if (GameObject* g = Find(*r, rest)) return g;
    // A result equal to the root itself is rejected, so this pass accepts only objects below a
    // root.
    for (Scene* s : scenes)
        for (std::size_t i = 0; i < s->RootCount(); ++i)
            if (GameObject* g = s->Root(i)->Find(path); g && g != s->Root(i)) return g;
    // Equal sizes mean the path holds no slash; only such a single name is looked up at any depth.
    if (first.size() == path.size())
        for (Scene* s : scenes)
            for (std::size_t i = 0; i < s->RootCount(); ++i)
                if (GameObject* g = s->Root(i)->FindDescendant(path)) return g;
    return nullptr;
}

std::string ScreenDriver::TextOf(std::string_view path) const {
    GameObject* g = Find(path);
    if (!g) return {};
    // A Text on the object itself wins even when its string is empty; the children are not
    // consulted then.
    if (auto* t = g->GetComponent<Text>()) return t->text;
    if (auto* t = g->GetComponentInChildren<Text>()) return t->text;
    return {};
}

bool ScreenDriver::IsVisible(std::string_view path) const {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
}

Image* ScreenDriver::FindImage(std::string_view path) const {
    return Get<Image>(path);
}

Vector2 ScreenDriver::CenterOf(const GameObject& object) {
    auto* rt = object.GetComponent<RectTransform>();
    return rt ? rt->ScreenRect().Center() : Vector2::zero;
}

bool ScreenDriver::IsHitTestable(const GameObject& object) const {
    EventSystem* es = EventSystem::current();
    if (!es || !object.activeInHierarchy()) return false;
    GameObject* hit = es->Raycast(CenterOf(object)).gameObject.Get();
    // The ray may hit a child such as a label, so the object that handles the click is compared,
    // not the one hit. Something else covering the centre makes this false.
    return hit && events::FindHandlerObject<IPointerClickHandler>(hit) == &object;
}

void ScreenDriver::ClickThroughEvents(const GameObject& target) {
    Tap(CenterOf(target));
}

bool ScreenDriver::Press(std::string_view path) {
    auto* b = Get<Button>(path);
    if (!b) {
        log::Error("screen driver: no button at \"{}\"", path);
        return false;
    }
    return Press(*b);
}

bool ScreenDriver::Press(Button& button) {
    // A click may destroy the button, so it is watched through a Ref and touched again only if
    // still alive. The listener captures a local counter by reference and therefore has to be
    // removed before returning.
    Ref<Button> ref(&button);
    int clicks = 0;
    const auto id = button.onClick.AddListener([&clicks] { ++clicks; });
    if (IsHitTestable(button.gameObject())) {
        ClickThroughEvents(button.gameObject());
    } else {
        log::Info("screen driver: \"{}\" cannot be reached by a pointer; pressing it directly",
                  button.gameObject().Path());
        button.Press();
    }
    if (ref) ref->onClick.RemoveListener(id);
    return clicks > 0;
}

bool ScreenDriver::Toggle(std::string_view path) {
    auto* t = Get<eng::ui::Toggle>(path);
    if (!t) {
        log::Error("screen driver: no toggle at \"{}\"", path);
        return false;
    }
    return Toggle(*t);
}

bool ScreenDriver::Toggle(eng::ui::Toggle& toggle) {
    Ref<eng::ui::Toggle> ref(&toggle);
    // The state is compared across the click, so a click that leaves the toggle as it was returns
    // false, and so does one that destroys it.
    const bool before = toggle.isOn();
    if (IsHitTestable(toggle.gameObject())) {
        ClickThroughEvents(toggle.gameObject());
    } else if (toggle.IsInteractable()) {
        PointerEventData data;
        toggle.OnPointerClick(data);
    }
    return ref && ref->isOn() != before;
}

bool ScreenDriver::Type(std::string_view path, std::string_view text, bool submit) {
    auto* f = Get<InputField>(path);
    if (!f) {
        log::Error("screen driver: no input field at \"{}\"", path);
        return false;
    }
    return Type(*f, text, submit);
}

bool ScreenDriver::Type(InputField& field, std::string_view text, bool submit) {
    field.ActivateInputField();
    // Counts code points rather than bytes, since that is what the field's count is compared with:
    // "aé" is three bytes in UTF-8 but two expected. The edit is submitted even when some were
    // refused.
    std::size_t expected = 0;
    for (std::size_t pos = 0; pos < text.size(); ++expected)
        eng::ui::utf8::Next(text, pos);
    const int taken = field.Type(text);
    if (submit) field.Submit();
    return static_cast<std::size_t>(taken) == expected;
}

void ScreenDriver::Tap(Vector2 screenPosition) {
    Input& in = Input::Get();
    in.TouchBegin(kFinger, screenPosition);
    // The touch must last over a step, so that down and up fall in different frames.
    Step();
    in.TouchEnd(kFinger);
    Step();
}

void ScreenDriver::Drag(Vector2 from, Vector2 to, int steps) {
    Input& in = Input::Get();
    // At least one step keeps the division below valid and guarantees a move. With 5 steps the
    // fractions run 0.2, 0.4 and so on to 1, so the last move lands on the target.
    steps = steps < 1 ? 1 : steps;
    in.TouchBegin(kFinger, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
        in.TouchMove(kFinger, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    in.TouchEnd(kFinger);
    Step();
}

bool ScreenDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    GameObject* g = Find(path);
    if (!g) return false;
    const Vector2 from = CenterOf(*g);
    Drag(from, from + delta, steps);
    return true;
}

bool ScreenDriver::DragOver(std::initializer_list<std::string_view> paths, float holdSeconds, int steps,
                            Vector2 nudge) {
    // All centres are resolved before the finger goes down, so a missing object leaves no touch
    // open. Objects that move during the drag are still approached at their old centres.
    std::vector<Vector2> points;
    for (std::string_view path : paths) {
        GameObject* g = Find(path);
        if (!g) return false;
        points.push_back(CenterOf(*g));
    }
    if (points.empty()) return false;
    Input& in = Input::Get();
    steps = steps < 1 ? 1 : steps;
    Vector2 at = points.front();
    in.TouchBegin(kFinger, at);
    Step();
    at = at + nudge;
    in.TouchMove(kFinger, at);
    Step();
    for (std::size_t p = 1; p < points.size(); ++p) {
        // Each leg starts where the finger is, nudge included: from x 100 nudged to 112, three
        // steps towards 200 pass about 141 and 171.
        const Vector2 from = at;
        for (int i = 1; i <= steps; ++i) {
            at = Vector2::Lerp(from, points[p], static_cast<float>(i) / static_cast<float>(steps));
            in.TouchMove(kFinger, at);
            Step();
        }
    }
    HoldStill(holdSeconds);
    in.TouchEnd(kFinger);
    Step();
    return true;
}

bool ScreenDriver::Hold(std::string_view path, float seconds, Vector2 nudge) {
    GameObject* g = Find(path);
    if (!g) return false;
    Input& in = Input::Get();
    const Vector2 at = CenterOf(*g);
    in.TouchBegin(kFinger, at);
    Step();
    if (nudge.SqrMagnitude() > 0.0f) {
        in.TouchMove(kFinger, at + nudge);
        Step();
    }
    HoldStill(seconds);
    in.TouchEnd(kFinger);
    Step();
    return true;
}

void ScreenDriver::HoldStill(float seconds) {
    // Bounded, so a paused clock (time scale 0) cannot keep the test here.
    const double until = Time::time() + seconds;
    // Half a second needs about 30 frames at normal speed, and the limit is 0.5 * 240 + 10 = 130.
    // Zero seconds steps no frame.
    for (int frame = 0; Time::time() < until && frame < static_cast<int>(seconds * 240) + 10; ++frame)
        Step();
}

void ScreenDriver::Step(int frames) {
    engine_.Step(1.0f / 60.0f, frames);
}

bool ScreenDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    return engine_.StepUntil(condition, maxFrames);
}

bool ScreenDriver::WaitForVisible(std::string_view path, int maxFrames) {
    return StepUntil([&] { return IsVisible(path); }, maxFrames);
}

bool ScreenDriver::WaitForText(std::string_view path, std::string_view text, int maxFrames) {
    // A missing object reads as empty text, so waiting for an empty string also succeeds without
    // the object.
    return StepUntil([&] { return TextOf(path) == text; }, maxFrames);
}

} // namespace gc_test
