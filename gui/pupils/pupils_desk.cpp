// The pupils' desk at the game window.
#include "gui/pupils/pupils_desk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "gui/elements/qt_elements.h"
#include "gui/i18n/languages.h"
#include "gui/pupils/class_file.h"
#include "gui/pupils/report_dialog.h"
#include "gui/pupils/teacher_pin.h"
#include "gui/settings/settings_store.h"
#include "riddle/evaluation.h"
#include "riddle/levels.h"

namespace {

constexpr const char* kPinKey = "teacher/pin";

QString GuestName() {
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
}

std::optional<QString> AskPin(QWidget* parent, const QString& label) {
    bool ok = false;
    const QString pin =
        QInputDialog::getText(parent, QCoreApplication::translate("TPupilsDesk", "Enseignant"),
                              label, QLineEdit::Password, QString(), &ok);
    return ok ? std::optional<QString>(pin) : std::nullopt;
}

std::optional<QString> AskName(QWidget* parent, const QString& label, const QString& text) {
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, QCoreApplication::translate("TPupilsDesk", "Numm"), label,
                              QLineEdit::Normal, text, &ok);
    return ok ? std::optional<QString>(name) : std::nullopt;
}

// The list of pupils to choose from, the guest last; `id` is kept in the item's data.
void FillPupils(QListWidget* list, const std::vector<TPupil>& pupils, bool guest,
                const QString& current) {
    list->clear();
    for (const TPupil& pupil : pupils) {
        auto* item = new QListWidgetItem(pupil.name, list);
        item->setData(Qt::UserRole, pupil.id);
        if (pupil.id == current) {
            list->setCurrentItem(item);
        }
    }
    if (guest) {
        auto* item = new QListWidgetItem(GuestName(), list);
        item->setData(Qt::UserRole, QString());
        if (current.isEmpty()) {
            list->setCurrentItem(item);
        }
    }
    if (!list->currentItem() && list->count()) {
        list->setCurrentRow(0);
    }
}

QString SelectedId(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

QAction* WindowItem(TfRaetsel& window, const QString& name) {
    return window.findChild<QAction*>(name);
}

}  // namespace

TPupilsDesk::TPupilsDesk(TfRaetsel& window, QString path)
    : QObject(&window), window_(window), store_(std::move(path)) {
    setObjectName(QStringLiteral("pupilsDesk"));
    ask_.pin = [this](const QString& label) { return AskPin(&window_, label); };
    ask_.name = [this](const QString& label, const QString& text) {
        return AskName(&window_, label, text);
    };
    ask_.exec = [](QDialog& dialog) { dialog.exec(); };
    ask_.saveFile = [this](const QString& caption, const QString& filter) {
        return TReportDialog::AskSaveFile(&window_, caption, filter);
    };
    ask_.folder = [this](const QString& caption) {
        return TReportDialog::AskFolder(&window_, caption);
    };

    // Beside the game's own items: "Spiller…" under the settings, "Klassebuch…" under the
    // riddles, before "Verloossen".
    auto* settings = window.findChild<QMenu*>(QStringLiteral("mSettings"));
    auto* game = window.findChild<QMenu*>(QStringLiteral("mGame"));
    playerItem_ = new QAction(this);
    playerItem_->setObjectName(QStringLiteral("mSettingsPlayer"));
    settings->addAction(playerItem_);
    classBookItem_ = new QAction(this);
    classBookItem_->setObjectName(QStringLiteral("mGameClassBook"));
    game->insertAction(WindowItem(window, QStringLiteral("mGameExit")), classBookItem_);
    connect(playerItem_, &QAction::triggered, this,
            [this] { window_.ErrorHandler().Run([this] { mSettingsPlayerClick(); }); });
    connect(classBookItem_, &QAction::triggered, this,
            [this] { window_.ErrorHandler().Run([this] { mGameClassBookClick(); }); });

    proposalButton_ = new QPushButton;
    proposalButton_->setObjectName(QStringLiteral("btLevelProposal"));
    proposalButton_->setFlat(true);
    proposalButton_->hide();
    window.menuBar()->setCornerWidget(proposalButton_, Qt::TopRightCorner);
    connect(proposalButton_, &QPushButton::clicked, this, [this] { AcceptProposal(); });

    SetSheetCode([this] { return window_.SheetRiddle(); });
    SetHintCounter([this] { return window_.HintsUsed(); });
    window.SetPressObserver([desk = QPointer<TPupilsDesk>(this)](TfRaetsel::TPress press) {
        if (desk) {
            desk->Pressed(press);
        }
    });
    window.installEventFilter(this);
    central_ = window.centralWidget();
    if (window.isVisible()) {
        // Joined after the first frame, as the game's loader does.
        QTimer::singleShot(0, this, [this] { OpenStore(); });
    } else if (central_) {
        central_->installEventFilter(this);
    }
    // The texts.
    QEvent change(QEvent::LanguageChange);
    eventFilter(&window, &change);
}

