// The setting that shows the digit pad, and the pad's place below the board.
#include "gui/touch/touch_pad.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include "gui/base/settings_store.h"
#include "gui/touch/digit_pad.h"

namespace {
constexpr const char* kDigitPadKey = "digitPad";
}  // namespace

TTouchPad::TTouchPad(const TTouchPadParts& parts, QObject* parent)
    : QObject(parent), parts_(parts), item_(new QAction(parts.settings)) {
    item_->setObjectName(QStringLiteral("mSettingsDigitPad"));
    item_->setCheckable(true);
    const bool chosen =
        TSettingsStore().Value(QLatin1String(kDigitPadKey)) == QLatin1String("true");
    item_->setChecked(chosen);
    connect(item_, &QAction::toggled, this, &TTouchPad::Chosen);
    parts_.settings->insertAction(parts_.before, item_);
    parts_.settings->installEventFilter(this);
    Retranslate();
    Show(chosen);
}

void TTouchPad::Chosen(bool on) {
    if (const std::optional<QString> why = TSettingsStore().SetValue(
            QLatin1String(kDigitPadKey), on ? QStringLiteral("true") : QStringLiteral("false"))) {
        emit NotRemembered(*why);
    }
    Show(on);
    emit HeightChanged();
}

void TTouchPad::Show(bool on) {
    if (on == On()) {
        return;
    }
    if (on) {
        pad_ = new TDigitPad(parts_.fields, parts_.board);
        Place(zoom_, below_);
        pad_->show();
    } else {
        delete pad_;
        pad_ = nullptr;
    }
}

void TTouchPad::Place(double zoom, int below) {
    zoom_ = zoom;
    below_ = below;
    if (!pad_) {
        return;
    }
    pad_->SetZoom(zoom);
    const int gap = qRound(TDigitPad::kKeyGap * zoom);
    pad_->move((qRound(parts_.client.width() * zoom) - pad_->width()) / 2,
               qRound(parts_.client.height() * zoom) + below + gap);
}

int TTouchPad::Height() const {
    return pad_ ? pad_->height() + 2 * qRound(TDigitPad::kKeyGap * zoom_) : 0;
}

void TTouchPad::Retranslate() {
    //: The settings item that shows large digit keys on the screen, for a whiteboard or a
    //: tablet without a keyboard. Read by children of 6 to 12 and their teachers.
    item_->setText(tr("Zifferen um Ecran"));
}

bool TTouchPad::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parts_.settings && event->type() == QEvent::LanguageChange) {
        Retranslate();
    }
    return false;
}
