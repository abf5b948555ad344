#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Game {

class CustomStoreProduct;

// One product cell of the gift store's grid: the gift's icon and name, the buy-count line, the price and its
// discount ribbon, the time-limited and sold-out marks and a limited product's countdown. The grid attaches the
// product's gift and record before filling it; a tap opens the buy dialog.
class CustomStoreProductObject final : public Panel<CustomStoreProductObject> {
public:
#define GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS(F)                                                                       \
    F(eng::Ref<eng::ui::Text>, Name, SubName, Price, RateOffText, SoldOutText, LimitProductEndTime)                    \
    F(eng::Ref<eng::GameObject>, SubObj, BuyButton, RateOffObj, TimeLimitObj, SoldOutObj)                              \
    F(eng::Ref<eng::ui::RawImage>, Image)                                                                              \
    F(eng::Ref<eng::ui::Image>, PriceIcon)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS)

    // The price items of the two price kinds.
    static constexpr const char* MoneyIconItem = "1";
    static constexpr const char* DiamondIconItem = "50";

    const std::shared_ptr<CustomStoreProduct>& Product() const {
        return product_;
    }
    // Keeps the product and fills the cell from it.
    void SetProduct(std::shared_ptr<CustomStoreProduct> inProduct);

    // The buy-count line of a product (by its reset interval) and its sold-out text; both empty when the product
    // has no buy limit or is not sold out.
    static std::string BuyCountText(const CustomStoreProduct& product);
    static std::string SoldOutTextOf(const CustomStoreProduct& product);
    // The price line shared with the buy dialog: the price item's icon, the whole price and the discount ribbon.
    static void ShowPrice(const CustomStoreProduct& product, eng::ui::Image* icon, eng::ui::Text* price,
                          eng::GameObject* rateOff, eng::ui::Text* rateOffText);
    // Shows a server picture (Base64) in the image; a picture that does not decode hides the image. False then.
    static bool ShowPicture(eng::ui::RawImage* image, std::string_view base64);

    // The gift's icon: the one it holds, or one asked of the server (an answer for a gift the cell no longer
    // shows is dropped).
    void ProcessIcon();
    void OnClick();
    // The buy dialog's answer: the cell takes the product's fresh record and fills itself anew.
    void OnBuy(const std::shared_ptr<CustomStoreProduct>& inProduct);

    bool WantsUpdate() const override {
        return true;
    }
    // Once a second: a limited product's countdown to its record's end.
    void Update() override;

protected:
    void OnAwake() override;

private:
    // A limited product's countdown, shown only while the catalogue holds its record.
    void RefreshCountdown();

    std::shared_ptr<CustomStoreProduct> product_;
    float nextUpdateTime_ = 1;
};
ENG_RECORD_DECLARE(CustomStoreProductObject)
ENG_REGISTER_COMPONENT(CustomStoreProductObject)

} // namespace Game
