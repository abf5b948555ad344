#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "progression/data/SceneStaticData.h"

namespace Game {

template <class Row, class Key> class StaticTable;

// One side-story area of the adventure map ("StaticData/SceneArea").
class SceneAreaStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SceneArea";

    std::string AreaID;
    std::string TitleKey;
    // Feature switches that must be on.
    std::string VersionControls;

    // Every "-" item of VersionControls: an empty column gives one empty item, active under any non-empty
    // version info and under none when it is empty.
    const std::vector<std::string>& VersionControlList() const;
    std::string Title() const;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    static std::shared_ptr<SceneAreaStaticData> GetStaticData(const std::string& inAreaID);
    static std::vector<std::shared_ptr<SceneAreaStaticData>> GetStaticDataList(std::string_view inVersionInfo);
    static StaticTable<SceneAreaStaticData, std::string>& Table();

private:
    mutable std::optional<std::vector<std::string>> versionList_;
};

// One chapter ("StaticData/SceneClass"): the stages whose ClassID names it. Chapters without an area form the main
// story, chapters with one a side story.
class SceneClassStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SceneClass";

    std::string ClassID;
    std::string AreaID;
    std::string TitleKey;
    std::string SubTitleKey;
    std::string Bg;
    std::string StoryBg;
    std::string VersionControls;

    const std::vector<std::string>& VersionControlList() const;
    std::string Title() const;
    std::string SubTitle() const;
    SceneStaticData::eType SceneNormalType() const;
    SceneStaticData::eType SceneEliteType() const;

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // "0" (the default ClassID of stage rows) is looked up as the empty id.
    static std::shared_ptr<SceneClassStaticData> GetStaticData(const std::string& inClassID);
    static std::vector<std::shared_ptr<SceneClassStaticData>> GetStaticDataList(std::string_view inAreaID,
                                                                                std::string_view inVersionInfo);
    static StaticTable<SceneClassStaticData, std::string>& Table();

private:
    mutable std::optional<std::vector<std::string>> versionList_;
};

// The star-reward steps of one chapter and stage kind ("StaticData/SceneClassStarReward").
class SceneClassStarRewardStaticData {
public:
    static constexpr std::string_view TableName = "StaticData/SceneClassStarReward";

    std::string ClassID;
    int Type = 1;
    int Step1_Star = 0;
    std::string Step1_DropIDs;
    std::string Step1_ShowDropIDs;
    int Step2_Star = 0;
    std::string Step2_DropIDs;
    std::string Step2_ShowDropIDs;
    int Step3_Star = 0;
    std::string Step3_DropIDs;
    std::string Step3_ShowDropIDs;

    SceneStaticData::eType EType() const { return static_cast<SceneStaticData::eType>(Type); }

    static void InitStaticData(std::string_view inDataText, bool IsFouce);
    // A story type is looked up as Normal.
    static std::shared_ptr<SceneClassStarRewardStaticData> GetStaticData(const std::string& inClassID,
                                                                         SceneStaticData::eType inType);
    static StaticTable<SceneClassStarRewardStaticData, std::string>& Table();
};

ENG_RECORD_DECLARE(SceneAreaStaticData)
ENG_RECORD_DECLARE(SceneClassStaticData)
ENG_RECORD_DECLARE(SceneClassStarRewardStaticData)

} // namespace Game
