// The sentences read aloud, exactly, for boards of each way of telling symbols apart, in every
// language of the game; and the board as read from the elements.
#include <QCoreApplication>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/speech/sentences.h"
#include "riddle/memory_elements.h"

using namespace riddle;

// Checks the text handed to the speech engine by comparing whole strings, so a changed space,
// comma or ending fails. Table() pairs fixed boards with an event and the expected words;
// sentences_data() turns those entries into Qt Test rows, and sentences() sends each one to the
// riddle, verdict or solution function through a phrasebook of its language. Two further tests
// cover free text passed through SpokenText() and a board read back from game state and on-screen
// cells. The board and event types are registered as meta-types because test columns carry them as
// variants.
Q_DECLARE_METATYPE(TSpokenBoard)

namespace {

// Digits 2, 5 and 7 behind a triangle, a star and a circle. Row 0 shows symbols 0, 1, 1; row 1
// symbol 1 three times; row 2 symbols 2, 0, 2; the question row a pair of 1, then 0 and 2.
TSpokenBoard Board(std::array<int, 3> kinds, std::array<int, 3> colors,
                   std::array<int, 3> sums = {12, 15, 16}) {
    TSpokenBoard board;
    // The three lists run in parallel: index i gives the digit, shape and colour of symbol i, and
    // the rows below refer to symbols by that index, not by digit.
    board.symbols = {{{2, 5, 7}, kinds, colors}};
    board.rows = {{{0, 1, 1}, {1, 1, 1}, {2, 0, 2}, {1, 1, 0, 2}}};
    // The default sums agree with the digits: 2+5+5 = 12, 5+5+5 = 15 and 7+2+7 = 16. Nothing
    // recomputes them, so a caller may pass other sums just to have their number words tested.
    board.sums = sums;
    return board;
}

// One colour throughout, so the expected sentences name shapes only. In kColours the shape is the
// same throughout and only colours are named; in kBoth both differ and the colour follows the
// shape between commas.
const TSpokenBoard kShapes = Board({stTriangle, stStar, stCircle}, {clBlue, clBlue, clBlue});
const TSpokenBoard kColours = Board({stCircle, stCircle, stCircle}, {clRed, clYellow, clBlue});
const TSpokenBoard kBoth = Board({stTriangle, stStar, stCircle}, {clRed, clYellow, clBlue});
// Ellipses, whose word for two differs in Luxembourgish and Portuguese, and sums whose words
// join units and tens (and in Luxembourgish drop the n of "an" before "véierzeg" and "fofzeg").
const TSpokenBoard kLarge =
    Board({stStar, stEllipse, stCircle}, {clBlue, clBlue, clBlue}, {41, 24, 56});
// Colours after feminine names, which agree with them in French and Portuguese.
const TSpokenBoard kFeminine = Board({stTriangle, stStar, stEllipse}, {clRed, clLime, clBlue});
// Entries 0 to 2 are the verdicts on the symbols in order, and the last one is the verdict on the
// result.
const std::array<bool, 4> kSomeWrong = {true, false, true, false};
// The question row's sum under the digits 2, 5 and 7: symbols 1, 1, 0, 2 give 5+5+2+7 = 19.
constexpr int kResult = 19;

// The two riddle events differ only in whether the opening question is spoken before the rows.
enum class TEvent { RiddleWithQuestion, Riddle, Verdicts, Solution };

}  // namespace

// The macro specialises a Qt template, so it has to stand at global scope; that is why the unnamed
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(TEvent)