// The desk goes with its window, when the window is already half taken apart: nothing of the
// window may be touched here.
TPupilsDesk::~TPupilsDesk() = default;

bool TPupilsDesk::eventFilter(QObject* watched, QEvent* event) {
    if (watched == central_ && event->type() == QEvent::Paint && !opened_) {
        // After the first frame is on screen, not before: start-up stays as it was.
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { OpenStore(); });
    }
    if (watched == &window_ && event->type() == QEvent::LanguageChange) {
        //: Menu item under "Astellungen": choose who plays. Read by children 6 to 12.
        playerItem_->setText(QCoreApplication::translate("TPupilsDesk", "Spiller…"));
        //: Menu item under "Rätsel": the teacher's report of the class ("class register").
        classBookItem_->setText(QCoreApplication::translate("TPupilsDesk", "Klassebuch…"));
        // The window sets its own title again as it handles the change; the name follows.
        QTimer::singleShot(0, this, [this] {
            ShowTitle();
            ProposeAfter(window_.State().iLevel);
        });
    }
    return QObject::eventFilter(watched, event);
}

void TPupilsDesk::Tell(const QString& text, bool warning) {
    window_.MessageBoxes().Show(
        QCoreApplication::translate("TPupilsDesk", "Klassebuch"), text,
        warning ? riddle::TMessageKind::Warning : riddle::TMessageKind::Information);
}

void TPupilsDesk::OpenStore() {
    if (opened_) {
        return;
    }
    opened_ = true;
    switch (store_.Open()) {
        case TRecordStore::TState::Damaged:
            if (!TellDamaged()) {
                return;
            }
            break;
        case TRecordStore::TState::Unavailable:
            WarnUnwritable();
            return;
        default:
            break;
    }
    // The journal is copied into the file after the repaint, not inside a riddle's commit.
    store_.SetAutoCheckpoint(false);
    if (store_.State() == TRecordStore::TState::Open && !store_.Pupils().empty()) {
        mSettingsPlayerClick();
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
                    QMessageBox::Ok | QMessageBox::Reset, &window_);
    //: Button: the teacher starts a new class book (after the PIN).
    box.button(QMessageBox::Reset)
        ->setText(QCoreApplication::translate("TPupilsDesk", "Neit Klassebuch…"));
    //: Button: go on playing without records.
    box.button(QMessageBox::Ok)
        ->setText(QCoreApplication::translate("TPupilsDesk", "Weiderspillen"));
    box.setDetailedText(store_.Error());
    if (window_.MessageBoxes().Ask(box) != QMessageBox::Reset || !TeacherAgrees()) {
        return false;
    }
    if (!store_.MoveAsideAndRenew() || store_.State() != TRecordStore::TState::Open) {
        WarnUnwritable();
        return false;
    }
    return true;
}

void TPupilsDesk::WarnUnwritable() {
    if (warned_) {
        return;
    }
    warned_ = true;
    //: Said once when the records cannot be written (a full disk, a read-only folder).
    Tell(QCoreApplication::translate(
             "TPupilsDesk", "D'Rätselen kënnen elo net opgeschriwwe ginn. D'Spill geet weider."),
         true);
}

