// TfRaetsel: the game's one window, holding the game and running every command.
#pragma once

#include <QMainWindow>
#include <memory>
#include <optional>

#include "gui/elements/qt_elements.h"
#include "gui/elements/window_elements.h"
#include "gui/game/game_controller.h"
#include "gui/widgets/app_icon.h"
#include "gui/window/error_handler.h"
#include "gui/window/window_host.h"
#include "gui/window/window_zoom.h"
#include "riddle/random_source.h"

class TFullScreen;
class TMenuMnemonics;

namespace Ui {
class TfRaetsel;
}

// The window builds its elements from the form, lays them out and connects them to the handlers;
// the game runs behind the element tables (TWindowElements) in TGameController, which tells the
// features beside the game what happened; zoom lives in TWindowZoom. Every feature beside the
// game joins through the host (TWindowHost), from the table of features (features.h), built in or
// loaded alike: the window names none of them.
class TfRaetsel : public QMainWindow {
    Q_OBJECT
public:
    // Riddles are drawn from `random` when given (it must outlive the window), otherwise from
    // the window's own generator, seeded from the tick count.
    explicit TfRaetsel(riddle::TRandomSource* random = nullptr, QWidget* parent = nullptr);
    ~TfRaetsel() override;

    riddle::TGameState& State() { return controller_->State(); }
    // The game's commands and their events.
    TGameController& Controller() { return *controller_; }
    // The window as the features beside the game see it; tests answer the features' dialogs
    // through it (TWindowHost::SetExec).
    TWindowHost& Host() { return *host_; }
    TMessageBoxes& MessageBoxes() { return boxes_; }
    TErrorHandler& ErrorHandler() { return errors_; }

    void FormCreate();
    void btQuestionClick();
    void btShowClick();
    void mGameNewClick();
    void mGameExitClick();
    void mSettingsLevel1Click() { ChooseLevel(1); }
    void mSettingsLevel2Click() { ChooseLevel(2); }
    void mSettingsLevel3Click() { ChooseLevel(3); }
    void mSettingsLevel4Click() { ChooseLevel(4); }
    void mSettingsShapesShapesClick();
    void mSettingsShapesColorsClick();
    // Not a command of the original game: full screen on or off (F11; Esc leaves it too).
    void mSettingsFullScreenClick();
    void mHelpAboutClick();

    // The whole window at `factor` times its stored layout: shapes, texts, fields, pictures and
    // the score table. 1 is the stored layout.
    void SetZoom(double factor) { zoom_.SetZoom(factor); }
    double Zoom() const { return zoom_.Zoom(); }
    // The zoom the window starts with on its screen: 1, or less where it would not fit.
    double StartZoom() const { return zoom_.StartZoom(); }
    // The largest zoom at which the window fits the available area of its screen.
    double LargestZoom() const { return zoom_.LargestZoom(); }
    TFullScreen& FullScreen() { return *fullScreen_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void ApplyLayout();
    void ConnectCommands();
    void ChooseLevel(int level) { controller_->ChooseLevel(level); }
    // The menu item that chooses `level`.
    QAction* LevelItem(int level) const;
    void AddLanguageItems();
    void ChooseLanguage(const QString& code);
    // Tells the player, once per run, why a choice cannot be remembered, if it cannot.
    void TellUnremembered(const std::optional<QString>& why);
    void SetTextsOfCode();
    void Retranslate();
    // Enter on the buttons, Alt+letter for the menus, the answer fields' names, the first focus.
    void AddKeyboardAndNames();
    // The window takes in what came or went below the board (IGameHost::BelowBoardChanged).
    void TakeRoomBelow();
    void AddHost();

    std::unique_ptr<Ui::TfRaetsel> ui_;
    TMessageBoxes boxes_;
    TErrorHandler errors_;
    riddle::TStdRandomSource ownRandom_;
    riddle::TRandomSource* random_;
    TWindowZoom zoom_;
    std::optional<TWindowElements> elements_;
    std::unique_ptr<TGameController> controller_;
    std::unique_ptr<TWindowHost> host_;
    TMenuMnemonics* mnemonics_ = nullptr;
    // Whether the player was told that a choice cannot be remembered: told once per run.
    bool toldUnremembered_ = false;
    TFullScreen* fullScreen_ = nullptr;
    // Whether the window has been made and fitted to its screen.
    bool made_ = false;
};
