// The working of a riddle in words: every step kind in the hint's two halves and in short form.
#include "gui/teaching/working_text.h"

#include <QCoreApplication>
#include <algorithm>

#include "gui/i18n/languages.h"

namespace {

// The working's texts are translated in this context.
struct TWorking {
    Q_DECLARE_TR_FUNCTIONS(TWorking)
};

using riddle::TFailure;
using riddle::TStepKind;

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

// "12 : 3 = 4", or "12" when one shape shares it.
QString Share(int rest, int count, int digit) {
    if (count == 1) {
        return QString::number(rest);
    }
    //: A division as children of 6 to 12 write it at school: %1 divided by %2.
    return TWorking::tr("%1 : %2").arg(rest).arg(count) + QStringLiteral(" = ") +
           QString::number(digit);
}

}  // namespace

std::array<QString, 3> SymbolNames(const riddle::TSymbols& symbols) {
    const bool shapes = AllDiffer(symbols[riddle::kKind]);
    const bool colors = AllDiffer(symbols[riddle::kColor]);
    std::array<QString, 3> names;
    for (int s = 0; s < 3; ++s) {
        const QString kind = KindName(symbols[riddle::kKind][s]);
        const QString color = ColorName(symbols[riddle::kColor][s]);
        if (shapes && colors) {
            //: A symbol named by its shape (%1) and its colour (%2), as in "Dräieck (rout)".
            //: Children of 6 to 12 read it inside sums: "Dräieck (rout) + Krees (blo) = 9", so
            //: the colour is best left uninflected.
            names[s] = TWorking::tr("%1 (%2)").arg(kind, color);
        } else {
            names[s] = shapes || !colors ? kind : color;
        }
    }
    return names;
}

TWorkingText::TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols)
    : explanation_(explanation), names_(SymbolNames(symbols)) {}

QString TWorkingText::RowName(int row) {
    if (row == riddle::kQuestionRow) {
        //: The fourth row of the board, whose sum is "?". Read by children of 6 to 12.
        return TWorking::tr("d'Rei mam ?");
    }
    //: An equation row of the board, counted from 1 at the top. Read by children of 6 to 12.
    return TWorking::tr("Rei %1").arg(row + 1);
}

std::array<int, 3> TWorkingText::Counts(const std::array<int, 2>& rows) const {
    const riddle::TBoard& board = explanation_.board;
    if (rows[0] == riddle::kQuestionRow) {
        return board.question;
    }
    std::array<int, 3> counts = board.rows[rows[0]];
    if (rows[1] >= 0) {
        for (int s = 0; s < 3; ++s) {
            counts[s] = board.rows[rows[1]][s] - board.rows[rows[0]][s];
        }
    }
    return counts;
}

QString TWorkingText::Terms(int symbol, int count) const {
    if (count > 2) {
        return QStringLiteral("%1 × %2").arg(count).arg(names_[symbol]);
    }
    QStringList terms;
    for (int n = 0; n < count; ++n) {
        terms << names_[symbol];
    }
    return terms.join(QStringLiteral(" + "));
}

QString TWorkingText::Sum(const std::array<int, 3>& counts) const {
    QString sum;
    for (const bool positive : {true, false}) {
        for (int s = 0; s < 3; ++s) {
            if (counts[s] == 0 || (counts[s] > 0) != positive) {
                continue;
            }
            const QString terms = Terms(s, std::abs(counts[s]));
            if (sum.isEmpty()) {
                sum = positive ? terms : QStringLiteral("− ") + terms;
            } else {
                sum += (positive ? QStringLiteral(" + ") : QStringLiteral(" − ")) +
                       (positive || std::abs(counts[s]) == 1 || std::abs(counts[s]) > 2
                            ? terms
                            : QStringLiteral("(") + terms + QStringLiteral(")"));
            }
        }
    }
    return sum;
}

QString TWorkingText::KnownIn(const std::array<int, 3>& counts,
                              const std::array<int, 3>& known) const {
    QStringList items;
    for (int s = 0; s < 3; ++s) {
        if (counts[s] != 0 && known[s] != 0) {
            items << names_[s] + QStringLiteral(" = ") + QString::number(known[s]);
        }
    }
    return Listed(items);
}

QString TWorkingText::Known(const std::array<int, 3>& digits) const {
    QStringList items;
    for (int s = 0; s < 3; ++s) {
        if (digits[s] != 0) {
            items << names_[s] + QStringLiteral(" = ") + QString::number(digits[s]);
        }
    }
    return items.join(QStringLiteral(", "));
}

QString TWorkingText::Rows(const std::array<int, 2>& rows) const {
    if (rows[1] < 0) {
        return RowName(rows[0]);
    }
    //: The difference of two rows: the second row named (%1) less the first (%2), as in
    //: "Rei 3 minus Rei 1". Read by children of 6 to 12.
    return TWorking::tr("%1 minus %2").arg(RowName(rows[1]), RowName(rows[0]));
}

