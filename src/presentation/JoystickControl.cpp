/*
 * Turns pointer events into a knob offset and a direction vector no longer than 1. Press, drag and
 * release go through PlaceHandle and Coordinates and raise events, while Update carries the knob
 * back over later frames. The two sides share `_IsReturnHandle`: a press clears it so that Update
 * lets go of the knob and the base, and a release or enabling sets it. `_IsShow` makes drags count
 * only between Show and Hide.
 */
#include "presentation/JoystickControl.h"

#include <algorithm>

#include "core/model/GameControl.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

namespace Game {

eng::Vector2 JoystickControl::Coordinates() const {
    if (!gameObject().activeInHierarchy() || !handle) return {};
    const eng::Vector2 offset = handle->anchoredPosition;
    // With a radius of 40, an offset of (20, 0) gives (0.5, 0), while (40, 0) is no longer shorter
    // and is normalised to (1, 0).
    if (offset.Magnitude() < radius && radius != 0) return offset / radius;
    return offset.Normalized();
}

void JoystickControl::Awake() {
    if (!handle) handle.Reset(&eng::ui::RectTransform::Of(gameObject()));
    Hide();
}

void JoystickControl::OnEnable() {
    _IsReturnHandle = true;
}

void JoystickControl::Start() {
    _IsReturnHandle = true;
    eng::ui::RectTransform& own = eng::ui::RectTransform::Of(gameObject());
    own.pivot = {0.5f, 0.5f};
    if (handle && handle.Get() != &own) handle->gameObject().SetParent(&gameObject(), false);
    if (parent) InitParentPosition = parent->anchoredPosition;
}

void JoystickControl::Update() {
    if (!_IsReturnHandle) return;
    // The base jumps back at once; only the knob eases.
    if (parent) parent->anchoredPosition = InitParentPosition;
    if (!handle) {
        _IsReturnHandle = false;
        return;
    }
    eng::Vector2& offset = handle->anchoredPosition;
    if (offset.Magnitude() > eng::Mathf::Epsilon) {
        const float dt = eng::Time::deltaTime();
        // Takes a share of what is left, so the knob slows as it nears the centre: at speed 4 and
        // a 0.02 s frame the share is 8%, and 40 becomes 36.8, then 33.86.
        offset -= eng::Vector2{offset.x * autoReturnSpeed.x, offset.y * autoReturnSpeed.y} * dt;
    } else {
        _IsReturnHandle = false;
    }
}

void JoystickControl::OnPointerDown(eng::ui::PointerEventData& data) {
    _IsReturnHandle = false;
    PlaceHandle(data);
    // Coordinates reads the knob's position, so the knob must be placed first.
    OnStartJoystickMovement.Invoke(Coordinates());
    Show();
}

void JoystickControl::OnDrag(eng::ui::PointerEventData& data) {
    if (!_IsShow) return;
    PlaceHandle(data);
    OnJoystickMovement.Invoke(Coordinates());
}

void JoystickControl::OnPointerUp(eng::ui::PointerEventData& /*data*/) {
    // Set before the `_IsShow` check, so the knob returns even when the held look is already gone.
    _IsReturnHandle = true;
    if (!_IsShow) return;
    OnEndJoystickMovement.Invoke(Coordinates());
    Hide();
}

void JoystickControl::PlaceHandle(const eng::ui::PointerEventData& data) {
    if (!handle) return;
    eng::ui::RectTransform& knob = *handle;
    // The pointer's screen point in canvas units; without a canvas the knob stays where it is.
    if (eng::ui::Canvas* canvas = knob.canvas()) {
        const float factor = canvas->rootCanvas()->scaleFactor;
        const eng::ui::RectPlacement placement = knob.Placement();
        eng::Vector2 scale{1, 1};
        if (eng::GameObject* up = knob.gameObject().parent())
            if (eng::ui::RectTransform* upRect = eng::ui::RectTransform::Find(*up)) scale = upRect->Placement().scale;
        if (factor != 0 && scale.x != 0 && scale.y != 0) {
            // The move is a difference from the knob's pivot, divided by its parent's scale. At
            // factor 2 a pointer at (300, 200) becomes (150, 100); with the pivot at (130, 100)
            // and scale 1 the knob moves by (20, 0).
            const eng::Vector2 target = data.position / factor;
            knob.anchoredPosition +=
                eng::Vector2{(target.x - placement.pivot.x) / scale.x, (target.y - placement.pivot.y) / scale.y};
        }
    }
    const eng::Vector2 offset = knob.anchoredPosition;
    const float length = offset.Magnitude();
    if (length <= radius) return;
    const eng::Vector2 direction = offset.Normalized();
    knob.anchoredPosition = direction * radius;
    const GameControl* control = GameControl::Existing();
    if (!parent || !control || !control->IsSmartJoystickControl) return;
    eng::Vector2& base = parent->anchoredPosition;
    // With radius 40 and length 55, the knob stays at 40 and the base takes the other 15.
    base += direction * (length - radius);
    base.x = std::min(base.x, HandlerArea.x);
    base.y = std::min(base.y, HandlerArea.y);
}

void JoystickControl::Show() {
    _IsShow = true;
    for (const auto& object : ShowHideList)
        if (object) object->SetActive(true);
    for (const auto& image : AlphaList)
        if (image) image->SetAlpha(1);
}

void JoystickControl::Hide() {
    _IsShow = false;
    for (const auto& object : ShowHideList)
        if (object) object->SetActive(false);
    for (const auto& image : AlphaList)
        if (image) image->SetAlpha(0.5f);
}

ENG_RECORD_DEFINE(JoystickControl, ENG_FIELD(parent), ENG_FIELD(handle), ENG_FIELD(autoReturnSpeed), ENG_FIELD(radius),
                  ENG_FIELD(HandlerArea), ENG_FIELD(ShowHideList), ENG_FIELD(AlphaList))

} // namespace Game
