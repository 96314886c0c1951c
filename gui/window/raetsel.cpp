// The main window: layout, start-up, New game and the commands.
#include "gui/window/raetsel.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "gui/i18n/game_texts.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "gui/worksheet/worksheet_dialog.h"
#include "riddle/levels.h"
#include "ui_raetsel.h"

namespace {

// The stored layout gives font heights in pixels, and bold and underlined faces, through these
// dynamic properties: a font in the form itself would be loaded at the default height first.
constexpr const char* kPixelHeight = "pixelHeight";
constexpr const char* kBold = "bold";
constexpr const char* kUnderline = "underline";
// Labels marked so grow with their text from their stored left and top.
constexpr const char* kAutoSize = "autoSize";

template <typename T>
T* Child(const QObject* root, const QString& name) {
    T* child = root->findChild<T*>(name);
    Q_ASSERT_X(child, "TfRaetsel", qPrintable(name));
    return child;
}

// The form's fonts, at `zoom` times their stored heights.
void ApplyFonts(QWidget* root, double zoom = 1.0) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property(kPixelHeight);
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(qRound(height.toInt() * zoom));
            font.setBold(widget->property(kBold).toBool());
            font.setUnderline(widget->property(kUnderline).toBool());
            widget->setFont(font);
        }
    }
}

void GrowLabels(QWidget* root) {
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (label->property(kAutoSize).toBool()) {
            const QSize hint = label->sizeHint();
            label->resize(std::max(label->width(), hint.width()),
                          std::max(label->height(), hint.height()));
        }
    }
}

// The score table's column widths in the stored layout.
constexpr int kScoreColumns[] = {115, 63};

void ShapeScoreGrid(TStringGrid* grid) {
    QFont font = grid->font();
    font.setStyleHint(QFont::Monospace);
    grid->setFont(font);
    grid->SetColumns({kScoreColumns[0], kScoreColumns[1]});
}

QRect Scaled(const QRect& r, double zoom) {
    return QRect(qRound(r.x() * zoom), qRound(r.y() * zoom), qRound(r.width() * zoom),
                 qRound(r.height() * zoom));
}

// Zoom steps: each press of Ctrl++ or Ctrl+- multiplies or divides by this.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.5;

}  // namespace

QString BoardCellName(int row, int cell) {
    return QStringLiteral("shN%1%2").arg(row).arg(cell < 3 ? cell : cell + 1);
}

TfRaetsel::TfRaetsel(riddle::TRandomSource* random, QWidget* parent)
    : QMainWindow(parent),
      ui_(std::make_unique<Ui::TfRaetsel>()),
      boxes_(this),
      errors_(boxes_),
      random_(random ? random : &ownRandom_) {
    // Windows' Consolas is rarely on other systems; a narrow monospace face keeps the score
    // column within its cells.
    QFont::insertSubstitutions(QStringLiteral("Consolas"),
                               {QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono"),
                                QStringLiteral("Liberation Mono")});
    // The base font first, so that the elements are built with it and no other font is loaded
    // on the way.
    QFont base = font();
    base.setPixelSize(kBaseFontPixels);
    setFont(base);
    // Menus are windows of their own and inherit no font: the drop-downs of the menu bar, its
    // overflow menu and the answer fields' context menus all take the base font this way.
    QApplication::setFont(base, "QMenu");
    ui_->setupUi(this);
    ApplyLayout();
    StoreLayout();
    ConnectCommands();
    AddZoomCommands();
    FormCreate();
    FitToScreen();
}

TfRaetsel::~TfRaetsel() = default;

void TfRaetsel::ApplyLayout() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ApplyFonts(this);
    AddLanguageItems();
    SetTextsOfCode();
    GrowLabels(ui_->centralwidget);
    ShapeScoreGrid(ui_->sgEval);
    const auto* digits = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this);
    for (QLineEdit* edit : {ui_->edAnswer0, ui_->edAnswer1, ui_->edAnswer2, ui_->edAnswerR}) {
        edit->setValidator(digits);
    }
    ui_->mGameNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    ui_->mGameExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // Shown as one choice of four; the handlers still set every mark themselves.
    auto* levels = new QActionGroup(this);
    levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const riddle::TLevel& level : riddle::kLevels) {
        levels->addAction(LevelItem(level.number));
    }
    move(140, 104);
    resize(kClientWidth, kClientHeight + ui_->mMenu->sizeHint().height());
}

