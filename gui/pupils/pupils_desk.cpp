// The pupils' desk beside the game.
#include "gui/pupils/pupils_desk.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/base/settings_store.h"
#include "gui/classbook/teacher_pin.h"
#include "gui/i18n/dialog_words.h"
#include "gui/pupils/class_list_dialog.h"
#include "gui/pupils/report_dialog.h"
#include "riddle/levels.h"
#include "riddle/riddle_json.h"

namespace {

constexpr const char* kPinKey = "teacher/pin";
// Wrong PINs in a row and the time of the last (milliseconds since 1970), beside the PIN: the
// wait between them holds across a restart of the game.
constexpr const char* kWrongPinsKey = "teacher/wrong-pins";
constexpr const char* kWrongPinAtKey = "teacher/wrong-pin-at";
// The wait after the first wrong PIN in a row, doubled with each further one up to the longest.
constexpr qint64 kFirstPinWaitMs = 1000;
constexpr qint64 kLongestPinWaitMs = 30000;

qint64 PinWaitMs(int wrong) {
    qint64 wait = kFirstPinWaitMs;
    for (int n = 1; n < wrong && wait < kLongestPinWaitMs; ++n) {
        wait *= 2;
    }
    return std::min(wait, kLongestPinWaitMs);
}

// Whether the book could not be opened for a reason the teacher is told of when acting.
bool Unopened(TRecordStore::TState state) {
    return state == TRecordStore::TState::Unavailable || state == TRecordStore::TState::NoDriver;
}

std::optional<QString> AskPin(QWidget* parent, const QString& label) {
    return AskLine(parent, QCoreApplication::translate("TPupilsDesk", "Enseignant"), label,
                   QLineEdit::Password);
}

std::optional<QString> AskName(QWidget* parent, const QString& label, const QString& text) {
    return AskLine(parent, QCoreApplication::translate("TPupilsDesk", "Numm"), label,
                   QLineEdit::Normal, text);
}

QAction* AddItem(QMenu* menu, QAction* before, const char* name, QObject* owner) {
    auto* item = new QAction(owner);
    item->setObjectName(QLatin1String(name));
    menu->insertAction(before, item);
    return item;
}

}  // namespace

TPupilsDesk::TPupilsDesk(IGameHost& host, QString path, QObject* parent)
    : QObject(parent ? parent : host.Window()),
      host_(host),
      store_(std::move(path)),
      waiting_(store_.Path()) {
    setObjectName(QStringLiteral("pupilsDesk"));
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { WriteWaiting(); });
    ask_.pin = [this](const QString& label) { return AskPin(host_.Window(), label); };
    ask_.name = [this](const QString& label, const QString& text) {
        return AskName(host_.Window(), label, text);
    };
    ask_.exec = [](QDialog& dialog) { dialog.exec(); };
    ask_.saveFile = [this](const QString& caption, const QString& filter) {
        return TReportDialog::AskSaveFile(host_.Window(), caption, filter);
    };
    ask_.folder = [this](const QString& caption) {
        return TReportDialog::AskFolder(host_.Window(), caption);
    };
    ask_.clock = [] { return QDeadlineTimer::current().deadline(); };

    // Beside the game's own items: "Spiller…" under the settings, "Klassebuch…" under the
    // riddles, before "Verloossen". A proposed level heads the riddles' menu, where a child
    // looks for the next game; hidden, it shows nothing, and the menu bar stays as it is.
    QMenu* game = host.Menu(IGameHost::TMenu::Game);
    playerItem_ = AddItem(host.Menu(IGameHost::TMenu::Settings), nullptr, "mSettingsPlayer", this);
    classBookItem_ = AddItem(game, host.ExitItem(), "mGameClassBook", this);
    proposalItem_ = AddItem(game, game->actions().value(0), "mGameLevelProposal", this);
    proposalItem_->setVisible(false);
    connect(playerItem_, &QAction::triggered, this,
            [this] { host_.Run([this] { mSettingsPlayerClick(); }); });
    connect(classBookItem_, &QAction::triggered, this,
            [this] { host_.Run([this] { mGameClassBookClick(); }); });
    connect(proposalItem_, &QAction::triggered, this,
            [this] { host_.Run([this] { AcceptProposal(); }); });
    SetTexts();
    host.Listen(*this, this);

    // The game attaches its modules once the window has shown its first frame: the book is read
    // when the event loop is free again. A desk made before (tests, tools) waits for the show.
    window_ = host.Window();
    if (window_ && window_->isVisible()) {
        QTimer::singleShot(0, this, [this] { OpenStore(); });
    } else if (window_) {
        window_->installEventFilter(this);
    }
}

