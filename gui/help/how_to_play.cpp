// The how-to-play page, its texts and its pictures.
#include "gui/help/how_to_play.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "gui/elements/qt_elements.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "riddle/game_state.h"
#include "riddle/levels.h"
#include "riddle/texts.h"

namespace {

// The page's own texts, in the order it shows them. "%1" and the like stand for the window's
// captions, filled in below in the language spoken now.
enum class TPart { Title, Heading, Text, Caption, Item };
struct TPageText {
    TPart part;
    const char* text;
};

// Pictures are placed after the text that names them in this table.
enum class TPicture { None, RowOfThree, Doubled, Question, Answers, Verdicts };
// What a text's "%1", "%2" and "%3" stand for: the window's captions, or the next level's name.
enum class TCaptionFill {
    None,
    Start,
    Result,
    Evaluate,
    Solution,
    Next,
    Settings,
    Difficulty,
    NewGame,
    Symbols,
    Shapes,
    Colors,
    Level,
    Help,
    Hint,
    Why,
    ReadAloud,
    FullScreen,
    DigitPad,
    Player
};
struct TPagePiece {
    TPageText text;
    TPicture picture = TPicture::None;
    std::array<TCaptionFill, 3> fills{};
};

const TPagePiece kPage[] = {
    //: The title of the how-to-play page and its window; the page is read by children of 6 to 12
    //: and read aloud to them. The same words as the item of the help menu.
    {{TPart::Title, QT_TRANSLATE_NOOP("THowToPlay", "Wéi spillt een?")}},
    //: How-to-play page (children of 6 to 12): a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "D'Rätsel")}},
    //: How-to-play page: the riddle in three sentences. A symbol is a coloured shape.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Hannert all Zeechen verstoppt sech eng Ziffer vun 1 bis 9. "
                                     "Déi dräi Zeechen hu verschidden Zifferen. Fann eraus, wéi "
                                     "eng!")}},
    //: How-to-play page: a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Déi dräi Reien")}},
    //: How-to-play page: the three rows of sums at the top of the board.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Déi éischt dräi Reie si Rechnungen: d'Zeechen ginn "
                                     "zesummegezielt, an hannert dem „=“ steet d'Zomm.")}},
    //: How-to-play page: says in words what the picture above shows (three blue circles, = 6).
    {{TPart::Caption, QT_TRANSLATE_NOOP("THowToPlay",
                                        "Dräi Kreeser maachen zesumme 6, also ass all Krees 2 "
                                        "wäert.")},
     TPicture::RowOfThree},
    //: How-to-play page: a heading; two symbols side by side in one column.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Zwee Zeechen niewentenee")}},
    //: How-to-play page: a doubled shape counts twice.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Heiansdo stinn zwee Zeechen niewentenee, ouni „+“ "
                                     "dertëschent. Si zielen allebéid: e Stär, deen duebel do "
                                     "steet, zielt duebel.")}},
    //: How-to-play page: the picture above in words (two stars, then two single circles, = 10).
    {{TPart::Caption,
      QT_TRANSLATE_NOOP("THowToPlay", "Zwee Stären an zwee Kreeser: 3 + 3 + 2 + 2 = 10.")},
     TPicture::Doubled},
    //: How-to-play page: a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Déi lescht Rei")}},
    //: How-to-play page: the fourth row shows "?" instead of its sum.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "An der leschter Rei steet e „?“ amplaz vun der Zomm. Déi "
                                     "Zomm solls du fannen.")}},
    //: How-to-play page: the picture above in words (circle + star + star = ?).
    {{TPart::Caption, QT_TRANSLATE_NOOP("THowToPlay", "Hei ass d'Resultat 2 + 3 + 3 = 8.")},
     TPicture::Question},
    //: How-to-play page: a heading; how a game begins.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Ufänken")}},
    //: How-to-play page: %1 is the main button's caption before the first riddle ("Start").
    {{TPart::Text,
      QT_TRANSLATE_NOOP("THowToPlay", "Dréck op „%1“: da kënnt dat éischt Rätsel op den Ecran.")},
     TPicture::None,
     {TCaptionFill::Start}},
    //: How-to-play page: a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Wat kënnt wouhin?")}},
    //: How-to-play page: what to type where. %1 is the label of the last answer field
    //: ("Resultat"), %2 the main button's caption for checking the answers ("Änwert").
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Riets stinn déi dräi Zeechen nach eng Kéier. Schreif "
                                     "hannert all Zeechen seng Ziffer an hannert „%1“ d'Zomm vun "
                                     "der leschter Rei. Dréck dann op „%2“.")},
     TPicture::None,
     {TCaptionFill::Result, TCaptionFill::Evaluate}},
    //: How-to-play page: the picture above in words (circle = 2, star = 3, result = 8).
    {{TPart::Caption,
      QT_TRANSLATE_NOOP("THowToPlay", "De Krees ass 2, de Stär 3, an d'Resultat 8.")},
     TPicture::Answers},
    //: How-to-play page: a heading; the check mark and the cross beside each answer.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Haken a Kräiz")}},
    //: How-to-play page: %1 is the caption "Änwert" (check), %2 the solution button
    //: ("Léisung"), %3 the caption "Weider" (next).
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "No „%1“ weist e Bild bei all Äntwert, ob se stëmmt: den "
                                     "Haken heescht richteg, d'Kräiz heescht falsch. Wann eppes "
                                     "falsch ass, weist „%2“ dir déi richteg Äntwerten. Mat „%3“ "
                                     "kënnt dat nächst Rätsel.")},
     TPicture::Verdicts,
     {TCaptionFill::Evaluate, TCaptionFill::Solution, TCaptionFill::Next}},
    //: How-to-play page: a heading; the hints, for a child who is stuck.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Wann s du net weiderkënns")}},
    //: How-to-play page: %1 is the menu "Hëllef" (help), %2 its item "Tipp" (hint), whose key
    //: is F2. Each press of it gives the next step of the way to the answers.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Ënner „%1“ → „%2“ (F2) kriss du en Tipp: wéi eng Rei s du "
                                     "als éischt ukucke solls, a firwat. Bei all weiderem Drock "
                                     "kënnt de nächste Schrëtt.")},
     TPicture::None,
     {TCaptionFill::Help, TCaptionFill::Hint}},
    //: How-to-play page: %1 is the caption "Änwert" (check), %2 the menu "Hëllef" (help), %3
    //: its item "Firwat?" (why?), which shows the whole way to the answers.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "No „%1“ weist „%2“ → „%3“ dir de ganze Wee bis bei "
                                     "d'Léisung, an a wéi engem Schrëtt eng falsch Äntwert "
                                     "hierkënnt.")},
     TPicture::None,
     {TCaptionFill::Evaluate, TCaptionFill::Help, TCaptionFill::Why}},
    //: How-to-play page: a heading; the digit keys on the screen, for a tablet or a whiteboard.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Ziffere mam Fanger")}},
    //: How-to-play page: %1 is the menu "Astellungen" (settings), %2 its item "Zifferen um
    //: Ecran" (digits on the screen), which shows large digit keys below the board; the key with
    //: the arrow (⌫) takes the last digit away. Read by children of 6 to 12.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Ouni Tastatur, op engem Tablet oder un der Tafel: „%1“ → "
                                     "„%2“ weist grouss Zifferen ënner dem Rätsel. Tipp op eng "
                                     "Ziffer, da kënnt se an d'Feld, an deem s du grad schreifs. "
                                     "Mat ⌫ hëls du déi lescht Ziffer nees ewech.")},
     TPicture::None,
     {TCaptionFill::Settings, TCaptionFill::DigitPad}},
    //: How-to-play page: a heading; the child chooses their own name, where the teacher has
    //: set up a class.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Wien spillt?")}},
    //: How-to-play page: %1 is the menu "Astellungen" (settings), %2 its item "Spiller…"
    //: (player), which is there once a teacher has set up a class.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Wann deng Enseignante oder däin Enseignant eng Klass "
                                     "ugeluecht huet, wiels du ënner „%1“ → „%2“ däin Numm. Da "
                                     "weess d'Spill, wat s du scho gespillt hues.")},
     TPicture::None,
     {TCaptionFill::Settings, TCaptionFill::Player}},
    //: How-to-play page: a heading; reading aloud and the whole screen.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Virliesen a ganzen Ecran")}},
    //: How-to-play page: %1 is the menu "Astellungen" (settings), %2 its item "Virliesen" (read
    //: aloud); Ctrl+R reads the riddle again. German keyboards print Ctrl as Strg.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Mat „%1“ → „%2“ liest d'Spill dir all Rätsel vir. Ctrl+R "
                                     "liest et nach eng Kéier.")},
     TPicture::None,
     {TCaptionFill::Settings, TCaptionFill::ReadAloud}},
    //: How-to-play page: %1 is the button "Virliesen" (read aloud) at the bottom of this page,
    //: which reads the whole page aloud.
    {{TPart::Text,
      QT_TRANSLATE_NOOP("THowToPlay", "Ënnen op dëser Säit liest „%1“ dir dës ganz Säit vir.")},
     TPicture::None,
     {TCaptionFill::ReadAloud}},
    //: How-to-play page: %1 is the menu "Astellungen" (settings), %2 its item "Ganzen Ecran"
    //: (full screen), whose key is F11; Esc leaves it. For a projector in a classroom.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "„%1“ → „%2“ (F11) weist d'Spill um ganzen Ecran, grouss "
                                     "genuch fir d'ganz Klass. Mat Esc kënnt d'Fënster zréck.")},
     TPicture::None,
     {TCaptionFill::Settings, TCaptionFill::FullScreen}},
    //: How-to-play page: a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Schwieregkeet")}},
    //: How-to-play page: %1 is the menu "Astellungen" (settings), %2 its item "Schwieregkeet".
    {{TPart::Text,
      QT_TRANSLATE_NOOP("THowToPlay", "Ënner „%1“ → „%2“ wiels du, wéi schwéier d'Rätsele sinn:")},
     TPicture::None,
     {TCaptionFill::Settings, TCaptionFill::Difficulty}},
    //: How-to-play page: %1 is the name of level 1 ("ganz einfach").
    {{TPart::Item,
      QT_TRANSLATE_NOOP("THowToPlay", "%1: all Rei weist dräimol datselwecht Zeechen.")},
     TPicture::None,
     {TCaptionFill::Level}},
    //: How-to-play page: %1 is the name of level 2 ("zimlech einfach").
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay",
                                     "%1: eng Rei weist dräimol datselwecht Zeechen, an deenen "
                                     "anere Reie sinn d'Zeechen gemëscht.")},
     TPicture::None,
     {TCaptionFill::Level}},
    //: How-to-play page: %1 is the name of level 3 ("net ëmmer einfach").
    {{TPart::Item,
      QT_TRANSLATE_NOOP("THowToPlay", "%1: dobäi stinn heiansdo zwee Zeechen niewentenee.")},
     TPicture::None,
     {TCaptionFill::Level}},
    //: How-to-play page: %1 is the name of level 4 ("zimlech schwiereg").
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay",
                                     "%1: vill Zeechen stinn zu zwee, an der leschter Rei "
                                     "iwwerall.")},
     TPicture::None,
     {TCaptionFill::Level}},
    //: How-to-play page: %1 is the command "Nei" (new game) of the first menu.
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Eng nei Schwieregkeet gëllt eréischt, wann s du „%1“ "
                                     "wiels.")},
     TPicture::None,
     {TCaptionFill::NewGame}},
    //: How-to-play page: a heading; the two options.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Formen a Faarwen")}},
    //: How-to-play page: %1 is the menu item "Zueleformen" (symbols), %2 and %3 its options
    //: "verschidde Formen" (different shapes) and "verschidde Faarwen" (different colours).
    {{TPart::Text, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Ënner „%1“ wiels du, wéi d'Zeechen sech ënnerscheeden: mat "
                                     "„%2“ an der Form, mat „%3“ an der Faarf. Mat allebéid ass "
                                     "et am einfachsten.")},
     TPicture::None,
     {TCaptionFill::Symbols, TCaptionFill::Shapes, TCaptionFill::Colors}},
    //: How-to-play page: a heading.
    {{TPart::Heading, QT_TRANSLATE_NOOP("THowToPlay", "Mat der Tastatur")}},
    //: How-to-play page: the keys, one per line. Name the keys as the keyboards of the language
    //: print them (German: Strg for Ctrl).
    {{TPart::Item,
      QT_TRANSLATE_NOOP("THowToPlay", "Tab: op dat nächst Feld oder de nächste Knäppchen")}},
    //: How-to-play page: a key line; Space is the space bar.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Enter oder Leertast: de Knäppchen drécken, deen ausgewielt "
                                     "ass")}},
    //: How-to-play page: a key line.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "Ziffertasten: d'Äntwert schreiwen")}},
    //: How-to-play page: a key line; F2 gives a hint, as the item "Tipp" of the help menu does.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "F2: en Tipp")}},
    //: How-to-play page: a key line; %1 is the help menu's item "Firwat?" (why?), whose key is
    //: F3: once the answers are checked, it shows the whole way to them.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "F3: „%1“, de ganze Wee bis bei d'Léisung")},
     TPicture::None,
     {TCaptionFill::Why}},
    //: How-to-play page: a key line; with reading aloud on, the riddle is read once more.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "Ctrl+R: d'Rätsel nach eng Kéier virliesen")}},
    //: How-to-play page: a key line.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "Ctrl+N: en neit Spill")}},
    //: How-to-play page: a key line.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Ctrl++ a Ctrl+-: d'Fënster méi grouss oder méi kleng; "
                                     "Ctrl+0: nees normal")}},
    //: How-to-play page: a key line; Alt and the first letter of a menu's name open that menu.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay",
                                     "Alt an den éischte Buschtaf vun engem Menü: de Menü "
                                     "opmaachen")}},
    //: How-to-play page: a key line; F11 shows the game on the whole screen, Esc leaves it.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "F11: ganzen Ecran; Esc: nees d'Fënster")}},
    //: How-to-play page: a key line.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "F1: dës Säit")}},
    //: How-to-play page: a key line.
    {{TPart::Item, QT_TRANSLATE_NOOP("THowToPlay", "Ctrl+Q: d'Spill zoumaachen")}},
};

