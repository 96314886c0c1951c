// The main window: layout, start-up, New game and the commands.
#include "gui/window/raetsel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "gui/access/answer_names.h"
#include "gui/access/keyboard.h"
#include "gui/form/form_geometry.h"
#include "gui/form/form_look.h"
#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/string_grid.h"
#include "gui/window/features.h"
#include "gui/window/full_screen.h"
#include "riddle/levels.h"
#include "ui_raetsel.h"

TfRaetsel::TfRaetsel(riddle::TRandomSource* random, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TfRaetsel>()),
      boxes_(this),
      errors_(boxes_),
      random_(random ? random : &ownRandom_),
      zoom_(*this, QSize(form::kClientWidth, form::kClientHeight)) {
    // The base font first, so that the elements are built with it and no other font is loaded
    // on the way. A line edit lays out its empty text in the application's font while it is
    // made, before it takes its parent's, so the application has the base font until the form
    // is built; its own dialogs keep the platform's font.
    QFont base = font();
    base.setPixelSize(form::kBaseFontPixels);
    setFont(base);
    const QFont applicationFont = QApplication::font();
    QApplication::setFont(base);
    ui_->setupUi(this);
    QApplication::setFont(applicationFont);
    // Menus are windows of their own and inherit no font: the drop-downs of the menu bar, its
    // overflow menu and the answer fields' context menus all take the base font this way. (Set
    // after the application's font, which clears it.)
    QApplication::setFont(base, "QMenu");
    Q_ASSERT_X(FormHasBoardGeometry(*ui_->centralwidget), "TfRaetsel",
               "the form's board differs from form_geometry.h");
    ApplyLayout();
    // Where the stored layout fits the screen, the elements take the form's fonts now; elsewhere
    // FitToScreen gives them once, at the zoom the window starts with, so that no face is loaded
    // at a size never shown.
    if (zoom_.FitsItsScreen()) {
        ApplyFonts(this, form::kBaseFontPixels);
        GrowLabels(ui_->centralwidget);
    }
    zoom_.StoreLayout();
    zoom_.SetScaleOthers([this](double factor) {
        if (elements_) {
            for (TPictureElement& picture : elements_->Pictures()) {
                picture.SetZoom(factor);
            }
        }
        // The features' parts on and below the board, which the host then places.
        if (host_) {
            host_->Zoom(factor);
        }
    });
    zoom_.SetRoomBelow([this] { return host_ ? host_->RoomBelow() : 0; });
    ConnectCommands();
    zoom_.AddCommands();
    fullScreen_ = new TFullScreen(*this, zoom_, QSize(form::kClientWidth, form::kClientHeight),
                                  ui_->mSettingsFullScreen);
    // Full screen raises the features' texts with the rest that a class reads from afar.
    fullScreen_->SetLeastHintPixels([this](int pixels) {
        if (host_) {
            host_->SetLeastTextPixels(pixels);
        }
    });
    FormCreate();
    AddHost();
    // The built-in features, so that the first frame shows them as it always has; the others join
    // after it (LoadModulesAfterFirstFrame).
    AttachFeatures(GameFeatures(), TFeatureJoins::AtCreation, *host_);
    zoom_.FitToScreen();
    made_ = true;
    AddKeyboardAndNames();
}

TfRaetsel::~TfRaetsel() = default;

void TfRaetsel::ApplyLayout() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    AddLanguageItems();
    SetTextsOfCode();
    ShapeScoreGrid(ui_->sgEval);
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (QLineEdit* edit : {ui_->edAnswer0, ui_->edAnswer1, ui_->edAnswer2, ui_->edAnswerR}) {
        edit->setValidator(digits);
    }
    ui_->mGameNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui_->mGameExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ui_->mHelpHowToPlay->setShortcut(QKeySequence(Qt::Key_F1));
    // Shown as one choice of four; the handlers still set every mark themselves.
    auto* levels = new QActionGroup(this);
    levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const riddle::TLevel& level : riddle::kLevels) {
        levels->addAction(LevelItem(level.number));
    }
    move(form::kWindowLeft, form::kWindowTop);
    resize(form::kClientWidth, form::kClientHeight + ui_->mMenu->sizeHint().height());
}