// The desk goes with its window, when the window is already half taken apart: nothing of the
// window may be touched here.
TPupilsDesk::~TPupilsDesk() = default;

bool TPupilsDesk::eventFilter(QObject* watched, QEvent* event) {
    // Not the host: the window hands its children their events while it takes them apart, after
    // the host is gone.
    if (watched == window_ && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { OpenStore(); });
    }
    return QObject::eventFilter(watched, event);
}

void TPupilsDesk::SetTexts() {
    //: Menu item under "Astellungen": choose who plays. Read by children 6 to 12.
    playerItem_->setText(QCoreApplication::translate("TPupilsDesk", "Spiller…"));
    //: Menu item under "Rätsel": the teacher's report of the class ("class register").
    classBookItem_->setText(QCoreApplication::translate("TPupilsDesk", "Klassebuch…"));
}

void TPupilsDesk::LanguageChanged() {
    SetTexts();
    // The window has set its own title again; the name follows, and so does a proposal's text.
    ShowTitle();
    ProposeAfter(host_.State().iLevel);
}

void TPupilsDesk::Tell(const QString& text, bool warning) {
    host_.Show(QCoreApplication::translate("TPupilsDesk", "Klassebuch"), text,
               warning ? riddle::TMessageKind::Warning : riddle::TMessageKind::Information);
}

int TPupilsDesk::ShowBox(QMessageBox& box) {
    return host_.Ask(box);
}

void TPupilsDesk::OpenStore() {
    if (opened_) {
        // A book made since the last look (the teacher's tool imported class files while the
        // game ran) is used from now on: one look at its name while there is none.
        if (store_.State() == TRecordStore::TState::Absent &&
            store_.Open(TRecordStore::TCreate::Never) == TRecordStore::TState::Open) {
            StartRecording();
        }
        return;
    }
    opened_ = true;
    // Where there is no book, no class was set up: nothing is made, and nothing is said. A book
    // that cannot be opened is named when the teacher next acts, not to a child at the start.
    switch (store_.Open(TRecordStore::TCreate::Never)) {
        case TRecordStore::TState::Open:
            StartRecording();
            break;
        case TRecordStore::TState::Damaged:
            if (!TellDamaged()) {
                return;
            }
            break;
        default:
            return;
    }
    // Who plays is asked as a game starts. A class book that joins a game under way (the class
    // was set up while a child played) asks nothing: a box the child did not call up, between
    // two riddles, would be answered with any name, and the riddles would go to another
    // pupil's records. They go to the guest's until someone chooses in "Spiller…"; the next
    // start of the game asks again.
    if (host_.Snapshot().phase == TPhase::Start && !store_.Pupils().empty()) {
        mSettingsPlayerClick();
    }
}

bool TPupilsDesk::MakeStore() {
    OpenStore();
    if (store_.State() == TRecordStore::TState::Absent &&
        store_.Open(TRecordStore::TCreate::IfMissing) == TRecordStore::TState::Open) {
        StartRecording();
    }
    if (Unopened(store_.State())) {
        WarnNoRecords();
    }
    return store_.State() == TRecordStore::TState::Open;
}

void TPupilsDesk::StartRecording() {
    // The journal is copied into the file after the repaint, not inside a riddle's commit.
    store_.SetAutoCheckpoint(false);
    // Records that waited when an earlier run ended, with the book held by another program.
    waiting_.Load();
    if (!waiting_.Empty()) {
        WriteWaiting();
    }
}

