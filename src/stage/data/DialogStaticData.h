#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace Game {

// How a dialog row is framed: the dialog frame or the narration panel.
enum class E_DialogType { Normal = 0, Drama = 1 };

// One line of a story show ("StaticData/Dialog"): the speaker, the line, up to three role pictures with their
// motions, the music, voices, a background picture and show-type words. Consecutive rows of one show id form a
// ShowData; the store maps each show id to its show.
class DialogStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/Dialog";

    static constexpr const char* Black_ShowType = "Black";
    static constexpr const char* BlackTitle_ShowType = "BlackTitle";
    static constexpr const char* InputRole1Name_ShowType = "InputRole1Name";
    static constexpr const char* InputRole2Name_ShowType = "InputRole2Name";
    static constexpr const char* Full_ShowType = "PicFull";
    static constexpr const char* ShakeCharacter_ShowType = "ShakeCharacter";
    static constexpr const char* ShakeDialog_ShowType = "ShakeDialog";
    static constexpr const char* ShakeDialogCharacter_ShowType = "ShakeDialogCharacter";
    static constexpr const char* ShakeBackground_ShowType = "ShakeBackground";
    static constexpr const char* ShakeAll_ShowType = "ShakeAll";

    std::string ID;
    // Empty (or "0" in the table) continues the current show.
    std::string ShowID;
    std::string Speaker;
    std::string Dialog = "Talk_";
    std::string Role1, Monster1Image, Monster1Prefab, Role1Motion, Role1Face, Role1Scale, Role1Color, Role1Effect;
    std::string Role2, Monster2Image, Monster2Prefab, Role2Motion, Role2Face, Role2Scale, Role2Color, Role2Effect;
    std::string Role3, Monster3Image, Monster3Prefab, Role3Motion, Role3Face, Role3Scale, Role3Color, Role3Effect;
    std::string Music;
    // "-"-separated voice clips: the n-th plays on dialogue voice channel n.
    std::string Sound;
    // Background picture template; "no" removes the picture, empty keeps it.
    std::string DialogImagePerfab;
    std::string Animationkey;
    bool CantSkip = false;
    E_DialogType DialogType = E_DialogType::Normal;
    std::string ShowType;
    // Dialog frame template; empty means "UI/Show/HCG/DialogBG".
    std::string HCGLog;

    // The "-"-separated lists, split on first use; empty entries are kept (an empty column gives one).
    const std::vector<std::string>& Role1Effects() const;
    const std::vector<std::string>& Role2Effects() const;
    const std::vector<std::string>& Role3Effects() const;
    const std::vector<std::string>& ShowTypes() const;

    // The localized speaker name and line (empty key: empty text; missing key: the key).
    std::string SpeakerText() const;
    std::string DialogText() const;
    // ShowTypes holds an entry exactly equal to inType.
    bool ContainsType(std::string_view inType) const;

    // Groups the table's rows into shows; kept when filled and not forced.
    static void InitStaticData(std::string_view text, bool IsFouce);
    // The show of that id, or null.
    static std::shared_ptr<class ShowData> GetShowData(std::string_view inShowID);
    // Groups rows into the store in order, replacing what it held (the table fill, and tests).
    static void GroupRows(const std::vector<std::shared_ptr<DialogStaticData>>& rows);

private:
    struct Lists {
        bool split[4] = {false, false, false, false};
        std::vector<std::string> values[4];
    };
    const std::vector<std::string>& Split(int which, const std::string& column) const;
    mutable Lists lists_;
};

// One story show: its id and its rows in table order.
class ShowData {
public:
    std::string ShowID;
    std::vector<std::shared_ptr<DialogStaticData>> DialogueDatas;
};

ENG_ENUM(E_DialogType, Normal, Drama)
ENG_RECORD_DECLARE(DialogStaticData)

} // namespace Game
