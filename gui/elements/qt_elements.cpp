// Qt implementations of the element operations.
#include "gui/elements/qt_elements.h"

#include <QAction>
#include <QCoreApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include "gui/i18n/languages.h"
#include "gui/widgets/string_grid.h"
#include "riddle/texts.h"

void TEditField::SetText(const std::string& text) {
    edit_->setText(ToQString(text));
}

std::string TEditField::Text() const {
    return ToStdString(edit_->text());
}

void TEditField::SetFocus() {
    edit_->setFocus(Qt::OtherFocusReason);
}

QPixmap TPictureCache::Load(const std::string& fileName) {
    const std::string path = folders_.Locate(fileName);
    TPictureFile file(path);
    const auto known = entries_.find(path);
    const bool same = known != entries_.end() && known->second.identity == file.Identity();
    if (same && !known->second.bytesKnown) {
        throw *known->second.refusal;
    }
    TEntry entry;
    entry.identity = file.Identity();
    try {
        const QByteArray bytes = file.ReadDrawingBytes();
        entry.bytesKnown = true;
        entry.digest = qHash(bytes, QHashSeed::globalSeed());
        entry.length = bytes.size();
        if (same && known->second.digest == entry.digest && known->second.length == entry.length) {
            if (known->second.refusal) {
                throw *known->second.refusal;
            }
            return known->second.pixmap;
        }
        ++filesRead_;
        entry.pixmap = QPixmap::fromImage(file.Decode(bytes));
    } catch (const riddle::TPictureReadError& refusal) {
        entry.refusal = refusal;
        entries_.insert_or_assign(path, entry);
        throw;
    }
    entries_.insert_or_assign(path, entry);
    return entry.pixmap;
}

void TPictureElement::Clear() {
    picture_ = QPixmap();
    label_->clear();
    verdict_ = TVerdict::None;
    Retranslate();
}

void TPictureElement::Load(const std::string& fileName) {
    picture_ = cache_ ? cache_->Load(fileName) : QPixmap::fromImage(TPictureFile(fileName).Read());
    Show();
    verdict_ = fileName == riddle::kCorrectPicture ? TVerdict::Right
               : fileName == riddle::kFalsePicture ? TVerdict::Wrong
                                                   : TVerdict::None;
    Retranslate();
}

void TPictureElement::Retranslate() {
    switch (verdict_) {
        case TVerdict::Right:
            //: What a screen reader says of the check-mark picture beside one answer: this answer
            //: is right. Not the score table's label of the same word. Heard by children of 6
            //: to 12.
            label_->setAccessibleName(QCoreApplication::translate("TPictureElement", "Richteg"));
            break;
        case TVerdict::Wrong:
            //: What a screen reader says of the cross picture beside one answer: this answer is
            //: wrong. Not the score table's label of the same word. Heard by children of 6 to 12.
            label_->setAccessibleName(QCoreApplication::translate("TPictureElement", "Falsch"));
            break;
        case TVerdict::None:
            label_->setAccessibleName(QString());
            break;
    }
}

void TPictureElement::SetZoom(double zoom) {
    zoom_ = zoom;
    if (!picture_.isNull()) {
        Show();
    }
}

void TPictureElement::Show() {
    // The picture holds only what the verdict shows, so the scaled copy is no larger than the
    // verdict itself, in the screen's own pixels.
    const qreal ratio = label_->devicePixelRatioF();
    if (zoom_ == 1.0 && ratio == 1.0) {
        label_->setPixmap(picture_);
        return;
    }
    QPixmap scaled = picture_.scaled(picture_.size() * (zoom_ * ratio), Qt::KeepAspectRatio,
                                     Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    label_->setPixmap(scaled);
}

void TGridElement::SetCell(int column, int row, const std::string& text) {
    grid_->SetCell(column, row, ToQString(text));
}

void TButtonElement::SetCaption(const std::string& caption) {
    caption_ = caption;
    Retranslate();
    if (observer_) {
        observer_(caption_);
    }
}

std::string TButtonElement::Caption() const {
    return caption_;
}

void TButtonElement::Retranslate() {
    button_->setText(RiddleText(caption_));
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
QString DisplayLines(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

int TMessageBoxes::Exec(QMessageBox& box) {
    return exec_ ? exec_(box) : box.exec();
}

void TMessageBoxes::Message(const std::string& title, const std::string& text,
                            riddle::TMessageKind kind) {
    Show(RiddleText(title), RiddleText(text), kind);
}

void TMessageBoxes::Show(const QString& title, const QString& text, riddle::TMessageKind kind) {
    QMessageBox box(
        kind == riddle::TMessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information,
        title, DisplayLines(text), QMessageBox::Ok, parent_);
    Exec(box);
}

bool TMessageBoxes::Error(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok | QMessageBox::Abort,
                    parent_);
    box.setDefaultButton(QMessageBox::Ok);
    return Exec(box) == QMessageBox::Abort;
}
