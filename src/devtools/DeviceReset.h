#pragma once

namespace Game {

// The developer's device reset: the stored settings back to a first run.
class DeviceReset {
public:
    // The stored settings written after a device reset, besides the language.
    static constexpr const char* ContractConfirmKey = "ContractConfirm";
    static constexpr const char* AnnonuceDaysKey = "AnnonuceDays";
    static constexpr const char* BonusGiftDaysKey = "BonusGiftDays";
    static constexpr const char* NewAccountBonusGiftDaysKey = "NewAccountBonusGiftDays";
    static constexpr const char* CustomStoreOpenMsgDateKey = "CustomStoreOpenMsgDate";
    static constexpr const char* LanguageKey = "Language";

    // Wipes the device's stored settings: deletes them all, writes the first-run values ("ContractConfirm" 0, the
    // four day marks -1, the build's default language) and sets the performance level to none. Never fails: a
    // failure inside is logged and swallowed, the caller asks for a restart.
    static void ResetAccount();
};

} // namespace Game
