// The working of a riddle in words: every step kind in the hint's two halves and in short form.
#include "gui/teaching/working_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

#include "gui/i18n/languages.h"
#include "gui/i18n/n_rule.h"
#include "gui/i18n/spoken_math.h"

namespace {

// The working's texts are translated in this context.
struct TWorking {
    Q_DECLARE_TR_FUNCTIONS(TWorking)
};

using riddle::TFailure;
using riddle::TStepKind;
using riddle::TWay;
using TCounts = std::array<int, 3>;

bool AllDiffer(const std::array<int, 3>& values) {
    return values[0] != values[1] && values[0] != values[2] && values[1] != values[2];
}

QString KindName(int kind) {
    return kind >= 0 && kind < riddle::kShapeKindCount ? RiddleText(riddle::ShapeKindNames[kind])
                                                       : QString::number(kind);
}

QString ColorName(int color) {
    for (const riddle::TColorName& named : riddle::ColorNames) {
        if (named.color == color) {
            return RiddleText(named.name);
        }
    }
    return QStringLiteral("#%1").arg(color, 6, 16, QLatin1Char('0'));
}

// "a, b and c".
QString Listed(const QStringList& items) {
    if (items.size() < 2) {
        return items.join(QString());
    }
    //: Joins the last two items of a list, as in "Krees = 5 an Stär = 3". Read by children of 6
    //: to 12.
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + TWorking::tr(" an ") +
           items.back();
}

TCounts Scaled(TCounts counts, int times) {
    for (int& n : counts) {
        n *= times;
    }
    return counts;
}

TCounts Less(TCounts a, const TCounts& b) {
    for (int s = 0; s < 3; ++s) {
        a[s] -= b[s];
    }
    return a;
}

}  // namespace

std::array<QString, 3> SymbolNames(const riddle::TSymbols& symbols) {
    // Inside a sum one word tells the symbols apart: the shape where the shapes differ, else
    // the colour.
    const bool shapes = AllDiffer(symbols[riddle::kKind]) || !AllDiffer(symbols[riddle::kColor]);
    std::array<QString, 3> names;
    for (int s = 0; s < 3; ++s) {
        names[s] =
            shapes ? KindName(symbols[riddle::kKind][s]) : ColorName(symbols[riddle::kColor][s]);
    }
    return names;
}

namespace {

// The part a symbol's name plays in a sentence, for the languages whose articles and adjectives
// change with it: the one who does (nominative), or what is done to (accusative).
enum class TRole { Subject, Object };

// The symbols named inside a sentence, each as a noun phrase with its article and the colour's
// ending: "de bloe Krees", "der blaue Kreis", "le cercle bleu"; by only the shape or only the
// colour where only that tells them apart ("de Krees", "the blue one").

struct TWords {
    const char* source;
    const char* comment;
};

// The words a symbol's noun phrase is made of, in the catalogue of each language: for each
// shape a noun and its gender, for each gender and role an article, and for each colour its
// form after that article.
struct TShapeWords {
    int kind;
    TWords noun;
    TWords gender;
};

//: A shape's noun inside a sentence, after its article, for children of 6 to 12: "de Krees",
//: "le cercle". Written as inside a sentence (lower case where the language writes so). Where
//: the colour does not go where the language puts it by default, write %1 where it goes
//: ("triangle %1 vers le bas").
constexpr std::array<TShapeWords, 6> ShapeWords = {{
    {riddle::stSquare, QT_TRANSLATE_NOOP3("TWorking", "Quadrat", "noun"),
     //: The grammatical gender of a shape's noun, named in the disambiguation: m, f or n. It
     //: chooses the article and the colour's ending.
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Quadrat")},
    {riddle::stCircle, QT_TRANSLATE_NOOP3("TWorking", "Krees", "noun"),
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Krees")},
    {riddle::stTriangle, QT_TRANSLATE_NOOP3("TWorking", "Dräieck", "noun"),
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Dräieck")},
    {riddle::stStar, QT_TRANSLATE_NOOP3("TWorking", "Stär", "noun"),
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Stär")},
    {riddle::stDiamond, QT_TRANSLATE_NOOP3("TWorking", "Rhombus", "noun"),
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Rhombus")},
    {riddle::stTriangleDown, QT_TRANSLATE_NOOP3("TWorking", "Dräieck no ënnen", "noun"),
     QT_TRANSLATE_NOOP3("TWorking", "m", "gender of Dräieck no ënnen")},
}};

constexpr int kGenders = 3;  // m, f, n
constexpr int kRoles = 2;    // TRole

// An article for each gender (rows) and role (columns); %1 is the rest of the phrase.
//: The definite article before a symbol's name (%1, a noun with its colour, or a colour
//: alone), for the gender and the role named in the disambiguation; "subject" is the
//: nominative, "object" the accusative. Luxembourgish writes "den" and lets the n-rule drop the n.
constexpr std::array<std::array<TWords, kRoles>, kGenders> Articles = {{
    {{QT_TRANSLATE_NOOP3("TWorking", "den %1", "masculine subject"),
      QT_TRANSLATE_NOOP3("TWorking", "den %1", "masculine object")}},
    {{QT_TRANSLATE_NOOP3("TWorking", "déi %1", "feminine subject"),
      QT_TRANSLATE_NOOP3("TWorking", "déi %1", "feminine object")}},
    {{QT_TRANSLATE_NOOP3("TWorking", "dat %1", "neuter subject"),
      QT_TRANSLATE_NOOP3("TWorking", "dat %1", "neuter object")}},
}};

struct TColorWords {
    int color;
    std::array<std::array<TWords, kRoles>, kGenders> forms;
};

//: A colour as an adjective after the definite article, for the gender and role in the
//: disambiguation ("de bloen Dräieck", "der blaue Kreis", "den blauen Kreis", "la bleue").
//: Luxembourgish writes the movable n; the game drops it where the next word wants.
constexpr std::array<TColorWords, 6> ColorWords = {{
    {riddle::clRed,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "rouden", "red, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rouden", "red, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "rout", "red, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rout", "red, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "rout", "red, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rout", "red, neuter object")}}}}},
    {riddle::clBlue,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "bloen", "blue, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "bloen", "blue, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "blo", "blue, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "blo", "blue, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "blot", "blue, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "blot", "blue, neuter object")}}}}},
    {riddle::clLime,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "gréngen", "green, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "gréngen", "green, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "gréng", "green, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "gréng", "green, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "gréngt", "green, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "gréngt", "green, neuter object")}}}}},
    {riddle::clYellow,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "gielen", "yellow, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "gielen", "yellow, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "giel", "yellow, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "giel", "yellow, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "gielt", "yellow, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "gielt", "yellow, neuter object")}}}}},
    {riddle::clFuchsia,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "rosa", "pink, neuter object")}}}}},
    {riddle::clAqua,
     {{{{QT_TRANSLATE_NOOP3("TWorking", "türkisen", "turquoise, masculine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "türkisen", "turquoise, masculine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "türkis", "turquoise, feminine subject"),
         QT_TRANSLATE_NOOP3("TWorking", "türkis", "turquoise, feminine object")}},
       {{QT_TRANSLATE_NOOP3("TWorking", "türkist", "turquoise, neuter subject"),
         QT_TRANSLATE_NOOP3("TWorking", "türkist", "turquoise, neuter object")}}}}},
}};

