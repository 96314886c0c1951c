// The teacher's class list.
#include "gui/pupils/class_list_dialog.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include "gui/i18n/dialog_words.h"
#include "gui/pupils/class_file.h"
#include "gui/pupils/pupils_desk.h"
#include "riddle/levels.h"
#include "ui_class_list_dialog.h"

namespace {

QString GuestName() {
    return QCoreApplication::translate("TPupilsDesk", "Gaascht");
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

TClassListDialog::TClassListDialog(TPupilsDesk& desk, QWidget* parent)
    : QDialog(parent), desk_(desk), ui_(std::make_unique<Ui::TPupilsDesk>()) {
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
    Refresh(QString());
    ShowPupil();
    Connect();
}

TClassListDialog::~TClassListDialog() = default;

void TClassListDialog::Connect() {
    connect(ui_->lwClass, &QListWidget::currentRowChanged, this, [this] { ShowPupil(); });
    connect(ui_->btAdd, &QPushButton::clicked, this, [this] { Add(); });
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
    FillPupils(ui_->lwClass, desk_.Store().Pupils(), false, id);
}

void TClassListDialog::ShowPupil() {
    const std::optional<TPupil> pupil = desk_.Store().Pupil(SelectedId(ui_->lwClass));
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
        desk_.Ask().name(QCoreApplication::translate("TPupilsDesk", "Numm vum Kand:"), text);
    if (!name) {
        return std::nullopt;
    }
    const std::optional<QString> clean = CleanPupilName(*name);
    if (!clean) {
        desk_.Tell(QCoreApplication::translate(
                       "TPupilsDesk", "En Numm huet 1 bis 60 Zeechen, ouni Steierzeechen."),
                   true);
    }
    return clean;
}

void TClassListDialog::Add() {
    const std::optional<QString> name = AskName(QString());
    // The first name sets the class up: only then is there a class book on the disk.
    if (!name || !desk_.MakeStore()) {
        return;
    }
    if (const std::optional<QString> id = desk_.Store().AddPupil(*name)) {
        Refresh(*id);
    }
}

void TClassListDialog::Rename() {
    const QString id = SelectedId(ui_->lwClass);
    if (id.isEmpty()) {
        return;
    }
    if (const std::optional<QString> name = AskName(ui_->lwClass->currentItem()->text())) {
        desk_.Store().RenamePupil(id, *name);
        Refresh(id);
        desk_.PupilChanged(id);
    }
}

void TClassListDialog::Remove() {
    const QString id = SelectedId(ui_->lwClass);
    if (!id.isEmpty() && desk_.Store().RemovePupil(id)) {
        Refresh(QString());
        desk_.PupilChanged(id);
    }
}

void TClassListDialog::Move(int step) {
    const QString id = SelectedId(ui_->lwClass);
    desk_.Store().MovePupil(id, step);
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
    if (desk_.ShowBox(box) == QMessageBox::Yes && desk_.Store().DeletePupilForGood(id)) {
        Refresh(QString());
        desk_.PupilChanged(id);
    }
}

void TClassListDialog::SetAdaptive(bool adaptive) {
    desk_.Store().SetAdaptive(SelectedId(ui_->lwClass), adaptive);
}

void TClassListDialog::SetLockedLevel() {
    const int level = ui_->cbLockedLevel->currentData().toInt();
    const QString id = SelectedId(ui_->lwClass);
    desk_.Store().SetLockedLevel(id, level ? std::optional<int>(level) : std::nullopt);
    desk_.PupilChanged(id);
}
