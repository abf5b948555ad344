#pragma once

#include <memory>
#include <string>

#include "core/ui/Panel.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/RefFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace Game {

class CustomStoreProduct;

// One product cell of the gift store's grid: the gift's name, the buy-count line, the price and its discount
// ribbon, the time-limited and sold-out marks. The grid attaches the product's gift and record before filling it.
class CustomStoreProductObject final : public Panel<CustomStoreProductObject> {
public:
#define GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS(F)                                                                       \
    F(eng::Ref<eng::ui::Text>, Name, SubName, Price, RateOffText, SoldOutText, LimitProductEndTime)                    \
    F(eng::Ref<eng::GameObject>, SubObj, BuyButton, RateOffObj, TimeLimitObj, SoldOutObj)
    ENG_DECLARE_FIELDS(GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS)

    const std::shared_ptr<CustomStoreProduct>& Product() const {
        return product_;
    }
    // Keeps the product and fills the cell from it.
    void SetProduct(std::shared_ptr<CustomStoreProduct> inProduct);

    // The buy-count line of a product (by its reset interval) and its sold-out text; both empty when the product
    // has no buy limit or is not sold out.
    static std::string BuyCountText(const CustomStoreProduct& product);
    static std::string SoldOutTextOf(const CustomStoreProduct& product);

private:
    std::shared_ptr<CustomStoreProduct> product_;
};
ENG_RECORD_DECLARE(CustomStoreProductObject)
ENG_REGISTER_COMPONENT(CustomStoreProductObject)

} // namespace Game
