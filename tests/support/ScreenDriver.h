#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace eng::ui {
class Button;
class EventSystem;
class Image;
class InputField;
class Toggle;
} // namespace eng::ui

namespace gc_test {

// Drives screens in tests: finds objects by path, presses, toggles, types and drags as a player would, and
// reads what the screen shows. Pointer actions go through the event system (a touch with its own finger id),
// so they take frames: a press is a down frame and an up frame.
//
// Paths: "Root/Child/Leaf" from a root of the active or persistent scene; failing that, the path under any
// root (so "Panel/OK" finds "Canvas/Panel/OK"); a single name failing both is looked up anywhere.
class ScreenDriver {
public:
    static constexpr int kFinger = 7;

    // Makes an event system object when none is running.
    explicit ScreenDriver(eng::Engine& engine);

    eng::ui::EventSystem& eventSystem() const;

    eng::GameObject* Find(std::string_view path) const;
    static eng::GameObject* Find(eng::GameObject& root, std::string_view path);
    template <class T> T* Get(std::string_view path) const {
        eng::GameObject* g = Find(path);
        return g ? g->GetComponent<T>() : nullptr;
    }

    // The text of the Text on the object, else of the first active Text below it; empty when none.
    std::string TextOf(std::string_view path) const;
    // The object exists and is active in the hierarchy.
    bool IsVisible(std::string_view path) const;
    eng::ui::Image* ImageOf(std::string_view path) const { return FindImage(path); }

    // Clicks a button: through the event system when a pointer at its centre reaches it, else directly (logged).
    // Returns whether its click went out (false for a missing or non-interactable button).
    bool Press(std::string_view path);
    bool Press(eng::ui::Button& button);
    // Clicks a toggle the same way; returns whether its state changed.
    bool Toggle(std::string_view path);
    bool Toggle(eng::ui::Toggle& toggle);
    // Focuses the field, types the text and (with submit) ends the edit. Returns whether every code point was
    // taken.
    bool Type(std::string_view path, std::string_view text, bool submit = true);
    bool Type(eng::ui::InputField& field, std::string_view text, bool submit = true);

    // Touches down at a point, then up a frame later.
    void Tap(eng::Vector2 screenPosition);
    // Touches down at `from`, moves to `to` in `steps` frames, and lifts.
    void Drag(eng::Vector2 from, eng::Vector2 to, int steps = 5);
    // Drags from an object's centre by a screen delta.
    bool Drag(std::string_view path, eng::Vector2 delta, int steps = 5);
    // Touches down at the first object's centre, moves by `nudge` (past the drag threshold, so a drag begins),
    // then through the centres of the other objects, `steps` frames each, keeps still for `holdSeconds` of game
    // time at the last one, and lifts. False (touching nothing) when an object is missing.
    bool DragOver(std::initializer_list<std::string_view> paths, float holdSeconds = 0, int steps = 3,
                  eng::Vector2 nudge = {12, 0});
    // Touches the object's centre and keeps the finger there for `seconds` of game time, then lifts (a drag
    // begins only with a nudge past the drag threshold). False when the object is missing.
    bool Hold(std::string_view path, float seconds, eng::Vector2 nudge = {});
    // The centre of an object's rectangle in screen pixels.
    static eng::Vector2 CenterOf(const eng::GameObject& object);
    // Whether a click at the object's centre would reach its click handlers.
    bool IsHitTestable(const eng::GameObject& object) const;

    void Step(int frames = 1);
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 300);
    bool WaitForVisible(std::string_view path, int maxFrames = 300);
    bool WaitForText(std::string_view path, std::string_view text, int maxFrames = 300);

private:
    eng::ui::Image* FindImage(std::string_view path) const;
    void ClickThroughEvents(const eng::GameObject& target);
    // Steps frames until `seconds` of game time have passed.
    void HoldStill(float seconds);

    eng::Engine& engine_;
};

} // namespace gc_test
