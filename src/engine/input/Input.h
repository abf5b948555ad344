#pragma once

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace eng {

// Keyboard, gamepad, touch and mouse state for the current frame, fed by the frame driver or injected by tests and the
// headless client. Injected changes are queued and take effect at the start of the next frame, so "went down
// this frame" is true for exactly one frame. A release that arrives in the same frame as its press is seen one
// frame later, so that press-then-release is always a down frame followed by an up frame.
// Positions are screen pixels, origin bottom left, y up.
class Input : public EngineSystem {
public:
    // The running engine's input state (created on first use).
    static Input& Get();

    int Order() const override { return -1000000; }
    void OnFrameBegin() override;

    // Keys.
    bool GetKey(KeyCode key) const { return Valid(key) && held_[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return Valid(key) && down_[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return Valid(key) && up_[Index(key)]; }
    // A key or mouse button is held / went down this frame.
    bool AnyKey() const;
    bool AnyKeyDown() const;
    // AnyKeyDown, or a touch began this frame.
    bool AnyInputDown() const;
    // Text typed this frame.
    const std::string& inputString() const { return typed_; }

    // Touches, in the order the fingers went down. Ended and cancelled touches stay listed for one frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at an index; a default touch when out of range.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // The mouse. Buttons: 0 primary, 1 secondary, 2 middle.
    bool mousePresent() const { return mousePresent_; }
    Vector2 mousePosition() const { return mousePosition_; }
    // Pointer movement since the last frame.
    Vector2 mouseDelta() const { return mouseDelta_; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool GetMouseButton(int button) const {
        return ValidButton(button) && mouseHeld_[static_cast<std::size_t>(button)];
    }
    bool GetMouseButtonDown(int button) const {
        return ValidButton(button) && mouseDown_[static_cast<std::size_t>(button)];
    }
    bool GetMouseButtonUp(int button) const {
        return ValidButton(button) && mouseUp_[static_cast<std::size_t>(button)];
    }

    // "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows), plus any injected value,
    // clamped to -1..1; other names read only injected values. No smoothing. A gamepad's sticks arrive as
    // injected axes: the left one as "Horizontal" and "Vertical", the right one's x as "RHorizontal".
    float GetAxis(std::string_view name) const;

    // Gamepads: how many are connected (0 on a machine without one), and whether a button (0 to
    // kGamepadButtons - 1, of any connected pad) is held; false while none is connected.
    static constexpr int kGamepadButtons = 16;
    int connectedGamepads() const { return gamepads_; }
    bool GetGamepadButton(int button) const {
        return gamepads_ > 0 && ValidGamepadButton(button) && padHeld_[static_cast<std::size_t>(button)];
    }

    // Injection; effective from the next frame.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    // Down next frame, up the frame after.
    void TapKey(KeyCode key);
    void TypeText(std::string text);
    void TouchBegin(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchEnd(int fingerId);
    void TouchCancel(int fingerId);
    void MouseMove(Vector2 position);
    void MousePress(int button = 0);
    void MouseRelease(int button = 0);
    void MouseScroll(Vector2 delta);
    // A held axis value (a stick); stays until set again or cleared.
    void SetAxis(std::string name, float value);
    void ClearAxes();
    // The number of connected gamepads, at once (a negative count reads as 0).
    void ConnectGamepads(int count);
    // A gamepad button held from the next frame, respectively released from the next frame (a release queued
    // with its press comes a frame after it).
    void PressGamepadButton(int button);
    void ReleaseGamepadButton(int button);
    // Drops every held key, button and touch, every queued change and the gamepads.
    void Reset();

private:
    enum class Kind {
        KeyPress,
        KeyRelease,
        Text,
        TouchBegin,
        TouchMove,
        TouchEnd,
        TouchCancel,
        MouseMove,
        MousePress,
        MouseRelease,
        MouseScroll,
        PadPress,
        PadRelease
    };
    struct Pending {
        Kind kind;
        int code = 0;
        Vector2 position{};
        std::string text;
    };

    static constexpr bool Valid(KeyCode key) {
        return static_cast<int>(key) > 0 && static_cast<int>(key) < kKeyCodeCount;
    }
    static constexpr std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    static constexpr bool ValidButton(int b) { return b >= 0 && b < kButtons; }
    static constexpr bool ValidGamepadButton(int b) { return b >= 0 && b < kGamepadButtons; }
    void Queue(Pending p) { pending_.push_back(std::move(p)); }
    // Applies one change; returns false when it has to wait for the next frame.
    bool Apply(const Pending& p);
    Touch* FindTouch(int fingerId);

    static constexpr int kButtons = 3;
    std::bitset<kKeyCodeCount> held_, down_, up_;
    std::bitset<kButtons> mouseHeld_, mouseDown_, mouseUp_;
    // padDown_: pressed this frame, so that a release queued with its press waits a frame.
    std::bitset<kGamepadButtons> padHeld_, padDown_;
    int gamepads_ = 0;
    bool mousePresent_ = false;
    Vector2 mousePosition_{};
    Vector2 mouseDelta_{};
    Vector2 scroll_{};
    std::vector<Touch> touches_;
    std::string typed_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Pending> pending_;
};

} // namespace eng