QString TWorkingText::Lead(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    switch (step.kind) {
        case TStepKind::OneKind:
            //: A hint: where to start and why. %1 is a row ("Rei 2"), %2 a symbol's name.
            //: Read by children of 6 to 12.
            return TWorking::tr("Kuck d'%1: do ass just ee Symbol, %2.")
                .arg(RowName(r.rows[0]), names_[r.symbol]);
        case TStepKind::PutIn: {
            QStringList known;
            for (int s = 0; s < 3; ++s) {
                if (s != r.symbol && explanation_.board.rows[r.rows[0]][s] != 0) {
                    known << names_[s];
                }
            }
            //: A hint. %1 is a row, %2 the symbols in it whose digits are known, %3 the one
            //: symbol left. Read by children of 6 to 12.
            return TWorking::tr("Kuck d'%1: %2 kenns du schonn. Da bleift just nach %3.")
                .arg(RowName(r.rows[0]), Listed(known), names_[r.symbol]);
        }
        case TStepKind::Compare: {
            const QString known = KnownIn(Counts(r.rows), step.known);
            const int first = std::min(r.rows[0], r.rows[1]);
            const int second = std::max(r.rows[0], r.rows[1]);
            if (known.isEmpty()) {
                //: A hint. %1 and %2 are rows, %3 the one symbol they differ in. Read by
                //: children of 6 to 12.
                return TWorking::tr(
                           "Vergläich d'%1 mat der %2: si ënnerscheede sech just duerch %3.")
                    .arg(RowName(first), RowName(second), names_[r.symbol]);
            }
            //: A hint. %1 and %2 are rows, %3 the one unknown symbol they differ in, %4 the
            //: known digits they also differ in ("Krees = 2"). Read by children of 6 to 12.
            return TWorking::tr(
                       "Vergläich d'%1 mat der %2: ausser %4 ënnerscheede si sech just "
                       "duerch %3.")
                .arg(RowName(first), RowName(second), names_[r.symbol], known);
        }
        case TStepKind::Try: {
            //: A hint where no row gives a digit alone. %1 is a symbol, %2 the largest digit to
            //: try. Read by children of 6 to 12.
            QString lead = TWorking::tr(
                               "Hei hëlleft just Probéieren: probéier fir %1 d'Ziffere vun 1 "
                               "bis %2. All dräi Ziffere sinn ënnerschiddlech.")
                               .arg(names_[step.tried])
                               .arg(step.bound);
            if (step.boundRow >= 0) {
                //: Why no larger digit is tried: %1 is that largest digit, %2 the row that would
                //: add up to more than its sum. Read by children of 6 to 12.
                lead += QLatin1Char(' ') +
                        TWorking::tr("Méi wéi %1 geet net, soss gëtt d'%2 ze grouss.")
                            .arg(step.bound)
                            .arg(RowName(step.boundRow));
            }
            return lead;
        }
        case TStepKind::Question:
            //: The last hint: the question row. %1 is its name. Read by children of 6 to 12.
            return TWorking::tr("Elo %1: setz all d'Ziffere an.").arg(RowName(r.rows[0]));
    }
    return QString();
}

QString TWorkingText::Reading(const riddle::TReading& reading) const {
    std::array<int, 3> counts{};
    counts[reading.symbol] = reading.count;
    //: In one case of trying: %1 is a row (or two rows' difference), %2 what is left of it
    //: ("Krees + Krees"), %3 its value. Read by children of 6 to 12.
    return TWorking::tr("%1 gëtt %2 = %3").arg(Rows(reading.rows), Sum(counts)).arg(reading.rest);
}

QString TWorkingText::Result(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    const riddle::TBoard& board = explanation_.board;
    switch (step.kind) {
        case TStepKind::OneKind:
            //: A step's result: %1 is the row's shapes added up, %2 its sum, %3 the symbol
            //: with its digit worked out ("Dräieck = 12 : 3 = 4"). Read by children of 6 to 12.
            return TWorking::tr("%1 = %2, also %3.")
                .arg(Sum(board.rows[r.rows[0]]))
                .arg(board.sums[r.rows[0]])
                .arg(WorkedOut(step));
        case TStepKind::PutIn:
        case TStepKind::Compare:
            return EquationResult(step);
        case TStepKind::Try:
            return TryResult(step);
        case TStepKind::Question:
            return QuestionResult(step);
    }
    return QString();
}

QString TWorkingText::WorkedOut(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const int digit = r.symbol >= 0 ? step.digits[r.symbol] : 0;
    return names_[std::max(r.symbol, 0)] + QStringLiteral(" = ") + Share(r.rest, r.count, digit);
}

QString TWorkingText::Equation(const riddle::TStep& step, const std::array<int, 3>& counts) const {
    const riddle::TReading& r = step.reading;
    const riddle::TBoard& board = explanation_.board;
    if (step.kind == TStepKind::PutIn) {
        return Sum(counts) + QStringLiteral(" = ") + QString::number(board.sums[r.rows[0]]);
    }
    //: A comparison of two rows: %1 is "Rei 3 minus Rei 1", %2 the shapes that differ,
    //: %3 and %4 the two sums, %5 their difference. Read by children of 6 to 12.
    return TWorking::tr("%1: %2 = %3 − %4 = %5")
        .arg(Rows(r.rows), Sum(counts))
        .arg(board.sums[r.rows[1]])
        .arg(board.sums[r.rows[0]])
        .arg(board.sums[r.rows[1]] - board.sums[r.rows[0]]);
}

