// What espeak-ng makes of the spoken numbers and signs, in every language of the game: for each
// number from 1 to 60, a sentence holding it and every sign must give the phonemes of the same
// sentence written by hand, and hold no digit.
#include <QCoreApplication>
#include <QtTest>

#include "gui/i18n/languages.h"
#include "gui/i18n/spoken_math.h"
#include "support/speech_servers.h"

namespace {

// Each language's numbers 1 to 60 and its signs as a teacher writes them, and espeak-ng's voice.
struct TWords {
    // The game's own code for the language. It is matched against LanguageCodes(), passed to
    // SpokenNumber and SpokenSign, and begins the name of each test row.
    const char* language;
    // Passed to espeak-ng for both sentences of a row. It is kept apart from the language code
    // because the two can differ: "en" is spoken by the voice "en-gb".
    const char* voice;
    // The number n stands at index n - 1, so 17 is numbers[16]. A list with fewer than sixty words
    // still compiles and ends in null pointers, and one word left out in the middle shifts all
    // later numbers by one.
    std::array<const char*, 60> numbers;
    // Read by the same index as kSigns, so the order here must stay that of kSigns.
    std::array<const char*, 5> signs;  // plus, minus, times, divided by, equals
};

// The expected side of the comparison, written out by hand so that it does not depend on
// SpokenNumber or SpokenSign. A further entry needs no other change in this test: the rows are
// made from the size of the table, sixty for each language.
const TWords kWords[] = {
    {"lb",
     "lb",
     {"eent",           "zwee",           "dräi",           "véier",          "fënnef",
      "sechs",          "siwen",          "aacht",          "néng",           "zéng",
      "eelef",          "zwielef",        "dräizéng",       "véierzéng",      "fofzéng",
      "siechzéng",      "siwwenzéng",     "uechtzéng",      "nonzéng",        "zwanzeg",
      "eenanzwanzeg",   "zweeanzwanzeg",  "dräianzwanzeg",  "véieranzwanzeg", "fënnefanzwanzeg",
      "sechsanzwanzeg", "siwenanzwanzeg", "aachtanzwanzeg", "nénganzwanzeg",  "drësseg",
      "eenandrësseg",   "zweeandrësseg",  "dräiandrësseg",  "véierandrësseg", "fënnefandrësseg",
      "sechsandrësseg", "siwenandrësseg", "aachtandrësseg", "néngandrësseg",  "véierzeg",
      "eenavéierzeg",   "zweeavéierzeg",  "dräiavéierzeg",  "véieravéierzeg", "fënnefavéierzeg",
      "sechsavéierzeg", "siwenavéierzeg", "aachtavéierzeg", "néngavéierzeg",  "fofzeg",
      "eenafofzeg",     "zweeafofzeg",    "dräiafofzeg",    "véierafofzeg",   "fënnefafofzeg",
      "sechsafofzeg",   "siwenafofzeg",   "aachtafofzeg",   "néngafofzeg",    "siechzeg"},
     {"plus", "minus", "mol", "gedeelt duerch", "ass gläich"}},
    {"de",
     "de",
     {"eins",
      "zwei",
      "drei",
      "vier",
      "fünf",
      "sechs",
      "sieben",
      "acht",
      "neun",
      "zehn",
      "elf",
      "zwölf",
      "dreizehn",
      "vierzehn",
      "fünfzehn",
      "sechzehn",
      "siebzehn",
      "achtzehn",
      "neunzehn",
      "zwanzig",
      "einundzwanzig",
      "zweiundzwanzig",
      "dreiundzwanzig",
      "vierundzwanzig",
      "fünfundzwanzig",
      "sechsundzwanzig",
      "siebenundzwanzig",
      "achtundzwanzig",
      "neunundzwanzig",
      "dreißig",
      "einunddreißig",
      "zweiunddreißig",
      "dreiunddreißig",
      "vierunddreißig",
      "fünfunddreißig",
      "sechsunddreißig",
      "siebenunddreißig",
      "achtunddreißig",
      "neununddreißig",
      "vierzig",
      "einundvierzig",
      "zweiundvierzig",
      "dreiundvierzig",
      "vierundvierzig",
      "fünfundvierzig",
      "sechsundvierzig",
      "siebenundvierzig",
      "achtundvierzig",
      "neunundvierzig",
      "fünfzig",
      "einundfünfzig",
      "zweiundfünfzig",
      "dreiundfünfzig",
      "vierundfünfzig",
      "fünfundfünfzig",
      "sechsundfünfzig",
      "siebenundfünfzig",
      "achtundfünfzig",
      "neunundfünfzig",
      "sechzig"},
     {"plus", "minus", "mal", "geteilt durch", "ist gleich"}},
    {"fr",
     "fr",
     {"un",
      "deux",
      "trois",
      "quatre",
      "cinq",
      "six",
      "sept",
      "huit",
      "neuf",
      "dix",
      "onze",
      "douze",
      "treize",
      "quatorze",
      "quinze",
      "seize",
      "dix-sept",
      "dix-huit",
      "dix-neuf",
      "vingt",
      "vingt-et-un",
      "vingt-deux",
      "vingt-trois",
      "vingt-quatre",
      "vingt-cinq",
      "vingt-six",
      "vingt-sept",
      "vingt-huit",
      "vingt-neuf",
      "trente",
      "trente-et-un",
      "trente-deux",
      "trente-trois",
      "trente-quatre",
      "trente-cinq",
      "trente-six",
      "trente-sept",
      "trente-huit",
      "trente-neuf",
      "quarante",
      "quarante-et-un",
      "quarante-deux",
      "quarante-trois",
      "quarante-quatre",
      "quarante-cinq",
      "quarante-six",
      "quarante-sept",
      "quarante-huit",
      "quarante-neuf",
      "cinquante",
      "cinquante-et-un",
      "cinquante-deux",
      "cinquante-trois",
      "cinquante-quatre",
      "cinquante-cinq",
      "cinquante-six",
      "cinquante-sept",
      "cinquante-huit",
      "cinquante-neuf",
      "soixante"},
     {"plus", "moins", "fois", "divisé par", "égale"}},
    {"en",
     "en-gb",
     {"one",          "two",          "three",        "four",         "five",         "six",
      "seven",        "eight",        "nine",         "ten",          "eleven",       "twelve",
      "thirteen",     "fourteen",     "fifteen",      "sixteen",      "seventeen",    "eighteen",
      "nineteen",     "twenty",       "twenty-one",   "twenty-two",   "twenty-three", "twenty-four",
      "twenty-five",  "twenty-six",   "twenty-seven", "twenty-eight", "twenty-nine",  "thirty",
      "thirty-one",   "thirty-two",   "thirty-three", "thirty-four",  "thirty-five",  "thirty-six",
      "thirty-seven", "thirty-eight", "thirty-nine",  "forty",        "forty-one",    "forty-two",
      "forty-three",  "forty-four",   "forty-five",   "forty-six",    "forty-seven",  "forty-eight",
      "forty-nine",   "fifty",        "fifty-one",    "fifty-two",    "fifty-three",  "fifty-four",
      "fifty-five",   "fifty-six",    "fifty-seven",  "fifty-eight",  "fifty-nine",   "sixty"},
     {"plus", "minus", "times", "divided by", "equals"}},
    {"pt",
     "pt",
     {"um",
      "dois",
      "três",
      "quatro",
      "cinco",
      "seis",
      "sete",
      "oito",
      "nove",
      "dez",
      "onze",
      "doze",
      "treze",
      "catorze",
      "quinze",
      "dezasseis",
      "dezassete",
      "dezoito",
      "dezanove",
      "vinte",
      "vinte e um",
      "vinte e dois",
      "vinte e três",
      "vinte e quatro",
      "vinte e cinco",
      "vinte e seis",
      "vinte e sete",
      "vinte e oito",
      "vinte e nove",
      "trinta",
      "trinta e um",
      "trinta e dois",
      "trinta e três",
      "trinta e quatro",
      "trinta e cinco",
      "trinta e seis",
      "trinta e sete",
      "trinta e oito",
      "trinta e nove",
      "quarenta",
      "quarenta e um",
      "quarenta e dois",
      "quarenta e três",
      "quarenta e quatro",
      "quarenta e cinco",
      "quarenta e seis",
      "quarenta e sete",
      "quarenta e oito",
      "quarenta e nove",
      "cinquenta",
      "cinquenta e um",
      "cinquenta e dois",
      "cinquenta e três",
      "cinquenta e quatro",
      "cinquenta e cinco",
      "cinquenta e seis",
      "cinquenta e sete",
      "cinquenta e oito",
      "cinquenta e nove",
      "sessenta"},
     {"mais", "menos", "vezes", "a dividir por", "é igual a"}},
};

// Pairs with TWords::signs by position: index 3 is TSign::DividedBy here and "divided by" in the
// English entry. Sentence loops over this array, so a sign added here needs its word at the same
// place in every language, and a larger array there.
constexpr std::array<TSign, 5> kSigns = {TSign::Plus, TSign::Minus, TSign::Times, TSign::DividedBy,
                                         TSign::Equals};

// "N plus N minus N times N divided by N equals N.", from `number` and `sign` words.
template <typename TNumber, typename TSignWord>
QString Sentence(TNumber number, TSignWord sign) {
    // The words come from callables so that the spoken and the written sentence share one frame
    // and can differ only in their words.
    QString sentence = number();
    for (std::size_t i = 0; i < kSigns.size(); ++i) {
        // Each turn adds a sign and the number again, so the number is said six times, before and
        // after every sign. For 7 in English the first turn gives "seven plus seven" and the last
        // ends in "equals seven".
        sentence += QLatin1Char(' ') + sign(i) + QLatin1Char(' ') + number();
    }
    return sentence + QLatin1Char('.');
}

}  // namespace

class SpeechPhonemesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so a missing espeak-ng
    // gives one clear message instead of a failure in every row.
    void initTestCase() {
        if (EspeakPhonemesOf("en-gb", "one").isEmpty()) {
            QFAIL("espeak-ng does not run (tools/install-deps.sh test)");
        }
    }

    // A language added to the game needs its words in the table.
    void everyLanguageIsInTheTable() {
        // The phoneme test walks only kWords, so a language missing there would simply get no rows
        // and nothing would fail. This loop turns that gap into a failure.
        for (const QString& code : LanguageCodes()) {
            const bool tabled =
                std::any_of(std::begin(kWords), std::end(kWords),
                            [&code](const TWords& w) { return code == QLatin1String(w.language); });
            // Ends the test at the first language without an entry and prints its code.
            QVERIFY2(tabled, qPrintable(code));
        }
    }

    // Makes one row for each language and number, 5 times 60 or 300 in all. A row carries only the
    // index into kWords and the number; the test looks up the words itself.
    void numbersAndSignsSoundAsWritten_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("number");
        for (int t = 0; t < int(std::size(kWords)); ++t) {
            for (int n = 1; n <= 60; ++n) {
                // Names the row after its content, such as "lb 17", so a failure shows the
                // language and number.
                QTest::addRow("%s %d", kWords[t].language, n) << t << n;
            }
        }
    }
    void numbersAndSignsSoundAsWritten() {
        QFETCH(int, table);
        QFETCH(int, number);
        const TWords& words = kWords[table];
        const QString language = QString::fromLatin1(words.language);
        // The game's side: number and signs as SpokenNumber and SpokenSign word them for this
        // language.
        const QString spoken =
            Sentence([&] { return SpokenNumber(number, language); },
                     [&](std::size_t i) { return SpokenSign(kSigns[i], language); });
        // The hand-written side, in the same frame. The table starts at 1, hence number - 1: row
        // 60 reads index 59.
        const QString written =
            Sentence([&] { return QString::fromUtf8(words.numbers[number - 1]); },
                     [&](std::size_t i) { return QString::fromUtf8(words.signs[i]); });
        // Checked on the text itself, because espeak-ng reads digits too and may happen to say
        // them like the words, which the comparison of phonemes would let through.
        QVERIFY2(!spoken.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(spoken));
        const QString heard = EspeakPhonemesOf(words.voice, spoken);
        // Without this, two empty results would compare equal and the row would pass with nothing
        // spoken.
        QVERIFY(!heard.isEmpty());
        // Compares sound, not spelling, so a different spelling passes as long as the voice says
        // it alike. On failure both texts are printed, the game's first and the table's below it.
        QVERIFY2(heard == EspeakPhonemesOf(words.voice, written),
                 qPrintable(QStringLiteral("%1\n%2").arg(spoken, written)));
    }

private:
    // Takes the espeak-ng voice, not the game's language code; the two differ for English.
    static QString EspeakPhonemesOf(const char* voice, const QString& text) {
        return vexorad::testing::EspeakPhonemes(QString::fromLatin1(voice), text);
    }
};

// The test opens no window, so a core application is enough and it runs without a display.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    SpeechPhonemesTest test;
    // The result is not zero when a test fails, which makes the process itself report the failure
    // to whatever started it.
    return QTest::qExec(&test, argc, argv);
}

#include "speech_phonemes_test.moc"
