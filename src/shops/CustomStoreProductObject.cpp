/*
 * Turns a gift-store product into the texts and marks of one grid cell. SetProduct keeps the
 * product and sets each part from it, while the two static helpers build the count and sold-out
 * lines. An empty string from a helper means that its part of the cell is hidden.
 */
#include "shops/CustomStoreProductObject.h"

#include "content/LocalizationText.h"
#include "core/EngineHelper.h"
#include "shops/CustomGiftData.h"
#include "shops/CustomStoreProduct.h"
#include "shops/CustomStoreRecord.h"

namespace Game {

namespace {

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// A product without a record counts as never bought.
int Bought(const CustomStoreProduct& product) {
    return product.Record ? product.Record->BuyCount : 0;
}

} // namespace

std::string CustomStoreProductObject::BuyCountText(const CustomStoreProduct& product) {
    if (product.BuyLimit < 1) return {};
    // The interval picks the wording, and only the default text takes it as an argument: an
    // interval of 7 with 2 of 5 bought passes 7, 2, 5.
    switch (product.ResetInterval) {
    case 0:
        return LocalizationText::GetFormat("UI_Store_BuyCount", Bought(product), product.BuyLimit);
    case 1:
        return LocalizationText::GetFormat("UI_Store_ToDayBuyCount", Bought(product), product.BuyLimit);
    default:
        return LocalizationText::GetFormat("UI_Store_XDayBuyCount", product.ResetInterval, Bought(product),
                                           product.BuyLimit);
    }
}

std::string CustomStoreProductObject::SoldOutTextOf(const CustomStoreProduct& product) {
    // Sold out needs a limit above 0 and a record that has reached it: with a limit of 3, 2
    // purchases give no text and 3 do.
    if (product.BuyLimit <= 0 || !product.Record || product.Record->BuyCount < product.BuyLimit) return {};
    if (product.ResetInterval < 1) return LocalizationText::Get("UI_Store_SoldOut");
    return LocalizationText::GetFormat("UI_Store_SoldOutCanReset",
                                       product.Record->ResetRemainDay(product.ResetInterval));
}

void CustomStoreProductObject::SetProduct(std::shared_ptr<CustomStoreProduct> inProduct) {
    product_ = std::move(inProduct);
    // Null drops the held product but leaves the cell's texts and marks as they were.
    if (!product_) return;
    const CustomStoreProduct& product = *product_;
    SetShown(TimeLimitObj.Get(), product.IsLimitTime);
    // A product without its gift keeps the name it showed.
    if (product.GiftData)
        EngineHelper::SetTextValue(Name, product.GiftData->Info.GetName(LocalizationText::CurrentLanguage()));
    const std::string bought = BuyCountText(product);
    // Marks are set both ways, shown or hidden, because a cell filled again would otherwise keep
    // those of its previous product.
    SetShown(SubObj.Get(), !bought.empty());
    if (!bought.empty()) EngineHelper::SetTextValue(SubName, bought);
    SetShown(BuyButton.Get(), true);
    EngineHelper::SetTextValue(Price, std::to_string(product.Price));
    SetShown(RateOffObj.Get(), !product.Tip.empty());
    EngineHelper::SetTextValue(RateOffText, product.Tip);
    const std::string soldOut = SoldOutTextOf(product);
    SetShown(SoldOutObj.Get(), !soldOut.empty());
    if (!soldOut.empty()) EngineHelper::SetTextValue(SoldOutText, soldOut);
    // Only visibility is set here; the text itself is not written.
    if (LimitProductEndTime) LimitProductEndTime->gameObject().SetActive(product.IsLimitProduct());
}

ENG_RECORD_DEFINE(CustomStoreProductObject, ENG_LISTED_FIELDS(GC_CUSTOM_STORE_PRODUCT_OBJECT_FIELDS))

} // namespace Game
