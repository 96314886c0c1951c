// Qt implementations of the element operations.
#include "gui/qt_elements.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "gui/string_grid.h"
#include "riddle/errors.h"

void TEditField::SetText(const std::string& text) {
    edit_->setText(ToQString(text));
}

std::string TEditField::Text() const {
    return ToStdString(edit_->text());
}

void TEditField::SetFocus() {
    edit_->setFocus(Qt::OtherFocusReason);
}

void TPictureElement::Clear() {
    label_->clear();
}

namespace {

// Why a picture file that opened cannot be shown, or an empty text when it can be read.
QString UnreadableReason(QFile& file, QImageReader& reader) {
    if (file.size() == 0) {
        return QStringLiteral("the file is empty");
    }
    if (!reader.canRead()) {
        return QStringLiteral("it is no %1 picture")
            .arg(QString::fromLatin1(reader.format().toUpper()));
    }
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && size.isValid() && qint64(size.width()) * size.height() * 4 > limitBytes) {
        return QStringLiteral("its %1 x %2 pixels exceed the limit of %3 MB")
            .arg(size.width())
            .arg(size.height())
            .arg(QImageReader::allocationLimit());
    }
    return QString();
}

}  // namespace

void TPictureElement::Load(const std::string& fileName) {
    const QString name = ToQString(fileName);
    QFile file(name);
    // Only a regular file can hold the picture; opening a FIFO or a device would block or never
    // end, so those count as files that cannot be opened.
    if (!QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw riddle::TFileOpenError(fileName);
    }
    // The reader is chosen by the file's extension; Qt's allocation limit stays in force, so a
    // file that claims huge dimensions is refused before anything is allocated.
    QImageReader reader(&file, QFileInfo(name).suffix().toLatin1());
    QString reason = UnreadableReason(file, reader);
    QImage image;
    if (reason.isEmpty() && !reader.read(&image)) {
        reason = reader.errorString();
    }
    if (!reason.isEmpty()) {
        throw riddle::TPictureReadError(fileName, ToStdString(reason));
    }
    label_->setPixmap(QPixmap::fromImage(image));
}

void TGridElement::SetCell(int column, int row, const std::string& text) {
    grid_->SetCell(column, row, ToQString(text));
}

void TButtonElement::SetCaption(const std::string& caption) {
    button_->setText(ToQString(caption));
}

std::string TButtonElement::Caption() const {
    return ToStdString(button_->text());
}

void TButtonElement::SetEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

bool TMenuItemElement::Checked() const {
    return action_->isChecked();
}

void TMenuItemElement::Perform() {
    action_->trigger();
}

namespace {

// The game's texts break lines with CR LF; a Qt label breaks them with LF alone.
QString DisplayLines(const std::string& text) {
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

int TMessageBoxes::Exec(QMessageBox& box) {
    return exec_ ? exec_(box) : box.exec();
}

void TMessageBoxes::Message(const std::string& title, const std::string& text,
                            riddle::TMessageKind kind) {
    QMessageBox box(
        kind == riddle::TMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
        ToQString(title), DisplayLines(text), QMessageBox::Ok, parent_);
    Exec(box);
}

bool TMessageBoxes::Error(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Abort,
                    parent_);
    box.setDefaultButton(QMessageBox::Ok);
    return Exec(box) == QMessageBox::Abort;
}
