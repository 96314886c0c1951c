// TfRaetsel: the game's one window, holding the game and running every command.
#pragma once

#include <QMainWindow>
#include <functional>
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
class THowToPlay;
class TMenuMnemonics;
class TSheetRiddle;
class TSheetRiddleDialog;
class TReading;
class TTeaching;
class TTouchPad;
class TWorksheetDialog;

namespace Ui {
class TfRaetsel;
}

// The window builds its elements from the form, lays them out and connects them to the handlers;
// the game runs behind the element tables (TWindowElements) in TGameController, which tells the
// features beside the game what happened; zoom lives in TWindowZoom.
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
    // The window as the features beside the game see it.
    IGameHost& Host() { return *host_; }
    TMessageBoxes& MessageBoxes() { return boxes_; }
    TErrorHandler& ErrorHandler() { return errors_; }
    // Reading aloud ("Virliesen"): the setting, and what each command has read.
    TReading& Reading() { return *reading_; }
    // Runs the worksheet dialog modally; tests answer it instead of a player.
    void SetWorksheetExec(std::function<void(TWorksheetDialog&)> exec) {
        worksheetExec_ = std::move(exec);
    }
    // Runs the dialog of a sheet's riddle modally and returns its result; tests answer it.
    void SetSheetRiddleExec(std::function<int(TSheetRiddleDialog&)> exec) {
        sheetRiddleExec_ = std::move(exec);
    }

    // Hints ("Tipp") used so far in the riddle on the board.
    int HintsUsed() const;

    void FormCreate();
    void btQuestionClick();
    void btShowClick();
    void mGameNewClick();
    // Not a command of the original game: opens the worksheet dialog.
    void mGameWorksheetClick();
    // Not a command of the original game: asks for a sheet's code and a riddle number and puts
    // that riddle on the board as the game's next riddle. Enabled only while the main button
    // would make a new riddle ("Start" or "Weider").
    void mGameSheetRiddleClick();
    void mGameExitClick();
    void mSettingsLevel1Click() { ChooseLevel(1); }
    void mSettingsLevel2Click() { ChooseLevel(2); }
    void mSettingsLevel3Click() { ChooseLevel(3); }
    void mSettingsLevel4Click() { ChooseLevel(4); }
    void mSettingsShapesShapesClick();
    void mSettingsShapesColorsClick();
    // Not a command of the original game: full screen on or off (F11; Esc leaves it too).
    void mSettingsFullScreenClick();
    // Not a command of the original game: opens the how-to-play page.
    void mHelpHowToPlayClick();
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
    // Not part of the original game: the digit pad for touch screens.
    TTouchPad& TouchPad() { return *touchPad_; }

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
    void AddReading();
    // The how-to-play page says why the game cannot read aloud, or offers to read it.
    void ShowReadingOnHowToPlay();
    // Not part of the original game: hints and "Firwat?" in the help menu, and their panel.
    void AddTeaching();
    // Not part of the original game: "Zifferen um Ecran", the digit pad below the board.
    void AddTouchPad();
    // The window takes in what came or went below the board: the hint panel or the pad.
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
    std::function<void(TWorksheetDialog&)> worksheetExec_;
    std::function<int(TSheetRiddleDialog&)> sheetRiddleExec_;
    std::unique_ptr<TSheetRiddle> sheetRiddle_;
    TMenuMnemonics* mnemonics_ = nullptr;
    THowToPlay* howToPlay_ = nullptr;
    std::unique_ptr<TReading> reading_;
    // Whether the player was told that a choice cannot be remembered: told once per run.
    bool toldUnremembered_ = false;
    TFullScreen* fullScreen_ = nullptr;
    TTeaching* teaching_ = nullptr;
    TTouchPad* touchPad_ = nullptr;
};