// Marks a movable final n of Luxembourgish until the word after it is known.
constexpr QChar kMovableN = QChar(0x2063);

QString Tr(const TWords& words) {
    return TWorking::tr(words.source, words.comment);
}

const TShapeWords* ShapeWordsOf(int kind) {
    const auto found = std::find_if(ShapeWords.begin(), ShapeWords.end(),
                                    [kind](const TShapeWords& w) { return w.kind == kind; });
    return found == ShapeWords.end() ? nullptr : &*found;
}

int GenderOf(const TShapeWords& shape) {
    const QString gender = Tr(shape.gender);
    return gender == QLatin1String("f") ? 1 : gender == QLatin1String("n") ? 2 : 0;
}

QString ColorForm(int color, int gender, TRole role) {
    for (const TColorWords& words : ColorWords) {
        if (words.color == color) {
            QString form = Tr(words.forms[gender][static_cast<int>(role)]);
            const bool movable = CurrentLanguage() == QLatin1String(kSourceLanguage) &&
                                 form.endsWith(QLatin1Char('n'));
            return movable ? form + kMovableN : form;
        }
    }
    return ColorName(color);
}

// French elides its article before a vowel: "l'étoile", "l'autre".
QString Elided(const QString& phrase) {
    static const QRegularExpression article(QStringLiteral("^l[ea] (?=[aeiouéèêh])"));
    return CurrentLanguage() == QLatin1String("fr")
               ? QString(phrase).replace(article, QStringLiteral("l’"))
               : phrase;
}

// The symbols named inside a sentence, each as a noun phrase with its article and the colour's
// ending: "de bloen Krees", "der blaue Kreis", "le cercle bleu"; by only the shape or only the
// colour where only that tells them apart ("de Krees", "the blue one"). Luxembourgish phrases
// keep their movable n marked, for Finished to settle.
std::array<QString, 3> SymbolPhrases(const riddle::TSymbols& symbols, TRole role) {
    const bool shapes = AllDiffer(symbols[riddle::kKind]);
    const bool colors = AllDiffer(symbols[riddle::kColor]);
    const std::array<QString, 3> shortNames = SymbolNames(symbols);
    std::array<QString, 3> phrases;
    for (int s = 0; s < 3; ++s) {
        const TShapeWords* shape = ShapeWordsOf(symbols[riddle::kKind][s]);
        if (shape == nullptr) {
            phrases[s] = shortNames[s];
            continue;
        }
        const int gender = GenderOf(*shape);
        const QString noun = Tr(shape->noun);
        const QString color = ColorForm(symbols[riddle::kColor][s], gender, role);
        QString rest;
        if (shapes && colors) {
            //: Where a symbol is named by colour and shape, the order of the two: %1 the colour,
            //: %2 the noun ("bloen Krees", "cercle bleu"). Read by children of 6 to 12.
            rest = noun.contains(QLatin1String("%1"))
                       ? noun.arg(color)
                       : TWorking::tr("%1 %2", "colour and noun").arg(color, noun);
        } else if (shapes || !colors) {
            rest = noun.contains(QLatin1String("%1")) ? noun.arg(QString()).simplified() : noun;
        } else {
            //: A symbol named by its colour alone (%1), the shape being the same for all
            //: three: "de bloen", "the blue one". Read by children of 6 to 12.
            rest = TWorking::tr("%1", "colour alone").arg(color);
        }
        phrases[s] = Elided(Tr(Articles[gender][static_cast<int>(role)]).arg(rest));
    }
    return phrases;
}

}  // namespace