void TfRaetsel::AddKeyboardAndNames() {
    new TEnterPressesButton({ui_->btQuestion, ui_->btShow}, this);
    mnemonics_ = new TMenuMnemonics(ui_->mMenu);
    new TAnswerNames({ui_->shShape0, ui_->shShape1, ui_->shShape2},
                     {ui_->edAnswer0, ui_->edAnswer1, ui_->edAnswer2, ui_->edAnswerR}, this);
    // The first tab stop, so that a child can start with Enter or Space.
    ui_->btQuestion->setFocus();
}

void TfRaetsel::ConnectCommands() {
    const auto command = [this](void (TfRaetsel::*handler)()) {
        return [this, handler] { errors_.Run([this, handler] { (this->*handler)(); }); };
    };
    connect(ui_->btQuestion, &QPushButton::clicked, this, command(&TfRaetsel::btQuestionClick));
    connect(ui_->btShow, &QPushButton::clicked, this, command(&TfRaetsel::btShowClick));

    const std::pair<QAction*, void (TfRaetsel::*)()> items[] = {
        {ui_->mGameNew, &TfRaetsel::mGameNewClick},
        {ui_->mGameExit, &TfRaetsel::mGameExitClick},
        {ui_->mSettingsLevel1, &TfRaetsel::mSettingsLevel1Click},
        {ui_->mSettingsLevel2, &TfRaetsel::mSettingsLevel2Click},
        {ui_->mSettingsLevel3, &TfRaetsel::mSettingsLevel3Click},
        {ui_->mSettingsLevel4, &TfRaetsel::mSettingsLevel4Click},
        {ui_->mSettingsShapesShapes, &TfRaetsel::mSettingsShapesShapesClick},
        {ui_->mSettingsShapesColors, &TfRaetsel::mSettingsShapesColorsClick},
        {ui_->mSettingsFullScreen, &TfRaetsel::mSettingsFullScreenClick},
        {ui_->mHelpAbout, &TfRaetsel::mHelpAboutClick},
    };
    for (const auto& item : items) {
        QAction* action = item.first;
        connect(action, &QAction::triggered, this,
                [action, run = command(item.second)](bool checked) {
                    // A checkable action has already toggled its own mark; only the handlers may
                    // change it, so put it back first.
                    if (action->isCheckable()) {
                        const QSignalBlocker blocker(action);
                        action->setChecked(!checked);
                    }
                    run();
                });
    }
}

void TfRaetsel::FormCreate() {
    elements_.emplace(*this, boxes_);
    const TMenuMarks marks{{LevelItem(1), LevelItem(2), LevelItem(3), LevelItem(4)},
                           ui_->mSettingsShapesShapes,
                           ui_->mSettingsShapesColors};
    controller_ = std::make_unique<TGameController>(elements_->Tables(), *random_, marks);
    elements_->MainButton().SetCaptionObserver([this](const std::string&) {
        ui_->mGameSheetRiddle->setEnabled(controller_->MainButtonGenerates());
    });

    for (TPictureElement& picture : elements_->Pictures()) {
        picture.Clear();
    }
    if (random_ == &ownRandom_) {
        ownRandom_.Seed(riddle::TickCountSeed());
    }
    State().iLevelChosen = 1;
    ui_->mGameNew->trigger();
}

void TfRaetsel::TakeRoomBelow() {
    // While it is made, a window that does not fit its screen is sized once by FitToScreen, with
    // all that lies below the board, so that the fonts are applied only at that zoom.
    if (!made_ && !zoom_.FitsItsScreen()) {
        return;
    }
    if (fullScreen_->Active()) {
        fullScreen_->Fit();
        return;
    }
    // Inside its screen, its corner where it is: a panel that comes scales the game down rather
    // than move the window under the child's finger, and the zoom comes back when it goes.
    zoom_.Refit();
}

