/*
 * Turns queued input changes into a state that stays fixed for a frame. The injection calls check
 * key and button numbers and append to one queue, and OnFrameBegin clears the one-frame flags and
 * applies the queue in order through Apply. When a change would hide another one made this frame,
 * Apply refuses it, and it waits with everything behind it. Axis values and the gamepad count
 * bypass the queue and count at once.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

Input& Input::Get() {
    return Engine::Current().System<Input>();
}

void Input::OnFrameBegin() {
    // The one-frame flags must be cleared before the queue is applied, because Apply reads them to
    // decide what has to wait. Left set, they would hold a waiting change back for ever.
    down_.reset();
    up_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    padDown_.reset();
    mouseDelta_ = Vector2::zero;
    scroll_ = Vector2::zero;
    typed_.clear();
    // Touches that ended last frame go before new changes apply, which frees their finger ids for
    // a new touch.
    std::erase_if(touches_,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero;
    }
    // Changes apply in order; once one has to wait for the next frame, every later one waits too.
    std::size_t applied = 0;
    // Two taps of one key queued together take four frames: down, up, down, up. Text or moves
    // queued between them keep their place in that order.
    while (applied < pending_.size() && Apply(pending_[applied]))
        ++applied;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(applied));
}

bool Input::Apply(const Pending& p) {
    switch (p.kind) {
    case Kind::KeyPress: {
        const auto i = static_cast<std::size_t>(p.code);
        // The key went up this frame, so a new press waits; otherwise the same frame would show it
        // both up and down.
        if (up_[i]) return false;
        // A repeated press of a held key doesn't count as going down again.
        if (!held_[i]) down_[i] = true;
        held_[i] = true;
        return true;
    }
    case Kind::KeyRelease: {
        const auto i = static_cast<std::size_t>(p.code);
        if (down_[i]) return false;
        // Releasing a key that isn't held leaves no up flag.
        if (held_[i]) up_[i] = true;
        held_[i] = false;
        return true;
    }
    case Kind::Text:
        typed_ += p.text;
        return true;
    case Kind::TouchBegin: {
        if (Touch* t = FindTouch(p.code)) {
            // The finger's old touch is still listed as ended this frame, so the new one waits
            // until it has been removed.
            if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
            return true; // already down
        }
        touches_.push_back({p.code, p.position, Vector2::zero, TouchPhase::Began});
        return true;
    }
    case Kind::TouchMove: {
        Touch* t = FindTouch(p.code);
        // A move or end for an unknown finger counts as applied, so it is dropped and can't block
        // the queue.
        if (!t) return true;
        if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) return false;
        // Several moves in one frame add up: from x = 10 to 14 and then 20 gives a delta of 10.
        t->deltaPosition += p.position - t->position;
        t->position = p.position;
        // A touch that began this frame stays Began even when it moves, so code looking for new
        // touches still sees it.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        return true;
    }
    case Kind::TouchEnd:
    case Kind::TouchCancel: {
        Touch* t = FindTouch(p.code);
        if (!t) return true;
        // Began has to be seen for a whole frame before the touch can end.
        if (t->phase == TouchPhase::Began) return false;
        t->phase = p.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    case Kind::MouseMove:
        mousePresent_ = true;
        mouseDelta_ += p.position - mousePosition_;
        mousePosition_ = p.position;
        return true;
    case Kind::MousePress: {
        const auto b = static_cast<std::size_t>(p.code);
        if (mouseUp_[b]) return false;
        mousePresent_ = true;
        if (!mouseHeld_[b]) mouseDown_[b] = true;
        mouseHeld_[b] = true;
        return true;
    }
    case Kind::MouseRelease: {
        const auto b = static_cast<std::size_t>(p.code);
        if (mouseDown_[b]) return false;
        if (mouseHeld_[b]) mouseUp_[b] = true;
        mouseHeld_[b] = false;
        return true;
    }
    case Kind::MouseScroll:
        scroll_ += p.position;
        return true;
    case Kind::PadPress: {
        const auto b = static_cast<std::size_t>(p.code);
        // A press never waits, as pads keep no went-up flag that it could clash with.
        if (!padHeld_[b]) padDown_[b] = true;
        padHeld_[b] = true;
        return true;
    }
    case Kind::PadRelease: {
        const auto b = static_cast<std::size_t>(p.code);
        if (padDown_[b]) return false;
        padHeld_[b] = false;
        return true;
    }
    }
    return true;
}

// The pointer leads into touches_ and is valid only until that list changes.
Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::AnyKey() const {
    return held_.any() || mouseHeld_.any();
}
bool Input::AnyKeyDown() const {
    return down_.any() || mouseDown_.any();
}
bool Input::AnyInputDown() const {
    return AnyKeyDown() ||
           std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[static_cast<std::size_t>(index)];
}

float Input::GetAxis(std::string_view name) const {
    float v = 0;
    if (name == "Horizontal") {
        // Opposite keys cancel out to 0, and two keys for the same direction still count as 1.
        v += (GetKey(KeyCode::D) || GetKey(KeyCode::RightArrow)) ? 1.0f : 0.0f;
        v -= (GetKey(KeyCode::A) || GetKey(KeyCode::LeftArrow)) ? 1.0f : 0.0f;
    } else if (name == "Vertical") {
        v += (GetKey(KeyCode::W) || GetKey(KeyCode::UpArrow)) ? 1.0f : 0.0f;
        v -= (GetKey(KeyCode::S) || GetKey(KeyCode::DownArrow)) ? 1.0f : 0.0f;
    }
    // An injected value is added to the keys: D held with 0.5 injected makes 1.5, which the clamp
    // brings to 1.
    if (auto it = axes_.find(name); it != axes_.end()) v += it->second;
    return std::clamp(v, -1.0f, 1.0f);
}

void Input::PressKey(KeyCode key) {
    // Checked here because Apply uses the code as a bitset index without testing it again. A bad
    // key is dropped silently.
    if (Valid(key)) Queue({Kind::KeyPress, static_cast<int>(key)});
}
void Input::ReleaseKey(KeyCode key) {
    if (Valid(key)) Queue({Kind::KeyRelease, static_cast<int>(key)});
}
void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}
void Input::TypeText(std::string text) {
    Queue({Kind::Text, 0, {}, std::move(text)});
}
void Input::TouchBegin(int fingerId, Vector2 position) {
    Queue({Kind::TouchBegin, fingerId, position});
}
void Input::TouchMove(int fingerId, Vector2 position) {
    Queue({Kind::TouchMove, fingerId, position});
}
void Input::TouchEnd(int fingerId) {
    Queue({Kind::TouchEnd, fingerId});
}
void Input::TouchCancel(int fingerId) {
    Queue({Kind::TouchCancel, fingerId});
}
void Input::MouseMove(Vector2 position) {
    Queue({Kind::MouseMove, 0, position});
}
void Input::MousePress(int button) {
    if (ValidButton(button)) Queue({Kind::MousePress, button});
}
void Input::MouseRelease(int button) {
    if (ValidButton(button)) Queue({Kind::MouseRelease, button});
}
void Input::MouseScroll(Vector2 delta) {
    Queue({Kind::MouseScroll, 0, delta});
}
void Input::SetAxis(std::string name, float value) {
    axes_[std::move(name)] = value;
}
void Input::ClearAxes() {
    axes_.clear();
}
void Input::ConnectGamepads(int count) {
    gamepads_ = std::max(0, count);
}
void Input::PressGamepadButton(int button) {
    if (ValidGamepadButton(button)) Queue({Kind::PadPress, button});
}
void Input::ReleaseGamepadButton(int button) {
    if (ValidGamepadButton(button)) Queue({Kind::PadRelease, button});
}

void Input::Reset() {
    held_.reset();
    down_.reset();
    up_.reset();
    mouseHeld_.reset();
    mouseDown_.reset();
    mouseUp_.reset();
    padHeld_.reset();
    padDown_.reset();
    gamepads_ = 0;
    touches_.clear();
    // Queued changes go too, or a press made before the reset would take effect on the next frame.
    pending_.clear();
    axes_.clear();
    typed_.clear();
}

} // namespace eng
