// The game's own words for its dialogs' buttons and its file dialogs.
#include "gui/i18n/dialog_words.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>

namespace {

QString Word(const char* text) {
    return QCoreApplication::translate("TDialogWords", text);
}

struct TButtonWord {
    QDialogButtonBox::StandardButton button;
    const char* text;
};

const TButtonWord kButtonWords[] = {
    //: A dialog's button: agree and go on. Read by children of 6 to 12 and their teachers.
    {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("TDialogWords", "OK")},
    //: A dialog's button: close it without doing anything.
    {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("TDialogWords", "Ofbriechen")},
    //: A dialog's button: close it, what was done stays done.
    {QDialogButtonBox::Close, QT_TRANSLATE_NOOP("TDialogWords", "Zoumaachen")},
    //: A file dialog's button: write the file.
    {QDialogButtonBox::Save, QT_TRANSLATE_NOOP("TDialogWords", "Späicheren")},
    //: A file dialog's button: read the file or folder chosen.
    {QDialogButtonBox::Open, QT_TRANSLATE_NOOP("TDialogWords", "Opmaachen")},
    //: A question's button.
    {QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("TDialogWords", "Jo")},
    //: A question's button.
    {QDialogButtonBox::No, QT_TRANSLATE_NOOP("TDialogWords", "Neen")},
};

QString ButtonWord(QDialogButtonBox::StandardButton button) {
    for (const TButtonWord& word : kButtonWords) {
        if (word.button == button) {
            return Word(word.text);
        }
    }
    return QString();
}

// A part of Qt's file dialog, by the name Qt gives it, and its word.
struct TNamedWord {
    const char* name;
    const char* text;
};
// The tool buttons' tool tips.
const TNamedWord kToolWords[] = {
    //: The file dialog's tool tip: back to the folder shown before.
    {"backButton", QT_TRANSLATE_NOOP("TDialogWords", "Zréck")},
    //: The file dialog's tool tip: forward again to the folder left.
    {"forwardButton", QT_TRANSLATE_NOOP("TDialogWords", "Weider")},
    //: The file dialog's tool tip: the folder that holds this one.
    {"toParentButton", QT_TRANSLATE_NOOP("TDialogWords", "Een Dossier méi héich")},
    //: The file dialog's tool tip: make a new folder here.
    {"newFolderButton", QT_TRANSLATE_NOOP("TDialogWords", "Neien Dossier")},
    //: The file dialog's tool tip: show the files as a list of names.
    {"listModeButton", QT_TRANSLATE_NOOP("TDialogWords", "Lëscht")},
    //: The file dialog's tool tip: show the files with their size, type and date.
    {"detailModeButton", QT_TRANSLATE_NOOP("TDialogWords", "Detailer")},
};

// The file list's menu items, by the names Qt gives them.
const TNamedWord kActionWords[] = {
    //: The file dialog's menu item (right click on a file): give the file another name.
    {"qt_rename_action", QT_TRANSLATE_NOOP("TDialogWords", "Ëmbenennen")},
    //: The file dialog's menu item: delete the file.
    {"qt_delete_action", QT_TRANSLATE_NOOP("TDialogWords", "Läschen")},
    //: The file dialog's menu item: also list the files whose names start with a dot.
    {"qt_show_hidden_action", QT_TRANSLATE_NOOP("TDialogWords", "Verstoppt Dateie weisen")},
    //: The file dialog's menu item: make a new folder here.
    {"qt_new_folder_action", QT_TRANSLATE_NOOP("TDialogWords", "Neien Dossier")},
};

// The columns of the file list, in the order of QFileSystemModel's.
const char* const kColumnWords[] = {
    //: A column of the file dialog's list: the file's name.
    QT_TRANSLATE_NOOP("TDialogWords", "Numm"),
    //: A column of the file dialog's list: the file's size.
    QT_TRANSLATE_NOOP("TDialogWords", "Gréisst"),
    //: A column of the file dialog's list: the kind of file.
    QT_TRANSLATE_NOOP("TDialogWords", "Typ"),
    //: A column of the file dialog's list: when the file was last changed.
    QT_TRANSLATE_NOOP("TDialogWords", "Geännert"),
};

// The file system's column titles, in the game's words; the files themselves pass unchanged.
class TColumnWords final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
            section < int(std::size(kColumnWords))) {
            return Word(kColumnWords[section]);
        }
        return QIdentityProxyModel::headerData(section, orientation, role);
    }
};