void TfRaetsel::AddHost() {
    TWindowHost::TParts parts;
    parts.window = this;
    parts.game = ui_->mGame;
    parts.settings = ui_->mSettings;
    parts.help = ui_->mHelp;
    parts.exit = ui_->mGameExit;
    parts.controller = controller_.get();
    parts.boxes = &boxes_;
    parts.errors = &errors_;
    parts.board = ui_->centralwidget;
    parts.storedBoard = QSize(form::kClientWidth, form::kClientHeight);
    parts.fields = {ui_->edAnswer0, ui_->edAnswer1, ui_->edAnswer2, ui_->edAnswerR};
    parts.newGame = ui_->mGameNew;
    parts.levels = controller_->Marks().levels;
    parts.takeRoomBelow = [this] { TakeRoomBelow(); };
    parts.notRemembered = [this](const QString& why) { TellUnremembered(why); };
    host_ = std::make_unique<TWindowHost>(parts);
}

void TfRaetsel::btQuestionClick() {
    controller_->PressMainButton();
}

void TfRaetsel::btShowClick() {
    controller_->ShowSolution();
}

void TfRaetsel::mGameNewClick() {
    controller_->NewGame();
}

void TfRaetsel::mGameExitClick() {
    close();
}

QAction* TfRaetsel::LevelItem(int level) const {
    return FormElement<QAction>(*this, LevelItemName(level));
}

void TfRaetsel::mSettingsShapesShapesClick() {
    controller_->ToggleShapes();
}

void TfRaetsel::mSettingsShapesColorsClick() {
    controller_->ToggleColors();
}

void TfRaetsel::mSettingsFullScreenClick() {
    fullScreen_->Toggle();
}

void TfRaetsel::mHelpAboutClick() {
    boxes_.Show(AboutTitle(), AboutText(), riddle::TMessageKind::Information);
}

void TfRaetsel::AddLanguageItems() {
    auto* languages = new QActionGroup(this);
    languages->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const TLanguage& language : kLanguages) {
        const QString code = QString::fromLatin1(language.code);
        // Each language in its own name, the same in every language.
        auto* item = new QAction(QString::fromUtf8(language.name), languages);
        item->setObjectName(QStringLiteral("mSettingsLanguage_%1").arg(code));
        item->setCheckable(true);
        item->setChecked(code == CurrentLanguage());
        connect(item, &QAction::triggered, this, [this, code] { ChooseLanguage(code); });
        ui_->mSettingsLanguage->addAction(item);
    }
}

void TfRaetsel::ChooseLanguage(const QString& code) {
    SwitchLanguage(code);
    TellUnremembered(SaveLanguage(code));
}

void TfRaetsel::TellUnremembered(const std::optional<QString>& why) {
    if (why && !toldUnremembered_) {
        toldUnremembered_ = true;
        //: Said once when the language chosen cannot be kept for the next start; read by
        //: children of 6 to 12. %1 says why.
        boxes_.Show(
            windowTitle(),
            tr("D'Spill kann sech dës Wiel net fir déi nächste Kéier mierken. %1").arg(*why),
            riddle::TMessageKind::Warning);
    }
}

// The texts the window sets itself rather than its form.
void TfRaetsel::SetTextsOfCode() {
    ui_->StaticText1->setText(GameHeadline());
    for (const riddle::TLevel& level : riddle::kLevels) {
        LevelItem(level.number)->setText(RiddleText(level.name));
    }
    for (QAction* item : ui_->mSettingsLanguage->actions()) {
        item->setChecked(item->objectName().endsWith(QLatin1Char('_') + CurrentLanguage()));
    }
}

void TfRaetsel::Retranslate() {
    // The form's own texts come back translated, but so would its empty fields and its first
    // caption: what the game shows now is kept.
    QList<QLineEdit*> edits = ui_->centralwidget->findChildren<QLineEdit*>();
    QStringList texts;
    for (const QLineEdit* edit : edits) {
        texts << edit->text();
    }
    ui_->retranslateUi(this);
    for (qsizetype i = 0; i < edits.size(); ++i) {
        edits[i]->setText(texts[i]);
    }
    elements_->MainButton().Retranslate();
    for (TPictureElement& picture : elements_->Pictures()) {
        picture.Retranslate();
    }
    SetTextsOfCode();
    mnemonics_->Refresh();
    // A longer text must not be clipped: labels grow again from their stored places.
    TakeRoomBelow();
}

void TfRaetsel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && controller_) {
        Retranslate();
        controller_->AnnounceLanguageChange();
    }
    // The window is not meant to be maximised, even where the window manager offers it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
}
