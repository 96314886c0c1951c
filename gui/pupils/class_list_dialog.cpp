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

#include "gui/classbook/class_file.h"
#include "gui/classbook/record_store.h"
#include "gui/i18n/dialog_words.h"
#include "riddle/levels.h"
#include "ui_class_list_dialog.h"

namespace {

QString GuestName() {
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
}

// A list of 1,000 names fits in far less; a larger file is no list of names.
constexpr qint64 kMaxListBytes = 1024 * 1024;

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
    QSet<QString> seen(known.begin(), known.end());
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
        } else if (!seen.contains(*name)) {
            seen.insert(*name);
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

std::optional<QString> TClassListDialog::AskName(const QString& text) {
    //: The teacher types a pupil's name.
    const std::optional<QString> name =
        talk_.ask.name(QCoreApplication::translate("TPupilsDesk", "Numm vum Kand:"), text);
    if (!name) {
        return std::nullopt;
    }
    const std::optional<QString> clean = CleanPupilName(*name);
    if (!clean) {
        talk_.tell(QCoreApplication::translate(
                       "TPupilsDesk", "En Numm huet 1 bis 60 Zeechen, ouni Steierzeechen."),
                   true);
    }
    return clean;
}

void TClassListDialog::Add() {
    const std::optional<QString> name = AskName(QString());
    // The first name sets the class up: only then is there a class book on the disk.
    if (!name || !talk_.makeStore()) {
        return;
    }
    if (const std::optional<QString> id = store_.AddPupil(*name)) {
        Refresh(*id);
    }
}

std::optional<QString> TClassListDialog::ReadList() {
    const QString path = openList();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path);
    // A FIFO or a device could hold the dialog: only a regular file is read.
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kMaxListBytes ||
        !file.open(QIODevice::ReadOnly)) {
        //: The file the teacher picked cannot be read as a list of names.
        talk_.tell(
            QCoreApplication::translate("TPupilsDesk", "Dës Datei ass keng Lëscht vun Nimm."),
            true);
        return std::nullopt;
    }
    return Decoded(file.read(kMaxListBytes));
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
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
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
    if (dialog.result() == QDialog::Accepted) {
        AddNames(text->toPlainText());
    }
}

void TClassListDialog::AddNames(const QString& list) {
    QStringList known;
    int listed = 0;
    if (store_.State() == TRecordStore::TState::Open) {
        // The removed count too: the class file this book exports must stay one that imports.
        for (const TPupil& pupil : store_.Pupils(true)) {
            known << pupil.name;
            ++listed;
        }
    }
    int refused = 0;
    const QStringList names = NamesOfList(list, known, &refused);
    if (listed + names.size() > kMaxClassFilePupils) {
        //: The pasted list would make the class too large; nothing was added.
        talk_.tell(
            QCoreApplication::translate(
                "TPupilsDesk", "Eng Klass huet héchstens %1 Kanner. Et gouf keen derbäigesat.")
                .arg(kMaxClassFilePupils),
            true);
        return;
    }
    // The first names set the class up, as a name typed would.
    if (!names.isEmpty() && talk_.makeStore()) {
        store_.InTransaction([&] {
            return std::all_of(names.begin(), names.end(), [&](const QString& name) {
                return store_.AddPupil(name).has_value();
            });
        });
        Refresh(QString());
    }
    if (refused) {
        //: After adding a list: %1 lines were no name (too long, or with control characters).
        talk_.tell(QCoreApplication::translate("TPupilsDesk",
                                               "%1 Linne ware keng Nimm a goufen iwwersprongen.")
                       .arg(refused),
                   true);
    }
}

void TClassListDialog::Rename() {
    const QString id = SelectedId(ui_->lwClass);
    if (id.isEmpty()) {
        return;
    }
    if (const std::optional<QString> name = AskName(ui_->lwClass->currentItem()->text())) {
        store_.RenamePupil(id, *name);
        Refresh(id);
        emit PupilChanged(id);
    }
}

void TClassListDialog::Remove() {
    const QString id = SelectedId(ui_->lwClass);
    if (!id.isEmpty() && store_.RemovePupil(id)) {
        Refresh(QString());
        emit PupilChanged(id);
    }
}

void TClassListDialog::Move(int step) {
    const QString id = SelectedId(ui_->lwClass);
    store_.MovePupil(id, step);
    Refresh(id);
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
    if (talk_.showBox(box) == QMessageBox::Yes && store_.DeletePupilForGood(id)) {
        Refresh(QString());
        emit PupilChanged(id);
    }
}

void TClassListDialog::SetAdaptive(bool adaptive) {
    store_.SetAdaptive(SelectedId(ui_->lwClass), adaptive);
}

void TClassListDialog::SetLockedLevel() {
    const int level = ui_->cbLockedLevel->currentData().toInt();
    const QString id = SelectedId(ui_->lwClass);
    store_.SetLockedLevel(id, level ? std::optional<int>(level) : std::nullopt);
    emit PupilChanged(id);
}