QString Translated(const char* text) {
    return QCoreApplication::translate("THowToPlay", text);
}
QString WindowText(const char* text) {
    return QCoreApplication::translate("TfRaetsel", text);
}

// What `fill` stands for in the language spoken now; `level` counts the levels named so far.
QString Filled(TCaptionFill fill, std::size_t& level) {
    switch (fill) {
        case TCaptionFill::Start:
            return RiddleText(riddle::kCaptionStart);
        case TCaptionFill::Result:
            return WindowText("Resultat");
        case TCaptionFill::Evaluate:
            return RiddleText(riddle::kCaptionEvaluate);
        case TCaptionFill::Solution:
            return WindowText("Léisung");
        case TCaptionFill::Next:
            return RiddleText(riddle::kCaptionNext);
        case TCaptionFill::Settings:
            return WindowText("Astellungen");
        case TCaptionFill::Difficulty:
            return WindowText("Schwieregkeet");
        case TCaptionFill::NewGame:
            return WindowText("Nei");
        case TCaptionFill::Symbols:
            return WindowText("Zueleformen");
        case TCaptionFill::Shapes:
            return WindowText("verschidde Formen");
        case TCaptionFill::Colors:
            return WindowText("verschidde Faarwen");
        case TCaptionFill::Help:
            return WindowText("Hëllef");
        case TCaptionFill::Hint:
            return QCoreApplication::translate("TTeaching", "Tipp");
        case TCaptionFill::Why:
            return QCoreApplication::translate("TTeaching", "Firwat?");
        case TCaptionFill::ReadAloud:
            return QCoreApplication::translate("TReading", "Virliesen");
        case TCaptionFill::FullScreen:
            return WindowText("Ganzen Ecran");
        case TCaptionFill::DigitPad:
            return QCoreApplication::translate("TTouchPad", "Zifferen um Ecran");
        case TCaptionFill::Player:
            return QCoreApplication::translate("TPupilsDesk", "Spiller…");
        case TCaptionFill::Level:
            return level < riddle::kLevels.size() ? RiddleText(riddle::kLevels[level++].name)
                                                  : QString();
        case TCaptionFill::None:
            break;
    }
    return QString();
}

