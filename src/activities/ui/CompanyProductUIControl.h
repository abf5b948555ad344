#pragma once

#include <functional>
#include <memory>
#include <string>

#include "activities/data/Screens.h"
#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"

namespace Game {

class CompanyProductData;

// The cross-promotion popup, outside the lobby's history: the partner product's picture, with OK handing its link to
// the platform. The product the server gave is kept for the rest of the process, across logins, so later openings
// ask nothing. Refused with its not-today toggle on, it stores today's day number under NotTodayKey.
class CompanyProductUIControl final : public Panel<CompanyProductUIControl> {
public:
    static constexpr const char* Name = "UI/Activity/CompanyProduct";
    static constexpr const char* NotTodayKey = CompanyProductNotTodayKey;

#define GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS(F)                                                                        \
    F(eng::Ref<eng::ui::Toggle>, NotTodayToggle)                                                                       \
    F(eng::Ref<eng::ui::Button>, CloseButton, OKButton)                                                                \
    F(eng::Ref<eng::ui::RawImage>, Image)
    ENG_DECLARE_FIELDS(GC_COMPANY_PRODUCT_UI_CONTROL_FIELDS)

    // The product last received; none until a query gives one.
    static inline std::shared_ptr<Game::CompanyProductData> CompanyProductData;
    // Called when the popup is disabled (none by default).
    std::function<void()> onDisable;
    std::string CompanyStoreURL;
    std::string CompanyProductName;

    // Opens the popup and fills it (SetData); the callback (may be empty) gets it, or null.
    static void ShowPanel(std::function<void(CompanyProductUIControl*)> inCallback);
    // Fetches the popup without showing or filling it, from the main canvas, where ShowPanel opens it (loading it
    // there when it is not yet); the callback (may be empty) gets it, or null.
    static void GetPanel(std::function<void(CompanyProductUIControl*)> inCallback);
    // Fills the popup from the kept product, else asks the server for one; without a product it hides.
    void SetData();
    // The kept product's picture, name and link into the popup.
    void SetInfo();
    // Hides the popup and hands the link to the platform.
    void OnOK();
    // Stores today's day number when the not-today toggle is on, then hides.
    void OnClose();

    void OnDisable() override;

protected:
    void OnAwake() override;
};
ENG_RECORD_DECLARE(CompanyProductUIControl)
ENG_REGISTER_COMPONENT(CompanyProductUIControl)

} // namespace Game
