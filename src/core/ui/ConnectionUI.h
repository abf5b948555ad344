#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ui/PanelKit.h"

namespace Game {

// The connecting overlay, shown while a request, a panel load or a model load is under way. Its showing is
// counted by named flags so that nested users do not hide each other's overlay: a named flag is held once per
// Show and released once per Hide; the empty flag is not counted, so any Hide hides an overlay that holds no
// named flag. Whatever is held, the overlay hides itself (and forgets every flag) 30 s of real time after the
// last Show. It lives under the top canvas and is made by the first Show when a main canvas exists; the canvas
// registry answers it afterwards (Live(), shown or hidden).
class ConnectionUI final : public Panel<ConnectionUI> {
public:
    static constexpr const char* Name = "UI/ConnectionUI";
    static constexpr float DefaultTimeout = 30.0f;

    // The named flags held now; a flag may be held several times.
    std::vector<std::string> FlagList;
    // Real time (seconds since start) at which the overlay hides itself.
    double LastShowTime = 0;

    bool WantsUpdate() const override { return true; }
    void Update() override;

    // Shows the overlay (made when none lives yet) and holds the flag.
    static void Show(std::string_view inFlag);
    // Releases the flag on the live overlay, shown or hidden; never makes one.
    static void Hide(std::string_view inFlag);
    // Whether the overlay shows now.
    static bool IsShow();

private:
    // The live overlay, else one made hidden under the top canvas; null without a main canvas.
    static ConnectionUI* LiveOrNew();
};
ENG_RECORD_DECLARE(ConnectionUI)
ENG_REGISTER_COMPONENT(ConnectionUI)

} // namespace Game