struct TLook {
    int kind;
    int color;
};
constexpr TLook kCircle{riddle::stCircle, riddle::clBlue};
constexpr TLook kStar{riddle::stStar, riddle::clYellow};

// The pictures are drawn at the screen's pixel ratio, so they stay sharp where it is above 1.
class TPainted {
public:
    TPainted(QSize size, qreal ratio) : image_(size * ratio, QImage::Format_ARGB32_Premultiplied) {
        image_.setDevicePixelRatio(ratio);
        image_.fill(Qt::transparent);
    }
    QImage& Image() { return image_; }

private:
    QImage image_;
};

constexpr int kSide = 44;       // a shape in the pictures
constexpr int kPairStep = 30;   // where the second shape of a pair starts
constexpr int kSignWidth = 30;  // room for "+" and "="
constexpr int kPictureMargin = 4;

// One row of the board: columns of one or two shapes, "+" between them, "=" and the sum.
QImage RowPicture(const std::vector<std::vector<TLook>>& columns, const QString& sum,
                  const QFont& font, qreal ratio) {
    QFont signs = font;
    signs.setBold(true);
    signs.setPixelSize(kSide / 2);
    const int sumWidth = QFontMetrics(signs).horizontalAdvance(sum) + kPictureMargin;
    int width = 2 * kPictureMargin + kSignWidth + sumWidth;
    for (const auto& column : columns) {
        width += kSide + kPairStep * int(column.size() - 1);
    }
    width += kSignWidth * int(columns.size() - 1);
    TPainted picture(QSize(width, kSide + 2 * kPictureMargin), ratio);
    QPainter painter(&picture.Image());
    painter.setFont(signs);
    const auto sign = [&](int x, int w, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, kPictureMargin, w, kSide), Qt::AlignCenter, text);
    };
    int x = kPictureMargin;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (c > 0) {
            sign(x, kSignWidth, QStringLiteral("+"));
            x += kSignWidth;
        }
        // Drawn right to left, as the board lays a pair, the first shape on top.
        for (std::size_t s = columns[c].size(); s-- > 0;) {
            TShape::Draw(painter, columns[c][s].kind, columns[c][s].color,
                         QRectF(x + kPairStep * int(s), kPictureMargin, kSide, kSide));
        }
        x += kSide + kPairStep * int(columns[c].size() - 1);
    }
    sign(x, kSignWidth, QStringLiteral("="));
    sign(x + kSignWidth, sumWidth, sum);
    return picture.Image();
}

