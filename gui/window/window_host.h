// TWindowHost: the window as the features beside the game see it.
#pragma once

#include <QObject>
#include <array>
#include <functional>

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
        TGameController* controller = nullptr;
        TMessageBoxes* boxes = nullptr;
        TErrorHandler* errors = nullptr;
        // Runs the commands as the menu does: New game, and choosing level n.
        QAction* newGame = nullptr;
        std::array<QAction*, 4> levels{};
        // Hints used in the riddle on the board.
        std::function<int()> hints;
    };

    explicit TWindowHost(const TParts& parts, QObject* parent = nullptr);

    QWidget* Window() override;
    QMenu* Menu(TMenu menu) override;
    QAction* ExitItem() override { return parts_.exit; }
    void Listen(IGameListener& listener, QObject* context) override;
    const riddle::TGameState& State() const override;
    int HintsUsed() const override { return parts_.hints ? parts_.hints() : 0; }
    void NewGame() override;
    void ChooseLevel(int level) override;
    void SetLevelsEnabled(bool enabled) override;
    void SetPlayerName(const QString& name) override;
    void Show(const QString& title, const QString& text, riddle::TMessageKind kind) override;
    int Ask(QMessageBox& box) override;
    void Run(const std::function<void()>& command) override;

private:
    TParts parts_;
};
