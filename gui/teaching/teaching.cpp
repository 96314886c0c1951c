// The hint panel, the row outline and the two items of the help menu.
#include "gui/teaching/teaching.h"

#include <QAccessible>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/form/form_geometry.h"
#include "gui/game/game_host.h"
#include "gui/i18n/desktop_words.h"
#include "gui/teaching/working_text.h"
#include "riddle/riddle_series.h"
#include "riddle/texts.h"
#include "words/hint_ladder.h"

namespace {

// The board's rows as the form has them: a row ends with its sum field.
constexpr int kRowEnd = form::kSumLeft + form::kSumWidth;
// The outline runs in the 15 pixels between rows, clear of the shapes and the sum.
constexpr int kOutlineMargin = 5;
constexpr int kOutlinePen = 3;
// The panel shows this many lines of text at most, and scrolls beyond.
constexpr int kPanelLines = 9;
constexpr int kPanelGap = 8;

QRect Scaled(const QRect& r, double zoom) {
    return QRect(qRound(r.x() * zoom), qRound(r.y() * zoom), qRound(r.width() * zoom),
                 qRound(r.height() * zoom));
}

}  // namespace

TRowOutline::TRowOutline(QWidget* board) : QWidget(board) {
    setObjectName(QStringLiteral("wgRowOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TRowOutline::SetRows(const std::vector<int>& rows) {
    rows_ = rows;
    QStringList names;
    for (const int row : rows_) {
        names << TWorkingText::RowName(row);
    }
    setAccessibleName(names.join(QStringLiteral(", ")));
    setVisible(!rows_.empty());
    raise();
    update();
}

void TRowOutline::SetZoom(double zoom, QSize client) {
    zoom_ = zoom;
    setGeometry(Scaled(QRect(QPoint(0, 0), client), zoom));
    update();
}

QRect TRowOutline::RowRect(int row) const {
    const int top = form::RowTop(row) - kOutlineMargin;
    const int left = kOutlineMargin - 2;
    const QRect stored(left, top, kRowEnd + kOutlineMargin - 1 - left,
                       form::kShapeSide + 2 * kOutlineMargin);
    return Scaled(stored, zoom_);
}

void TRowOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = std::max(1.0, kOutlinePen * zoom_);
    // Dashed as well as dark, so that it stands apart from the shapes' own black outline.
    QPen outline(QColor(0x20, 0x20, 0x90), pen, Qt::DashLine);
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    for (const int row : rows_) {
        painter.drawRoundedRect(QRectF(RowRect(row)).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2),
                                6 * zoom_, 6 * zoom_);
    }
}

TTeaching::TTeaching(const TTeachingParts& parts, QObject* parent)
    : QObject(parent), parts_(parts) {
    hint_ = new QAction(this);
    hint_->setObjectName(QStringLiteral("mHelpHint"));
    hint_->setShortcut(QKeySequence(Qt::Key_F2));
    why_ = new QAction(this);
    why_->setObjectName(QStringLiteral("mHelpWhy"));
    why_->setShortcut(QKeySequence(Qt::Key_F3));
    QAction* first = parts_.help->actions().value(0);
    parts_.help->insertAction(first, hint_);
    parts_.help->insertAction(first, why_);
    parts_.help->insertSeparator(first);
    connect(hint_, &QAction::triggered, this, &TTeaching::Hint);
    connect(why_, &QAction::triggered, this, &TTeaching::Why);
    parts_.host->Listen(*this, this);
    place_ = parts_.host->ReserveBelowBoard(0, 0);
    connect(parts_.help, &QMenu::aboutToShow, this, &TTeaching::Sync);

    outline_ = new TRowOutline(parts_.board);

    Retranslate();
    SetZoom(1.0);
    Sync();
}

TTeaching::~TTeaching() = default;