bool TPupilsDesk::TellDamaged() {
    //: Teachers and pupils read this once when the class book's file cannot be read.
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TPupilsDesk", "Klassebuch"),
                    QCoreApplication::translate(
                        "TPupilsDesk",
                        "D'Klassebuch ass beschiedegt a gëtt net benotzt. D'Spill geet ouni "
                        "Opzeechnunge weider.\n\nD'Enseignant kann en neit Klassebuch ufänken; "
                        "dat aalt bleift dann ënner engem Numm mat Datum do stoen."),
                    QMessageBox::Ok | QMessageBox::Reset, host_.Window());
    //: Button: the teacher starts a new class book (after the PIN).
    box.button(QMessageBox::Reset)
        ->setText(QCoreApplication::translate("TPupilsDesk", "Neit Klassebuch…"));
    //: Button: go on playing without records.
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("TPupilsDesk", "Weiderspillen"));
    box.setDetailedText(store_.Error());
    if (host_.Ask(box) != QMessageBox::Reset || !TeacherAgrees()) {
        return false;
    }
    if (!store_.MoveAsideAndRenew() || store_.State() != TRecordStore::TState::Open) {
        WarnNoRecords();
        return false;
    }
    StartRecording();
    return true;
}

void TPupilsDesk::WarnNoRecords() {
    if (warned_) {
        return;
    }
    warned_ = true;
    if (store_.State() == TRecordStore::TState::NoDriver) {
        //: Said once to the teacher who sets up a class, or opens the class book, when Qt's
        //: SQLite driver is not installed; %1 is the Debian package that brings it
        //: (libqt6sql6-sqlite). The game goes on without records.
        Tell(QCoreApplication::translate("TPupilsDesk",
                                         "D'Klassebuch kann net funktionéieren, well en Deel vu "
                                         "Qt feelt: de Paket %1 muss nach installéiert ginn.")
                 .arg(QLatin1String(TRecordStore::kDriverPackage)),
             true);
        return;
    }
    //: Said once when the records cannot be written (a full disk, a read-only folder).
    Tell(QCoreApplication::translate(
             "TPupilsDesk", "D'Rätselen kënnen elo net opgeschriwwe ginn. D'Spill geet weider."),
         true);
}

bool TPupilsDesk::TeacherAgrees() {
    // Beside the language, in the game's settings file: a damaged class book keeps no PIN.
    TSettingsStore settings;
    const QString stored = settings.Value(QLatin1String(kPinKey));
    // A value that is no hash of ours (cut short, edited by hand, or with too little or too much
    // work in it) would lock the teacher out for good or be no lock; it counts as no PIN, as a
    // deleted settings file would.
    return IsPinHash(stored) ? CheckPin(stored) : SetNewPin(settings);
}

bool TPupilsDesk::SetNewPin(TSettingsStore& settings) {
    //: The teacher sets a PIN the first time the teacher's part is opened.
    const std::optional<QString> pin = ask_.pin(QCoreApplication::translate(
        "TPupilsDesk", "Nei PIN fir d'Enseignant (4 bis 12 Zifferen):"));
    if (!pin) {
        return false;
    }
    if (!IsValidPin(*pin)) {
        Tell(QCoreApplication::translate("TPupilsDesk", "Eng PIN huet 4 bis 12 Zifferen."), true);
        return false;
    }
    const std::optional<QString> again =
        ask_.pin(QCoreApplication::translate("TPupilsDesk", "Déi nei PIN nach eng Kéier:"));
    if (!again) {
        return false;
    }
    if (*again != *pin) {
        Tell(QCoreApplication::translate("TPupilsDesk", "Déi zwou PINe sinn net d'selwecht."),
             true);
        return false;
    }
    const QString hash = HashPin(*pin);
    if (hash.isEmpty()) {
        // No hash could be made: storing nothing would leave the next pupil to set a PIN.
        return false;
    }
    if (const std::optional<QString> why = settings.SetValue(QLatin1String(kPinKey), hash)) {
        // The teacher is in this once; the next time asks for a PIN again.
        Tell(*why, true);
    }
    return true;
}