void NameTools(QFileDialog& dialog) {
    for (const TNamedWord& tool : kToolWords) {
        if (auto* button = dialog.findChild<QToolButton*>(QLatin1String(tool.name))) {
            button->setToolTip(Word(tool.text));
            button->setAccessibleName(Word(tool.text));
        }
    }
    for (const TNamedWord& item : kActionWords) {
        if (auto* action = dialog.findChild<QAction*>(QLatin1String(item.name))) {
            action->setText(Word(item.text));
        }
    }
    // The detail list's header shows or hides each column after the first, one item a column.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        const QList<QAction*> columns = list->header()->actions();
        for (int i = 0; i < int(columns.size()) && i + 1 < int(std::size(kColumnWords)); ++i) {
            //: The file dialog's menu item (right click on the list's header) that shows or hides
            //: a column; %1 is the column's title ("Gréisst", "Typ", "Geännert").
            columns[i]->setText(Word(QT_TRANSLATE_NOOP("TDialogWords", "%1 weisen"))
                                    .arg(Word(kColumnWords[i + 1])));
        }
    }
}

// Qt would ask in its own words before a file is replaced; the game asks in its own.
bool AgreesToReplace(QWidget* parent, const QString& path) {
    QMessageBox box(
        QMessageBox::Question, parent->windowTitle(),
        //: Asked before a saved file replaces one of the same name; %1 is its name.
        Word(QT_TRANSLATE_NOOP("TDialogWords", "D'Datei „%1“ gëtt et schonn. Soll se ersat ginn?"))
            .arg(QFileInfo(path).fileName()),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    NameButtons(box);
    return box.exec() == QMessageBox::Yes;
}

// A button box's or a message box's standard buttons, which share their values.
template <typename TBox>
void NameStandardButtons(TBox& box) {
    for (QAbstractButton* button : box.buttons()) {
        const QString word =
            ButtonWord(QDialogButtonBox::StandardButton(int(box.standardButton(button))));
        if (!word.isEmpty()) {
            button->setText(word);
        }
    }
}

}  // namespace

void NameButtons(QDialogButtonBox& buttons) {
    NameStandardButtons(buttons);
}

void NameButtons(QMessageBox& box) {
    NameStandardButtons(box);
}

void NameButtons(QInputDialog& dialog) {
    dialog.setOkButtonText(ButtonWord(QDialogButtonBox::Ok));
    dialog.setCancelButtonText(ButtonWord(QDialogButtonBox::Cancel));
}

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void NameFileDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new TColumnWords(&dialog));
    const bool folders = dialog.fileMode() == QFileDialog::Directory;
    //: The file dialog's label before the folder it shows.
    dialog.setLabelText(QFileDialog::LookIn, Word(QT_TRANSLATE_NOOP("TDialogWords", "Dossier:")));
    dialog.setLabelText(QFileDialog::FileName,
                        folders
                            //: The folder dialog's label before the name of the folder chosen.
                            ? Word(QT_TRANSLATE_NOOP("TDialogWords", "Numm vum Dossier:"))
                            //: The file dialog's label before the file's name.
                            : Word(QT_TRANSLATE_NOOP("TDialogWords", "Numm vun der Datei:")));
    //: The file dialog's label before the list of kinds of file it shows (PDF, CSV).
    dialog.setLabelText(QFileDialog::FileType,
                        Word(QT_TRANSLATE_NOOP("TDialogWords", "Zort vun Datei:")));
    dialog.setLabelText(
        QFileDialog::Accept,
        ButtonWord(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                  : QDialogButtonBox::Open));
    dialog.setLabelText(QFileDialog::Reject, ButtonWord(QDialogButtonBox::Cancel));
    // The folder dialog's one kind of file, which Qt names itself.
    auto* kinds = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (folders && kinds && kinds->count() == 1) {
        //: The folder dialog's only kind of file: it shows folders and nothing else.
        kinds->setItemText(0, Word(QT_TRANSLATE_NOOP("TDialogWords", "Dossieren")));
    }
    NameTools(dialog);
}

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& proposed) {
    QFileDialog dialog(parent, caption, DocumentsFolder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // A name typed without its ending gets the filter's, before it is checked for replacing.
    static const QRegularExpression ending(QStringLiteral("\\*\\.([^\\s;)]+)"));
    dialog.setDefaultSuffix(ending.match(filter).captured(1));
    NameFileDialog(dialog);
    if (!proposed.isEmpty()) {
        dialog.selectFile(proposed);
    }
    while (dialog.exec() == QDialog::Accepted) {
        const QString path = dialog.selectedFiles().value(0);
        if (!QFileInfo::exists(path) || AgreesToReplace(&dialog, path)) {
            return path;
        }
    }
    return QString();
}

QString AskFolderName(QWidget* parent, const QString& caption) {
    QFileDialog dialog(parent, caption, DocumentsFolder());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    NameFileDialog(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

std::optional<QString> AskLine(QWidget* parent, const QString& title, const QString& label,
                               QLineEdit::EchoMode echo, const QString& text) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextEchoMode(echo);
    dialog.setTextValue(text);
    NameButtons(dialog);
    return dialog.exec() == QDialog::Accepted ? std::optional<QString>(dialog.textValue())
                                              : std::nullopt;
}
