// The sentences read aloud, exactly, for boards of each way of telling symbols apart, in every
// language of the game; and the board as read from the elements.
#include <QCoreApplication>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/speech/sentences.h"
#include "riddle/memory_elements.h"

using namespace riddle;

Q_DECLARE_METATYPE(TSpokenBoard)

namespace {

// Digits 2, 5 and 7 behind a triangle, a star and a circle. Row 0 shows symbols 0, 1, 1; row 1
// symbol 1 three times; row 2 symbols 2, 0, 2; the question row a pair of 1, then 0 and 2.
TSpokenBoard Board(std::array<int, 3> kinds, std::array<int, 3> colors) {
    TSpokenBoard board;
    board.symbols = {{{2, 5, 7}, kinds, colors}};
    board.rows = {{{0, 1, 1}, {1, 1, 1}, {2, 0, 2}, {1, 1, 0, 2}}};
    board.sums = {12, 15, 16};
    return board;
}

const TSpokenBoard kShapes = Board({stTriangle, stStar, stCircle}, {clBlue, clBlue, clBlue});
const TSpokenBoard kColours = Board({stCircle, stCircle, stCircle}, {clRed, clYellow, clBlue});
const TSpokenBoard kBoth = Board({stTriangle, stStar, stCircle}, {clRed, clYellow, clBlue});
const std::array<bool, 4> kSomeWrong = {true, false, true, false};
constexpr int kResult = 19;

enum class TEvent { RiddleWithQuestion, Riddle, Verdicts, Solution };

}  // namespace

Q_DECLARE_METATYPE(TEvent)

namespace {

// Each row: a name, the language, the board, the event and the exact sentences.
struct TRow {
    const char* name;
    const char* language;
    TSpokenBoard board;
    TEvent event;
    const char* expected;
};

std::vector<TRow> Table() {
    std::vector<TRow> table;
    const auto row = [&table](const char* name, const char* language, const TSpokenBoard& board,
                              TEvent event, const char* expected) {
        table.push_back({name, language, board, event, expected});
    };
    using E = TEvent;
    row("lb shapes, first riddle", "lb", kShapes, E::RiddleWithQuestion,
        "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen? "
        "Dräieck plus 2 Stären ass gläich 12. 3 Stären ass gläich 15. "
        "2 Kreesser plus Dräieck ass gläich 16. "
        "2 Stären plus Dräieck plus Krees ass gläich wéi vill?");
    row("lb colours", "lb", kColours, E::Riddle,
        "rout plus 2 Mol giel ass gläich 12. 3 Mol giel ass gläich 15. "
        "2 Mol blo plus rout ass gläich 16. 2 Mol giel plus rout plus blo ass gläich wéi "
        "vill?");
    row("lb both", "lb", kBoth, E::Riddle,
        "Dräieck, rout plus 2 Stären, giel ass gläich 12. 3 Stären, giel ass gläich 15. "
        "2 Kreesser, blo plus Dräieck, rout ass gläich 16. "
        "2 Stären, giel plus Dräieck, rout plus Krees, blo ass gläich wéi vill?");
    row("lb verdicts", "lb", kShapes, E::Verdicts,
        "Dräieck: Richteg. Stär: Falsch. Krees: Richteg. Resultat: Falsch.");
    row("lb verdicts, both", "lb", kBoth, E::Verdicts,
        "Dräieck, rout: Richteg. Stär, giel: Falsch. Krees, blo: Richteg. Resultat: Falsch.");
    row("lb solution", "lb", kShapes, E::Solution,
        "Dräieck ass 2. Stär ass 5. Krees ass 7. "
        "2 Stären plus Dräieck plus Krees ass gläich 19.");

    row("de shapes, first riddle", "de", kShapes, E::RiddleWithQuestion,
        "Welche Ziffern verstecken sich hinter den verschiedenen Formen? "
        "Dreieck plus 2 Sterne ist gleich 12. 3 Sterne ist gleich 15. "
        "2 Kreise plus Dreieck ist gleich 16. "
        "2 Sterne plus Dreieck plus Kreis ist gleich wie viel?");
    row("de colours", "de", kColours, E::Riddle,
        "rot plus 2 mal gelb ist gleich 12. 3 mal gelb ist gleich 15. "
        "2 mal blau plus rot ist gleich 16. 2 mal gelb plus rot plus blau ist gleich wie "
        "viel?");
    row("de both", "de", kBoth, E::Riddle,
        "Dreieck, rot plus 2 Sterne, gelb ist gleich 12. 3 Sterne, gelb ist gleich 15. "
        "2 Kreise, blau plus Dreieck, rot ist gleich 16. "
        "2 Sterne, gelb plus Dreieck, rot plus Kreis, blau ist gleich wie viel?");
    row("de verdicts", "de", kShapes, E::Verdicts,
        "Dreieck: Richtig. Stern: Falsch. Kreis: Richtig. Ergebnis: Falsch.");
    row("de solution", "de", kShapes, E::Solution,
        "Dreieck ist 2. Stern ist 5. Kreis ist 7. "
        "2 Sterne plus Dreieck plus Kreis ist gleich 19.");

    row("fr shapes, first riddle", "fr", kShapes, E::RiddleWithQuestion,
        "Quels chiffres se cachent derrière les différentes formes\u202F? "
        "Triangle plus 2 étoiles égale 12. 3 étoiles égale 15. "
        "2 cercles plus Triangle égale 16. "
        "2 étoiles plus Triangle plus Cercle égale combien\u202F?");
    row("fr colours", "fr", kColours, E::Riddle,
        "rouge plus 2 fois jaune égale 12. 3 fois jaune égale 15. "
        "2 fois bleu plus rouge égale 16. 2 fois jaune plus rouge plus bleu égale combien\u202F?");
    row("fr both", "fr", kBoth, E::Riddle,
        "Triangle, rouge plus 2 étoiles, jaune égale 12. 3 étoiles, jaune égale 15. "
        "2 cercles, bleu plus Triangle, rouge égale 16. "
        "2 étoiles, jaune plus Triangle, rouge plus Cercle, bleu égale combien\u202F?");
    row("fr verdicts", "fr", kShapes, E::Verdicts,
        "Triangle: Juste. Étoile: Faux. Cercle: Juste. Résultat: Faux.");
    row("fr solution", "fr", kShapes, E::Solution,
        "Triangle vaut 2. Étoile vaut 5. Cercle vaut 7. "
        "2 étoiles plus Triangle plus Cercle égale 19.");

    row("en shapes, first riddle", "en", kShapes, E::RiddleWithQuestion,
        "Which digits are hiding behind the different shapes? "
        "Triangle plus 2 stars equals 12. 3 stars equals 15. "
        "2 circles plus Triangle equals 16. "
        "2 stars plus Triangle plus Circle equals how much?");
    row("en colours", "en", kColours, E::Riddle,
        "red plus 2 times yellow equals 12. 3 times yellow equals 15. "
        "2 times blue plus red equals 16. 2 times yellow plus red plus blue equals how much?");
    row("en both", "en", kBoth, E::Riddle,
        "Triangle, red plus 2 stars, yellow equals 12. 3 stars, yellow equals 15. "
        "2 circles, blue plus Triangle, red equals 16. "
        "2 stars, yellow plus Triangle, red plus Circle, blue equals how much?");
    row("en verdicts", "en", kShapes, E::Verdicts,
        "Triangle: Right. Star: Wrong. Circle: Right. Result: Wrong.");
    row("en solution", "en", kShapes, E::Solution,
        "Triangle is 2. Star is 5. Circle is 7. "
        "2 stars plus Triangle plus Circle equals 19.");

    row("pt shapes, first riddle", "pt", kShapes, E::RiddleWithQuestion,
        "Que algarismos se escondem atrás das diferentes formas? "
        "Triângulo mais 2 estrelas é igual a 12. 3 estrelas é igual a 15. "
        "2 círculos mais Triângulo é igual a 16. "
        "2 estrelas mais Triângulo mais Círculo é igual a quanto?");
    row("pt colours", "pt", kColours, E::Riddle,
        "vermelho mais 2 vezes amarelo é igual a 12. 3 vezes amarelo é igual a 15. "
        "2 vezes azul mais vermelho é igual a 16. "
        "2 vezes amarelo mais vermelho mais azul é igual a quanto?");
    row("pt both", "pt", kBoth, E::Riddle,
        "Triângulo, vermelho mais 2 estrelas, amarelo é igual a 12. "
        "3 estrelas, amarelo é igual a 15. 2 círculos, azul mais Triângulo, vermelho é igual "
        "a 16. 2 estrelas, amarelo mais Triângulo, vermelho mais Círculo, azul é igual a "
        "quanto?");
    row("pt verdicts", "pt", kShapes, E::Verdicts,
        "Triângulo: Certo. Estrela: Errado. Círculo: Certo. Total: Errado.");
    row("pt solution", "pt", kShapes, E::Solution,
        "Triângulo vale 2. Estrela vale 5. Círculo vale 7. "
        "2 estrelas mais Triângulo mais Círculo é igual a 19.");
    return table;
}

}  // namespace