QString TWorkingText::EquationResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const std::array<int, 3> counts = Counts(r.rows);
    const QString equation = Equation(step, counts);
    const QString known = KnownIn(counts, step.known);
    if (known.isEmpty()) {
        return r.count == 1 ? equation + QLatin1Char('.')
                            //: %1 is an equation, %2 the symbol with its digit worked out.
                            : TWorking::tr("%1, also %2.").arg(equation, WorkedOut(step));
    }
    std::array<int, 3> left{};
    if (r.symbol >= 0) {
        left[r.symbol] = r.count;
    }
    //: Known digits put into an equation (%1): %2 are the known digits ("Dräieck = 4"),
    //: %3 the shapes left and %4 their value, %5 the symbol with its digit worked out.
    //: Read by children of 6 to 12.
    const QString putIn = TWorking::tr("%1 an %2, also %3 = %4");
    QString text = putIn.arg(equation, known, Sum(left)).arg(r.rest);
    return r.count == 1 ? text + QLatin1Char('.')
                        : TWorking::tr("%1, also %2.").arg(text, WorkedOut(step));
}

QString TWorkingText::CaseReading(const riddle::TCase& c, std::size_t i) const {
    const riddle::TReading& reading = c.readings[i];
    const bool last = i + 1 == c.readings.size();
    if (last && c.failure == TFailure::NotADigit) {
        //: A case that fails: %1 says what a row gives; no digit from 1 to 9 fits
        //: it. Read by children of 6 to 12.
        return TWorking::tr("%1: dat geet mat kenger Ziffer vun 1 bis 9").arg(Reading(reading));
    }
    if (last && c.failure == TFailure::Taken) {
        //: A case that fails: %1 says what a row gives, but that digit (%3) is
        //: already another symbol's (%2). Read by children of 6 to 12.
        return TWorking::tr("%1, mee %2 huet schonn %3")
            .arg(Reading(reading), names_[c.other])
            .arg(reading.rest / reading.count);
    }
    if (reading.count <= 1) {
        return Reading(reading);
    }
    // Shapes of one symbol added up: what one of them is worth, too.
    return Reading(reading) + QStringLiteral(", ") + names_[reading.symbol] +
           QStringLiteral(" = ") + QString::number(reading.rest / reading.count);
}

QString TWorkingText::CaseLine(const riddle::TStep& step, const riddle::TCase& c) const {
    QStringList clauses;
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        clauses << CaseReading(c, i);
    }
    if (c.failure == TFailure::RowWrong) {
        //: A case that fails: then row %1 adds up to %2 instead of its sum %3. Read
        //: by children of 6 to 12.
        clauses << TWorking::tr("dann ass d'%1 %2 an net %3")
                       .arg(RowName(c.row))
                       .arg(c.total)
                       .arg(explanation_.board.sums[c.row]);
    } else if (c.failure == TFailure::None) {
        //: The one case of trying that fits every row. Read by children of 6 to 12.
        clauses << TWorking::tr("dat passt!");
    }
    return names_[step.tried] + QStringLiteral(" = ") + QString::number(c.digit) +
           QStringLiteral(": ") + clauses.join(QStringLiteral(", ")) +
           (c.failure == TFailure::None ? QString() : QStringLiteral("."));
}

QString TWorkingText::TryResult(const riddle::TStep& step) const {
    QStringList lines;
    for (const riddle::TCase& c : step.cases) {
        lines << CaseLine(step, c);
    }
    //: After trying: %1 lists the digits found. Read by children of 6 to 12.
    lines << TWorking::tr("Also: %1.").arg(Known(step.digits));
    return lines.join(QLatin1Char('\n'));
}

QString TWorkingText::QuestionResult(const riddle::TStep& step) const {
    const riddle::TBoard& board = explanation_.board;
    QStringList digits;
    for (int s = 0; s < 3; ++s) {
        for (int n = 0; n < board.question[s]; ++n) {
            digits << QString::number(step.digits[s]);
        }
    }
    return Sum(board.question) + QStringLiteral(" = ") + digits.join(QStringLiteral(" + ")) +
           QStringLiteral(" = ") + QString::number(step.reading.rest) + QLatin1Char('.');
}

QString TWorkingText::Short(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    const auto row = [](int row) {
        //: A row in a worksheet key's short working, as in "R2: 3 × Stär = 12". Read by
        //: teachers and children of 6 to 12.
        return TWorking::tr("R%1").arg(row + 1);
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
            return row(r.rows[0]) + QStringLiteral(": ") + counted + found;
        case TStepKind::Compare:
            return row(r.rows[1]) + QStringLiteral(" − ") + row(r.rows[0]) + QStringLiteral(": ") +
                   counted + found;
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