void TPupilsDesk::LoadWrongPins() {
    if (wrongPinsLoaded_) {
        return;
    }
    wrongPinsLoaded_ = true;
    const TSettingsStore settings;
    bool counted = false;
    bool timed = false;
    const int wrong = settings.Value(QLatin1String(kWrongPinsKey)).toInt(&counted);
    const qint64 at = settings.Value(QLatin1String(kWrongPinAtKey)).toLongLong(&timed);
    if (!counted || !timed || wrong <= 0) {
        return;
    }
    // A count edited by hand stays a count; the wait is bounded by PinWaitMs all the same.
    wrongPins_ = std::min(wrong, 1000);
    // What is left of the wait on the wall clock, on the clock that only goes forward from now
    // on. A last wrong PIN in the future (the clock turned back) leaves no longer than the
    // whole wait.
    const qint64 wait = PinWaitMs(wrongPins_);
    const qint64 left =
        std::clamp(at + wait - QDateTime::currentMSecsSinceEpoch(), qint64(0), wait);
    nextPinAt_ = ask_.clock() + left;
}

void TPupilsDesk::SaveWrongPins() {
    TSettingsStore settings;
    // Not kept, the wait still holds for this run: nothing to tell the teacher.
    settings.SetValue(QLatin1String(kWrongPinsKey), QString::number(wrongPins_));
    settings.SetValue(QLatin1String(kWrongPinAtKey),
                      QString::number(QDateTime::currentMSecsSinceEpoch()));
}

bool TPupilsDesk::CheckPin(const QString& stored) {
    LoadWrongPins();
    // Not a sleep: the window goes on, and only the PIN waits.
    if (const qint64 wait = nextPinAt_ - ask_.clock(); wait > 0) {
        //: After wrong PINs, the teacher must wait before trying again; %1 is a number of
        //: seconds (1 to 30), "s" their symbol.
        Tell(QCoreApplication::translate("TPupilsDesk",
                                         "D'PIN kann een eréischt an %1 s nees aginn.")
                 .arg((wait + 999) / 1000),
             true);
        return false;
    }
    const std::optional<QString> pin =
        ask_.pin(QCoreApplication::translate("TPupilsDesk", "PIN vum Enseignant:"));
    if (!pin) {
        return false;
    }
    if (!PinMatches(*pin, stored)) {
        ++wrongPins_;
        nextPinAt_ = ask_.clock() + PinWaitMs(wrongPins_);
        SaveWrongPins();
        Tell(QCoreApplication::translate("TPupilsDesk", "Dës PIN ass net richteg."), true);
        return false;
    }
    if (wrongPins_ > 0) {
        wrongPins_ = 0;
        SaveWrongPins();
    }
    return true;
}

void TPupilsDesk::Exec(QDialog& dialog) {
    ask_.exec(dialog);
}

TDeskTalk TPupilsDesk::Talk() {
    return TDeskTalk{ask_, [this](const QString& text, bool warning) { Tell(text, warning); },
                     [this](QMessageBox& box) { return ShowBox(box); },
                     [this] {
                         // The teacher acts: told each time the book cannot be made, where a
                         // child playing is told once.
                         warned_ = false;
                         return MakeStore();
                     }};
}

void TPupilsDesk::ShowTitle() {
    const std::optional<TPupil> pupil = pupil_.isEmpty() ? std::nullopt : store_.Pupil(pupil_);
    QString title = pupil ? pupil->name : QString();
    if (held_) {
        // A note, not a box: the child plays on, and nothing is lost.
        //: In the window's title while another program (an import) holds the class book; the
        //: riddles are written once it is free. Children 6 to 12 read it.
        const QString busy =
            QCoreApplication::translate("TPupilsDesk", "D'Klassebuch ass grad besat");
        title = title.isEmpty() ? busy : QStringLiteral("%1 – %2").arg(title, busy);
    }
    host_.SetPlayerName(title);
}

void TPupilsDesk::ChoosePupil(const QString& id) {
    const bool changed = id != pupil_;
    pupil_ = id;
    proposal_.reset();
    proposalItem_->setVisible(false);
    ShowTitle();
    const std::optional<TPupil> pupil = id.isEmpty() ? std::nullopt : store_.Pupil(id);
    // 0 when the pupil may choose any level.
    const int locked = pupil && pupil->lockedLevel ? *pupil->lockedLevel : 0;
    // A level item that is off chooses nothing.
    host_.SetLevelsEnabled(true);
    if (locked && host_.State().iLevelChosen != locked) {
        host_.ChooseLevel(locked);
    }
    if (changed || (locked && host_.State().iLevel != locked)) {
        host_.NewGame();
    }
    host_.SetLevelsEnabled(!locked);
}

