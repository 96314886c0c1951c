// The window as the features beside the game see it.
#include "gui/window/window_host.h"

#include <QAction>
#include <QDialog>
#include <QMainWindow>
#include <QWidget>

#include "gui/elements/qt_elements.h"
#include "gui/game/game_controller.h"
#include "gui/game/read_aloud.h"
#include "gui/window/error_handler.h"

// Passes what the features ask on to the window's parts, controller, menu actions and dialogs. Its
// own state is the list of places below the board, the last zoom, the reader on offer and a
// replacement for running dialogs. A feature reserves a place, later puts a widget in it and
// reports changes there. Zoom then stacks the shown widgets under the board, and RoomBelow adds up
// the height they take.
TWindowHost::TWindowHost(const TParts& parts, QObject* parent) : QObject(parent), parts_(parts) {}

QWidget* TWindowHost::Window() {
    return parts_.window;
}

QMenu* TWindowHost::Menu(TMenu menu) {
    switch (menu) {
        case TMenu::Game:
            return parts_.game;
        case TMenu::Settings:
            return parts_.settings;
        case TMenu::Help:
            return parts_.help;
    }
    return nullptr;
}

QAction* TWindowHost::Item(const QString& name) {
    // Searches the window's children at every depth; null when none has this name.
    return parts_.window->findChild<QAction*>(name);
}

int TWindowHost::ReserveBelowBoard(int gapAbove, int gapBelow) {
    // The place stays empty, and takes no room, until AddBelowBoard fills it. The order of
    // reserving, not of filling, decides the stacking from the top.
    below_.push_back({nullptr, gapAbove, gapBelow, nullptr});
    return int(below_.size()) - 1;
}

void TWindowHost::AddBelowBoard(int place, QWidget* part, std::function<int()> room) {
    if (place >= 0 && place < int(below_.size())) {
        below_[std::size_t(place)].part = part;
        below_[std::size_t(place)].room = std::move(room);
    }
}

void TWindowHost::BelowBoardChanged() {
    if (parts_.takeRoomBelow) {
        parts_.takeRoomBelow();
    }
}

bool TWindowHost::Takes(const TBelow& below) const {
    // Asked relative to the board, so a part counts even before the window itself is shown. A
    // deleted part reads as null.
    return below.part && below.part->isVisibleTo(parts_.board);
}

int TWindowHost::Gap(int stored) const {
    return qRound(stored * zoom_.factor);
}

int TWindowHost::Room(const TBelow& below) const {
    // A room function replaces the whole sum, gaps included. Otherwise gaps 8 and 4 at factor 1.5
    // around a part 100 high give 12 + 100 + 6 = 118. Call only after Takes, as the part is
    // dereferenced.
    return below.room ? below.room()
                      : Gap(below.gapAbove) + below.part->height() + Gap(below.gapBelow);
}

void TWindowHost::Zoom(double factor) {
    zoom_.factor = factor;
    // Comes before the placing, which reads each part's size: a listener may resize its part here.
    emit Zoomed(zoom_);
    const int width = qRound(parts_.storedBoard.width() * factor);
    int top = qRound(parts_.storedBoard.height() * factor);
    for (const TBelow& below : below_) {
        if (!Takes(below)) {
            continue;
        }
        // Centred: a part 500 wide under a board 600 wide starts at x = 50.
        below.part->move((width - below.part->width()) / 2, top + Gap(below.gapAbove));
        top += Room(below);
    }
}

int TWindowHost::RoomBelow() const {
    int room = 0;
    for (const TBelow& below : below_) {
        if (Takes(below)) {
            room += Room(below);
        }
    }
    return room;
}

void TWindowHost::Listen(IGameListener& listener, QObject* context) {
    parts_.controller->Listen(listener, context);
    IGameListener* l = &listener;
    // The connection ends with `context`, so the listener must live at least as long.
    connect(this, &TWindowHost::Zoomed, context, [l](const TZoom& zoom) { l->Zoomed(zoom); });
    connect(this, &TWindowHost::ReadingAnnounced, context, [l] { l->ReadingChanged(); });
}

const riddle::TGameState& TWindowHost::State() const {
    return parts_.controller->State();
}

const riddle::TElements& TWindowHost::Elements() const {
    return parts_.controller->Elements();
}

TGameSnapshot TWindowHost::Snapshot() const {
    return parts_.controller->Snapshot();
}

void TWindowHost::CountHint() {
    parts_.controller->CountHint();
}

void TWindowHost::NewGame() {
    parts_.newGame->trigger();
}

void TWindowHost::ChooseLevel(int level) {
    // Levels count from 1, the array from 0; other numbers are ignored.
    if (level >= 1 && level <= int(parts_.levels.size())) {
        parts_.levels[std::size_t(level - 1)]->trigger();
    }
}

void TWindowHost::SetLevelsEnabled(bool enabled) {
    for (QAction* item : parts_.levels) {
        item->setEnabled(enabled);
    }
}

void TWindowHost::SetPlayerName(const QString& name) {
    parts_.window->setWindowTitle(name.isEmpty() ? QStringLiteral("Vexorad")
                                                 : QStringLiteral("Vexorad – %1").arg(name));
}

void TWindowHost::PutRiddle(int level, bool shapes, bool colors,
                            const std::function<void(riddle::TGame&)>& put, const QString& source) {
    parts_.controller->PutRiddle(level, shapes, colors, put, source);
}

void TWindowHost::Speak(const QString& text) {
    // Without a reader on offer the text is dropped.
    if (reading_) {
        reading_->Speak(text);
    }
}

void TWindowHost::NotRemembered(const QString& why) {
    if (parts_.notRemembered) {
        parts_.notRemembered(why);
    }
}

void TWindowHost::Show(const QString& title, const QString& text, riddle::TMessageKind kind) {
    parts_.boxes->Show(title, text, kind);
}

int TWindowHost::Ask(QMessageBox& box) {
    return parts_.boxes->Ask(box);
}

int TWindowHost::Exec(QDialog& dialog) {
    return exec_ ? exec_(dialog) : dialog.exec();
}

void TWindowHost::Run(const std::function<void()>& command) {
    parts_.errors->Run(command);
}
