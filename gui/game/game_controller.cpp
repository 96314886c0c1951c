// The game's commands and their announcements.
#include "gui/game/game_controller.h"

#include "riddle/levels.h"
#include "riddle/riddle_series.h"
#include "riddle/texts.h"

// Runs the player's commands on the riddle logic and announces each result by signal. A command
// that abandons the riddle or the choices passes through Leave first, then changes the game or the
// menu marks, then emits; since the signal comes last, a throw from the logic skips it. The marks
// are shared state: a riddle put on from outside borrows them, and own_ holds the player's until
// Leave returns them.
TGameController::TGameController(const riddle::TElements& elements, riddle::TRandomSource& random,
                                 const TMenuMarks& marks, QObject* parent)
    : QObject(parent), game_(elements, random), marks_(marks) {}

// The marks go back before Leaving is sent, so a listener that reads Snapshot then sees the
// player's own looks. With own_ empty, only the signal is sent.
void TGameController::Leave() {
    if (own_) {
        for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
            marks_.levels[i]->setChecked(own_->levels[i]);
        }
        marks_.shapes->setChecked(own_->shapes);
        marks_.colors->setChecked(own_->colors);
        game_.State().iLevel = own_->level;
        own_.reset();
    }
    emit Leaving();
}

void TGameController::NewGame() {
    Leave();
    game_.NewGame();
    // Reset before the signal, because listeners may read the count through Snapshot.
    hints_ = 0;
    emit GameStarted();
}

void TGameController::PressMainButton() {
    // Evaluating does not call Leave: borrowed marks stay while the riddle is being marked and go
    // back only when the next one is generated.
    if (!game_.MainButtonGenerates()) {
        TAnswersMarked marked;
        marked.right = game_.Evaluate();
        for (std::size_t i = 0; i < marked.answers.size(); ++i) {
            marked.answers[i] = QString::fromStdString(game_.Elements().aAnswers[i]->Text());
        }
        emit AnswersMarked(marked);
        return;
    }
    Leave();
    game_.Generate();
    hints_ = 0;
    emit RiddleShown(Shown(QString()));
}

void TGameController::ShowSolution() {
    game_.ShowSolution();
    emit SolutionShown();
}

void TGameController::ChooseLevel(int level) {
    Leave();
    for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
        // Level 3 checks index 2 and clears the others.
        marks_.levels[i]->setChecked(int(i) + 1 == level);
    }
    game_.State().iLevelChosen = level;
    emit LevelChosen(level);
}

void TGameController::ToggleShapes() {
    // Must precede the flip. If the player's mark is on and the borrowed one off, Leave restores
    // on and the flip gives off; flipped first, the choice would be overwritten by the restore.
    Leave();
    marks_.shapes->setChecked(!marks_.shapes->isChecked());
    emit LookChosen(marks_.shapes->isChecked(), marks_.colors->isChecked());
}

void TGameController::ToggleColors() {
    Leave();
    marks_.colors->setChecked(!marks_.colors->isChecked());
    emit LookChosen(marks_.shapes->isChecked(), marks_.colors->isChecked());
}

void TGameController::PutRiddle(int level, bool shapes, bool colors,
                                const std::function<void(riddle::TGame&)>& put,
                                const QString& sheet) {
    // Saved only when nothing is held yet: a second outside riddle in a row would otherwise store
    // the first one's marks as the player's.
    if (!own_) {
        TOwnMarks own{};
        for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
            own.levels[i] = marks_.levels[i]->isChecked();
        }
        own.shapes = marks_.shapes->isChecked();
        own.colors = marks_.colors->isChecked();
        own.level = game_.State().iLevel;
        own_ = own;
    }
    for (std::size_t i = 0; i < marks_.levels.size(); ++i) {
        marks_.levels[i]->setChecked(int(i) + riddle::kFirstLevel == level);
    }
    marks_.shapes->setChecked(shapes);
    marks_.colors->setChecked(colors);
    put(game_);
    hints_ = 0;
    emit RiddleShown(Shown(sheet));
}

TGameSnapshot TGameController::Snapshot() const {
    TGameSnapshot snapshot;
    const std::string caption = game_.Elements().btQuestion->Caption();
    // Any caption but these two counts as Start.
    snapshot.phase = caption == riddle::kCaptionEvaluate ? TPhase::Evaluate
                     : caption == riddle::kCaptionNext   ? TPhase::Next
                                                         : TPhase::Start;
    snapshot.shapes = marks_.shapes->isChecked();
    snapshot.colors = marks_.colors->isChecked();
    snapshot.level = game_.State().iLevelChosen;
    snapshot.hints = hints_;
    return snapshot;
}

TRiddleShown TGameController::Shown(const QString& sheet) const {
    TRiddleShown shown;
    shown.riddle = riddle::ShownRiddle(game_.State(), game_.Elements().aCells);
    shown.shapes = marks_.shapes->isChecked();
    shown.colors = marks_.colors->isChecked();
    // Depends on the riddle already being generated, so Shown is called after Generate or `put`.
    shown.firstOfGame = game_.State().iAsked == 1;
    shown.sheet = sheet;
    return shown;
}

// The connections end with `context`, but the lambdas keep a bare pointer, so `listener` must live
// at least as long. Leaving is not passed on here.
void TGameController::Listen(IGameListener& listener, QObject* context) {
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