void TPupilsDesk::PupilChanged(const QString& id) {
    if (id.isEmpty() || id != pupil_) {
        return;
    }
    const std::optional<TPupil> pupil = store_.Pupil(id);
    ChoosePupil(pupil && !pupil->removed ? id : QString());
}

void TPupilsDesk::RiddleShown(const TRiddleShown& shown) {
    onBoard_.valid = true;
    onBoard_.level = host_.State().iLevel;
    onBoard_.shapes = shown.shapes;
    onBoard_.colors = shown.colors;
    onBoard_.board = QString::fromStdString(riddle::RiddleJson(shown.riddle));
    onBoard_.sheet = shown.sheet;
    onBoard_.since.start();
}

void TPupilsDesk::AnswersMarked(const TAnswersMarked& marked) {
    if (onBoard_.valid) {
        Record(marked);
        ProposeAfter(onBoard_.level);
    }
}

void TPupilsDesk::Record(const TAnswersMarked& marked) {
    OpenStore();
    if (store_.State() != TRecordStore::TState::Open) {
        return;
    }
    TRiddleRecord record;
    record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.computer = store_.ComputerId();
    record.pupil = pupil_;
    record.at = QDateTime::currentMSecsSinceEpoch();
    record.level = onBoard_.level;
    record.shapes = onBoard_.shapes;
    record.colors = onBoard_.colors;
    record.sheet = onBoard_.sheet;
    record.board = onBoard_.board;
    static_assert(std::tuple_size_v<decltype(record.answers)> ==
                  std::tuple_size_v<decltype(marked.answers)>);
    for (std::size_t i = 0; i < marked.answers.size(); ++i) {
        record.answers[i] = marked.answers[i];
        record.verdicts |= marked.right[i] ? 1 << i : 0;
    }
    record.hints = host_.HintsUsed();
    record.seconds = double(onBoard_.since.elapsed()) / 1000.0;
    // Behind those that wait already, so that the book keeps them in their order.
    waiting_.Add(record);
    if (held_) {
        // The book was held a moment ago: the next try writes this one too, and the child does
        // not wait for it now.
        waiting_.Save();
    } else {
        WriteWaiting();
    }
}

void TPupilsDesk::WriteWaiting() {
    const bool wasHeld = held_;
    const std::size_t count = waiting_.Records().size();
    if (store_.RecordAll(waiting_.Records(), kRecordWaitMs)) {
        waiting_.Clear();
        retry_.stop();
        sinceCheckpoint_ += int(count);
        if (sinceCheckpoint_ >= kRecordsPerCheckpoint) {
            sinceCheckpoint_ = 0;
            // Well after the board has shown the verdicts.
            QTimer::singleShot(kCheckpointDelayMs, this, [this] { store_.Checkpoint(); });
        }
    } else if (store_.Busy()) {
        // The file too, in case the game is closed or killed before the book is free.
        waiting_.Save();
        retry_.start();
    } else {
        // A full disk, a folder turned read-only: said once, and play goes on without records.
        waiting_.Clear();
        retry_.stop();
        WarnNoRecords();
    }
    held_ = retry_.isActive();
    if (wasHeld != held_) {
        ShowTitle();
    }
}