bool TPupilsDesk::TeacherAgrees() {
    // Beside the language, in the game's settings file: a damaged class book keeps no PIN.
    TSettingsStore settings;
    const QString stored = settings.Value(QLatin1String(kPinKey));
    // A value that is no hash of ours (cut short, edited by hand) would lock the teacher out
    // for good; it counts as no PIN, as a deleted settings file would.
    if (!IsPinHash(stored)) {
        //: The teacher sets a PIN the first time the teacher's part is opened.
        const std::optional<QString> pin = ask_.pin(QCoreApplication::translate(
            "TPupilsDesk", "Nei PIN fir d'Enseignant (4 bis 12 Zifferen):"));
        if (!pin) {
            return false;
        }
        if (!IsValidPin(*pin)) {
            Tell(QCoreApplication::translate("TPupilsDesk", "Eng PIN huet 4 bis 12 Zifferen."),
                 true);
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
        if (const std::optional<QString> why =
                settings.SetValue(QLatin1String(kPinKey), HashPin(*pin))) {
            // The teacher is in this once; the next time asks for a PIN again.
            Tell(*why, true);
        }
        return true;
    }
    const std::optional<QString> pin =
        ask_.pin(QCoreApplication::translate("TPupilsDesk", "PIN vum Enseignant:"));
    if (!pin) {
        return false;
    }
    if (!PinMatches(*pin, stored)) {
        Tell(QCoreApplication::translate("TPupilsDesk", "Dës PIN ass net richteg."), true);
        return false;
    }
    return true;
}

void TPupilsDesk::Exec(QDialog& dialog) {
    ask_.exec(dialog);
}

void TPupilsDesk::ShowTitle() {
    const std::optional<TPupil> pupil = pupil_.isEmpty() ? std::nullopt : store_.Pupil(pupil_);
    window_.setWindowTitle(pupil ? QStringLiteral("Vexorad – %1").arg(pupil->name)
                                 : QStringLiteral("Vexorad"));
}

void TPupilsDesk::ChoosePupil(const QString& id) {
    const bool changed = id != pupil_;
    pupil_ = id;
    proposal_.reset();
    proposalButton_->hide();
    ShowTitle();
    const std::optional<TPupil> pupil = id.isEmpty() ? std::nullopt : store_.Pupil(id);
    // 0 when the pupil may choose any level.
    const int locked = pupil && pupil->lockedLevel ? *pupil->lockedLevel : 0;
    for (const riddle::TLevel& level : riddle::kLevels) {
        QAction* item = WindowItem(window_, QStringLiteral("mSettingsLevel%1").arg(level.number));
        item->setEnabled(true);
        if (level.number == locked && window_.State().iLevelChosen != locked) {
            item->trigger();
        }
    }
    if (changed || (locked && window_.State().iLevel != locked)) {
        WindowItem(window_, QStringLiteral("mGameNew"))->trigger();
    }
    for (const riddle::TLevel& level : riddle::kLevels) {
        WindowItem(window_, QStringLiteral("mSettingsLevel%1").arg(level.number))
            ->setEnabled(!locked);
    }
}

void TPupilsDesk::Pressed(TfRaetsel::TPress press) {
    if (press == TfRaetsel::TPress::Generated) {
        onBoard_.valid = true;
        onBoard_.level = window_.State().iLevel;
        onBoard_.shapes = WindowItem(window_, QStringLiteral("mSettingsShapesShapes"))->isChecked();
        onBoard_.colors = WindowItem(window_, QStringLiteral("mSettingsShapesColors"))->isChecked();
        onBoard_.board = QString::fromStdString(window_.BoardJson());
        onBoard_.sheet = sheet_ ? sheet_() : QString();
        onBoard_.since.start();
    } else if (onBoard_.valid) {
        RecordEvaluation();
        ProposeAfter(onBoard_.level);
    }
}

void TPupilsDesk::RecordEvaluation() {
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
    const riddle::TGameState& state = window_.State();
    const char* const fields[] = {"edAnswer0", "edAnswer1", "edAnswer2", "edAnswerR"};
    for (int i = 0; i < 4; ++i) {
        record.answers[i] = window_.findChild<QLineEdit*>(QLatin1String(fields[i]))->text();
        const int right = i < 3 ? state.aSymbols[riddle::kDigit][i] : state.iResult;
        try {
            if (riddle::AnswerValue(record.answers[i].toStdString()) == right) {
                record.verdicts |= 1 << i;
            }
        } catch (const std::exception&) {
            // The evaluation that just ended read the same texts without failing.
        }
    }
    record.hints = hints_ ? hints_() : 0;
    record.seconds = double(onBoard_.since.elapsed()) / 1000.0;
    if (!store_.Record(record)) {
        WarnUnwritable();
    } else if (++sinceCheckpoint_ >= kRecordsPerCheckpoint) {
        sinceCheckpoint_ = 0;
        // Well after the board has shown the verdicts.
        QTimer::singleShot(kCheckpointDelayMs, this, [this] { store_.Checkpoint(); });
    }
}

void TPupilsDesk::ProposeAfter(int level) {
    proposal_.reset();
    const std::optional<TPupil> pupil = pupil_.isEmpty() ? std::nullopt : store_.Pupil(pupil_);
    if (pupil && pupil->adaptive && !pupil->lockedLevel) {
        proposal_ = ProposeLevel(store_.RecentResults(pupil_, level, kAdaptiveWindow), level);
    }
    if (!proposal_) {
        proposalButton_->hide();
        return;
    }
    proposalButton_->setText(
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
    proposalButton_->show();
}

void TPupilsDesk::AcceptProposal() {
    if (!proposal_) {
        return;
    }
    const int level = proposal_->level;
    proposal_.reset();
    proposalButton_->hide();
    // The child's own choice, as through the menu; "Nei" puts it in force.
    WindowItem(window_, QStringLiteral("mSettingsLevel%1").arg(level))->trigger();
    WindowItem(window_, QStringLiteral("mGameNew"))->trigger();
}

void TPupilsDesk::mSettingsPlayerClick() {
    OpenStore();
    QDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("dlgPlayer"));
    //: Title of the dialog where a child picks its name.
    dialog.setWindowTitle(QCoreApplication::translate("TPupilsDesk", "Spiller"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("lwPupils"));
    FillPupils(list, store_.Pupils(), true, pupil_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    //: Button for the teacher: edit the class list (asks for the PIN).
    QPushButton* classList = buttons->addButton(
        QCoreApplication::translate("TPupilsDesk", "Klass…"), QDialogButtonBox::ActionRole);
    classList->setObjectName(QStringLiteral("btClass"));
    classList->setEnabled(store_.State() == TRecordStore::TState::Open);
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
    if (store_.State() != TRecordStore::TState::Open || !TeacherAgrees()) {
        return;
    }
    QDialog dialog(&window_);
    dialog.setObjectName(QStringLiteral("dlgClass"));
    //: Title of the teacher's dialog that edits the class list.
    dialog.setWindowTitle(QCoreApplication::translate("TPupilsDesk", "Klass"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("lwClass"));
    const auto named = [](const char* name, QWidget* widget) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    auto* add = static_cast<QPushButton*>(named(
        "btAdd", new QPushButton(QCoreApplication::translate("TPupilsDesk", "Derbäisetzen…"))));
    auto* rename = static_cast<QPushButton*>(named(
        "btRename", new QPushButton(QCoreApplication::translate("TPupilsDesk", "Ëmbenennen…"))));
    //: Takes a name off the class list; the records stay in the class book.
    auto* remove = static_cast<QPushButton*>(named(
        "btRemove", new QPushButton(QCoreApplication::translate("TPupilsDesk", "Ewechhuelen"))));
    auto* up = static_cast<QPushButton*>(
        named("btUp", new QPushButton(QCoreApplication::translate("TPupilsDesk", "Erop"))));
    auto* down = static_cast<QPushButton*>(
        named("btDown", new QPushButton(QCoreApplication::translate("TPupilsDesk", "Erof"))));
    //: Deletes the pupil and every record of theirs, for good.
    auto* erase = static_cast<QPushButton*>(
        named("btDeleteForGood", new QPushButton(QCoreApplication::translate(
                                     "TPupilsDesk", "Mat allen Opzeechnunge läschen…"))));
    //: Checkbox: the game proposes an easier or harder level to this pupil.
    auto* adaptive = static_cast<QCheckBox*>(
        named("cbAdaptive",
              new QCheckBox(QCoreApplication::translate("TPupilsDesk", "Stuf passt sech un"))));
    auto* locked = static_cast<QComboBox*>(named("cbLockedLevel", new QComboBox));
    //: In the level lock list: the pupil may choose any level.
    locked->addItem(QCoreApplication::translate("TPupilsDesk", "fräi"), 0);
    for (const riddle::TLevel& level : riddle::kLevels) {
        locked->addItem(QStringLiteral("%1: %2").arg(level.number).arg(RiddleText(level.name)),
                        level.number);
    }
    const auto refresh = [this, list](const QString& select) {
        FillPupils(list, store_.Pupils(), false, select);
    };
    const auto showPupil = [this, list, adaptive, locked] {
        const std::optional<TPupil> pupil = store_.Pupil(SelectedId(list));
        const QSignalBlocker a(adaptive);
        const QSignalBlocker l(locked);
        adaptive->setEnabled(bool(pupil));
        locked->setEnabled(bool(pupil));
        adaptive->setChecked(pupil && pupil->adaptive);
        locked->setCurrentIndex(pupil && pupil->lockedLevel ? *pupil->lockedLevel : 0);
    };
    refresh(QString());
    showPupil();
    connect(list, &QListWidget::currentRowChanged, &dialog, showPupil);
    const auto askName = [this](const QString& text) -> std::optional<QString> {
        //: The teacher types a pupil's name.
        const std::optional<QString> name =
            ask_.name(QCoreApplication::translate("TPupilsDesk", "Numm vum Kand:"), text);
        if (!name) {
            return std::nullopt;
        }
        const std::optional<QString> clean = CleanPupilName(*name);
        if (!clean) {
            Tell(QCoreApplication::translate("TPupilsDesk",
                                             "En Numm huet 1 bis 60 Zeechen, ouni Steierzeechen."),
                 true);
        }
        return clean;
    };
    connect(add, &QPushButton::clicked, &dialog, [this, askName, refresh] {
        if (const std::optional<QString> name = askName(QString())) {
            if (const std::optional<QString> id = store_.AddPupil(*name)) {
                refresh(*id);
            }
        }
    });
    connect(rename, &QPushButton::clicked, &dialog, [this, list, askName, refresh] {
        const QString id = SelectedId(list);
        if (id.isEmpty()) {
            return;
        }
        if (const std::optional<QString> name = askName(list->currentItem()->text())) {
            store_.RenamePupil(id, *name);
            refresh(id);
            ShowTitle();
        }
    });
    connect(remove, &QPushButton::clicked, &dialog, [this, list, refresh] {
        const QString id = SelectedId(list);
        if (!id.isEmpty() && store_.RemovePupil(id)) {
            refresh(QString());
            if (id == pupil_) {
                ChoosePupil(QString());
            }
        }
    });
    for (auto [button, step] : {std::pair{up, -1}, std::pair{down, 1}}) {
        connect(button, &QPushButton::clicked, &dialog, [this, list, refresh, step = step] {
            const QString id = SelectedId(list);
            store_.MovePupil(id, step);
            refresh(id);
        });
    }
    connect(erase, &QPushButton::clicked, &dialog, [this, list, refresh] {
        const QString id = SelectedId(list);
        if (id.isEmpty()) {
            return;
        }
        QMessageBox box(QMessageBox::Warning,
                        QCoreApplication::translate("TPupilsDesk", "Klassebuch"),
                        //: The teacher confirms deleting a pupil and all their records.
                        QCoreApplication::translate(
                            "TPupilsDesk", "\"%1\" an all seng Opzeechnunge fir ëmmer läschen?")
                            .arg(list->currentItem()->text()),
                        QMessageBox::Yes | QMessageBox::No, &window_);
        box.setDefaultButton(QMessageBox::No);
        if (window_.MessageBoxes().Ask(box) == QMessageBox::Yes && store_.DeletePupilForGood(id)) {
            refresh(QString());
            if (id == pupil_) {
                ChoosePupil(QString());
            }
        }
    });
    connect(adaptive, &QCheckBox::toggled, &dialog,
            [this, list](bool on) { store_.SetAdaptive(SelectedId(list), on); });
    connect(locked, &QComboBox::currentIndexChanged, &dialog, [this, list, locked](int) {
        const int level = locked->currentData().toInt();
        const QString id = SelectedId(list);
        store_.SetLockedLevel(id, level ? std::optional<int>(level) : std::nullopt);
        if (id == pupil_) {
            ChoosePupil(id);
        }
    });

    auto* side = new QVBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{add, rename, remove, up, down, erase}) {
        side->addWidget(widget);
    }
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(list);
    top->addLayout(side);
    auto* levelRow = new QHBoxLayout;
    //: Label before the level lock list.
    levelRow->addWidget(new QLabel(QCoreApplication::translate("TPupilsDesk", "Stuf fest:")));
    levelRow->addWidget(locked);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btClose"));
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(top);
    layout->addWidget(adaptive);
    layout->addLayout(levelRow);
    layout->addWidget(buttons);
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
    if (store_.State() != TRecordStore::TState::Open) {
        Tell(QCoreApplication::translate("TPupilsDesk", "D'Klassebuch ass net do."), true);
        return;
    }
    if (!agreed && !TeacherAgrees()) {
        return;
    }
    TReportDialog dialog(store_, *this, &window_);
    Exec(dialog);
}
