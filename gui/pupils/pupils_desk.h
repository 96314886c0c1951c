// Pupils beside the game: who plays ("Astellungen" → "Spiller…"), the name in the title, a record
// of every evaluated riddle, the teacher's part behind a PIN (class list, "Rätsel" →
// "Klassebuch…", class files, levels) and the level that adapts. Until a teacher sets up a class,
// the game plays, looks and leaves the disk exactly as it does without them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "gui/classbook/adaptive_level.h"
#include "gui/classbook/record_store.h"
#include "gui/classbook/waiting_records.h"
#include "gui/game/game_host.h"
#include "gui/pupils/desk_talk.h"

class QAction;
class QDialog;
class QMessageBox;
class TSettingsStore;

class TPupilsDesk : public QObject, public IGameListener {
    Q_OBJECT
public:
    // How the desk asks; tests answer instead of a teacher or a pupil.
    using TAsk = TDeskAsk;

    // Joins the game behind `host` (its items in the menus, the game's events) and keeps the
    // records in `path`. Owned by `parent`, or by the host's window without one; either way it
    // must not outlive the window, whose game it hears. Nothing is read before the window is
    // on screen (at once when it is, as the game attaches its modules after the first frame),
    // and nothing is written before a teacher sets up a class.
    explicit TPupilsDesk(IGameHost& host, QString path = TRecordStore::DefaultPath(),
                         QObject* parent = nullptr);
    ~TPupilsDesk() override;

    TAsk& Ask() { return ask_; }
    // Opens the class book now unless that was tried already; makes none where there is none.
    // Says once when the book is damaged, and asks who plays when it has a class list and no
    // riddle of this game has come onto the board yet. Where no book was found, each later call
    // looks again (one look at the file's name) and opens the book once it is there: a game
    // records from the moment a book exists, whoever made it. Every riddle marked calls it.
    void OpenStore();
    // Makes the class book where there is none yet (the teacher sets up the class) and opens
    // it; says once when it cannot be made. True when records can be kept.
    bool MakeStore();
    TRecordStore& Store() { return store_; }

    // The pupil playing: empty for the guest.
    const QString& CurrentPupil() const { return pupil_; }
    // `id` plays from now on (empty: the guest): the title shows the name, a locked level is
    // put in force, and a new game starts when the player changes.
    void ChoosePupil(const QString& id);
    // The teacher changed the pupil `id` in the class list (renamed, locked, removed, deleted):
    // when they play now, the title and the level follow, and a pupil gone leaves the guest.
    void PupilChanged(const QString& id);

    // The PIN keeps the teacher's part: set on first use, asked each time after. True when the
    // right PIN was given (or a new one set). After wrong PINs in a row, the next is asked only
    // once 1, 2, 4 … up to 30 seconds have gone; before then it says how long to wait. The
    // count and the time of the last wrong PIN are kept in the settings file, so that the wait
    // holds when the game starts again.
    bool TeacherAgrees();

    void mSettingsPlayerClick();
    void mGameClassBookClick();
    // The class list behind the PIN (TClassListDialog), where the teacher also sets up a class.
    void ClassListDialog();

    // The level proposed now, if any; while there is one, the game menu shows it as its first
    // item, which accepts it.
    std::optional<TLevelProposal> Proposal() const { return proposal_; }
    void AcceptProposal();

    // Says something to the teacher or the pupil in a box with one OK button.
    void Tell(const QString& text, bool warning = false);
    // Runs `box` modally as the game runs its boxes; returns the button chosen.
    int ShowBox(QMessageBox& box);

    // What the game tells.
    void RiddleShown(const TRiddleShown& shown) override;
    void AnswersMarked(const TAnswersMarked& marked) override;
    void LanguageChanged() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetTexts();
    void Record(const TAnswersMarked& marked);
    // Writes the records that wait into the book; while another program holds it, they wait on
    // (also in their file), the title says so, and the desk tries again a moment later.
    void WriteWaiting();
    void ProposeAfter(int level);
    void ShowTitle();
    void Exec(QDialog& dialog);
    // What the teacher's dialogs are handed to ask and tell through the desk.
    TDeskTalk Talk();
    bool TellDamaged();
    // Says once that no records can be kept: for want of Qt's SQLite driver, which the teacher
    // can have installed, or of a writable file.
    void WarnNoRecords();
    bool SetNewPin(TSettingsStore& settings);
    void LoadWrongPins();
    void SaveWrongPins();
    bool CheckPin(const QString& stored);
    // After an opening that reached the book: the journal waits for quiet moments.
    void StartRecording();

    IGameHost& host_;
    // The host's window, whose showing opens the book.
    QPointer<QWidget> window_;
    TRecordStore store_;
    TAsk ask_;
    QString pupil_;
    QAction* playerItem_ = nullptr;
    QAction* classBookItem_ = nullptr;
    QAction* proposalItem_ = nullptr;
    std::optional<TLevelProposal> proposal_;
    bool opened_ = false;
    int sinceCheckpoint_ = 0;
    static constexpr int kRecordsPerCheckpoint = 50;
    // A write waits this long for another program at most: the verdicts are on the board by
    // then. An import holds the book for as long as it takes, and the records wait meanwhile.
    static constexpr int kRecordWaitMs = 100;
    static constexpr int kRetryMs = 1000;
    TWaitingRecords waiting_;
    QTimer retry_;
    // Whether another program held the book at the last try.
    bool held_ = false;
    static constexpr int kCheckpointDelayMs = 200;
    bool warned_ = false;
    // Wrong PINs since the last right one, and when on ask_.clock the next may be tried; read
    // from the settings file when the first PIN is checked, and written there with each change.
    int wrongPins_ = 0;
    qint64 nextPinAt_ = 0;
    bool wrongPinsLoaded_ = false;

    // What came onto the board, recorded with the evaluation.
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