void TPupilsDesk::ProposeAfter(int level) {
    proposal_.reset();
    const std::optional<TPupil> pupil = pupil_.isEmpty() ? std::nullopt : store_.Pupil(pupil_);
    if (pupil && pupil->adaptive && !pupil->lockedLevel) {
        proposal_ = ProposeLevel(store_.RecentResults(pupil_, level, kAdaptiveWindow), level);
    }
    if (!proposal_) {
        proposalItem_->setVisible(false);
        return;
    }
    proposalItem_->setText(
        proposal_->easier
            //: One line offering an easier level, e.g. "Méi einfach Stuf: 1 – 6 vun de leschte
            //: 10 falsch". Children 6 to 12 read it and accept it with one click.
            ? QCoreApplication::translate("TPupilsDesk",
                                          "Méi einfach Stuf: %1 – %2 vun de leschte %3 falsch")
                  .arg(proposal_->level)
                  .arg(proposal_->count)
                  .arg(proposal_->window)
            //: One line offering the next level, e.g. "Nächst Stuf: 3 – 8 vun de leschte 10
            //: richteg". Children 6 to 12 read it and accept it with one click.
            : QCoreApplication::translate("TPupilsDesk",
                                          "Nächst Stuf: %1 – %2 vun de leschte %3 richteg")
                  .arg(proposal_->level)
                  .arg(proposal_->count)
                  .arg(proposal_->window));
    proposalItem_->setVisible(true);
}

void TPupilsDesk::AcceptProposal() {
    if (!proposal_) {
        return;
    }
    const int level = proposal_->level;
    proposal_.reset();
    proposalItem_->setVisible(false);
    // The child's own choice, as through the menu; "Nei" puts it in force.
    host_.ChooseLevel(level);
    host_.NewGame();
}

void TPupilsDesk::mSettingsPlayerClick() {
    OpenStore();
    QDialog dialog(host_.Window());
    dialog.setObjectName(QStringLiteral("dlgPlayer"));
    //: Title of the dialog where a child picks its name.
    dialog.setWindowTitle(QCoreApplication::translate("TPupilsDesk", "Spiller"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("lwPupils"));
    FillPupils(list, store_.Pupils(), true, pupil_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    NameButtons(*buttons);
    //: Button for the teacher: edit the class list (asks for the PIN).
    QPushButton* classList = buttons->addButton(
        QCoreApplication::translate("TPupilsDesk", "Klass…"), QDialogButtonBox::ActionRole);
    classList->setObjectName(QStringLiteral("btClass"));
    // Also where there is no book yet: the class list is where a teacher sets a class up.
    classList->setEnabled(store_.State() != TRecordStore::TState::Damaged);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    connect(classList, &QPushButton::clicked, &dialog, [this, list] {
        ClassListDialog();
        FillPupils(list, store_.Pupils(), true, SelectedId(list));
    });
    auto* layout = new QVBoxLayout(&dialog);
    //: In the dialog "Spiller": children 6 to 12 pick their name.
    layout->addWidget(new QLabel(QCoreApplication::translate("TPupilsDesk", "Wien spillt?")));
    layout->addWidget(list);
    layout->addWidget(buttons);
    Exec(dialog);
    if (dialog.result() == QDialog::Accepted) {
        ChoosePupil(SelectedId(list));
    }
}

void TPupilsDesk::ClassListDialog() {
    OpenStore();
    // The teacher acts: a book that cannot be opened is named now.
    if (Unopened(store_.State())) {
        WarnNoRecords();
        return;
    }
    const bool usable = store_.State() == TRecordStore::TState::Open ||
                        store_.State() == TRecordStore::TState::Absent;
    if (!usable || !TeacherAgrees()) {
        return;
    }
    TClassListDialog dialog(store_, Talk(), host_.Window());
    connect(&dialog, &TClassListDialog::PupilChanged, this, &TPupilsDesk::PupilChanged);
    Exec(dialog);
}

void TPupilsDesk::mGameClassBookClick() {
    const bool told = opened_;
    OpenStore();
    bool agreed = false;
    // The damaged book was named once at the start; the teacher may still start a new one here.
    if (told && store_.State() == TRecordStore::TState::Damaged) {
        if (!TellDamaged()) {
            return;
        }
        agreed = true;
    }
    if (Unopened(store_.State()) && !warned_) {
        WarnNoRecords();
        return;
    }
    if (store_.State() != TRecordStore::TState::Open) {
        Tell(QCoreApplication::translate("TPupilsDesk", "D'Klassebuch ass net do."), true);
        return;
    }
    if (!agreed && !TeacherAgrees()) {
        return;
    }
    TReportDialog dialog(store_, Talk(), host_.Window());
    Exec(dialog);
}