TWorkingText::TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols,
                           TWorkingStyle style)
    : explanation_(explanation),
      names_(SymbolNames(symbols)),
      subjects_(SymbolPhrases(symbols, TRole::Subject)),
      objects_(SymbolPhrases(symbols, TRole::Object)),
      style_(style) {
    // Written once in order, so that each sign is said in plus where the chain first uses it.
    for (int step = 0; step < static_cast<int>(explanation_.steps.size()); ++step) {
        Lead(step);
        Result(step);
    }
}

QString TWorkingText::Finished(const QString& text) {
    QString done =
        CurrentLanguage() == QLatin1String(kSourceLanguage) ? ApplyNRule(WithMovableN(text)) : text;
    // A sentence may open with a generated part, as a row's name ("row 2: …"): its first letter
    // is a capital, whatever the part's own case.
    for (qsizetype i = 0; i < done.size(); ++i) {
        const bool opens = i == 0 || done[i - 1] == u'\n' ||
                           (i >= 2 && done[i - 1] == u' ' && done[i - 2] == u'.');
        if (opens && done[i].isLower()) {
            done[i] = done[i].toUpper();
        }
    }
    return done;
}

QString TWorkingText::WithMovableN(const QString& text) {
    QString done;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != kMovableN) {
            done += text[i];
            continue;
        }
        QStringView next = QStringView(text).mid(i + 1);
        if (next.startsWith(u' ')) {
            next = next.mid(1);
        }
        if (!KeepsFinalN(next)) {
            done.chop(1);
        }
    }
    return done;
}

QString TWorkingText::Num(int n) const {
    return style_.spoken ? SpokenNumber(n, CurrentLanguage()) : QString::number(n);
}

QString TWorkingText::Sign(TSign sign) const {
    if (style_.spoken) {
        return SpokenSign(sign, CurrentLanguage());
    }
    switch (sign) {
        case TSign::Plus:
            return QStringLiteral("+");
        case TSign::Minus:
            return QStringLiteral("−");
        case TSign::Times:
            return QStringLiteral("×");
        case TSign::DividedBy:
            return QStringLiteral(":");
        case TSign::Equals:
            break;
    }
    return QStringLiteral("=");
}

QString TWorkingText::Equals(const QString& left, const QString& right) const {
    return left + QLatin1Char(' ') + Sign(TSign::Equals) + QLatin1Char(' ') + right;
}

QString TWorkingText::Op(int left, TSign sign, int right) const {
    return Num(left) + QLatin1Char(' ') + Sign(sign) + QLatin1Char(' ') + Num(right);
}

QString TWorkingText::Joined(const QStringList& items, TSign sign) const {
    return items.join(QLatin1Char(' ') + Sign(sign) + QLatin1Char(' '));
}

QString TWorkingText::RowName(int row) {
    if (row == riddle::kQuestionRow) {
        //: The fourth row of the board, whose sum is "?". Read by children of 6 to 12.
        return TWorking::tr("d'Rei mam ?");
    }
    //: An equation row of the board, counted from 1 at the top. Read by children of 6 to 12.
    return TWorking::tr("Rei %1").arg(row + 1);
}

QString TWorkingText::Row(int row) const {
    return row == riddle::kQuestionRow ? RowName(row) : TWorking::tr("Rei %1").arg(Num(row + 1));
}

QString TWorkingText::Terms(int symbol, int count) const {
    const QString added = Joined(QStringList(count, names_[symbol]), TSign::Plus);
    if (count <= 2 || explanation_.board.level < 3) {
        return added;
    }
    firstTimes_ = firstTimes_ < 0 ? writing_ : firstTimes_;
    const QString times =
        Num(count) + QLatin1Char(' ') + Sign(TSign::Times) + QLatin1Char(' ') + names_[symbol];
    // "×" said in plus, once, where the chain first uses it: 3 × Krees (Krees + Krees + Krees).
    if (writing_ != firstTimes_ || timesSaid_) {
        return times;
    }
    timesSaid_ = true;
    return times + QStringLiteral(" (") + added + QLatin1Char(')');
}

QString TWorkingText::Shapes(const TCounts& counts, int row) const {
    QStringList terms;
    for (const int s : explanation_.board.order[static_cast<std::size_t>(row)]) {
        if (counts[s] > 0) {
            terms << Terms(s, counts[s]);
        }
    }
    return Joined(terms, TSign::Plus);
}

