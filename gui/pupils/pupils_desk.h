// Pupils at the game window: who plays ("Astellungen" → "Spiller…"), the name in the title, a
// record of every evaluated riddle, the teacher's part behind a PIN (class list, "Rätsel" →
// "Klassebuch…", class files, levels) and the level that adapts. With no class list and the
// items unused, the game plays exactly as it does without them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "gui/pupils/adaptive_level.h"
#include "gui/pupils/record_store.h"
#include "gui/window/raetsel.h"

class QAction;
class QDialog;
class QPushButton;

class TPupilsDesk : public QObject {
    Q_OBJECT
public:
    // How the desk asks; tests answer instead of a teacher or a pupil.
    struct TAsk {
        // A PIN typed under `label`; nothing when cancelled.
        std::function<std::optional<QString>(const QString& label)> pin;
        // A name typed under `label`, starting from `text`; nothing when cancelled.
        std::function<std::optional<QString>(const QString& label, const QString& text)> name;
        // Runs one of the desk's dialogs modally.
        std::function<void(QDialog&)> exec;
        // A file to write, of the kind `filter` names; empty when cancelled.
        std::function<QString(const QString& caption, const QString& filter)> saveFile;
        // A folder to import; empty when cancelled.
        std::function<QString(const QString& caption)> folder;
    };

    // Joins `window` (which owns the desk) and keeps its records in `path`. The file is opened
    // once the window has painted its first frame (at once when it is on screen already), or at
    // first need.
    explicit TPupilsDesk(TfRaetsel& window, QString path = TRecordStore::DefaultPath());
    ~TPupilsDesk() override;

    TAsk& Ask() { return ask_; }
    // Opens the class book now unless it is open; says once when it is damaged or cannot be
    // written, and asks with a class list who plays.
    void OpenStore();
    TRecordStore& Store() { return store_; }

    // The pupil playing: empty for the guest.
    const QString& CurrentPupil() const { return pupil_; }
    // `id` plays from now on (empty: the guest): the title shows the name, a locked level is
    // put in force, and a new game starts when the player changes.
    void ChoosePupil(const QString& id);

    // Hints used in the riddle on the board; the window's own count unless replaced.
    void SetHintCounter(std::function<int()> hints) { hints_ = std::move(hints); }
    // The sheet code of the riddle on the board when it came from a worksheet, else empty.
    void SetSheetCode(std::function<QString()> code) { sheet_ = std::move(code); }

    // The PIN keeps the teacher's part: set on first use, asked each time after. True when the
    // right PIN was given (or a new one set).
    bool TeacherAgrees();

    void mSettingsPlayerClick();
    void mGameClassBookClick();
    // The class list: adding, renaming, removing, ordering, levels, deleting records.
    void ClassListDialog();

    // The level proposed now, if any (also shown as a one-line button in the menu bar).
    std::optional<TLevelProposal> Proposal() const { return proposal_; }
    void AcceptProposal();

    // Says something to the teacher or the pupil in a box with one OK button.
    void Tell(const QString& text, bool warning = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Pressed(TfRaetsel::TPress press);
    void RecordEvaluation();
    void ProposeAfter(int level);
    void ShowTitle();
    void Exec(QDialog& dialog);
    bool TellDamaged();
    void WarnUnwritable();

    TfRaetsel& window_;
    TRecordStore store_;
    TAsk ask_;
    QString pupil_;
    std::function<int()> hints_;
    std::function<QString()> sheet_;
    QPointer<QWidget> central_;
    QAction* playerItem_ = nullptr;
    QAction* classBookItem_ = nullptr;
    QPushButton* proposalButton_ = nullptr;
    std::optional<TLevelProposal> proposal_;
    bool opened_ = false;
    int sinceCheckpoint_ = 0;
    static constexpr int kRecordsPerCheckpoint = 50;
    static constexpr int kCheckpointDelayMs = 200;
    bool warned_ = false;

    // What generation put on the board, recorded with the evaluation.
    struct TOnBoard {
        bool valid = false;
        int level = 1;
        bool shapes = true;
        bool colors = true;
        QString board;
        QString sheet;
        QElapsedTimer since;
    } onBoard_;
};