void TfRaetsel::StoreLayout() {
    for (QWidget* widget : ui_->centralwidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* shape = qobject_cast<TShape*>(widget)) {
            shape->StoreGeometry();
        } else {
            stored_.push_back({widget, widget->geometry()});
        }
    }
}

void TfRaetsel::SetZoom(double factor) {
    zoom_ = factor;
    ApplyFonts(this, factor);
    for (const TStoredPlace& place : stored_) {
        place.widget->setGeometry(Scaled(place.geometry, factor));
    }
    for (TShape* shape : ui_->centralwidget->findChildren<TShape*>()) {
        shape->SetZoom(factor);
    }
    // Rounded font heights need not scale a text's width exactly.
    GrowLabels(ui_->centralwidget);
    ui_->sgEval->SetColumns({qRound(kScoreColumns[0] * factor), qRound(kScoreColumns[1] * factor)});
    for (TPictureElement& picture : evals_) {
        picture.SetZoom(factor);
    }
    resize(qRound(kClientWidth * factor),
           qRound(kClientHeight * factor) + ui_->mMenu->sizeHint().height());
    // Keep the window inside its screen's available area.
    if (const QScreen* where = screen()) {
        const QRect area = where->availableGeometry();
        const QSize frame = FrameAllowance();
        const int x = std::clamp(pos().x(), area.left(),
                                 std::max(area.left(), area.right() + 1 - width() - frame.width()));
        const int y =
            std::clamp(pos().y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - height() - frame.height()));
        move(x, y);
    }
}

QSize TfRaetsel::FrameAllowance() const {
    if (isVisible() && windowHandle()) {
        return frameGeometry().size() - geometry().size();
    }
    constexpr int kBorder = 4;
    return QSize(2 * kBorder, style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kBorder);
}

double TfRaetsel::LargestZoom() const {
    const QScreen* where = screen();
    if (!where) {
        return 1.0;
    }
    const QSize area = where->availableGeometry().size() - FrameAllowance();
    const int menu = ui_->mMenu->sizeHint().height();
    return std::min(double(area.width()) / kClientWidth,
                    double(area.height() - menu) / kClientHeight);
}

void TfRaetsel::FitToScreen() {
    const QScreen* where = screen();
    if (!where) {
        return;
    }
    const QRect needed(pos(), size() + FrameAllowance());
    if (where->availableGeometry().contains(needed)) {
        return;
    }
    startZoom_ = std::max(kSmallestZoom, std::min(1.0, LargestZoom()));
    SetZoom(startZoom_);
}

void TfRaetsel::AddZoomCommands() {
    const auto add = [this](const char* name, QList<QKeySequence> keys, auto zoom) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, [this, zoom] {
            SetZoom(std::clamp(zoom(), std::min(kSmallestZoom, startZoom_),
                               std::max(startZoom_, LargestZoom())));
        });
        addAction(action);
    };
    add("acZoomIn", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { return zoom_ * kZoomStep; });
    add("acZoomOut", {QKeySequence::ZoomOut}, [this] { return zoom_ / kZoomStep; });
    add("acZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { return startZoom_; });
}