int TWorkingText::KnownValue(const TCounts& counts, const TCounts& known, int row,
                             QStringList& worked) const {
    QStringList items;
    int value = 0;
    for (const int s : explanation_.board.order[static_cast<std::size_t>(row)]) {
        const int count = counts[s];
        if (count <= 0 || known[s] == 0) {
            continue;
        }
        value += count * known[s];
        if (count > 2 && explanation_.board.level >= 3) {
            firstTimes_ = firstTimes_ < 0 ? writing_ : firstTimes_;
            QString product = Op(count, TSign::Times, known[s]);
            if (writing_ == firstTimes_ && !timesSaid_) {
                // "×" said in plus, the first time: 3 × 7 = 7 + 7 + 7.
                timesSaid_ = true;
                product = Equals(product, Joined(QStringList(count, Num(known[s])), TSign::Plus));
            }
            worked << Equals(product, Num(count * known[s]));
            items << Num(count * known[s]);
        } else {
            items += QStringList(count, Num(known[s]));
        }
    }
    if (items.size() > 1) {
        worked << Equals(Joined(items, TSign::Plus), Num(value));
    }
    return value;
}

std::pair<TCounts, int> TWorkingText::Reduced(int row, const TCounts& known) const {
    const riddle::TBoard& board = explanation_.board;
    TCounts counts = board.rows[row];
    int sum = board.sums[row];
    for (int s = 0; s < 3; ++s) {
        if (known[s] != 0) {
            sum -= counts[s] * known[s];
            counts[s] = 0;
        }
    }
    return {counts, sum};
}

QString TWorkingText::PutIn(int row, const TCounts& known) const {
    const riddle::TBoard& board = explanation_.board;
    //: What a part of the working is about (%1, a row's name) and what it says of it (%2, its
    //: sum written out), with the colon as the language sets it. Read by children of 6 to 12.
    QString text = TWorking::tr("%1: %2.", "about")
                       .arg(Row(row), Equals(Shapes(board.rows[row], row), Num(board.sums[row])));
    QStringList worked;
    const int value = KnownValue(board.rows[row], known, row, worked);
    if (value == 0) {
        return text;
    }
    const auto [left, sum] = Reduced(row, known);
    QStringList digits;
    for (const int s : board.order[static_cast<std::size_t>(row)]) {
        if (board.rows[row][s] != 0 && known[s] != 0) {
            digits << Equals(names_[s], Num(known[s]));
        }
    }
    worked << Equals(Shapes(left, row), Equals(Op(board.sums[row], TSign::Minus, value), Num(sum)));
    //: A row with the known digits put in: %1 the digits ("Krees = 2"), %2 the sums worked
    //: out, one at a time, ending with what is left of the row. Read by children of 6 to 12.
    return text + QLatin1Char(' ') +
           TWorking::tr("Mat %1: %2.").arg(Listed(digits), worked.join(QStringLiteral(", ")));
}

QString TWorkingText::Shared(int rest, int count, int digit) const {
    const QString added = Equals(Joined(QStringList(count, Num(digit)), TSign::Plus), Num(rest));
    if (explanation_.board.level < 3) {
        return added;
    }
    firstDivide_ = firstDivide_ < 0 ? writing_ : firstDivide_;
    const QString division = Equals(Op(rest, TSign::DividedBy, count), Num(digit));
    if (writing_ != firstDivide_) {
        return division;
    }
    //: A division (%1) said in plus the first time a working uses it (%2, as "3 + 3 = 6").
    //: Read by children of 6 to 12.
    return TWorking::tr("%1, well %2").arg(division, added);
}

QString TWorkingText::Found(int symbol, int digit) const {
    return Equals(names_[symbol], Num(digit));
}

QString TWorkingText::Conclusion(const riddle::TReading& reading, int digit) const {
    // A reading of all rows counts the group as often as the rows show it; one row holds it once.
    const int count = reading.way == TWay::AllRows ? reading.count / reading.share : reading.count;
    const int rest = reading.way == TWay::AllRows ? reading.rest / reading.share : reading.rest;
    if (count == 1) {
        //: What a step finds: %1 the symbol with its digit. Read by children of 6 to 12.
        return TWorking::tr("Also %1.").arg(Found(reading.symbol, digit));
    }
    //: What a step finds when several shapes of one symbol are left, worth a number together:
    //: %1 that number shared out ("3 + 3 = 6"), %2 the symbol with its digit. Read by children
    //: of 6 to 12.
    return TWorking::tr("%1, also %2.")
        .arg(Shared(rest, count, digit), Found(reading.symbol, digit));
}

QString TWorkingText::Known(const std::array<int, 3>& digits) const {
    QStringList items;
    for (int s = 0; s < 3; ++s) {
        if (digits[s] != 0) {
            items << Found(s, digits[s]);
        }
    }
    return Finished(items.join(QStringLiteral(", ")));
}