namespace {

// Each row: a name, the language, the board, the event and the exact sentences.
struct TRow {
    // The text pointers refer to string literals, which live as long as the program, so rows can
    // be copied and returned freely. The board is held by value.
    const char* name;
    const char* language;
    TSpokenBoard board;
    TEvent event;
    const char* expected;
};

// Builds a fresh list on each call. Both the data function and the language check use it, so a new
// row reaches both without further registration.
std::vector<TRow> Table() {
    std::vector<TRow> table;
    const auto row = [&table](const char* name, const char* language, const TSpokenBoard& board,
                              TEvent event, const char* expected) {
        table.push_back({name, language, board, event, expected});
    };
    using E = TEvent;
    // Equal symbols are gathered even when they are apart: row 2 holds 2, 0, 2 and is read as two
    // circles plus a triangle, in order of first appearance. A single shape takes its capitalised
    // name, a repeated one a number word and the plural.
    row("lb shapes, first riddle", "lb", kShapes, E::RiddleWithQuestion,
        "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen? "
        "Dräieck plus zwee Stären ass gläich zwielef. dräi Stären ass gläich fofzéng. "
        "zwee Kreesser plus Dräieck ass gläich siechzéng. "
        "zwee Stäre plus Dräieck plus Krees ass gläich wéi vill?");
    row("lb colours", "lb", kColours, E::Riddle,
        "rout plus zwee Mol giel ass gläich zwielef. dräi Mol giel ass gläich fofzéng. "
        "zwee Mol blo plus rout ass gläich siechzéng. zwee Mol giel plus rout plus blo ass gläich "
        "wéi "
        "vill?");
    // The comma after a counted shape keeps its final n: "Stären, giel", where the shapes-only
    // board has "Stäre plus".
    row("lb both", "lb", kBoth, E::Riddle,
        "Dräieck, rout, plus zwee Stären, giel, ass gläich zwielef. dräi Stären, giel, ass gläich "
        "fofzéng. "
        "zwee Kreesser, blo, plus Dräieck, rout, ass gläich siechzéng. "
        "zwee Stären, giel, plus Dräieck, rout, plus Krees, blo, ass gläich wéi vill?");
    row("lb verdicts", "lb", kShapes, E::Verdicts,
        "Dräieck: Richteg. Stär: Falsch. Krees: Richteg. Resultat: Falsch.");
    row("lb verdicts, both", "lb", kBoth, E::Verdicts,
        "Dräieck, rout: Richteg. Stär, giel: Falsch. Krees, blo: Richteg. Resultat: Falsch.");
    // A solution first gives each symbol its digit, then repeats the question row with the result
    // in place of the closing "wéi vill?".
    row("lb solution", "lb", kShapes, E::Solution,
        "Dräieck ass zwee. Stär ass fënnef. Krees ass siwen. "
        "zwee Stäre plus Dräieck plus Krees ass gläich nonzéng.");
    // The plural loses its n before "plus" but keeps it before "ass", so both "Ellipse" and
    // "Ellipsen" occur here. In 24 the joining "an" keeps its n before "zwanzeg", unlike in 41 and
    // 56.
    row("lb ellipses, larger sums", "lb", kLarge, E::Riddle,
        "Stär plus zwou Ellipsen ass gläich eenavéierzeg. dräi Ellipsen ass gläich "
        "véieranzwanzeg. zwee Kreesser plus Stär ass gläich sechsafofzeg. "
        "zwou Ellipse plus Stär plus Krees ass gläich wéi vill?");

    row("de shapes, first riddle", "de", kShapes, E::RiddleWithQuestion,
        "Welche Ziffern verstecken sich hinter den verschiedenen Formen? "
        "Dreieck plus zwei Sterne ist gleich zwölf. drei Sterne ist gleich fünfzehn. "
        "zwei Kreise plus Dreieck ist gleich sechzehn. "
        "zwei Sterne plus Dreieck plus Kreis ist gleich wie viel?");
    // German joins the count and "mal" into one word, where the other languages use two.
    row("de colours", "de", kColours, E::Riddle,
        "rot plus zweimal gelb ist gleich zwölf. dreimal gelb ist gleich fünfzehn. "
        "zweimal blau plus rot ist gleich sechzehn. zweimal gelb plus rot plus blau ist gleich "
        "wie "
        "viel?");
    // The colour stays uninflected after a plural: "zwei Sterne, gelb".
    row("de both", "de", kBoth, E::Riddle,
        "Dreieck, rot, plus zwei Sterne, gelb, ist gleich zwölf. drei Sterne, gelb, ist gleich "
        "fünfzehn. "
        "zwei Kreise, blau, plus Dreieck, rot, ist gleich sechzehn. "
        "zwei Sterne, gelb, plus Dreieck, rot, plus Kreis, blau, ist gleich wie viel?");
    row("de verdicts", "de", kShapes, E::Verdicts,
        "Dreieck: Richtig. Stern: Falsch. Kreis: Richtig. Ergebnis: Falsch.");
    row("de solution", "de", kShapes, E::Solution,
        "Dreieck ist zwei. Stern ist fünf. Kreis ist sieben. "
        "zwei Sterne plus Dreieck plus Kreis ist gleich neunzehn.");
    row("de ellipses, larger sums", "de", kLarge, E::Riddle,
        "Stern plus zwei Ellipsen ist gleich einundvierzig. drei Ellipsen ist gleich "
        "vierundzwanzig. zwei Kreise plus Stern ist gleich sechsundfünfzig. "
        "zwei Ellipsen plus Stern plus Kreis ist gleich wie viel?");

    // French puts a narrow no-break space before the question mark. It is written as an escape
    // because it looks like an ordinary space in an editor, yet the comparison tells them apart.
    row("fr shapes, first riddle", "fr", kShapes, E::RiddleWithQuestion,
        "Quels chiffres se cachent derrière les différentes formes\u202F? "
        "Triangle plus deux étoiles égale douze. trois étoiles égale quinze. "
        "deux cercles plus Triangle égale seize. "
        "deux étoiles plus Triangle plus Cercle égale combien\u202F?");
    row("fr colours", "fr", kColours, E::Riddle,
        "rouge plus deux fois jaune égale douze. trois fois jaune égale quinze. "
        "deux fois bleu plus rouge égale seize. deux fois jaune plus rouge plus bleu égale "
        "combien\u202F?");
    // The colour agrees in number as well: "jaunes" and "bleus" after a count of two or three, but
    // "bleu" after the single circle.
    row("fr both", "fr", kBoth, E::Riddle,
        "Triangle, rouge, plus deux étoiles, jaunes, égale douze. trois étoiles, jaunes, égale "
        "quinze. "
        "deux cercles, bleus, plus Triangle, rouge, égale seize. "
        "deux étoiles, jaunes, plus Triangle, rouge, plus Cercle, bleu, égale combien\u202F?");
    row("fr verdicts", "fr", kShapes, E::Verdicts,
        "Triangle: Juste. Étoile: Faux. Cercle: Juste. Résultat: Faux.");
    row("fr solution", "fr", kShapes, E::Solution,
        "Triangle vaut deux. Étoile vaut cinq. Cercle vaut sept. "
        "deux étoiles plus Triangle plus Cercle égale dix-neuf.");
    // Gender and number combine: the one star is "verte", two stars are "vertes", and the single
    // ellipse is "bleue".
    row("fr solution, feminine names", "fr", kFeminine, E::Solution,
        "Triangle, rouge, vaut deux. Étoile, verte, vaut cinq. Ellipse, bleue, vaut sept. "
        "deux étoiles, vertes, plus Triangle, rouge, plus Ellipse, bleue, égale dix-neuf.");
    row("fr ellipses, larger sums", "fr", kLarge, E::Riddle,
        "Étoile plus deux ellipses égale quarante-et-un. trois ellipses égale vingt-quatre. "
        "deux cercles plus Étoile égale cinquante-six. "
        "deux ellipses plus Étoile plus Cercle égale combien\u202F?");

    // The verb stays "equals" even when a row consists of one plural group, as in "three stars
    // equals fifteen".
    row("en shapes, first riddle", "en", kShapes, E::RiddleWithQuestion,
        "Which digits are hiding behind the different shapes? "
        "Triangle plus two stars equals twelve. three stars equals fifteen. "
        "two circles plus Triangle equals sixteen. "
        "two stars plus Triangle plus Circle equals how much?");
    row("en colours", "en", kColours, E::Riddle,
        "red plus two times yellow equals twelve. three times yellow equals fifteen. "
        "two times blue plus red equals sixteen. two times yellow plus red plus blue equals how "
        "much?");
    row("en both", "en", kBoth, E::Riddle,
        "Triangle, red, plus two stars, yellow, equals twelve. three stars, yellow, equals "
        "fifteen. "
        "two circles, blue, plus Triangle, red, equals sixteen. "
        "two stars, yellow, plus Triangle, red, plus Circle, blue, equals how much?");
    row("en verdicts", "en", kShapes, E::Verdicts,
        "Triangle: Right. Star: Wrong. Circle: Right. Result: Wrong.");
    row("en solution", "en", kShapes, E::Solution,
        "Triangle is two. Star is five. Circle is seven. "
        "two stars plus Triangle plus Circle equals nineteen.");
    row("en ellipses, larger sums", "en", kLarge, E::Riddle,
        "Star plus two ellipses equals forty-one. three ellipses equals twenty-four. "
        "two circles plus Star equals fifty-six. "
        "two ellipses plus Star plus Circle equals how much?");

    // The word for two follows the gender of the shape, "duas estrelas" but "dois círculos", while
    // three has one form for both.
    row("pt shapes, first riddle", "pt", kShapes, E::RiddleWithQuestion,
        "Que algarismos se escondem atrás das diferentes formas? "
        "Triângulo mais duas estrelas é igual a doze. três estrelas é igual a quinze. "
        "dois círculos mais Triângulo é igual a dezasseis. "
        "duas estrelas mais Triângulo mais Círculo é igual a quanto?");
    // Here "duas" agrees with "vezes", not with the colour, which keeps its masculine form because
    // no shape is named.
    row("pt colours", "pt", kColours, E::Riddle,
        "vermelho mais duas vezes amarelo é igual a doze. três vezes amarelo é igual a quinze. "
        "duas vezes azul mais vermelho é igual a dezasseis. "
        "duas vezes amarelo mais vermelho mais azul é igual a quanto?");
    row("pt both", "pt", kBoth, E::Riddle,
        "Triângulo, vermelho, mais duas estrelas, amarelas, é igual a doze. "
        "três estrelas, amarelas, é igual a quinze. dois círculos, azuis, mais Triângulo, "
        "vermelho, é "
        "igual "
        "a dezasseis. duas estrelas, amarelas, mais Triângulo, vermelho, mais Círculo, azul, é "
        "igual "
        "a "
        "quanto?");
    row("pt verdicts", "pt", kShapes, E::Verdicts,
        "Triângulo: Certo. Estrela: Errado. Círculo: Certo. Total: Errado.");
    row("pt verdicts, both", "pt", kBoth, E::Verdicts,
        "Triângulo, vermelho: Certo. Estrela, amarela: Errado. Círculo, azul: Certo. "
        "Total: Errado.");
    // The number word for a digit stays masculine, "vale dois", even though the same number
    // counting stars is "duas". "Azul" has the same form for both genders, so only the plural
    // "verdes" shows agreement here.
    row("pt solution, feminine names", "pt", kFeminine, E::Solution,
        "Triângulo, vermelho, vale dois. Estrela, verde, vale cinco. Elipse, azul, vale sete. "
        "duas estrelas, verdes, mais Triângulo, vermelho, mais Elipse, azul, é igual a dezanove.");
    row("pt solution", "pt", kShapes, E::Solution,
        "Triângulo vale dois. Estrela vale cinco. Círculo vale sete. "
        "duas estrelas mais Triângulo mais Círculo é igual a dezanove.");
    row("pt ellipses, larger sums", "pt", kLarge, E::Riddle,
        "Estrela mais duas elipses é igual a quarenta e um. três elipses é igual a vinte e "
        "quatro. dois círculos mais Estrela é igual a cinquenta e seis. "
        "duas elipses mais Estrela mais Círculo é igual a quanto?");

    return table;
}

}  // namespace

