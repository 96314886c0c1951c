// The teacher's class list.
#include "gui/pupils/class_list_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QStringDecoder>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/classbook/class_file.h"
#include "gui/classbook/record_store.h"
#include "gui/i18n/dialog_words.h"
#include "riddle/levels.h"
#include "ui_class_list_dialog.h"

namespace {

QString GuestName() {
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
}

// One line of a list as a name: a spreadsheet's CSV quotes a name with a comma in it, and may
// leave the separators of empty columns behind it.
QString ListLine(QString line) {
    line = line.trimmed();
    if (line.startsWith(QChar(0xFEFF))) {
        line.remove(0, 1);
    }
    while (line.endsWith(u';') || line.endsWith(u',') || line.endsWith(u'\t')) {
        line.chop(1);
    }
    if (line.size() >= 2 && line.startsWith(u'"') && line.endsWith(u'"')) {
        line = line.mid(1, line.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return line;
}

// A file's text: UTF-8, or else what a spreadsheet on Windows writes (Latin-1 for the letters
// of the names here).
QString Decoded(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// A list file's text as read line by line, or why it was not taken.
struct TListFile {
    enum class TRefusal {
        None,
        NoList,   // no regular file, unreadable, over kMaxListBytes, or a line over its bound
        TooMany,  // more names than a class holds
    };
    TRefusal refusal = TRefusal::None;
    QString text;
};

// Reads the list file `path` a line at a time, each bounded before it is kept: no line longer
// than a name could be is ever held whole, and nothing is shown before the whole file passed.
// Lines with nothing on them are left out here already, as the list would leave them.
TListFile ReadListFile(const QString& path) {
    using TRefusal = TListFile::TRefusal;
    const QFileInfo info(path);
    QFile file(path);
    // A FIFO or a device could hold the dialog: only a regular file is read.
    if (!info.isFile() || info.size() > kMaxListBytes || !file.open(QIODevice::ReadOnly)) {
        return {TRefusal::NoList, {}};
    }
    QByteArray kept;
    qint64 read = 0;
    int names = 0;
    while (!file.atEnd()) {
        // A little more than a line may hold with its break: a longer one shows by its length.
        const QByteArray line = file.readLine(kMaxListLineBytes + 3);
        read += line.size();
        QByteArrayView content = line;
        while (content.endsWith('\n') || content.endsWith('\r')) {
            content.chop(1);
        }
        // The file may have grown since its size was read.
        if (line.isEmpty() || content.size() > kMaxListLineBytes || read > kMaxListBytes) {
            return {TRefusal::NoList, {}};
        }
        if (content.trimmed().isEmpty()) {
            continue;
        }
        if (++names > kMaxClassFilePupils) {
            return {TRefusal::TooMany, {}};
        }
        kept += content;
        kept += '\n';
    }
    return {TRefusal::None, Decoded(kept)};
}

QString TooManyText() {
    //: A list of names would make the class too large; nothing was added. %1 is 1000.
    return QCoreApplication::translate(
               "TPupilsDesk", "Eng Klass huet héchstens %1 Kanner. Et gouf keen derbäigesat.")
        .arg(kMaxClassFilePupils);
}

// The sentence for a write of the class list that `store` did not take.
QString NotWrittenText(const TRecordStore& store) {
    if (store.Busy()) {
        //: The teacher added, renamed, removed or moved a pupil while another program (an
        //: import, the teacher's command line tool) held the class book. What was typed stays
        //: in the dialog.
        return QCoreApplication::translate(
            "TPupilsDesk",
            "D'Klassebuch gëtt grad vun engem anere Programm benotzt, dofir gouf näischt "
            "geännert. Probéiert et an e puer Sekonnen nach eng Kéier.");
    }
    //: The class book refused a change of the class list (a full disk, a folder turned
    //: read-only); the database's reason follows in English. What was typed stays in the
    //: dialog.
    const QString text =
        QCoreApplication::translate("TPupilsDesk", "D'Klassebuch konnt net geännert ginn.");
    return store.Error().isEmpty() ? text : QStringLiteral("%1\n(%2)").arg(text, store.Error());
}

}  // namespace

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

QStringList NamesOfList(const QString& text, const QStringList& known, int* refused) {
    QStringList names;
    QSet<QString> seen;
    for (const QString& name : known) {
        seen.insert(PupilNameKey(name));
    }
    for (const QString& line : text.split(u'\n')) {
        const QString candidate = ListLine(line);
        if (candidate.isEmpty()) {
            continue;
        }
        const std::optional<QString> name = CleanPupilName(candidate);
        if (!name) {
            if (refused) {
                ++*refused;
            }
        } else if (!seen.contains(PupilNameKey(*name))) {
            seen.insert(PupilNameKey(*name));
            names << *name;
        }
    }
    return names;
}

TClassListDialog::TClassListDialog(TRecordStore& store, TDeskTalk talk, QWidget* parent)
    : QDialog(parent),
      store_(store),
      talk_(std::move(talk)),
      ui_(std::make_unique<Ui::TPupilsDesk>()) {
    ui_->setupUi(this);
    ui_->bbClose->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btClose"));
    NameButtons(*ui_->bbClose);
    //: In the level lock list: the pupil may choose any level.
    ui_->cbLockedLevel->addItem(QCoreApplication::translate("TPupilsDesk", "fräi"), 0);
    // The levels' names are texts of the riddle logic, translated in its context.
    for (const riddle::TLevel& level : riddle::kLevels) {
        ui_->cbLockedLevel->addItem(QStringLiteral("%1: %2")
                                        .arg(level.number)
                                        .arg(QCoreApplication::translate("riddle", level.name)),
                                    level.number);
    }
    openList = [this] {
        //: Title of the file dialog where the teacher picks a list of names.
        return QFileDialog::getOpenFileName(
            this, QCoreApplication::translate("TPupilsDesk", "Lëscht vun Nimm"), QString(),
            //: The kinds of file a list of names may be.
            QCoreApplication::translate("TPupilsDesk", "Text oder CSV (*.txt *.csv)"));
    };
    Refresh(QString());
    ShowPupil();
    Connect();
}

TClassListDialog::~TClassListDialog() = default;

void TClassListDialog::Connect() {
    connect(ui_->lwClass, &QListWidget::currentRowChanged, this, [this] { ShowPupil(); });
    connect(ui_->btAdd, &QPushButton::clicked, this, [this] { Add(); });
    connect(ui_->btAddList, &QPushButton::clicked, this, [this] { AddList(); });
    connect(ui_->btRename, &QPushButton::clicked, this, [this] { Rename(); });
    connect(ui_->btRemove, &QPushButton::clicked, this, [this] { Remove(); });
    connect(ui_->btUp, &QPushButton::clicked, this, [this] { Move(-1); });
    connect(ui_->btDown, &QPushButton::clicked, this, [this] { Move(1); });
    connect(ui_->btDeleteForGood, &QPushButton::clicked, this, [this] { DeleteForGood(); });
    connect(ui_->cbAdaptive, &QCheckBox::toggled, this, [this](bool on) { SetAdaptive(on); });
    connect(ui_->cbLockedLevel, &QComboBox::currentIndexChanged, this,
            [this] { SetLockedLevel(); });
    connect(ui_->bbClose, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TClassListDialog::Refresh(const QString& id) {
    FillPupils(ui_->lwClass, store_.Pupils(), false, id);
}

void TClassListDialog::ShowPupil() {
    const std::optional<TPupil> pupil = store_.Pupil(SelectedId(ui_->lwClass));
    const QSignalBlocker a(ui_->cbAdaptive);
    const QSignalBlocker l(ui_->cbLockedLevel);
    ui_->cbAdaptive->setEnabled(bool(pupil));
    ui_->cbLockedLevel->setEnabled(bool(pupil));
    ui_->cbAdaptive->setChecked(pupil && pupil->adaptive);
    ui_->cbLockedLevel->setCurrentIndex(pupil && pupil->lockedLevel ? *pupil->lockedLevel : 0);
}

std::optional<QString> TClassListDialog::AskName(QString text, const QString& self) {
    for (;;) {
        //: The teacher types a pupil's name.
        const std::optional<QString> typed =
            talk_.ask.name(QCoreApplication::translate("TPupilsDesk", "Numm vum Kand:"), text);
        if (!typed) {
            return std::nullopt;
        }
        text = *typed;
        const std::optional<QString> clean = CleanPupilName(text);
        if (!clean) {
            //: A name the teacher typed is refused. "Steierzeechen": control characters.
            talk_.tell(QCoreApplication::translate(
                           "TPupilsDesk",
                           "En Numm huet 1 bis 60 Zeechen, dorënner op d'mannst ee Buschtaf oder "
                           "eng Ziffer, a keng Steierzeechen."),
                       true);
            continue;
        }
        const std::vector<TPupil> pupils =
            store_.State() == TRecordStore::TState::Open ? store_.Pupils() : std::vector<TPupil>();
        const QString key = PupilNameKey(*clean);
        const auto same = std::find_if(pupils.begin(), pupils.end(), [&](const TPupil& pupil) {
            return pupil.id != self && PupilNameKey(pupil.name) == key;
        });
        if (same == pupils.end()) {
            return clean;
        }
        //: A name the teacher typed is on the class list already, perhaps in other capitals
        //: ("LENA" beside "Lena"); %1 is the name on the list.
        talk_.tell(
            QCoreApplication::translate("TPupilsDesk", "„%1“ steet schonn op der Klasselëscht.")
                .arg(same->name),
            true);
    }
}

// The changes of one pupil each run in a transaction of their own: taking the write lock first,
// it finds out whether another program holds the book, which Wrote then says.
bool TClassListDialog::Wrote(bool ok) {
    if (!ok) {
        talk_.tell(NotWrittenText(store_), true);
    }
    return ok;
}

void TClassListDialog::Add() {
    QString typed;
    // Until the name is kept or the teacher cancels: a book that could not take it asks again,
    // with the name as typed.
    while (const std::optional<QString> name = AskName(typed)) {
        typed = *name;
        // The first name sets the class up: only then is there a class book on the disk. The
        // desk says why when it cannot be made.
        if (!talk_.makeStore()) {
            continue;
        }
        const std::optional<QString> id = store_.AddPupil(*name);
        if (Wrote(id.has_value())) {
            Refresh(*id);
            return;
        }
    }
}

std::optional<QString> TClassListDialog::ReadList() {
    const QString path = openList();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    TListFile list = ReadListFile(path);
    switch (list.refusal) {
        case TListFile::TRefusal::None:
            return std::move(list.text);
        case TListFile::TRefusal::TooMany:
            talk_.tell(TooManyText(), true);
            break;
        case TListFile::TRefusal::NoList:
            //: The file the teacher picked cannot be read as a list of names.
            talk_.tell(
                QCoreApplication::translate("TPupilsDesk", "Dës Datei ass keng Lëscht vun Nimm."),
                true);
            break;
    }
    return std::nullopt;
}

void TClassListDialog::AddList() {
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgNameList"));
    dialog.setWindowTitle(QCoreApplication::translate("TPupilsDesk", "Lëscht vun Nimm"));
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("peNames"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOk"));
    //: Button: fills the list with the names of a text or CSV file.
    QPushButton* fromFile =
        buttons->addButton(QCoreApplication::translate("TPupilsDesk", "Aus enger Datei…"),
                           QDialogButtonBox::ActionRole);
    fromFile->setObjectName(QStringLiteral("btFromFile"));
    connect(fromFile, &QPushButton::clicked, &dialog, [this, text] {
        if (const std::optional<QString> list = ReadList()) {
            text->setPlainText(*list);
        }
    });
    // Closed only once the names are in the book: a list the book could not take stays here,
    // for the teacher to try again.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, text, &dialog] {
        if (AddNames(text->toPlainText())) {
            dialog.accept();
        }
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    //: Above the field where the teacher pastes the class's names.
    layout->addWidget(new QLabel(
        QCoreApplication::translate("TPupilsDesk",
                                    "Ee Numm pro Linn. Eidel Linnen an Nimm, déi schonn op "
                                    "der Lëscht stinn, ginn iwwersprongen.")));
    layout->addWidget(text);
    layout->addWidget(buttons);
    talk_.ask.exec(dialog);
}

bool TClassListDialog::AddNames(const QString& list) {
    QStringList known;
    int listed = 0;
    if (store_.State() == TRecordStore::TState::Open) {
        // The removed count too: the class file this book exports must stay one that imports.
        // A name is new beside those on the list, which the teacher sees.
        for (const TPupil& pupil : store_.Pupils(true)) {
            if (!pupil.removed) {
                known << pupil.name;
            }
            ++listed;
        }
    }
    int refused = 0;
    const QStringList names = NamesOfList(list, known, &refused);
    if (listed + names.size() > kMaxClassFilePupils) {
        talk_.tell(TooManyText(), true);
        return false;
    }
    // The first names set the class up, as a name typed would; the desk says why it cannot.
    if (!names.isEmpty()) {
        if (!talk_.makeStore()) {
            return false;
        }
        const bool added = store_.InTransaction([&] {
            return std::all_of(names.begin(), names.end(), [&](const QString& name) {
                return store_.AddPupil(name).has_value();
            });
        });
        if (!Wrote(added)) {
            return false;
        }
        Refresh(QString());
    }
    if (refused) {
        //: After adding a list: the number of lines that were no name (too long, with control
        //: characters, or without a letter or digit); they were left out.
        talk_.tell(QCoreApplication::translate("TPupilsDesk", "Linnen ouni Numm, iwwersprongen: %1")
                       .arg(refused),
                   true);
    }
    return true;
}

void TClassListDialog::Rename() {
    const QString id = SelectedId(ui_->lwClass);
    if (id.isEmpty()) {
        return;
    }
    QString typed = ui_->lwClass->currentItem()->text();
    while (const std::optional<QString> name = AskName(typed, id)) {
        typed = *name;
        if (Wrote(store_.InTransaction([&] { return store_.RenamePupil(id, *name); }))) {
            Refresh(id);
            emit PupilChanged(id);
            return;
        }
    }
}

void TClassListDialog::Remove() {
    const QString id = SelectedId(ui_->lwClass);
    if (!id.isEmpty() && Wrote(store_.InTransaction([&] { return store_.RemovePupil(id); }))) {
        Refresh(QString());
        emit PupilChanged(id);
    }
}

void TClassListDialog::Move(int step) {
    const QString id = SelectedId(ui_->lwClass);
    // Past either end nothing moves, and the store says no without anything having failed.
    const int to = ui_->lwClass->currentRow() + step;
    if (!id.isEmpty() && to >= 0 && to < ui_->lwClass->count() &&
        Wrote(store_.MovePupil(id, step))) {
        Refresh(id);
    }
}

void TClassListDialog::DeleteForGood() {
    const QString id = SelectedId(ui_->lwClass);
    if (id.isEmpty()) {
        return;
    }
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("TPupilsDesk", "Klassebuch"),
                    //: The teacher confirms deleting a pupil and all their records.
                    QCoreApplication::translate(
                        "TPupilsDesk", "\"%1\" an all seng Opzeechnunge fir ëmmer läschen?")
                        .arg(ui_->lwClass->currentItem()->text()),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    NameButtons(box);
    if (talk_.showBox(box) != QMessageBox::Yes) {
        return;
    }
    Wrote(store_.DeletePupilForGood(id));
    // As the book has it: the wipe after the deletion may be what failed.
    if (!store_.Pupil(id)) {
        Refresh(QString());
        emit PupilChanged(id);
    }
}

void TClassListDialog::SetAdaptive(bool adaptive) {
    // A change the book did not take is shown as the book has it.
    const QString id = SelectedId(ui_->lwClass);
    if (!Wrote(store_.InTransaction([&] { return store_.SetAdaptive(id, adaptive); }))) {
        ShowPupil();
    }
}

void TClassListDialog::SetLockedLevel() {
    const int level = ui_->cbLockedLevel->currentData().toInt();
    const QString id = SelectedId(ui_->lwClass);
    const std::optional<int> locked = level ? std::optional<int>(level) : std::nullopt;
    if (!Wrote(store_.InTransaction([&] { return store_.SetLockedLevel(id, locked); }))) {
        ShowPupil();
        return;
    }
    emit PupilChanged(id);
}
