/*
 * Plays a story show in a panel, one table row at a time, while the game is paused. BeginShow
 * opens the panel and either queues the show or passes it to SetShowData, which starts the first
 * row. RowRoutine then loads the frame, voices, roles and background in turn; Next and OnSkip
 * choose the following row or call CloseShow, which resumes the game, answers the caller and
 * begins a queued show. PlayRow and CloseShow raise rowSerial_, and the loading routines compare
 * their own serial after a wait, so a row that was left behind stops before it touches the panel
 * again.
 */
#include "stage/ShowPanel.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "content/AssetBundleControl.h"
#include "content/DataTable.h"
#include "content/FileSystem.h"
#include "content/LocalizationText.h"
#include "core/ClientServices.h"
#include "core/CustomSetting.h"
#include "core/MiscSetting.h"
#include "core/model/GameControl.h"
#include "core/ui/CanvasControl.h"
#include "core/ui/ConnectionUI.h"
#include "core/ui/HeadlessConfirm.h"
#include "core/ui/LobbyLinks.h"
#include "core/widgets/ImageLerpControl.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "presentation/BattleHUDControl.h"
#include "presentation/EffectControl.h"
#include "presentation/GameCameraControl.h"
#include "presentation/ShakeObject.h"
#include "presentation/SoundControl.h"
#include "stage/BattleStageControl.h"
#include "stage/DialogObject.h"
#include "stage/LevelDesignControl.h"
#include "stage/data/DialogStaticData.h"