// Qt Test runs the private slots as tests; a slot whose name ends in _data supplies the rows for
// the slot of the same name without that ending.
class SpeechSentencesTest : public QObject {
    Q_OBJECT

private slots:
    void sentences_data() {
        // Column names and types must match the QFETCH calls in sentences(), and each row must
        // stream its values in this order.
        QTest::addColumn<QString>("language");
        QTest::addColumn<TSpokenBoard>("board");
        QTest::addColumn<TEvent>("event");
        QTest::addColumn<QString>("expected");
        for (const TRow& row : Table()) {
            // Language codes are plain ASCII, but the sentences hold accented letters and need
            // decoding as UTF-8, or each such letter would turn into several characters.
            QTest::newRow(row.name) << QString::fromLatin1(row.language) << row.board << row.event
                                    << QString::fromUtf8(row.expected);
        }
    }

    // A language added to the game needs its rows in the table.
    void everyLanguageIsInTheTable() {
        QSet<QString> tabled;
        for (const TRow& row : Table()) {
            tabled.insert(QString::fromLatin1(row.language));
        }
        for (const QString& code : LanguageCodes()) {
            // The message names the language without rows. A failed check leaves the function, so
            // only the first one is reported.
            QVERIFY2(tabled.contains(code), qPrintable(code));
        }
    }