// The answer block: each symbol, "=" and its digit in a field, then the result.
QImage AnswersPicture(const QFont& font, qreal ratio) {
    constexpr int kLine = 36;
    constexpr int kField = 32;
    QFont text = font;
    text.setPixelSize(18);
    const QString result = WindowText("Resultat");
    const int label = std::max(kField, QFontMetrics(text).horizontalAdvance(result));
    const int width = 2 * kPictureMargin + label + kSignWidth + kField;
    TPainted picture(QSize(width, 3 * kLine + 2 * kPictureMargin), ratio);
    QPainter painter(&picture.Image());
    painter.setFont(text);
    const struct {
        const TLook* look;
        const char* digit;
    } lines[] = {{&kCircle, "2"}, {&kStar, "3"}, {nullptr, "8"}};
    int y = kPictureMargin;
    for (const auto& line : lines) {
        painter.setPen(Qt::black);
        if (line.look) {
            TShape::Draw(painter, line.look->kind, line.look->color,
                         QRectF(kPictureMargin + label - kField, y, kField, kField));
        } else {
            painter.drawText(QRect(kPictureMargin, y, label, kField), Qt::AlignCenter, result);
        }
        const int sign = kPictureMargin + label;
        painter.drawText(QRect(sign, y, kSignWidth, kField), Qt::AlignCenter, QStringLiteral("="));
        const QRect field(sign + kSignWidth, y, kField, kField);
        painter.setBrush(Qt::white);
        painter.setPen(Qt::darkGray);
        painter.drawRect(field.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(field, Qt::AlignCenter, QString::fromLatin1(line.digit));
        y += kLine;
    }
    return picture.Image();
}

// The verdict pictures the game shows, where it finds them.
QImage VerdictsPicture(qreal ratio) {
    TPictureCache pictures{TPictureFolders::BesideExecutable()};
    QPixmap right, wrong;
    try {
        right = pictures.Load(riddle::kCorrectPicture);
        wrong = pictures.Load(riddle::kFalsePicture);
    } catch (const std::exception&) {
        return QImage();
    }
    constexpr int kVerdict = 31;
    TPainted picture(QSize(3 * kVerdict + 2 * kPictureMargin, kVerdict + 2 * kPictureMargin),
                     ratio);
    QPainter painter(&picture.Image());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(kPictureMargin, kPictureMargin, kVerdict, kVerdict), right);
    painter.drawPixmap(QRect(kPictureMargin + 2 * kVerdict, kPictureMargin, kVerdict, kVerdict),
                       wrong);
    return picture.Image();
}