QString TWorkingText::CompareLead(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const bool known = step.known != TCounts{};
    QString lead;
    switch (r.way) {
        case TWay::Row:
            break;
        case TWay::Difference: {
            const TCounts more =
                Less(Reduced(r.from.row, step.known).first, Reduced(r.less.row, step.known).first);
            //: A hint comparing two rows: the larger (%1) has all the unknown shapes of the
            //: other (%2) and more (%3). Read by children of 6 to 12.
            lead = TWorking::tr(
                       "Vergläich d'%1 mat der %2: d'%1 huet dat selwecht wéi d'%2, "
                       "an dozou nach %3.")
                       .arg(Row(r.from.row), Row(r.less.row), Shapes(more, r.from.row));
            break;
        }
        case TWay::Bundle:
            //: A hint: the difference of two rows (%1 less %2) is a group found again in
            //: row %3. Read by children of 6 to 12.
            lead = TWorking::tr(
                       "Vergläich d'%1 mat der %2. Wat d'%1 méi huet, dat fënns du "
                       "an der %3 erëm.")
                       .arg(Row(r.group[0]), Row(r.group[1]), Row(r.from.row));
            break;
        case TWay::AllRows:
            //: A hint: all three rows added up show every unknown symbol the same number of
            //: times (%1). Read by children of 6 to 12.
            lead = TWorking::tr("Réchen all dräi Reien zesummen: do ass all Zeechen %1 Mol.")
                       .arg(Num(r.share));
            break;
        case TWay::Multiple: {
            const riddle::TTerm& twice = r.from.times > 1 ? r.from : r.less;
            const riddle::TTerm& once = r.from.times > 1 ? r.less : r.from;
            //: A hint: take one row (%1) %2 times, then compare it with another row (%3). Read
            //: by children of 6 to 12.
            lead = TWorking::tr("Huel d'%1 %2 Mol a vergläich se mat der %3.")
                       .arg(Row(twice.row), Num(twice.times), Row(once.row));
            break;
        }
    }
    if (known) {
        //: Before comparing rows: the known digits go into them first. Read by children of 6
        //: to 12.
        lead += QLatin1Char(' ') + TWorking::tr("Setz fir d'éischt an, wat s du scho weess.");
    }
    return lead;
}

QString TWorkingText::TryLead(const riddle::TStep& step) const {
    //: A hint where the rows cannot settle the digits by reckoning (two of them tell the same).
    //: %1 is the symbol whose digits are tried one by one. Read by children of 6 to 12.
    QString lead = TWorking::tr(
                       "Hei ginn d'Reien d'Ziffere net direkt. Probéier fir %1 eng "
                       "Ziffer no der anerer.")
                       .arg(objects_[step.tried]);
    if (step.boundRow < 0) {
        return lead;
    }
    const auto [counts, sum] = Reduced(step.boundRow, step.known);
    const int count = counts[step.tried];
    const int others = counts[0] + counts[1] + counts[2] - count;
    const QString least =
        Num(1) + (others > 1
                      ? QStringLiteral(" (") +
                            Equals(Joined(QStringList(others, Num(1)), TSign::Plus), Num(others)) +
                            QLatin1Char(')')
                      : QString());
    //: How far to try: in row %1 every other unknown shape is worth %2 at least (1, with their
    //: sum for more than one shape, "1 (1 + 1 = 2)");
    //: so the shapes of the tried symbol (%3) are worth at most %4, and the symbol (%6) at
    //: most %5. Read by children of 6 to 12.
    lead +=
        QLatin1Char(' ') + TWorking::tr(
                               "An der %1 ass all anert Zeechen op d'mannst %2, also %3 héchstens "
                               "%4 an %6 héchstens %5.")
                               .arg(Row(step.boundRow), least, Terms(step.tried, count),
                                    Equals(Op(sum, TSign::Minus, others), Num(sum - others)),
                                    Num(step.bound), subjects_[step.tried]);
    return lead;
}

QString TWorkingText::Lead(int index) const {
    writing_ = index;
    timesSaid_ = false;
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    switch (step.kind) {
        case TStepKind::OneKind:
            //: A hint: where to start and why. %1 is a row ("Rei 2"), %2 a symbol's name.
            //: Read by children of 6 to 12.
            return Finished(TWorking::tr("Kuck d'%1: do ass just ee Zeechen, %2.")
                                .arg(Row(r.from.row), subjects_[r.symbol]));
        case TStepKind::PutIn: {
            QStringList known;
            for (const int s : explanation_.board.order[static_cast<std::size_t>(r.from.row)]) {
                if (s != r.symbol && explanation_.board.rows[r.from.row][s] != 0) {
                    known << objects_[s];
                }
            }
            //: A hint. %1 is a row, %2 the symbols in it whose digits are known, %3 the one
            //: symbol left. Read by children of 6 to 12.
            return Finished(TWorking::tr("Kuck d'%1: %2 kenns du schonn. Da bleift just nach %3.")
                                .arg(Row(r.from.row), Listed(known), subjects_[r.symbol]));
        }
        case TStepKind::Compare:
            return Finished(CompareLead(step));
        case TStepKind::Try:
            return Finished(TryLead(step));
        case TStepKind::Question:
            //: The last hint: the question row. %1 is its name. Read by children of 6 to 12.
            return Finished(
                TWorking::tr("Elo %1: setz all d'Ziffere an.").arg(Row(riddle::kQuestionRow)));
    }
    return QString();
}

QString TWorkingText::RowResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    return PutIn(r.from.row, step.known) + QLatin1Char(' ') + Conclusion(r, step.digits[r.symbol]);
}