class SpeechSentencesTest : public QObject {
    Q_OBJECT

private slots:
    void sentences_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<TSpokenBoard>("board");
        QTest::addColumn<TEvent>("event");
        QTest::addColumn<QString>("expected");
        for (const TRow& row : Table()) {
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
        switch (event) {
            case TEvent::RiddleWithQuestion:
            case TEvent::Riddle:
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

    // A hidden second shape keeps the digit of an earlier riddle: it is not read, nor counted in
    // the sum; a shown one is.
    void boardReadsOnlyShownShapes() {
        TMemoryElements elements;
        TGameState state;
        state.aSymbols = {{{3, 8, 1}, {stSquare, stStar, stDiamond}, {clRed, clLime, clAqua}}};
        for (int row = 0; row < 4; ++row) {
            for (int cell = 0; cell < 6; ++cell) {
                state.aValues[row][cell] = 8;  // stale digits everywhere first
                elements.cells[row][cell].visible = cell < 3;
            }
        }
        state.aValues[0] = {3, 1, 3, 8, 1, 8};
        elements.cells[0][4].visible = true;  // column 1 of row 0 shows symbol 2 twice
        state.aValues[3] = {1, 3, 8, 0, 0, 0};
        const TSpokenBoard board = SpokenBoard(state, elements.Tables().aCells);
        QCOMPARE(board.rows[0], (std::vector<int>{0, 2, 2, 0}));
        QCOMPARE(board.rows[3], (std::vector<int>{2, 0, 1}));
        QCOMPARE(board.sums[0], 3 + 1 + 1 + 3);
        QCOMPARE(RiddleSentences(TPhrasebook(QStringLiteral("lb")), board, false)
                     .section(QLatin1Char('.'), 0, 0),
                 QStringLiteral("2 Quadrater, rout plus 2 Rhombussen, türkis ass gläich 8"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SpeechSentencesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "speech_sentences_test.moc"