// The picture `which` stands for, drawn in `font` at pixel ratio `ratio`; null for none.
QImage Picture(TPicture which, const QFont& font, qreal ratio) {
    switch (which) {
        case TPicture::RowOfThree:
            return RowPicture({{kCircle}, {kCircle}, {kCircle}}, QStringLiteral("6"), font, ratio);
        case TPicture::Doubled:
            return RowPicture({{kStar, kStar}, {kCircle}, {kCircle}}, QStringLiteral("10"), font,
                              ratio);
        case TPicture::Question:
            return RowPicture({{kCircle}, {kStar}, {kStar}}, QStringLiteral("?"), font, ratio);
        case TPicture::Answers:
            return AnswersPicture(font, ratio);
        case TPicture::Verdicts:
            return VerdictsPicture(ratio);
        case TPicture::None:
            break;
    }
    return QImage();
}

// The text of `piece` in the language spoken now, its "%1" and the like filled in.
QString PieceText(const TPagePiece& piece, std::size_t& level) {
    QString text = Translated(piece.text.text);
    for (const TCaptionFill fill : piece.fills) {
        if (fill != TCaptionFill::None) {
            text = text.arg(Filled(fill, level));
        }
    }
    return text;
}

// `image` as a paragraph of the page, handed to `document` under the next of its `pictures`
// numbers; empty for a null image.
QString PictureHtml(QTextDocument& document, const QImage& image, int& pictures) {
    if (image.isNull()) {
        return QString();
    }
    const QString name = QStringLiteral("vexorad:picture%1").arg(++pictures);
    document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    const QSize size = image.deviceIndependentSize().toSize();
    // The text beside it tells what it shows; the picture itself says nothing more.
    return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"\"></p>")
        .arg(name)
        .arg(size.width())
        .arg(size.height());
}

