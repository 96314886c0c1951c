// The game's commands and their announcements.
#include "gui/game/game_controller.h"

#include "riddle/riddle_series.h"

// Runs each player command against the game and the menu marks, then tells the rest of the program
// by signal. A command first changes the game or the marks and emits its result signal last, so an
// exception on the way skips that announcement. Commands that replace the riddle or change a
// choice emit Leaving beforehand, while the old state can still be read. Listeners get these
// signals through Listen, except Leaving, which needs a direct connection.
TGameController::TGameController(const riddle::TElements& elements, riddle::TRandomSource& random,
                                 const TMenuMarks& marks, QObject* parent)
    : QObject(parent), game_(elements, random), marks_(marks) {}

void TGameController::NewGame() {
    emit Leaving();
    game_.NewGame();
    emit GameStarted();
}

void TGameController::PressMainButton() {
    if (!game_.MainButtonGenerates()) {
        TAnswersMarked marked;
        marked.right = game_.Evaluate();
        for (std::size_t i = 0; i < marked.answers.size(); ++i) {
            marked.answers[i] = QString::fromStdString(game_.Elements().aAnswers[i]->Text());
        }
        emit AnswersMarked(marked);
        // Evaluating keeps the riddle on the board, so this path ends without Leaving.
        return;
    }
    emit Leaving();
    game_.Generate();
    emit RiddleShown(Shown(QString()));
}

void TGameController::ShowSolution() {
    game_.ShowSolution();
    emit SolutionShown();
}

void TGameController::ChooseLevel(int level) {
    emit Leaving();
    for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
        // Levels count from 1 and the array from 0: level 3 checks levels[2] and unchecks the
        // other three.
        marks_.levels[i]->setChecked(int(i) + 1 == level);
    }
    game_.State().iLevelChosen = level;
    emit LevelChosen(level);
}

void TGameController::ToggleShapes() {
    emit Leaving();
    marks_.shapes->setChecked(!marks_.shapes->isChecked());
    emit LookChosen(marks_.shapes->isChecked(), marks_.colors->isChecked());
}

void TGameController::ToggleColors() {
    emit Leaving();
    marks_.colors->setChecked(!marks_.colors->isChecked());
    emit LookChosen(marks_.shapes->isChecked(), marks_.colors->isChecked());
}

void TGameController::PutRiddle(const std::function<void(riddle::TGame&)>& put,
                                const QString& sheet) {
    // Runs before Shown, which reads the riddle and its count from the game's state as `put` left
    // it.
    put(game_);
    emit RiddleShown(Shown(sheet));
}

TRiddleShown TGameController::Shown(const QString& sheet) const {
    TRiddleShown shown;
    shown.riddle = riddle::ShownRiddle(game_.State(), game_.Elements().aCells);
    shown.shapes = marks_.shapes->isChecked();
    shown.colors = marks_.colors->isChecked();
    shown.firstOfGame = game_.State().iAsked == 1;
    shown.sheet = sheet;
    return shown;
}

void TGameController::Listen(IGameListener& listener, QObject* context) {
    // The lambdas keep this bare pointer until `context` is destroyed, so the listener must live
    // at least that long.
    IGameListener* l = &listener;
    connect(this, &TGameController::GameStarted, context, [l] { l->GameStarted(); });
    connect(this, &TGameController::RiddleShown, context,
            [l](const TRiddleShown& shown) { l->RiddleShown(shown); });
    connect(this, &TGameController::AnswersMarked, context,
            [l](const TAnswersMarked& marked) { l->AnswersMarked(marked); });
    connect(this, &TGameController::SolutionShown, context, [l] { l->SolutionShown(); });
    connect(this, &TGameController::LevelChosen, context,
            [l](int level) { l->LevelChosen(level); });
    connect(this, &TGameController::LookChosen, context,
            [l](bool shapes, bool colors) { l->LookChosen(shapes, colors); });
    connect(this, &TGameController::LanguageChanged, context, [l] { l->LanguageChanged(); });
}
