// TWindowHost: the window as the features beside the game see it.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <array>
#include <functional>
#include <vector>

#include "gui/game/game_host.h"

class QMainWindow;
class TErrorHandler;
class TGameController;
class TMessageBoxes;

class TWindowHost final : public QObject, public IGameHost {
    Q_OBJECT
public:
    // What the host hands out of the window; all of it must outlive the host.
    struct TParts {
        QMainWindow* window = nullptr;
        QMenu* game = nullptr;
        QMenu* settings = nullptr;
        QMenu* help = nullptr;
        QAction* exit = nullptr;
        QWidget* board = nullptr;
        QSize storedBoard;
        QList<QLineEdit*> fields;
        TGameController* controller = nullptr;
        TMessageBoxes* boxes = nullptr;
        TErrorHandler* errors = nullptr;
        // Runs the commands as the menu does: New game, and choosing level n.
        QAction* newGame = nullptr;
        std::array<QAction*, 4> levels{};
        // The window takes in what lies below the board (see BelowBoardChanged).
        std::function<void()> takeRoomBelow;
        // Tells the player once per run that a choice cannot be remembered.
        std::function<void(const QString& why)> notRemembered;
    };
    using TDialogExec = std::function<int(QDialog&)>;

    explicit TWindowHost(const TParts& parts, QObject* parent = nullptr);

    QWidget* Window() override;
    QMenu* Menu(TMenu menu) override;
    QAction* ExitItem() override { return parts_.exit; }
    QAction* Item(const QString& name) override;
    QWidget* Board() override { return parts_.board; }
    QSize StoredBoardSize() const override { return parts_.storedBoard; }
    QList<QLineEdit*> AnswerFields() override { return parts_.fields; }
    int ReserveBelowBoard(int gapAbove, int gapBelow) override;
    void AddBelowBoard(int place, QWidget* part, std::function<int()> room) override;
    void BelowBoardChanged() override;
    void Listen(IGameListener& listener, QObject* context) override;
    const riddle::TGameState& State() const override;
    const riddle::TElements& Elements() const override;
    TGameSnapshot Snapshot() const override;
    void CountHint() override;
    void NewGame() override;
    void ChooseLevel(int level) override;
    void SetLevelsEnabled(bool enabled) override;
    void SetPlayerName(const QString& name) override;
    void PutRiddle(int level, bool shapes, bool colors,
                   const std::function<void(riddle::TGame&)>& put, const QString& source) override;
    void Speak(const QString& text) override;
    void OfferReading(IReadAloud* reading) override { reading_ = reading; }
    void ReadingChanged() override { emit ReadingAnnounced(); }
    IReadAloud* Reading() override { return reading_; }
    void NotRemembered(const QString& why) override;
    void Show(const QString& title, const QString& text, riddle::TMessageKind kind) override;
    int Ask(QMessageBox& box) override;
    int Exec(QDialog& dialog) override;
    void Run(const std::function<void()>& command) override;

    // Runs the features' dialogs instead of QDialog::exec; tests answer them this way.
    void SetExec(TDialogExec exec) { exec_ = std::move(exec); }
    const TDialogExec& DialogExec() const { return exec_; }

    // The window's side. Tells the listeners the zoom, then places the parts below the board.
    void Zoom(double factor);
    // Full screen's least height for the texts a class reads from afar (0: none), heard with the
    // next zoom.
    void SetLeastTextPixels(int pixels) { zoom_.leastTextPixels = pixels; }
    // The room the parts below the board take now, at the zoom last placed.
    int RoomBelow() const;

signals:
    void Zoomed(const TZoom& zoom);
    void ReadingAnnounced();

private:
    struct TBelow {
        QPointer<QWidget> part;
        int gapAbove;
        int gapBelow;
        std::function<int()> room;
    };

    // Shown, and so taking room.
    bool Takes(const TBelow& below) const;
    int Gap(int stored) const;
    int Room(const TBelow& below) const;

    TParts parts_;
    TZoom zoom_;
    std::vector<TBelow> below_;
    IReadAloud* reading_ = nullptr;
    TDialogExec exec_;
};