// One piece of the page: its HTML-escaped text `escaped` marked up as what it is, with its
// picture, if any.
QString PieceHtml(TPart kind, const QString& escaped, const QString& pictureHtml) {
    switch (kind) {
        case TPart::Title:
            return QStringLiteral("<h1>%1</h1>").arg(escaped) + pictureHtml;
        case TPart::Heading:
            return QStringLiteral("<h2>%1</h2>").arg(escaped) + pictureHtml;
        case TPart::Caption:
            // The picture first, then its words.
            return pictureHtml + QStringLiteral("<p><i>%1</i></p>").arg(escaped);
        case TPart::Text:
            return QStringLiteral("<p>%1</p>").arg(escaped) + pictureHtml;
        case TPart::Item:
            return QStringLiteral("<li>%1</li>").arg(escaped) + pictureHtml;
    }
    return pictureHtml;
}

// The whole page in the language spoken now, its pictures handed to `document`. Items that
// follow one another make one list.
QString PageHtml(QTextDocument& document, const QFont& font, qreal ratio) {
    // Levels are named as the level menu names them, in the order of the level table.
    std::size_t level = 0;
    QString html;
    bool inList = false;
    int pictures = 0;
    for (const TPagePiece& piece : kPage) {
        const QString escaped = PieceText(piece, level).toHtmlEscaped();
        if (piece.text.part == TPart::Item) {
            if (!inList) {
                html += QStringLiteral("<ul>");
                inList = true;
            }
        } else if (inList) {
            html += QStringLiteral("</ul>");
            inList = false;
        }
        const QString pictureHtml =
            PictureHtml(document, Picture(piece.picture, font, ratio), pictures);
        html += PieceHtml(piece.text.part, escaped, pictureHtml);
    }
    if (inList) {
        html += QStringLiteral("</ul>");
    }
    return html;
}

}  // namespace

