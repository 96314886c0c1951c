// The setting that shows the digit pad, and the pad's place below the board.
#include "gui/touch/touch_pad.h"

#include <QAction>
#include <QEvent>
#include <QMenu>

#include "gui/base/settings_store.h"
#include "gui/game/game_host.h"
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
    place_ = parts_.host->ReserveBelowBoard(TDigitPad::kKeyGap, TDigitPad::kKeyGap);
    parts_.host->Listen(*this, this);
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
        parts_.host->AddBelowBoard(place_, pad_, nullptr);
        SetZoom(zoom_);
        pad_->show();
    } else {
        delete pad_;
        pad_ = nullptr;
    }
}

void TTouchPad::SetZoom(double zoom) {
    zoom_ = zoom;
    if (pad_) {
        pad_->SetZoom(zoom);
    }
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