    void sentences() {
        QFETCH(QString, language);
        QFETCH(TSpokenBoard, board);
        QFETCH(TEvent, event);
        QFETCH(QString, expected);
        const TPhrasebook words(language);
        QString said;
        // An event without a case would leave the text empty and fail the comparison below, since
        // no table row expects an empty sentence.
        switch (event) {
            case TEvent::RiddleWithQuestion:
            case TEvent::Riddle:
                // One call serves both riddle events; the flag alone decides whether the opening
                // question is included.
                said = RiddleSentences(words, board, event == TEvent::RiddleWithQuestion);
                break;
            case TEvent::Verdicts:
                said = VerdictSentences(words, board, kSomeWrong);
                break;
            case TEvent::Solution:
                said = SolutionSentences(words, board, kResult);
                break;
        }
        QCOMPARE(said, expected);
    }

    // A text written for the screen: its numbers and signs become words, nothing else changes.
    void spokenText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        // The number 41 is read as one number, not digit by digit, and the comma after 9 stays
        // where it was.
        QTest::newRow("lb numbers") << "lb"
                                    << "eng Ziffer vun 1 bis 9, 41 Stären"
                                    << "eng Ziffer vun eent bis néng, eenavéierzeg Stären";
        // The multiplication sign and the true minus sign are escaped to set them apart from the
        // letter x and the hyphen. The word put in for 7 loses its n before "minus", and a sign
        // inside quotation marks is replaced with the marks left standing.
        QTest::newRow("lb signs") << "lb"
                                  << "3 \u00D7 2 = 6; 7 \u2212 1 + 2, „=“"
                                  << "dräi mol zwee ass gläich sechs; siwe minus eent plus "
                                     "zwee, „ass gläich“";
        // The n-rule where a number meets its neighbours, which the writer could not apply.
        QTest::newRow("lb n-rule at numbers") << "lb"
                                              << "an 7 Stären, 7 Äppel; 20 Stären"
                                              << "a siwe Stären, siwen Äppel; zwanzeg Stären";
        // Signs without spaces around them gain spaces as words, and a number attached to a letter
        // is split off: F11 becomes "F elf". The plain hyphen counts as minus here because it
        // follows a plus sign.
        QTest::newRow("written tight")
            << "de"
            << "Strg+N, Strg++ und Strg+-, F11, 3+3=6"
            << "Strg plus N, Strg plus plus und Strg plus minus, F elf, drei plus drei ist gleich "
               "sechs";
        QTest::newRow("pt signs") << "pt"
                                  << "16 = 8 + 8"
                                  << "dezasseis é igual a oito mais oito";
        // Counterpart to the hyphen in "Strg+-": between letters it belongs to the word and must
        // not become "minus".
        QTest::newRow("colon and hyphen stay") << "en"
                                               << "Step 2: the co-ordinates"
                                               << "Step two: the co-ordinates";
    }
    void spokenText() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenText(text, language), spoken);
    }

    // A hidden second shape keeps the digit of an earlier riddle: it is not read, nor counted in
    // the sum; a shown one is.
    void boardReadsOnlyShownShapes() {
        TMemoryElements elements;
        TGameState state;
        // The digits must differ, because a cell stores a digit and the symbol is found from it: 3
        // is symbol 0, 8 is symbol 1 and 1 is symbol 2. The stale 8 below is therefore a real
        // symbol's digit and would show up as an extra star if a hidden cell were read.
        state.aSymbols = {{{3, 8, 1}, {stSquare, stStar, stDiamond}, {clRed, clLime, clAqua}}};
        for (int row = 0; row < 4; ++row) {
            for (int cell = 0; cell < 6; ++cell) {
                state.aValues[row][cell] = 8;  // stale digits everywhere first
                elements.cells[row][cell].visible = cell < 3;
            }
        }
        // Cells 3 and 5 are hidden and keep their 8. Cell 4, made visible next, is the second
        // shape of column 1 and repeats the 1 of cell 1.
        state.aValues[0] = {3, 1, 3, 8, 1, 8};
        elements.cells[0][4].visible = true;  // column 1 of row 0 shows symbol 2 twice
        state.aValues[3] = {1, 3, 8, 0, 0, 0};
        const TSpokenBoard board = SpokenBoard(state, elements.Tables().aCells);
        // Shapes come column by column, not by cell index: cells 0, 1, 4, 2 give 0, 2, 2, 0,
        // whereas index order would give 0, 2, 0, 2.
        QCOMPARE(board.rows[0], (std::vector<int>{0, 2, 2, 0}));
        QCOMPARE(board.rows[3], (std::vector<int>{2, 0, 1}));
        // Counting the two hidden cells as well would give 24 instead of 8.
        QCOMPARE(board.sums[0], 3 + 1 + 1 + 3);
        // With the question left out, the text before the first full stop is row 0 alone. The
        // other rows play no part in this comparison.
        QCOMPARE(
            RiddleSentences(TPhrasebook(QStringLiteral("lb")), board, false)
                .section(QLatin1Char('.'), 0, 0),
            QStringLiteral("zwee Quadrater, rout, plus zwee Rhombussen, türkis, ass gläich aacht"));
    }
};

// A core application is enough, as these tests open no window.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SpeechSentencesTest test;
    // The return value is the number of failed tests, so the process exits with zero only when all
    // pass.
    return QTest::qExec(&test, argc, argv);
}

#include "speech_sentences_test.moc"