// Built on the first hint: a window whose player asks for none makes none of it, and starts
// without its cost.
void TTeaching::MakePanel() {
    if (panel_) {
        return;
    }
    panel_ = new QFrame(parts_.board);
    panel_->setObjectName(QStringLiteral("frTeaching"));
    panel_->setFrameShape(QFrame::StyledPanel);
    header_ = new QLabel(panel_);
    header_->setObjectName(QStringLiteral("laTeachingHeader"));
    body_ = new QLabel;
    body_->setObjectName(QStringLiteral("laTeachingText"));
    body_->setWordWrap(true);
    body_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    body_->setTextFormat(Qt::PlainText);
    // A screen reader reaches the text with the keyboard, and can read it line by line.
    body_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    body_->setFocusPolicy(Qt::TabFocus);
    scroll_ = new QScrollArea(panel_);
    scroll_->setObjectName(QStringLiteral("saTeaching"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidget(body_);
    auto* layout = new QVBoxLayout(panel_);
    layout->addWidget(header_);
    layout->addWidget(scroll_, 1);
    panel_->hide();
    // Its room is the panel's and the gap under it as the teaching reckons them, whatever the
    // panel's layout makes of the height it is given.
    parts_.host->AddBelowBoard(place_, panel_, [this] { return PanelHeight(); });
    SetZoom(zoom_);
}

int TTeaching::HintsAvailable() const {
    return words::HintsAvailable(explanation_);
}

std::pair<int, int> TTeaching::HintPlace() const {
    return words::HintPlace(explanation_, hints_);
}

void TTeaching::Sync() {
    UpdateActions();
}

void TTeaching::NewRiddle(const riddle::TShownRiddle& shown) {
    shown_ = shown;
    explanation_ = riddle::Explain(riddle::BoardOf(shown_));
    MakeTexts();
    hints_ = 0;
    marked_ = false;
    wrong_ = {};
    typed_ = {};
    mode_ = TMode::Hidden;
    Render();
    UpdateActions();
}

void TTeaching::MakeTexts() {
    text_ = std::make_unique<TWorkingText>(explanation_, shown_.symbols, TWorkingStyle{false});
    spoken_ = std::make_unique<TWorkingText>(explanation_, shown_.symbols, TWorkingStyle{true});
}

void TTeaching::Reset() {
    explanation_ = riddle::TExplanation();
    text_.reset();
    spoken_.reset();
    typed_ = {};
    hints_ = 0;
    marked_ = false;
    wrong_ = {};
    mode_ = TMode::Hidden;
    Render();
    UpdateActions();
}

// The verdicts as the evaluation gave them: the solution overwrites the fields later.
void TTeaching::Marked(const TAnswersMarked& marked) {
    marked_ = true;
    for (std::size_t i = 0; i < wrong_.size(); ++i) {
        wrong_[i] = !marked.right[i];
        typed_[i] = marked.answers[i];
    }
    UpdateActions();
}

void TTeaching::UpdateActions() {
    const TPhase phase = parts_.host->Snapshot().phase;
    hint_->setEnabled(phase == TPhase::Evaluate && hints_ < HintsAvailable());
    why_->setEnabled(phase == TPhase::Next && explanation_.complete);
}

void TTeaching::Hint() {
    Sync();
    if (!hint_->isEnabled()) {
        return;
    }
    ++hints_;
    parts_.host->CountHint();
    mode_ = TMode::Hints;
    Render();
    UpdateActions();
    emit Spoken(HintText(*spoken_));
}

void TTeaching::Why() {
    Sync();
    if (!why_->isEnabled()) {
        return;
    }
    mode_ = TMode::Why;
    Render();
    emit Spoken(WhyText(*spoken_));
}

QString TTeaching::HintText(const TWorkingText& text) const {
    return FromWords(words::HintText(text.Words(), explanation_, hints_));
}

QString TTeaching::WhyText(const TWorkingText& text) const {
    words::TMarkedAnswers marked;
    marked.wrong = wrong_;
    for (std::size_t i = 0; i < typed_.size(); ++i) {
        marked.typed[i] = ToWords(typed_[i].trimmed());
    }
    return FromWords(words::WhyText(text.Words(), explanation_, marked));
}

void TTeaching::Render() {
    if (mode_ == TMode::Hidden && !panel_) {
        outline_->SetRows({});
        return;
    }
    MakePanel();
    std::vector<int> rows;
    switch (mode_) {
        case TMode::Hidden:
            header_->clear();
            body_->clear();
            break;
        case TMode::Hints:
            header_->setText(FromWords(words::HintHeader(hints_, WindowWords())));
            body_->setText(HintText(*text_));
            rows = words::HintRows(explanation_, hints_);
            break;
        case TMode::Why:
            header_->setText(FromWords(words::WhyHeader(hints_, WindowWords())));
            body_->setText(WhyText(*text_));
            rows = words::WhyRows(explanation_, wrong_);
            break;
    }
    panel_->setAccessibleName(header_->text());
    panel_->setAccessibleDescription(body_->text());
    outline_->SetRows(rows);
    panel_->setVisible(mode_ != TMode::Hidden);
    scroll_->verticalScrollBar()->setValue(0);
    if (mode_ != TMode::Hidden) {
        QAccessibleEvent changed(body_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    SetZoom(zoom_);
    const int height = PanelHeight();
    if (height != height_) {
        height_ = height;
        emit HeightChanged();
    }
}

int TTeaching::BodyHeight() const {
    const QMargins margins = panel_->layout()->contentsMargins();
    const int width = panel_->width() - 2 * panel_->frameWidth() - margins.left() - margins.right();
    if (body_->text().isEmpty()) {
        return 0;
    }
    // A few pixels to spare: a rounded font height must not bring the scroll bar in.
    const int wanted = body_->heightForWidth(std::max(1, width)) + 4;
    const int most = body_->fontMetrics().lineSpacing() * kPanelLines;
    if (wanted <= most) {
        return wanted;
    }
    // Scrolled: the text wraps in the room the scroll bar leaves.
    return most;
}

int TTeaching::PanelHeight() const {
    if (mode_ == TMode::Hidden || !panel_) {
        return 0;
    }
    const QMargins margins = panel_->layout()->contentsMargins();
    return margins.top() + margins.bottom() + header_->sizeHint().height() +
           panel_->layout()->spacing() + BodyHeight() + 2 * panel_->frameWidth() +
           qRound(kPanelGap * zoom_);
}

void TTeaching::SetZoom(double zoom) {
    zoom_ = zoom;
    outline_->SetZoom(zoom, parts_.client);
    if (!panel_) {
        return;
    }
    QFont font = parts_.board->font();
    font.setPixelSize(std::max(leastFontPixels_, qRound(parts_.fontPixels * zoom)));
    body_->setFont(font);
    font.setBold(true);
    header_->setFont(font);
    const int gap = qRound(kPanelGap * zoom);
    panel_->layout()->setContentsMargins(gap, gap / 2, gap, gap / 2);
    panel_->layout()->setSpacing(gap / 2);
    const int width = qRound(parts_.client.width() * zoom) - 2 * gap;
    if (mode_ == TMode::Hidden) {
        // Hidden, it takes no room below the board, where the window ends.
        panel_->setGeometry(0, 0, width, 1);
    } else {
        // The window places it below the board (IGameHost::AddBelowBoard).
        panel_->resize(width, PanelHeight() - gap);
    }
}

void TTeaching::Zoomed(const TZoom& zoom) {
    leastFontPixels_ = zoom.leastTextPixels;
    SetZoom(zoom.factor);
}

void TTeaching::SetLeastFontPixels(int pixels) {
    leastFontPixels_ = pixels;
    SetZoom(zoom_);
}

void TTeaching::Retranslate() {
    //: The help menu's item that gives the next hint for the riddle on the board (key F2).
    //: Read by children of 6 to 12.
    hint_->setText(tr("Tipp"));
    //: The help menu's item that explains the whole riddle once it is marked. Read by children
    //: of 6 to 12.
    why_->setText(tr("Firwat?"));
    if (text_) {
        MakeTexts();
    }
    outline_->SetRows(outline_->Rows());
    Render();
}