void TfRaetsel::ConnectCommands() {
    const auto command = [this](void (TfRaetsel::*handler)()) {
        return [this, handler] { errors_.Run([this, handler] { (this->*handler)(); }); };
    };
    connect(ui_->btQuestion, &QPushButton::clicked, this, command(&TfRaetsel::btQuestionClick));
    connect(ui_->btShow, &QPushButton::clicked, this, command(&TfRaetsel::btShowClick));

    const std::pair<QAction*, void (TfRaetsel::*)()> items[] = {
        {ui_->mGameNew, &TfRaetsel::mGameNewClick},
        {ui_->mGameWorksheet, &TfRaetsel::mGameWorksheetClick},
        {ui_->mGameExit, &TfRaetsel::mGameExitClick},
        {ui_->mSettingsLevel1, &TfRaetsel::mSettingsLevel1Click},
        {ui_->mSettingsLevel2, &TfRaetsel::mSettingsLevel2Click},
        {ui_->mSettingsLevel3, &TfRaetsel::mSettingsLevel3Click},
        {ui_->mSettingsLevel4, &TfRaetsel::mSettingsLevel4Click},
        {ui_->mSettingsShapesShapes, &TfRaetsel::mSettingsShapesShapesClick},
        {ui_->mSettingsShapesColors, &TfRaetsel::mSettingsShapesColorsClick},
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
    riddle::TElements elements;
    for (int r = 0; r < 4; ++r) {
        for (int cell = 0; cell < 6; ++cell) {
            elements.aCells[r][cell] = Child<TShape>(this, BoardCellName(r, cell));
        }
    }
    for (int r = 0; r < 4; ++r) {
        results_[r] = TEditField(Child<QLineEdit>(this, QStringLiteral("edResult%1").arg(r)));
        elements.aResults[r] = &results_[r];
    }
    for (int i = 0; i < 3; ++i) {
        elements.aLegend[i] = Child<TShape>(this, QStringLiteral("shShape%1").arg(i));
    }
    QLineEdit* answerEdits[] = {ui_->edAnswer0, ui_->edAnswer1, ui_->edAnswer2, ui_->edAnswerR};
    for (int r = 0; r < 4; ++r) {
        answers_[r] = TEditField(answerEdits[r]);
        elements.aAnswers[r] = &answers_[r];
    }
    for (int r = 0; r < 4; ++r) {
        evals_[r] =
            TPictureElement(Child<QLabel>(this, QStringLiteral("imEval%1").arg(r)), &pictures_);
        elements.aEvals[r] = &evals_[r];
    }
    grid_ = TGridElement(ui_->sgEval);
    btQuestion_ = TButtonElement(ui_->btQuestion);
    btShow_ = TButtonElement(ui_->btShow);
    shapesItem_ = TMenuItemElement(ui_->mSettingsShapesShapes);
    colorsItem_ = TMenuItemElement(ui_->mSettingsShapesColors);
    elements.sgEval = &grid_;
    elements.btQuestion = &btQuestion_;
    elements.btShow = &btShow_;
    elements.mSettingsShapesShapes = &shapesItem_;
    elements.mSettingsShapesColors = &colorsItem_;
    elements.dialogs = &boxes_;
    game_.emplace(elements, *random_);

    for (TPictureElement& picture : evals_) {
        picture.Clear();
    }
    if (random_ == &ownRandom_) {
        ownRandom_.Seed(riddle::TickCountSeed());
    }
    State().iLevelChosen = 1;
    ui_->mGameNew->trigger();
}

void TfRaetsel::btQuestionClick() {
    game_->PressMainButton();
}

void TfRaetsel::btShowClick() {
    game_->ShowSolution();
}

void TfRaetsel::mGameNewClick() {
    game_->NewGame();
}

void TfRaetsel::mGameWorksheetClick() {
    TWorksheetOptions options;
    options.level = State().iLevelChosen;
    options.shapes = ui_->mSettingsShapesShapes->isChecked();
    options.colors = ui_->mSettingsShapesColors->isChecked();
    TWorksheetDialog dialog(options, boxes_, this);
    if (worksheetExec_) {
        worksheetExec_(dialog);
    } else {
        dialog.exec();
    }
}

void TfRaetsel::mGameExitClick() {
    close();
}

QAction* TfRaetsel::LevelItem(int level) const {
    QAction* const items[] = {ui_->mSettingsLevel1, ui_->mSettingsLevel2, ui_->mSettingsLevel3,
                              ui_->mSettingsLevel4};
    static_assert(std::size(items) == riddle::kLevels.size());
    return items[level - riddle::kFirstLevel];
}

void TfRaetsel::ChooseLevel(int level) {
    for (const riddle::TLevel& item : riddle::kLevels) {
        LevelItem(item.number)->setChecked(item.number == level);
    }
    State().iLevelChosen = level;
}

void TfRaetsel::mSettingsShapesShapesClick() {
    ui_->mSettingsShapesShapes->setChecked(!ui_->mSettingsShapesShapes->isChecked());
}

void TfRaetsel::mSettingsShapesColorsClick() {
    ui_->mSettingsShapesColors->setChecked(!ui_->mSettingsShapesColors->isChecked());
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
    SaveLanguage(code);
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
    btQuestion_.Retranslate();
    for (TPictureElement& picture : evals_) {
        picture.Retranslate();
    }
    SetTextsOfCode();
    // A longer text must not be clipped: labels grow again from their stored places.
    SetZoom(zoom_);
}

void TfRaetsel::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && game_) {
        Retranslate();
    }
    // The window is not meant to be maximised, even where the window manager offers it.
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized)) {
        QTimer::singleShot(0, this,
                           [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
    }
}