QString TWorkingText::DifferenceResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const int big = Reduced(r.from.row, step.known).second;
    const int small = Reduced(r.less.row, step.known).second;
    QStringList lines;
    if (step.known != TCounts{}) {
        lines << PutIn(r.from.row, step.known) << PutIn(r.less.row, step.known);
    }
    //: Two rows compared: what the larger has more (%1) is worth the difference of their
    //: sums (%2, as "17 − 12 = 5"). Read by children of 6 to 12.
    lines << TWorking::tr("Dat, wat méi do ass: %1.")
                 .arg(Equals(Terms(r.symbol, r.count),
                             Equals(Op(big, TSign::Minus, small), Num(r.rest))))
          << Conclusion(r, step.digits[r.symbol]);
    return lines.join(QLatin1Char('\n'));
}

QString TWorkingText::Inside(int row, const TCounts& left, int sum, int group) const {
    //: The group just found is inside a row (%1) with more shapes (%2) beside it; %3 takes the
    //: group's value off the row's sum ("9 − 7 = 2"). Read by children of 6 to 12.
    return TWorking::tr("An der %1 stécht dat och, an dann nach %2: %3.")
        .arg(Row(row), Shapes(left, row), Equals(Op(sum, TSign::Minus, group), Num(sum - group)));
}

QString TWorkingText::BundleResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const auto [bigCounts, big] = Reduced(r.group[0], step.known);
    const auto [smallCounts, small] = Reduced(r.group[1], step.known);
    const auto [rowCounts, row] = Reduced(r.from.row, step.known);
    const TCounts group = Less(bigCounts, smallCounts);
    QStringList lines;
    if (step.known != TCounts{}) {
        lines << PutIn(r.group[0], step.known) << PutIn(r.group[1], step.known);
        if (r.from.row != r.group[1]) {
            lines << PutIn(r.from.row, step.known);
        }
    }
    const QString groupValue =
        Equals(Shapes(group, r.group[0]), Equals(Op(big, TSign::Minus, small), Num(big - small)));
    //: Two rows compared: the first (%1) has more than the second (%2), the group %3 ("Krees +
    //: Dräieck = 16 − 9 = 7"). Read by children of 6 to 12.
    lines << TWorking::tr("D'%1 huet méi wéi d'%2: %3.")
                 .arg(Row(r.group[0]), Row(r.group[1]), groupValue)
          << Inside(r.from.row, Less(rowCounts, group), row, big - small)
          << Conclusion(r, step.digits[r.symbol]);
    return lines.join(QLatin1Char('\n'));
}

QString TWorkingText::AllRowsResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    QStringList sums;
    int total = 0;
    TCounts one{};
    for (int row = 0; row < riddle::kEquationRows; ++row) {
        const auto [counts, sum] = Reduced(row, step.known);
        sums << Num(sum);
        total += sum;
        for (int s = 0; s < 3; ++s) {
            one[s] = counts[s] != 0 || one[s] ? 1 : 0;
        }
    }
    QStringList lines;
    if (step.known != TCounts{}) {
        for (int row = 0; row < riddle::kEquationRows; ++row) {
            lines << PutIn(row, step.known);
        }
    }
    const int each = total / r.share;
    //: All rows added up (%1), that is the same number of times (%2) one of each unknown
    //: symbol (%3); one of each is then worth %4. Read by children of 6 to 12.
    lines << TWorking::tr("All Reien zesummen: %1. Dat ass %2 Mol %3, an %4.")
                 .arg(Equals(Joined(sums, TSign::Plus), Num(total)), Num(r.share),
                      Shapes(one, r.from.row), Shared(total, r.share, each));
    const auto [rowCounts, row] = Reduced(r.from.row, step.known);
    lines << Inside(r.from.row, Less(rowCounts, one), row, each)
          << Conclusion(r, step.digits[r.symbol]);
    return lines.join(QLatin1Char('\n'));
}

QString TWorkingText::MultipleResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const riddle::TTerm& twice = r.from.times > 1 ? r.from : r.less;
    const auto [counts, sum] = Reduced(twice.row, step.known);
    const int other = Reduced((r.from.times > 1 ? r.less : r.from).row, step.known).second;
    QStringList lines;
    if (step.known != TCounts{}) {
        lines << PutIn(r.from.row, step.known) << PutIn(r.less.row, step.known);
    }
    const int multiple = twice.times * sum;
    //: A row taken several times: %1 the row, %2 its shapes then, %3 its sum added up that
    //: often. Read by children of 6 to 12.
    lines << TWorking::tr("%1 %2 Mol: %3.")
                 .arg(Row(twice.row), Num(twice.times),
                      Equals(Shapes(Scaled(counts, twice.times), twice.row),
                             Equals(Joined(QStringList(twice.times, Num(sum)), TSign::Plus),
                                    Num(multiple))));
    const bool fromTwice = r.from.times > 1;
    const int big = fromTwice ? multiple : other;
    const int small = fromTwice ? other : multiple;
    lines << TWorking::tr("Dat, wat méi do ass: %1.")
                 .arg(Equals(Terms(r.symbol, r.count),
                             Equals(Op(big, TSign::Minus, small), Num(r.rest))))
          << Conclusion(r, step.digits[r.symbol]);
    return lines.join(QLatin1Char('\n'));
}

