// The words of the dialogs the game adds. Qt ships no Luxembourgish, so its standard buttons and
// its file dialog would speak German inside a Luxembourgish game: every dialog of the game's own
// takes its captions from here, in the language spoken now. (The error box of the game as it was
// first made keeps Qt's "OK" and "Abort": it is not one of these.)
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>

class QDialogButtonBox;
class QFileDialog;
class QInputDialog;
class QMessageBox;
class QWidget;

// Gives each standard button there (OK, Cancel, Close, Save, Open, Yes and No) its caption in the
// language spoken now. Buttons added with a text of their own keep it.
void NameButtons(QDialogButtonBox& buttons);
void NameButtons(QMessageBox& box);
void NameButtons(QInputDialog& dialog);

// The user's documents folder, where a teacher looks for what was saved; the home folder where
// the system names none.
QString DocumentsFolder();

// Makes `dialog` Qt's own file dialog (a platform's would speak the system's language, and no
// platform speaks Luxembourgish) and gives its labels, buttons, tool tips and column titles the
// words of the language spoken now. Set its accept mode and file mode first.
void NameFileDialog(QFileDialog& dialog);

// Asks for a file to write, starting in the documents folder, or at `proposed` (a name there, or
// a whole path); empty when cancelled.
QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& filter,
                        const QString& proposed = QString());
// Asks for a folder to read, starting in the documents folder; empty when cancelled.
QString AskFolderName(QWidget* parent, const QString& caption);
// Asks for one line of text under `label`, starting from `text`; nothing when cancelled.
std::optional<QString> AskLine(QWidget* parent, const QString& title, const QString& label,
                               QLineEdit::EchoMode echo, const QString& text = QString());