THowToPlay::THowToPlay(QWidget* parent)
    : QDialog(parent), page_(new QTextBrowser), read_(new QPushButton), readNote_(new QLabel) {
    setObjectName(QStringLiteral("dlgHowToPlay"));
    // A window of its own inherits no font: the page reads in the game's base font.
    if (parent) {
        setFont(parent->font());
    }
    page_->setObjectName(QStringLiteral("tbHowToPlay"));
    page_->setOpenLinks(false);
    page_->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* close = new QPushButton;
    close->setObjectName(QStringLiteral("btHowToPlayClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Always there: a child who cannot read the page must find it without the settings.
    read_->setObjectName(QStringLiteral("btHowToPlayRead"));
    readNote_->setObjectName(QStringLiteral("laHowToPlayReadNote"));
    readNote_->setWordWrap(true);
    readNote_->hide();
    connect(read_, &QPushButton::clicked, this, [this] {
        readAsked_ = true;
        if (readAloud_) {
            readAloud_(Text());
        }
        ShowReadNote();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(read_);
    buttons->addWidget(readNote_, 1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(page_);
    layout->addLayout(buttons);
    resize(640, 620);
    Build();
}

void THowToPlay::Build() {
    setWindowTitle(Translated(kPage[0].text.text));
    page_->setAccessibleName(windowTitle());
    //: The button that closes the how-to-play page.
    findChild<QPushButton*>(QStringLiteral("btHowToPlayClose"))->setText(tr("Zoumaachen"));

    QString html = PageHtml(*page_->document(), page_->font(), devicePixelRatioF());
    if (!readingNote_.isEmpty()) {
        html += QStringLiteral("<p>%1</p>").arg(readingNote_.toHtmlEscaped());
    }
    // The same words as the setting's.
    read_->setText(QCoreApplication::translate("TReading", "Virliesen"));
    // Kept as written: HTML would fold French's narrow no-break spaces into plain ones.
    page_->setHtml(QStringLiteral("<body style=\"white-space: pre-wrap\">%1</body>").arg(html));
}

QString THowToPlay::Text() const {
    // Raw, so that French keeps its non-breaking spaces.
    return page_->document()
        ->toRawText()
        .remove(QChar::ObjectReplacementCharacter)
        .replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

void THowToPlay::SetReading(const QString& note, std::function<void(const QString& text)> read) {
    readAloud_ = std::move(read);
    if (note != readingNote_) {
        readingNote_ = note;
        Build();
    }
    ShowReadNote();
}

void THowToPlay::ShowReadNote() {
    // Only an answer to the button: an unasked reason beside it would only puzzle.
    readNote_->setText(readingNote_);
    readNote_->setVisible(readAsked_ && !readingNote_.isEmpty());
}

QStringList THowToPlay::SourceTexts() {
    QStringList texts;
    for (const TPagePiece& piece : kPage) {
        texts << QString::fromUtf8(piece.text.text);
    }
    return texts;
}

void THowToPlay::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        Build();
    }
}