QString TWorkingText::QuestionResult(const riddle::TStep& step) const {
    const riddle::TBoard& board = explanation_.board;
    QStringList worked;
    const int value = KnownValue(board.question, step.digits, riddle::kQuestionRow, worked);
    if (worked.isEmpty()) {
        return Equals(Shapes(board.question, riddle::kQuestionRow), Num(value)) + QLatin1Char('.');
    }
    return TWorking::tr("%1: %2.", "about")
        .arg(Shapes(board.question, riddle::kQuestionRow), worked.join(QStringLiteral(", ")));
}

QString TWorkingText::Result(int index) const {
    writing_ = index;
    timesSaid_ = false;
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    switch (step.kind) {
        case TStepKind::OneKind:
        case TStepKind::PutIn:
            return Finished(RowResult(step));
        case TStepKind::Compare:
            switch (step.reading.way) {
                case TWay::Row:
                    return Finished(RowResult(step));
                case TWay::Difference:
                    return Finished(DifferenceResult(step));
                case TWay::Bundle:
                    return Finished(BundleResult(step));
                case TWay::AllRows:
                    return Finished(AllRowsResult(step));
                case TWay::Multiple:
                    return Finished(MultipleResult(step));
            }
            break;
        case TStepKind::Try: {
            QStringList lines;
            for (std::size_t i = 0; i < step.cases.size(); ++i) {
                lines << Case(index, i);
            }
            lines << TryConclusion(index);
            return lines.join(QLatin1Char('\n'));
        }
        case TStepKind::Question: {
            const QString check = Check();
            return Finished(QuestionResult(step)) +
                   (check.isEmpty() ? QString() : QLatin1Char('\n') + check);
        }
    }
    return QString();
}

QString TWorkingText::Case(int index, std::size_t which) const {
    // Each case is a place of its own: a sign is said in plus in the first case only.
    writing_ = static_cast<int>(explanation_.steps.size() * (which + 1)) + index;
    timesSaid_ = false;
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TCase& c = step.cases[which];
    TCounts digits = step.known;
    digits[step.tried] = c.digit;
    QStringList clauses;
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        const riddle::TReading& reading = c.readings[i];
        QString clause = PutIn(reading.from.row, digits);
        const bool last = i + 1 == c.readings.size();
        if (last && c.failure == TFailure::NotADigit) {
            //: A case that fails: the shapes left (%1) are worth no digit from %2 to %3 (1 to
            //: 9). Read by children of 6 to 12.
            clause += QLatin1Char(' ') +
                      TWorking::tr("Fir %1 gëtt et keng Ziffer vun %2 bis %3.")
                          .arg(Equals(Terms(reading.symbol, reading.count), Num(reading.rest)),
                               Num(1), Num(9));
            clauses << clause;
            break;
        }
        const int digit = reading.rest / reading.count;
        if (last && c.failure == TFailure::Taken) {
            //: A case that fails: a symbol (%1) would get a digit (%3) another symbol (%2)
            //: already has. Read by children of 6 to 12.
            clause += QLatin1Char(' ') + TWorking::tr("Dann wier %1 och %3, mee %2 huet schonn %3.")
                                             .arg(subjects_[reading.symbol], subjects_[c.other])
                                             .arg(Num(digit));
            clauses << clause;
            break;
        }
        clauses << clause + QLatin1Char(' ') + Conclusion(reading, digit);
        digits[reading.symbol] = digit;
    }
    if (c.failure == TFailure::RowWrong) {
        //: A case that fails: a row (%1) adds up to %2, but its sum is %3. Read by children of
        //: 6 to 12.
        clauses << TWorking::tr("%1 gëtt %2, net %3.")
                       .arg(Row(c.row), Num(c.total), Num(explanation_.board.sums[c.row]));
    } else if (c.failure == TFailure::TooBig) {
        //: A case that fails: a row (%1) adds up to at least %2 even with each unknown shape
        //: worth 1, but its sum is %3. Read by children of 6 to 12.
        clauses << TWorking::tr("%1 gëtt op d'mannst %2, net %3.")
                       .arg(Row(c.row), Num(c.total), Num(explanation_.board.sums[c.row]));
    } else if (c.failure == TFailure::None) {
        //: The one case of trying that fits every row. Read by children of 6 to 12.
        clauses << TWorking::tr("Dat passt!");
    }
    //: One case of trying: %1 the digit tried for a symbol ("Stär = 3"), %2 what follows.
    //: Read by children of 6 to 12.
    return Finished(TWorking::tr("Probéier %1: %2")
                        .arg(Found(step.tried, c.digit), clauses.join(QLatin1Char(' '))));
}

QString TWorkingText::TryConclusion(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    //: After trying: %1 lists the digits found. Read by children of 6 to 12.
    return Finished(TWorking::tr("Also: %1.").arg(Known(step.digits)));
}