namespace Game {

namespace {

using TemplatePtr = std::shared_ptr<const eng::Template>;
using TemplateSlot = std::shared_ptr<TemplatePtr>;

// The columns of one role place of a row.
struct RoleColumns {
    // The text members refer to strings inside the row, so this may be used only while the row
    // lives. SetRole keeps the row's shared pointer across its waits for that reason.
    const std::string& model;
    const std::string& image;
    const std::string& prefab;
    const std::string& motion;
    const std::string& face;
    const std::string& scale;
    const std::string& color;
    const std::vector<std::string>& effects;
};

RoleColumns ColumnsOf(const DialogStaticData& row, int place) {
    switch (place) {
    case 0:
        return {row.Role1,     row.Monster1Image, row.Monster1Prefab, row.Role1Motion,
                row.Role1Face, row.Role1Scale,    row.Role1Color,     row.Role1Effects()};
    case 1:
        return {row.Role2,     row.Monster2Image, row.Monster2Prefab, row.Role2Motion,
                row.Role2Face, row.Role2Scale,    row.Role2Color,     row.Role2Effects()};
    default:
        return {row.Role3,     row.Monster3Image, row.Monster3Prefab, row.Role3Motion,
                row.Role3Face, row.Role3Scale,    row.Role3Color,     row.Role3Effects()};
    }
}

// The whole text has to be a number: "1.5" gives 1.5, while an empty text, " 1.5" and "1.5x" give
// none, and the caller then leaves the scale alone. from_chars ignores the locale, so the decimal
// sign is a point on each machine.
std::optional<float> ParseDecimal(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string Lowered(std::string text) {
    // The character is taken as unsigned because std::tolower is undefined for negative values,
    // which bytes outside ASCII would have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The routine that loads a template into the slot (none when missing); nothing without a loader.
eng::Routine LoadTemplate(std::string path, TemplateSlot slot) {
    FileSystem* files = FileSystem::Instance();
    if (!files) co_return;
    // The slot is captured by value, so it outlives a row that is left during the load. A slot
    // that stays null means the same to callers as a missing template.
    eng::Routine load = files->CoLoadGameObjectAsync(std::move(path), [slot](TemplatePtr t) { *slot = std::move(t); });
    co_yield std::move(load);
}

void DestroyChildren(eng::GameObject* holder) {
    if (!holder) return;
    for (eng::GameObject* child : holder->Children())
        eng::Destroy(child);
}

void SetShown(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void StartObjectShake(eng::GameObject* object, eng::Vector3 vector, float frequency, float time) {
    if (!object) return;
    // An object keeps one ShakeObject, so a new shake overwrites the values of the one before
    // instead of adding a second component.
    auto* shake = object->GetOrAddComponent<ShakeObject>();
    shake->_ShakeVector = vector;
    shake->_ShakeFrequency = frequency;
    shake->_ShakeTime = time;
    shake->_UpdateShakeTime = time;
}

// Music volume of the sound service: the setting's factor times the player's music volume.
void SetMusicVolume(float factor) {
    SoundControl* sound = SoundControl::Instance();
    if (sound && sound->BGM) sound->BGM->volume = factor * CustomSetting().BGMVolume();
}

bool SoundReady() {
    // Without a sound service this is false, so a row waiting on it does not go on until the
    // service exists and is ready.
    SoundControl* sound = SoundControl::Instance();
    return sound && sound->Ready;
}

// The random default names, filled once per run.
struct RandomNameLists {
    bool filled = false;
    std::vector<std::string> role1, role2, preset;

    void Fill() {
        // The lists are read once and kept, so localized texts that change later do not reach
        // them.
        if (filled) return;
        filled = true;
        Numbered(role1, "UI_Role1Name");
        Numbered(role2, "UI_Role2Name");
        Numbered(preset, "UI_PreRoleName");
    }
    // Texts of prefix 1, 2, 3 ... up to the first number without a text (its text is its key).
    static void Numbered(std::vector<std::string>& out, const std::string& prefix) {
        for (int i = 1;; ++i) {
            const std::string key = prefix + std::to_string(i);
            std::string text = LocalizationText::Get(key);
            // The first gap ends the list: with texts for numbers 1, 2 and 4 only the first two
            // are taken.
            if (text == key) return;
            out.push_back(std::move(text));
        }
    }
};

RandomNameLists& Names() {
    RandomNameLists& lists = ClientServices::Current().Own<RandomNameLists>([] { return RandomNameLists{}; });
    lists.Fill();
    return lists;
}

} // namespace

// ---- opening and closing ----

void ShowPanel::BeginShow(std::shared_ptr<Game::ShowData> beginShowData, FinishCallbackType inFinishCallback) {
    if (!beginShowData) {
        // Nothing to play: the caller goes on at once and the game is not paused.
        eng::log::Error("ShowPanel.BeginShow without a show");
        if (inFinishCallback) inFinishCallback(std::string());
        return;
    }
    eng::log::Info("ShowPanel.BeginShow[{}]", beginShowData->ShowID);
    // In a battle the panel opens on the main canvas, otherwise on the top one. The pause is set
    // before opening and has two ends: CloseShow after the show, or the failure callback below
    // when the panel cannot be opened.
    const bool inBattle = BattleStageControl::Instance() != nullptr;
    GameControl::PauseGame();
    Open(
        inBattle ? PanelCanvas::Main : PanelCanvas::Top,
        [beginShowData, inFinishCallback](ShowPanel& panel) {
            if (BattleStageControl* stage = BattleStageControl::Instance(); stage && stage->BattleHUDControl)
                stage->BattleHUDControl->SetVisiable(false);
            if (panel.playing_) {
                // One show at a time: this one follows the show playing, so each caller hears its own end.
                eng::log::Info("ShowPanel: show {} follows {}", beginShowData->ShowID, panel.showData_->ShowID);
                panel.pending_.emplace_back(beginShowData, inFinishCallback);
                return;
            }
            if (panel.LogText) panel.LogText->text.clear();
            // Set before the show: a show without rows closes at once and must call this show's callback.
            panel.FinishCallback = inFinishCallback;
            panel.SetShowData(beginShowData);
            CustomSetting().SetRenderSetting();
        },
        [inFinishCallback, id = beginShowData->ShowID] {
            // Without the panel the show cannot play: the game goes on and the caller is answered.
            GameControl::ResumeGame();
            if (inFinishCallback) inFinishCallback(id);
        });
}

eng::Routine ShowPanel::CoBeginShow(std::shared_ptr<Game::ShowData> show, float pollSeconds, FinishCallbackType then) {
    if (!show) co_return;
    // The flag is shared with the callback, which sets it and calls then straight away; this
    // routine notices only at its next poll, up to pollSeconds later. A null show ends the routine
    // without calling then.
    auto finished = std::make_shared<bool>(false);
    BeginShow(std::move(show), [finished, then = std::move(then)](const std::string& id) {
        *finished = true;
        if (then) then(id);
    });
    while (!*finished)
        co_yield eng::WaitSeconds{pollSeconds};
}

bool ShowPanel::IsShow() {
    CanvasControl* canvas = CanvasControl::Instance();
    return canvas && canvas->IsPanelShow(Name);
}

void ShowPanel::OnAwake() {
    if (SkipButton)
        if (auto* button = SkipButton->GetComponent<eng::ui::Button>()) Listen(button, &ShowPanel::OnSkip);
    Listen(NextArea, &ShowPanel::Next);
    Listen(LogButton, &ShowPanel::OnLog);
    Listen(LogCloseButton, &ShowPanel::OnLogClose);
}

void ShowPanel::SetShowData(std::shared_ptr<Game::ShowData> inShowData) {
    // Music is turned to the dialogue level for the length of the show; CloseShow sets the normal
    // level again.
    SetMusicVolume(MiscSetting::Instance().DialogBGMVolume);
    showData_ = std::move(inShowData);
    ConnectionUI::Show("");
    ResetPanel();
    // playing_ is still false for a show without rows, so CloseShow answers it at once and it
    // never holds up the queue.
    if (!showData_ || showData_->DialogueDatas.empty()) {
        CloseShow();
        return;
    }
    playing_ = true;
    PlayRow(showData_->DialogueDatas.front());
}

void ShowPanel::ResetPanel() {
    // A row with empty role columns leaves the pictures as they are, so this is the step that
    // keeps those of an earlier show from appearing in a new one.
    if (NowDialogText) NowDialogText->text.clear();
    if (NowSpeaker) NowSpeaker->text.clear();
    if (DramaDialog) DramaDialog->text.clear();
    for (int place = 0; place < 3; ++place) {
        if (eng::ui::RawImage* role = RoleImage(place)) role->gameObject().SetActive(false);
        if (eng::ui::RawImage* monster = MonsterImage(place)) monster->gameObject().SetActive(false);
    }
    DestroyChildren(DialogImageTransfrom.Get());
}

void ShowPanel::CloseShow() {
    // Every routine of the show's rows is now out of date.
    ++rowSerial_;
    // Cleared before the callback below runs, so a show begun from there starts directly instead
    // of joining the queue.
    playing_ = false;
    if (lineRoutine_) StopCoroutine(lineRoutine_);
    for (int place = 0; place < 3; ++place) {
        ReleaseModel(place);
        if (eng::ui::RawImage* role = RoleImage(place)) role->gameObject().SetActive(false);
    }
    Hide();

    BattleStageControl* stage = BattleStageControl::Instance();
    if (stage) {
        Game::BattleHUDControl* hud = stage->BattleHUDControl.Get();
        const bool trackShown = hud && hud->CameraTrackPanel && hud->CameraTrackPanel->activeSelf();
        // The HUD hidden by BeginShow comes back only when no camera track panel is up and the
        // level is not in story mode.
        if (hud && !trackShown && !LevelDesignControl::IsStoryMode()) hud->SetVisiable(true);
        // NowBackgroudMusic is the track noted before a row changed the music. It is played again
        // only if a row did so and the level design asks for it.
        if (!NowBackgroudMusic.empty() && stage->LevelDesignControl &&
            stage->LevelDesignControl->IsReloadMusicAfterDialog)
            SoundControl::PlayBGM(NowBackgroudMusic);
    }

    GameControl::ResumeGame();
    // Taken out first: one call per show, and the callback may begin the next show on this panel.
    FinishCallbackType finished = std::move(FinishCallback);
    // A moved-from std::function has no specified content, so it is cleared explicitly.
    FinishCallback = nullptr;
    if (finished) finished(showData_ ? showData_->ShowID : std::string());

    SetMusicVolume(MiscSetting::Instance().BGMVolume);
    SoundControl::StopDialogSound();
    if (!stage) ClientServices::Current().Get<LobbyLinks>().PlayMusic();
    CustomSetting().SetRenderSetting();

    // The callback may already have started another show on this panel. In that case the queue
    // waits for that show's own CloseShow.
    if (!playing_ && !pending_.empty()) {
        auto [show, callback] = std::move(pending_.front());
        pending_.pop_front();
        BeginShow(std::move(show), std::move(callback));
    }
}

void ShowPanel::ReleaseModel(int place) {
    // The slot is emptied first, so the place reads as free. The texture is released while the
    // model still exists, and its object is destroyed after that.
    RenderToTexturePuppetModel* model = RoleModels[place].Get();
    RoleModels[place].Reset();
    if (!model) return;
    model->ReleaseTexture();
    eng::Destroy(model->gameObject());
}

// ---- advancing ----

void ShowPanel::Next() {
    // A press can do three things: fill in the current row's text, be ignored while the next
    // button is hidden, or move on.
    if (!NowDialog || !showData_) return;
    const std::string line = NowDialog->DialogText();
    eng::log::Info("TEXT={}", line);
    const bool blackShown =
        (BlackPanel && BlackPanel->activeSelf()) || (BlackPanel_Title && BlackPanel_Title->activeSelf());
    // ShowLine writes the text only for rows with a speaker. A row without one has an empty text
    // here, so the first press fills in the line and the next one moves on. Black panels skip this
    // step, as their own text is already in view.
    if (NowDialogText && NowDialogText->text != line && !blackShown && BlackPanel_Title) {
        NowDialogText->text = line;
        if (DramaDialog) DramaDialog->text = line;
        return;
    }
    if (NowNextButton && !NowNextButton->activeSelf()) return;
    const auto& rows = showData_->DialogueDatas;
    const auto at = std::find(rows.begin(), rows.end(), NowDialog);
    // A current row that is not in the list starts the show again from its first row.
    if (at == rows.end()) {
        SetShowData(showData_);
    } else if (at + 1 == rows.end()) {
        CloseShow();
    } else {
        PlayRow(*(at + 1));
    }
}

void ShowPanel::OnSkip() {
    SoundControl::StopDialogSound();
    ConnectionUI::Hide("");
    if (!showData_) return;
    const auto& rows = showData_->DialogueDatas;
    // The search begins at the current row itself. With rows 1 to 5, row 2 showing and row 4
    // marked CantSkip, row 3 is passed over and row 4 is played.
    auto from = std::find(rows.begin(), rows.end(), NowDialog);
    if (from == rows.end()) from = rows.begin();
    const auto stop = std::find_if(from, rows.end(), [](const auto& row) { return row && row->CantSkip; });
    if (stop != rows.end()) {
        PlayRow(*stop);
        return;
    }
    // Reached only when no row from here on forbids skipping; the stage is told that the drama was
    // skipped before the finish callback runs.
    if (BattleStageControl* stage = BattleStageControl::Instance()) stage->IsSkipDrama = true;
    CloseShow();
}

// ---- a row ----

void ShowPanel::PlayRow(std::shared_ptr<DialogStaticData> row) {
    // Each row gets a number of its own: if row routine 2 is still loading when the player moves
    // on, the serial becomes 3, and routine 2 ends at its next IsCurrent check.
    const int serial = ++rowSerial_;
    StartCoroutine(RowRoutine(std::move(row), serial));
}

eng::Routine ShowPanel::RowRoutine(std::shared_ptr<DialogStaticData> row, int serial) {
    // Set before the first wait, because Next and OnSkip find their place in the show through it
    // even while the row is loading.
    NowDialog = row;
    eng::Routine frameLoad = LoadDialogFrame(row, serial);
    // The frame comes first, since a new one replaces NowDialogText, NowSpeaker and NowNextButton,
    // which the steps below write to.
    co_yield std::move(frameLoad);
    if (!IsCurrent(serial)) co_return;

    if (NowDialogText) NowDialogText->text.clear();
    if (eng::GameObject* effect = NowEffect.Get()) eng::Destroy(effect);
    NowEffect.Reset();
    if (eng::GameObject* frame = NowDialogPanel.Get()) frame->GetOrAddComponent<ShakeObject>();
    SetShown(SkipButton.Get(), !row->CantSkip);
    if (!row->Music.empty()) {
        SoundControl* sound = SoundControl::Instance();
        // The name of the running track is read before the dialogue music replaces it, so that
        // CloseShow can go back to it.
        NowBackgroudMusic = sound ? sound->CurrentBGMName : std::string();
        SoundControl::PlayDialogBGM(row->Music);
    }

    co_yield eng::WaitUntil{[] { return SoundReady(); }};
    if (!IsCurrent(serial)) co_return;

    // Voices: the n-th name on voice channel n; the row waits until each has reported its length.
    struct Voices {
        std::vector<bool> reported;
        float longest = 0;
        bool AllReported() const {
            return std::all_of(reported.begin(), reported.end(), [](bool r) { return r; });
        }
    };
    // Shared with the sound callbacks, which may still report after this routine has ended.
    auto voices = std::make_shared<Voices>();
    if (!row->Sound.empty()) {
        const std::vector<std::string> names = DataTable::SplitList(row->Sound);
        // Sized before any sound is started, because a callback may come at once and writes into
        // it by index.
        voices->reported.assign(names.size(), false);
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (names[n].empty()) {
                // An empty name plays nothing but still uses up its channel number: with a name,
                // an empty one and another name, channels 0 and 2 play. It counts as reported,
                // otherwise the wait below would not end.
                voices->reported[n] = true;
                continue;
            }
            SoundControl::PlayDialogSound(names[n], static_cast<int>(n), [voices, n](float length, eng::AudioSource*) {
                if (voices->reported[n]) return;
                voices->reported[n] = true;
                // The longest voice is what ShowLine is given; a second report for the same
                // channel has already been turned away.
                voices->longest = std::max(voices->longest, length);
            });
        }
        eng::WaitUntil allReported{[voices] { return voices->AllReported(); }};
        co_yield allReported;
        if (!IsCurrent(serial)) co_return;
    }

    // A black row is complete with its text: roles, background and speaker stay as they were, and
    // it is ready at once, without the lock on the next button.
    if (ShowBlackRow(*row)) {
        readySerial_ = serial;
        co_return;
    }

    SetShown(NowNextButton.Get(), false);
    for (int place = 0; place < 3; ++place) {
        // The places are filled one after another, each with its own waits, so a newer row can
        // take over between two of them.
        eng::Routine roleSet = SetRole(row, place, serial);
        co_yield std::move(roleSet);
        if (!IsCurrent(serial)) co_return;
    }
    eng::Routine backgroundSet = SetBackground(row, serial);
    co_yield std::move(backgroundSet);
    if (!IsCurrent(serial)) co_return;

    // Layout: a full picture is drawn in front and shows no panel.
    SetShown(NowDialogPanel.Get(), false);
    SetShown(DramaPanel.Get(), false);
    // Without a background holder both panels stay hidden, because the choice of panel is made
    // inside this block.
    if (eng::GameObject* background = DialogImageTransfrom.Get()) {
        if (row->ContainsType(DialogStaticData::Full_ShowType)) {
            background->SetAsLastSibling();
        } else {
            background->SetAsFirstSibling();
            SetShown(row->DialogType == E_DialogType::Drama ? DramaPanel.Get() : NowDialogPanel.Get(), true);
        }
    }

    const std::string speaker = row->SpeakerText();
    if (!speaker.empty()) {
        if (NowSpeaker) NowSpeaker->text = speaker;
        // The line routine of the row before is stopped first, so two lines cannot write to the
        // same text.
        if (lineRoutine_) StopCoroutine(lineRoutine_);
        lineRoutine_ = StartCoroutine(ShowLine(row, voices->longest));
    }

    // Comes after the roles and the layout, because only pictures that are active by now are
    // shaken.
    ApplyShakes(*row);

    // The black panels go away only here, when the new row is in place, so they cover its loading.
    SetShown(BlackPanel.Get(), false);
    SetShown(BlackPanel_Title.Get(), false);
    SortRoleImages();
    AssetBundleControl::ResetFont(&gameObject());
    ConnectionUI::Hide("");

    // The next button stays hidden for NextLockFrames frames, during which Next ignores a press
    // meant to advance. The row counts as ready for Update only after that.
    co_yield eng::WaitFrames{NextLockFrames};
    if (!IsCurrent(serial)) co_return;
    SetShown(NowNextButton.Get(), true);
    readySerial_ = serial;
}

eng::Routine ShowPanel::LoadDialogFrame(std::shared_ptr<DialogStaticData> row, int serial) {
    eng::log::Info("PATH={}", row->HCGLog);
    // A row with the same path as the one before keeps the frame and its texts. An empty path that
    // differs from the last one loads DefaultDialogFrame.
    if (row->HCGLog != PreviousPath) {
        auto loaded = std::make_shared<TemplatePtr>();
        eng::Routine load = LoadTemplate(row->HCGLog.empty() ? DefaultDialogFrame : row->HCGLog, loaded);
        co_yield std::move(load);
        if (!IsCurrent(serial)) co_return;
        // A frame that fails to load leaves the old one.
        if (eng::GameObject* frame = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr) {
            if (eng::GameObject* old = NowDialogPanel.Get()) eng::Destroy(old);
            if (eng::GameObject* parent = DialogParent.Get()) {
                frame->SetParent(parent, false);
                parent->transform().localScale = frame->transform().localScale;
            }
            NowDialogPanel.Reset(frame);
            DialogObject* parts = frame->GetComponentInChildren<DialogObject>(true);
            // A frame without a DialogObject leaves these handles empty, which is why each use of
            // them is guarded.
            NowDialogText = parts ? parts->Dialog : eng::Ref<eng::ui::Text>();
            NowSpeaker = parts ? parts->Speaker : eng::Ref<eng::ui::Text>();
            NowNextButton = parts ? parts->NextButton : eng::Ref<eng::GameObject>();
        }
    }
    // Stored even when the load failed, so the following row with the same path does not try
    // again. A routine that is out of date leaves before this line and does not change it.
    PreviousPath = row->HCGLog;
}

bool ShowPanel::ShowBlackRow(const DialogStaticData& row) {
    eng::GameObject* panel = nullptr;
    eng::ui::Text* text = nullptr;
    // A row with both types is shown as a plain black row. True means that the row has been dealt
    // with, which includes a title row on a panel without a title text, where nothing is shown.
    if (row.ContainsType(DialogStaticData::Black_ShowType)) {
        panel = BlackPanel.Get();
        text = BlackText.Get();
    } else if (row.ContainsType(DialogStaticData::BlackTitle_ShowType)) {
        if (!BlackTitleText) {
            ConnectionUI::Hide("");
            return true;
        }
        panel = BlackPanel_Title.Get();
        text = BlackTitleText.Get();
    } else {
        return false;
    }
    const std::string line = row.DialogText();
    SetShown(panel, true);
    if (text) text->text = line;
    // The line also goes into the ordinary text, so the comparison in Next finds it complete.
    if (NowDialogText) NowDialogText->text = line;
    AppendLog(line + "\n");
    ConnectionUI::Hide("");
    return true;
}

eng::Routine ShowPanel::ShowLine(std::shared_ptr<DialogStaticData> row, float soundTime) {
    // The voice length is only logged; the text appears whole, not letter by letter. The log gets
    // it as "speaker: line" and a line break.
    eng::log::Info("ShowDialog.SoundTime 27: {}", soundTime);
    const std::string line = row->DialogText();
    if (NowDialogText) NowDialogText->text = line;
    if (DramaDialog) DramaDialog->text = line;
    AppendLog(row->SpeakerText() + ": " + line + "\n");
    co_yield nullptr;
}

void ShowPanel::AppendLog(const std::string& line) {
    if (LogText) LogText->text += line;
}

// ---- roles ----

eng::ui::RawImage* ShowPanel::RoleImage(int place) const {
    const eng::Ref<eng::ui::RawImage>* images[] = {&Role1, &Role2, &Role3};
    // Places run from 0 to 2; another number gives null, as does a picture that is not set or no
    // longer exists.
    return place >= 0 && place < 3 ? images[place]->Get() : nullptr;
}

eng::ui::RawImage* ShowPanel::MonsterImage(int place) const {
    const eng::Ref<eng::ui::RawImage>* images[] = {&MonsterImage1, &MonsterImage2, &MonsterImage3};
    return place >= 0 && place < 3 ? images[place]->Get() : nullptr;
}

eng::Routine ShowPanel::SetRole(std::shared_ptr<DialogStaticData> row, int place, int serial) {
    // The columns are tried in order: the model "no" clears the place, an image name shows a
    // picture, and a model name shows a puppet. An image therefore wins over a model, and with
    // both empty the place keeps what the row before put there.
    const RoleColumns columns = ColumnsOf(*row, place);
    eng::ui::RawImage* role = RoleImage(place);
    eng::ui::RawImage* monster = MonsterImage(place);
    if (!role || !monster) {
        eng::log::Error("ShowPanel: role place {} has no role or monster image", place + 1);
        co_return;
    }
    // The raw pointers may go stale during a wait, so these handles are tested after the waits
    // before the pictures are used again.
    const eng::Ref<eng::ui::RawImage> roleRef(role), monsterRef(monster);
    auto* roleLerp = role->gameObject().GetOrAddComponent<ImageLerpControl>();
    auto* monsterLerp = monster->gameObject().GetOrAddComponent<ImageLerpControl>();
    if (const auto scale = ParseDecimal(columns.scale)) {
        // The lerp moves the pictures toward its own scale, so it takes the row's scale too.
        const eng::Vector3 s{*scale, *scale, *scale};
        for (eng::ui::RawImage* image : {role, monster})
            image->transform().localScale = s;
        roleLerp->Scale = monsterLerp->Scale = s;
    }
    eng::Color tint;
    // A color that cannot be parsed keeps the tint of an earlier row.
    if (eng::Color::TryParseHtmlString(columns.color, tint)) roleLerp->Color = monsterLerp->Color = tint;
    // A new picture starts at its tint with alpha 0, so (1, 1, 1, 1) becomes (1, 1, 1, 0), while
    // the ImageLerpControl keeps the full tint.
    const auto transparent = [](eng::Color c) {
        c.a = 0;
        return c;
    };

    if (columns.model == "no") {
        role->gameObject().SetActive(false);
        DestroyChildren(&monster->gameObject());
    } else if (!columns.image.empty()) {
        role->gameObject().SetActive(true);
        role->SetEnabled(false);
        // The picture is hidden for the length of the load, so the old one is not seen with the
        // new scale and tint.
        monster->gameObject().SetActive(false);
        DestroyChildren(&monster->gameObject());
        auto texture = std::make_shared<std::shared_ptr<const eng::Texture2D>>();
        if (FileSystem* files = FileSystem::Instance()) {
            eng::Routine load = files->CoLoadTexture2DAsync(
                MonsterImageFolder + columns.image,
                [texture](std::shared_ptr<const eng::Texture2D> loaded) { *texture = std::move(loaded); });
            co_yield std::move(load);
        }
        if (!IsCurrent(serial) || !monsterRef) co_return;
        monster->gameObject().SetActive(true);
        monster->texture = *texture;
        // A texture that failed to load leaves both the texture and its name empty, so the two
        // agree.
        monster->textureName = *texture ? MonsterImageFolder + columns.image : std::string();
        monster->color = transparent(monsterLerp->Color);
        if (!columns.prefab.empty()) {
            auto loaded = std::make_shared<TemplatePtr>();
            eng::Routine load = LoadTemplate(columns.prefab, loaded);
            co_yield std::move(load);
            if (!IsCurrent(serial) || !monsterRef) co_return;
            if (eng::GameObject* copy = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr) {
                copy->SetParent(&monster->gameObject(), false);
                monsterLerp->RefreshAllImage();
            } else {
                eng::log::Error("{}  不存在", columns.prefab);
            }
        }
    } else if (!columns.model.empty()) {
        // The old model and its texture are given up before the load, so a place holds one puppet
        // at a time.
        ReleaseModel(place);
        DestroyChildren(&monster->gameObject());
        role->gameObject().SetActive(false);
        monster->gameObject().SetActive(false);
        auto loaded = std::make_shared<TemplatePtr>();
        eng::Routine load = LoadTemplate(columns.model, loaded);
        co_yield std::move(load);
        if (!IsCurrent(serial) || !roleRef) co_return;
        if (eng::GameObject* copy = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr) {
            if (auto* model = copy->GetComponentInChildren<RenderToTexturePuppetModel>(true)) {
                RoleModels[place].Reset(model);
                model->image.Reset(role);
                // Set directly after instantiation, together with the image the model belongs to.
                model->IsLoadWeapon = false;
                role->color = transparent(roleLerp->Color);
            } else {
                eng::log::Error("ShowPanel: \"{}\" carries no role model", columns.model);
                eng::Destroy(copy);
            }
        }
        // The role picture appears only after one more step of the routine. The row may change in
        // between, so the checks are repeated.
        co_yield nullptr;
        if (!IsCurrent(serial) || !roleRef || !monsterRef) co_return;
        role->gameObject().SetActive(true);
        monster->gameObject().SetActive(false);
        role->SetEnabled(true);
    }

    for (const std::string& effect : columns.effects) {
        if (effect.empty()) continue;
        eng::Routine effectPlay = PlayEffect(role, effect, serial);
        co_yield std::move(effectPlay);
        if (!IsCurrent(serial) || !roleRef) co_return;
    }

    eng::Animator* animator =
        static_cast<std::size_t>(place) < RoleAnimators.size() ? RoleAnimators[place].Get() : nullptr;
    // Without a motion the animator is switched off and the routine ends, so the face column
    // counts only for rows that name a motion.
    if (columns.motion.empty()) {
        if (animator) animator->SetEnabled(false);
        co_return;
    }
    const std::vector<std::string> tokens = DataTable::SplitList(columns.motion);
    if (RenderToTexturePuppetModel* model = RoleModels[place].Get()) {
        // Names with a point belong to the puppet, the others to the animator. "body.wave",
        // "body.idle" and "Jump" give SetMotion with the first two and the trigger "jump". A
        // single name with a point goes in as the second argument with none before it, and from a
        // third on they are ignored.
        const auto playDotted = [model](const std::vector<std::string>& list, bool face) {
            std::vector<std::string> dotted;
            for (const std::string& token : list)
                if (token.find('.') != std::string::npos) dotted.push_back(token);
            if (dotted.size() >= 2)
                model->SetMotion(dotted[0], dotted[1], face);
            else if (dotted.size() == 1)
                model->SetMotion(std::nullopt, dotted[0], face);
        };
        playDotted(tokens, false);
        playDotted(DataTable::SplitList(columns.face), true);
    }
    std::string trigger;
    // The last name without a point wins; without one the animator is switched off below.
    for (const std::string& token : tokens)
        if (!token.empty() && token.find('.') == std::string::npos) trigger = token;
    if (!animator) co_return;
    animator->SetEnabled(!trigger.empty());
    if (!trigger.empty()) animator->SetTrigger(Lowered(trigger));
}

void ShowPanel::SortRoleImages() {
    struct Entry {
        eng::ui::RawImage* image;
        float red;
    };
    // Orders the pictures by the red part of their tint, darkest first, so the brightest becomes
    // the last sibling. Reds of 1, 0.5 and 1 give the order place 1, place 0, place 2.
    std::vector<Entry> entries;
    for (int place = 0; place < 3; ++place) {
        eng::ui::RawImage* image = RoleImage(place);
        if (!image) continue;
        const auto* lerp = image->gameObject().GetComponent<ImageLerpControl>();
        entries.push_back({image, lerp ? lerp->Color.r : eng::Color::white.r});
    }
    // The difference is cut to whole steps of 1/255, so smaller ones count as equal, and the
    // stable sort then keeps the order of the places.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return static_cast<int>((a.red - b.red) * 255) < 0; });
    // The parent of each picture is moved, not the picture, so everything else under that parent
    // moves along.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (eng::GameObject* holder = entries[i].image->gameObject().parent())
            holder->SetSiblingIndex(static_cast<int>(i));
}

// ---- background, shakes and effects ----

eng::Routine ShowPanel::SetBackground(std::shared_ptr<DialogStaticData> row, int serial) {
    const std::string& picture = row->DialogImagePerfab;
    // An empty name keeps the background of the row before. "no" removes it, and so does a name
    // that fails to load, because the old children are destroyed in both cases.
    if (!picture.empty()) {
        auto loaded = std::make_shared<TemplatePtr>();
        if (picture != "no") {
            eng::Routine load = LoadTemplate(picture, loaded);
            co_yield std::move(load);
            if (!IsCurrent(serial)) co_return;
        }
        eng::GameObject* holder = DialogImageTransfrom.Get();
        DestroyChildren(holder);
        if (eng::GameObject* copy = *loaded ? FileSystem::InstantiateObject(loaded->get()) : nullptr)
            copy->SetParent(holder, false);
    }
    // Independent of the picture, so a row can set off an animation on the background that is
    // already there.
    if (!row->Animationkey.empty())
        if (eng::GameObject* holder = DialogImageTransfrom.Get())
            for (eng::Animator* animator : holder->GetComponentsInChildren<eng::Animator>(true))
                animator->SetTrigger(row->Animationkey);
}

void ShowPanel::ApplyShakes(const DialogStaticData& row) {
    constexpr eng::Vector3 kPictureShake{10.03f, 10.02f, 0};
    // The tests are separate, so one row can shake the background, the roles and the dialogue
    // frame together.
    if (row.ContainsType(DialogStaticData::ShakeBackground_ShowType)) {
        BattleStageControl* stage = BattleStageControl::Instance();
        if (Game::GameCameraControl* camera = stage ? stage->GameCameraControl.Get() : nullptr)
            camera->StartShake({0, 0.15f, 0}, 100, 1);
        StartObjectShake(DialogImageTransfrom.Get(), {0, 10.15f, 0}, 100, 1);
    }
    if (row.ContainsType(DialogStaticData::ShakeCharacter_ShowType) ||
        row.ContainsType(DialogStaticData::ShakeDialogCharacter_ShowType)) {
        for (int place = 0; place < 3; ++place)
            for (eng::ui::RawImage* image : {RoleImage(place), MonsterImage(place)})
                if (image && image->gameObject().activeInHierarchy())
                    StartObjectShake(&image->gameObject(), kPictureShake, 100, 0.5f);
    }
    if (row.ContainsType(DialogStaticData::ShakeDialog_ShowType))
        StartObjectShake(NowDialogPanel.Get(), kPictureShake, 100, 0.5f);
}

eng::Routine ShowPanel::PlayEffect(eng::ui::RawImage* image, std::string effectName, int serial) {
    // The handle lets the routine notice after a wait that the picture is gone.
    const eng::Ref<eng::ui::RawImage> target(image);
    auto loaded = std::make_shared<TemplatePtr>();
    eng::Routine load = LoadTemplate("Effect/" + effectName, loaded);
    co_yield std::move(load);
    if (!IsCurrent(serial) || !target) co_return;
    eng::GameObject* libraryEffect = nullptr;
    if (!*loaded) {
        // The library is loaded only when an effect has no template of its own, and then kept for
        // later rows.
        if (!ShowEffectList) {
            auto library = std::make_shared<TemplatePtr>();
            eng::Routine libraryLoad = LoadTemplate(EffectLibraryPath, library);
            co_yield std::move(libraryLoad);
            if (!IsCurrent(serial) || !target) co_return;
            // Checked a second time because another effect routine may have filled it during the
            // load.
            if (!ShowEffectList && *library) {
                if (eng::GameObject* copy = FileSystem::InstantiateObject(library->get())) {
                    // The library only lends its objects: it is kept out of sight.
                    copy->SetActive(false);
                    ShowEffectList.Reset(copy->GetComponent<Game::ShowEffectList>());
                    if (!ShowEffectList) eng::Destroy(copy);
                }
            }
        }
        libraryEffect = ShowEffectList ? ShowEffectList->Find(effectName) : nullptr;
    }
    eng::GameObject* effect =
        *loaded ? FileSystem::InstantiateObject(loaded->get()) : FileSystem::InstantiateObject(libraryEffect);
    if (!effect) co_return;
    // Activated explicitly, because a copy of a library object can come from one that was stored
    // inactive.
    effect->SetActive(true);
    effect->SetParent(&target->gameObject(), false);
    effect->transform().localPosition = {};
    NowEffect.Reset(effect);
    // An effect with a LiveTime of 2 started at 30 is removed by Update from 32 on. One without a
    // positive LiveTime is not entered in this list.
    if (auto* control = effect->GetComponent<EffectControl>(); control && control->LiveTime > 0)
        RunEffectMap.emplace_back(eng::Ref<eng::GameObject>(effect), eng::Time::unscaledTime() + control->LiveTime);
}

void ShowPanel::Update() {
    // The answer is asked for only when the row is ready, so none is used up while a row is still
    // loading. "skip" counts only while the skip button is shown; otherwise it advances like any
    // other answer.
    if (IsRowReady())
        if (const auto answer = HeadlessConfirm::For(PanelName)) {
            if (*answer == "skip" && SkipButton && SkipButton->activeSelf())
                OnSkip();
            else
                Next();
        }
    // Effects expire by unscaled time: the game is paused while a show plays.
    const double now = eng::Time::unscaledTime();
    std::erase_if(RunEffectMap, [now](auto& entry) {
        eng::GameObject* effect = entry.first.Get();
        // An effect that was destroyed elsewhere, for example by the next row, only loses its
        // entry.
        if (!effect) return true;
        if (entry.second > now) return false;
        effect->SetActive(false);
        eng::Destroy(effect);
        return true;
    });
}

void ShowPanel::OnDestroy() {
    // The library copy is never given a parent, so it would not go away with the panel.
    if (ShowEffectList) eng::Destroy(ShowEffectList->gameObject());
}

// ---- log ----

void ShowPanel::OnLog() {
    SetShown(LogPanel.Get(), true);
    if (eng::ui::RectTransform* log = LogParent.Get()) {
        const std::string text = LogText ? LogText->text : std::string();
        // The height is counted from the line breaks: a log of two lines, each ending in a break,
        // gives three pieces and so three times LogLineHeight.
        const auto pieces = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
        log->sizeDelta = {0, LogLineHeight * pieces};
        log->anchoredPosition = {log->anchoredPosition.x, 0};
    }
}

void ShowPanel::OnLogClose() {
    SetShown(LogPanel.Get(), false);
}

// ---- helpers ----

bool ShowPanel::IsInputShowType() const {
    return NowDialog && (NowDialog->ContainsType(DialogStaticData::InputRole1Name_ShowType) ||
                         NowDialog->ContainsType(DialogStaticData::InputRole2Name_ShowType));
}

int ShowPanel::AppendToTag(std::string& builder, const std::string& text, int index) const {
    // Copies text from index through the second '>' and returns the position of the last character
    // copied, so one tagged piece is taken whole: "<b>hi</b>!" from 0 appends "<b>hi</b>" and
    // returns 8. It returns index - 1 when nothing is copied, which happens at the end of the text
    // or when the dialogue already shows all of it.
    int last = index - 1;
    int closing = 0;
    for (int i = std::max(index, 0); i < static_cast<int>(text.size()); ++i) {
        if (NowDialogText && NowDialogText->text == text) break;
        builder += text[i];
        last = i;
        if (text[i] == '>' && ++closing == 2) break;
    }
    return last;
}

std::vector<std::string> ShowPanel::GetAllRandomNames() {
    const RandomNameLists& lists = Names();
    // Works on a copy, so the stored list does not grow with each call. The preset names are not
    // included.
    std::vector<std::string> all = lists.role1;
    all.insert(all.end(), lists.role2.begin(), lists.role2.end());
    return all;
}

const std::vector<std::string>& ShowPanel::GetRandomNames(int inIndex) {
    const RandomNameLists& lists = Names();
    // Index 0 picks the first list and any other number the second. The reference points into the
    // lists kept by ClientServices, so it must not outlive them.
    return inIndex == 0 ? lists.role1 : lists.role2;
}

const std::vector<std::string>& ShowPanel::PreRoleRandomNames() {
    return Names().preset;
}

ENG_RECORD_DEFINE(ShowPanel, ENG_LISTED_FIELDS(GC_SHOW_PANEL_FIELDS))

} // namespace Game
