#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// The partner product the cross-promotion shows: its name, link and picture (Base64) for a language.
class CompanyProductData {
public:
    std::string Lang;
    std::string IconBase64;
    std::string ProductName;
    std::string ProductUrl;
};
ENG_RECORD(CompanyProductData, ENG_FIELD(Lang), ENG_FIELD(IconBase64), ENG_FIELD(ProductName), ENG_FIELD(ProductUrl))

// The list form of the product record (one entry per language).
class CompanyProductDataList {
public:
    std::vector<CompanyProductData> Datas;
};
ENG_RECORD(CompanyProductDataList, ENG_FIELD(Datas))

} // namespace Game