QString TWorkingText::Check() const {
    const riddle::TExplanation& e = explanation_;
    if (e.questionRow < 0 || !e.complete) {
        return QString();
    }
    const int sum = e.board.sums[e.questionRow];
    if (e.questionTimes == 1) {
        //: A check at the end of the working: the question row shows the same shapes as a row
        //: (%1), so its result is that row's sum (%2). Read by children of 6 to 12.
        return Finished(TWorking::tr("Kontroll: %1 huet déi selwecht Zeeche wéi d'%2, also och "
                                     "%3.")
                            .arg(Row(riddle::kQuestionRow), Row(e.questionRow), Num(sum)));
    }
    //: A check at the end of the working: the question row shows twice the shapes of a row
    //: (%2), so its result is twice that row's sum (%3). Read by children of 6 to 12.
    return Finished(TWorking::tr("Kontroll: %1 huet all d'Zeeche vun der %2 zweemol, also %3.")
                        .arg(Row(riddle::kQuestionRow), Row(e.questionRow),
                             Equals(Joined({Num(sum), Num(sum)}, TSign::Plus), Num(2 * sum))));
}

QString TWorkingText::Mistake(int symbol, const QString& typed) const {
    const bool result = symbol == riddle::kQuestionRow;
    const int right = result ? explanation_.result : explanation_.digits[symbol];
    //: Names the answer of the question row, as in "for the result you wrote 9". Read by
    //: children of 6 to 12.
    const QString what = result ? TWorking::tr("d'Resultat") : objects_[symbol];
    bool number = false;
    const int value = typed.trimmed().toInt(&number);
    if (!number) {
        //: "Firwat?" for an answer left empty (or not a number): %1 the symbol (or the
        //: result), %2 the right answer. Read by children of 6 to 12.
        return Finished(TWorking::tr("Fir %1 hues du keng Zuel geschriwwen. Richteg ass %2:")
                            .arg(what, Num(right)));
    }
    //: "Firwat?" for a wrong answer: %1 the symbol (or the result), %2 what the child wrote,
    //: %3 the right answer; the step that finds it follows. Read by children of 6 to 12.
    return Finished(TWorking::tr("Fir %1 hues du %2 geschriwwen. Richteg ass %3, well:")
                        .arg(what, Num(value), Num(right)));
}

QString TWorkingText::Short(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    const auto row = [](int row) {
        //: A row in a worksheet key's short working, as in "R2: 3 × Stär = 12". Read by
        //: teachers and children of 6 to 12.
        return TWorking::tr("R%1").arg(row + 1);
    };
    const auto term = [&row](const riddle::TTerm& t) {
        return (t.times > 1 ? QStringLiteral("%1 × ").arg(t.times) : QString()) + row(t.row);
    };
    const QString found = r.symbol >= 0 ? names_[r.symbol] + QStringLiteral(" = ") +
                                              QString::number(step.digits[r.symbol])
                                        : QString();
    const QString counted =
        r.symbol >= 0 && r.count > 1
            ? QStringLiteral("%1 × %2 = %3 → ").arg(r.count).arg(names_[r.symbol]).arg(r.rest)
            : QString();
    switch (step.kind) {
        case TStepKind::OneKind:
        case TStepKind::PutIn:
            return row(r.from.row) + QStringLiteral(": ") + counted + found;
        case TStepKind::Compare: {
            // The rows as their whole factors, those added first: "2 × R2 − R1".
            QString rows;
            for (const bool added : {true, false}) {
                for (int i = 0; i < riddle::kEquationRows; ++i) {
                    const int f = r.factors[i];
                    if (f == 0 || (f > 0) != added) {
                        continue;
                    }
                    const QString one = term({i, std::abs(f)});
                    rows += rows.isEmpty()
                                ? one
                                : (added ? QStringLiteral(" + ") : QStringLiteral(" − ")) + one;
                }
            }
            return rows + QStringLiteral(": ") + counted + found;
        }
        case TStepKind::Try:
            //: The short form of trying digits: %1 the symbol, %2 the digits tried ("1–4"), %3
            //: what fits. Read by teachers and children of 6 to 12.
            return TWorking::tr("%1 probéiert (%2): %3")
                .arg(names_[step.tried],
                     QStringLiteral("%1–%2")
                         .arg(step.cases.empty() ? 1 : step.cases.front().digit)
                         .arg(step.bound),
                     Known(step.digits));
        case TStepKind::Question: {
            QStringList digits;
            for (int s = 0; s < 3; ++s) {
                for (int n = 0; n < explanation_.board.question[s]; ++n) {
                    digits << QString::number(step.digits[s]);
                }
            }
            return QStringLiteral("? = ") + digits.join(QStringLiteral(" + ")) +
                   QStringLiteral(" = ") + QString::number(r.rest);
        }
    }
    return QString();
}

QStringList ShortWorking(const riddle::TShownRiddle& riddle) {
    const riddle::TExplanation explanation = riddle::Explain(riddle::BoardOf(riddle));
    const TWorkingText text(explanation, riddle.symbols);
    QStringList lines;
    for (int step = 0; step < static_cast<int>(explanation.steps.size()); ++step) {
        lines << text.Short(step);
    }
    return lines;
}
