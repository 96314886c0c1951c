// The working of a riddle in words: every step kind in the hint's two halves and in short form.
#include "words/working.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "words/n_rule.h"
#include "words/noun_phrases.h"
#include "words/text.h"

namespace words {

namespace {

// The working's texts are translated in this context.
constexpr const char* kContext = "TWorking";

using riddle::TFailure;
using riddle::TStepKind;
using riddle::TWay;
using TCounts = std::array<int, 3>;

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

// Marks a movable final n of Luxembourgish until the word after it is known (see
// noun_phrases.h).
constexpr std::string_view kMovableN = kMovableNMark;

// Keeps or drops each movable n that a colour's ending left marked, by the word after it.
std::string WithMovableN(const std::string& text) {
    std::string done;
    for (std::size_t i = 0; i < text.size();) {
        if (text.compare(i, kMovableN.size(), kMovableN) != 0) {
            done += text[i++];
            continue;
        }
        i += kMovableN.size();
        std::string_view next = std::string_view(text).substr(i);
        if (StartsWith(next, " ")) {
            next.remove_prefix(1);
        }
        if (!KeepsFinalN(next)) {
            done.pop_back();
        }
    }
    return done;
}

// What the child typed, as a number; none where it is not one.
std::optional<int> TypedNumber(std::string_view typed) {
    while (!typed.empty() && IsSpace(static_cast<unsigned char>(typed.front()))) {
        typed.remove_prefix(1);
    }
    while (!typed.empty() && IsSpace(static_cast<unsigned char>(typed.back()))) {
        typed.remove_suffix(1);
    }
    if (StartsWith(typed, "+") && typed.size() > 1 && typed[1] != '-') {
        typed.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
    if (typed.empty() || error != std::errc() || end != typed.data() + typed.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::array<std::string, 3> SymbolNames(const riddle::TSymbols& symbols, const TLanguage& language) {
    // Inside a sum one word tells the symbols apart: the shape where the shapes differ, else
    // the colour.
    const bool shapes = AllDiffer(symbols[riddle::kKind]) || !AllDiffer(symbols[riddle::kColor]);
    std::array<std::string, 3> names;
    for (int s = 0; s < 3; ++s) {
        names[s] = shapes ? KindName(symbols[riddle::kKind][s], language)
                          : ColorName(symbols[riddle::kColor][s], language);
    }
    return names;
}

TWorkingText::TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols,
                           const TLanguage& language, TWorkingStyle style)
    : explanation_(explanation),
      language_(language),
      names_(SymbolNames(symbols, language)),
      subjects_(SymbolPhrases(symbols, TRole::Subject, language)),
      objects_(SymbolPhrases(symbols, TRole::Object, language)),
      style_(style) {
    // Written once in order, so that each sign is said in plus where the chain first uses it.
    for (int step = 0; step < static_cast<int>(explanation_.steps.size()); ++step) {
        Lead(step);
        Result(step);
    }
}

std::string TWorkingText::Tr(const char* source) const {
    return language_.Text(kContext, source);
}

std::string TWorkingText::Tr(const TTold& told) const {
    return language_.Text(kContext, told.source, told.disambiguation);
}

std::string TWorkingText::Finished(const std::string& text) const {
    const std::string done = language_.IsSource() ? ApplyNRule(WithMovableN(text)) : text;
    // A sentence may open with a generated part, as a row's name ("row 2: …"): its first letter
    // is a capital, whatever the part's own case.
    std::string out;
    out.reserve(done.size());
    for (std::size_t i = 0; i < done.size();) {
        std::size_t length = 1;
        const char32_t c = CodePointAt(done, i, &length);
        const bool opens =
            i == 0 || done[i - 1] == '\n' || (i >= 2 && done[i - 1] == ' ' && done[i - 2] == '.');
        if (opens && IsLower(c) && ToUpper(c) != c) {
            AppendUtf8(out, ToUpper(c));
        } else {
            out.append(done, i, length);
        }
        i += length;
    }
    return out;
}

std::string TWorkingText::Num(int n) const {
    return style_.spoken ? SpokenNumber(n, language_) : std::to_string(n);
}

std::string TWorkingText::Sign(TSign sign) const {
    if (style_.spoken) {
        return SpokenSign(sign, language_);
    }
    switch (sign) {
        case TSign::Plus:
            return "+";
        case TSign::Minus:
            return "−";
        case TSign::Times:
            return "×";
        case TSign::DividedBy:
            return ":";
        case TSign::Equals:
            break;
    }
    return "=";
}

std::string TWorkingText::Equals(const std::string& left, const std::string& right) const {
    return left + ' ' + Sign(TSign::Equals) + ' ' + right;
}

std::string TWorkingText::Op(int left, TSign sign, int right) const {
    return Num(left) + ' ' + Sign(sign) + ' ' + Num(right);
}

std::string TWorkingText::Joined(const TLines& items, TSign sign) const {
    return Join(items, ' ' + Sign(sign) + ' ');
}

std::string TWorkingText::Listed(const TLines& items) const {
    if (items.size() < 2) {
        return Join(items, "");
    }
    //: Joins the last two items of a list, as in "Krees = 5 an Stär = 3". Read by children of 6
    //: to 12.
    return Join(TLines(items.begin(), items.end() - 1), ", ") +
           Tr(VEXORAD_TEXT("TWorking", " an ")) + items.back();
}

std::string RowName(int row, const TLanguage& language) {
    if (row == riddle::kQuestionRow) {
        //: The fourth row of the board, whose sum is "?". Read by children of 6 to 12.
        return language.Text(kContext, VEXORAD_TEXT("TWorking", "d'Rei mam ?"));
    }
    //: An equation row of the board, counted from 1 at the top. Read by children of 6 to 12.
    return Arg(language.Text(kContext, VEXORAD_TEXT("TWorking", "Rei %1")), row + 1);
}

std::string TWorkingText::Row(int row) const {
    return row == riddle::kQuestionRow ? RowName(row, language_)
                                       : Arg(Tr("Rei %1"), {Num(row + 1)});
}

std::string TWorkingText::Terms(int symbol, int count) const {
    const std::string added = Joined(Repeated(count, names_[symbol]), TSign::Plus);
    if (count <= 2 || explanation_.board.level < 3) {
        return added;
    }
    firstTimes_ = firstTimes_ < 0 ? writing_ : firstTimes_;
    const std::string times = Num(count) + ' ' + Sign(TSign::Times) + ' ' + names_[symbol];
    // "×" said in plus, once, where the chain first uses it: 3 × Krees (Krees + Krees + Krees).
    if (writing_ != firstTimes_ || timesSaid_) {
        return times;
    }
    timesSaid_ = true;
    return times + " (" + added + ')';
}

std::string TWorkingText::Shapes(const TCounts& counts, int row) const {
    TLines terms;
    for (const int s : explanation_.board.order[static_cast<std::size_t>(row)]) {
        if (counts[s] > 0) {
            terms.push_back(Terms(s, counts[s]));
        }
    }
    return Joined(terms, TSign::Plus);
}

int TWorkingText::KnownValue(const TCounts& counts, const TCounts& known, int row,
                             TLines& worked) const {
    TLines items;
    int value = 0;
    for (const int s : explanation_.board.order[static_cast<std::size_t>(row)]) {
        const int count = counts[s];
        if (count <= 0 || known[s] == 0) {
            continue;
        }
        value += count * known[s];
        if (count > 2 && explanation_.board.level >= 3) {
            firstTimes_ = firstTimes_ < 0 ? writing_ : firstTimes_;
            std::string product = Op(count, TSign::Times, known[s]);
            if (writing_ == firstTimes_ && !timesSaid_) {
                // "×" said in plus, the first time: 3 × 7 = 7 + 7 + 7.
                timesSaid_ = true;
                product = Equals(product, Joined(Repeated(count, Num(known[s])), TSign::Plus));
            }
            worked.push_back(Equals(product, Num(count * known[s])));
            items.push_back(Num(count * known[s]));
        } else {
            const TLines more = Repeated(count, Num(known[s]));
            items.insert(items.end(), more.begin(), more.end());
        }
    }
    if (items.size() > 1) {
        worked.push_back(Equals(Joined(items, TSign::Plus), Num(value)));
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

std::string TWorkingText::PutIn(int row, const TCounts& known) const {
    const riddle::TBoard& board = explanation_.board;
    //: What a part of the working is about (%1, a row's name) and what it says of it (%2, its
    //: sum written out), with the colon as the language sets it. Read by children of 6 to 12.
    std::string text = Arg(Tr(VEXORAD_TEXT3("TWorking", "%1: %2.", "about")),
                           {Row(row), Equals(Shapes(board.rows[row], row), Num(board.sums[row]))});
    TLines worked;
    const int value = KnownValue(board.rows[row], known, row, worked);
    if (value == 0) {
        return text;
    }
    const auto [left, sum] = Reduced(row, known);
    TLines digits;
    for (const int s : board.order[static_cast<std::size_t>(row)]) {
        if (board.rows[row][s] != 0 && known[s] != 0) {
            digits.push_back(Equals(names_[s], Num(known[s])));
        }
    }
    worked.push_back(
        Equals(Shapes(left, row), Equals(Op(board.sums[row], TSign::Minus, value), Num(sum))));
    //: A row with the known digits put in: %1 the digits ("Krees = 2"), %2 the sums worked
    //: out, one at a time, ending with what is left of the row. Read by children of 6 to 12.
    return text + ' ' +
           Arg(Tr(VEXORAD_TEXT("TWorking", "Mat %1: %2.")), {Listed(digits), Join(worked, ", ")});
}

std::string TWorkingText::Shared(int rest, int count, int digit) const {
    const std::string added = Equals(Joined(Repeated(count, Num(digit)), TSign::Plus), Num(rest));
    if (explanation_.board.level < 3) {
        return added;
    }
    firstDivide_ = firstDivide_ < 0 ? writing_ : firstDivide_;
    const std::string division = Equals(Op(rest, TSign::DividedBy, count), Num(digit));
    if (writing_ != firstDivide_) {
        return division;
    }
    //: A division (%1) said in plus the first time a working uses it (%2, as "3 + 3 = 6").
    //: Read by children of 6 to 12.
    return Arg(Tr(VEXORAD_TEXT("TWorking", "%1, well %2")), {division, added});
}

std::string TWorkingText::Found(int symbol, int digit) const {
    return Equals(names_[symbol], Num(digit));
}

std::string TWorkingText::Conclusion(const riddle::TReading& reading, int digit) const {
    // A reading of all rows counts the group as often as the rows show it; one row holds it once.
    const int count = reading.way == TWay::AllRows ? reading.count / reading.share : reading.count;
    const int rest = reading.way == TWay::AllRows ? reading.rest / reading.share : reading.rest;
    if (count == 1) {
        //: What a step finds: %1 the symbol with its digit. Read by children of 6 to 12.
        return Arg(Tr(VEXORAD_TEXT("TWorking", "Also %1.")), {Found(reading.symbol, digit)});
    }
    //: What a step finds when several shapes of one symbol are left, worth a number together:
    //: %1 that number shared out ("3 + 3 = 6"), %2 the symbol with its digit. Read by children
    //: of 6 to 12.
    return Arg(Tr(VEXORAD_TEXT("TWorking", "%1, also %2.")),
               {Shared(rest, count, digit), Found(reading.symbol, digit)});
}

std::string TWorkingText::Known(const std::array<int, 3>& digits) const {
    TLines items;
    for (int s = 0; s < 3; ++s) {
        if (digits[s] != 0) {
            items.push_back(Found(s, digits[s]));
        }
    }
    return Finished(Join(items, ", "));
}

std::string TWorkingText::CompareLead(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const bool known = step.known != TCounts{};
    std::string lead;
    switch (r.way) {
        case TWay::Row:
            break;
        case TWay::Difference: {
            const TCounts more =
                Less(Reduced(r.from.row, step.known).first, Reduced(r.less.row, step.known).first);
            //: A hint comparing two rows: the larger (%1) has all the unknown shapes of the
            //: other (%2) and more (%3). Read by children of 6 to 12.
            lead =
                Arg(Tr(VEXORAD_TEXT("TWorking",
                                    "Vergläich d'%1 mat der %2: d'%1 huet dat selwecht wéi d'%2, "
                                    "an dozou nach %3.")),
                    {Row(r.from.row), Row(r.less.row), Shapes(more, r.from.row)});
            break;
        }
        case TWay::Bundle:
            //: A hint: the difference of two rows (%1 less %2) is a group found again in
            //: row %3. Read by children of 6 to 12.
            lead = Arg(Tr(VEXORAD_TEXT("TWorking",
                                       "Vergläich d'%1 mat der %2. Wat d'%1 méi huet, dat fënns du "
                                       "an der %3 erëm.")),
                       {Row(r.group[0]), Row(r.group[1]), Row(r.from.row)});
            break;
        case TWay::AllRows:
            //: A hint: all three rows added up show every unknown symbol the same number of
            //: times (%1). Read by children of 6 to 12.
            lead =
                Arg(Tr(VEXORAD_TEXT("TWorking",
                                    "Réchen all dräi Reien zesummen: do ass all Zeechen %1 Mol.")),
                    {Num(r.share)});
            break;
        case TWay::Multiple: {
            const riddle::TTerm& twice = r.from.times > 1 ? r.from : r.less;
            const riddle::TTerm& once = r.from.times > 1 ? r.less : r.from;
            //: A hint: take one row (%1) %2 times, then compare it with another row (%3). Read
            //: by children of 6 to 12.
            lead = Arg(Tr(VEXORAD_TEXT("TWorking", "Huel d'%1 %2 Mol a vergläich se mat der %3.")),
                       {Row(twice.row), Num(twice.times), Row(once.row)});
            break;
        }
    }
    if (known) {
        //: Before comparing rows: the known digits go into them first. Read by children of 6
        //: to 12.
        lead += ' ' + Tr(VEXORAD_TEXT("TWorking", "Setz fir d'éischt an, wat s du scho weess."));
    }
    return lead;
}

std::string TWorkingText::TryLead(const riddle::TStep& step) const {
    //: A hint where the rows cannot settle the digits by reckoning (two of them tell the same).
    //: %1 is the symbol whose digits are tried one by one. Read by children of 6 to 12.
    std::string lead = Arg(Tr(VEXORAD_TEXT("TWorking",
                                           "Hei ginn d'Reien d'Ziffere net direkt. Probéier fir %1 "
                                           "eng Ziffer no der anerer.")),
                           {objects_[step.tried]});
    if (step.boundRow < 0) {
        return lead;
    }
    const auto [counts, sum] = Reduced(step.boundRow, step.known);
    const int count = counts[step.tried];
    const int others = counts[0] + counts[1] + counts[2] - count;
    const std::string least =
        Num(1) +
        (others > 1
             ? " (" + Equals(Joined(Repeated(others, Num(1)), TSign::Plus), Num(others)) + ')'
             : std::string());
    //: How far to try: in row %1 every other unknown shape is worth %2 at least (1, with their
    //: sum for more than one shape, "1 (1 + 1 = 2)");
    //: so the shapes of the tried symbol (%3) are worth at most %4, and the symbol (%6) at
    //: most %5. Read by children of 6 to 12.
    lead += ' ' + Arg(Tr(VEXORAD_TEXT("TWorking",
                                      "An der %1 ass all anert Zeechen op d'mannst %2, also %3 "
                                      "héchstens %4 an %6 héchstens %5.")),
                      {Row(step.boundRow), least, Terms(step.tried, count),
                       Equals(Op(sum, TSign::Minus, others), Num(sum - others)), Num(step.bound),
                       subjects_[step.tried]});
    return lead;
}

std::string TWorkingText::Lead(int index) const {
    writing_ = index;
    timesSaid_ = false;
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    switch (step.kind) {
        case TStepKind::OneKind:
            //: A hint: where to start and why. %1 is a row ("Rei 2"), %2 a symbol's name.
            //: Read by children of 6 to 12.
            return Finished(
                Arg(Tr(VEXORAD_TEXT("TWorking", "Kuck d'%1: do ass just ee Zeechen, %2.")),
                    {Row(r.from.row), subjects_[r.symbol]}));
        case TStepKind::PutIn: {
            TLines known;
            for (const int s : explanation_.board.order[static_cast<std::size_t>(r.from.row)]) {
                if (s != r.symbol && explanation_.board.rows[r.from.row][s] != 0) {
                    known.push_back(objects_[s]);
                }
            }
            //: A hint. %1 is a row, %2 the symbols in it whose digits are known, %3 the one
            //: symbol left. Read by children of 6 to 12.
            return Finished(
                Arg(Tr(VEXORAD_TEXT("TWorking",
                                    "Kuck d'%1: %2 kenns du schonn. Da bleift just nach %3.")),
                    {Row(r.from.row), Listed(known), subjects_[r.symbol]}));
        }
        case TStepKind::Compare:
            return Finished(CompareLead(step));
        case TStepKind::Try:
            return Finished(TryLead(step));
        case TStepKind::Question:
            //: The last hint: the question row. %1 is its name. Read by children of 6 to 12.
            return Finished(Arg(Tr(VEXORAD_TEXT("TWorking", "Elo %1: setz all d'Ziffere an.")),
                                {Row(riddle::kQuestionRow)}));
    }
    return {};
}

std::string TWorkingText::RowResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    return PutIn(r.from.row, step.known) + ' ' + Conclusion(r, step.digits[r.symbol]);
}

std::string TWorkingText::DifferenceResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const int big = Reduced(r.from.row, step.known).second;
    const int small = Reduced(r.less.row, step.known).second;
    TLines lines;
    if (step.known != TCounts{}) {
        lines.push_back(PutIn(r.from.row, step.known));
        lines.push_back(PutIn(r.less.row, step.known));
    }
    //: Two rows compared: what the larger has more (%1) is worth the difference of their
    //: sums (%2, as "17 − 12 = 5"). Read by children of 6 to 12.
    lines.push_back(
        Arg(Tr(VEXORAD_TEXT("TWorking", "Dat, wat méi do ass: %1.")),
            {Equals(Terms(r.symbol, r.count), Equals(Op(big, TSign::Minus, small), Num(r.rest)))}));
    lines.push_back(Conclusion(r, step.digits[r.symbol]));
    return Join(lines, "\n");
}

std::string TWorkingText::Inside(int row, const TCounts& left, int sum, int group) const {
    //: The group just found is inside a row (%1) with more shapes (%2) beside it; %3 takes the
    //: group's value off the row's sum ("9 − 7 = 2"). Read by children of 6 to 12.
    return Arg(
        Tr(VEXORAD_TEXT("TWorking", "An der %1 stécht dat och, an dann nach %2: %3.")),
        {Row(row), Shapes(left, row), Equals(Op(sum, TSign::Minus, group), Num(sum - group))});
}

std::string TWorkingText::BundleResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const auto [bigCounts, big] = Reduced(r.group[0], step.known);
    const auto [smallCounts, small] = Reduced(r.group[1], step.known);
    const auto [rowCounts, row] = Reduced(r.from.row, step.known);
    const TCounts group = Less(bigCounts, smallCounts);
    TLines lines;
    if (step.known != TCounts{}) {
        lines.push_back(PutIn(r.group[0], step.known));
        lines.push_back(PutIn(r.group[1], step.known));
        if (r.from.row != r.group[1]) {
            lines.push_back(PutIn(r.from.row, step.known));
        }
    }
    const std::string groupValue =
        Equals(Shapes(group, r.group[0]), Equals(Op(big, TSign::Minus, small), Num(big - small)));
    //: Two rows compared: the first (%1) has more than the second (%2), the group %3 ("Krees +
    //: Dräieck = 16 − 9 = 7"). Read by children of 6 to 12.
    lines.push_back(Arg(Tr(VEXORAD_TEXT("TWorking", "D'%1 huet méi wéi d'%2: %3.")),
                        {Row(r.group[0]), Row(r.group[1]), groupValue}));
    lines.push_back(Inside(r.from.row, Less(rowCounts, group), row, big - small));
    lines.push_back(Conclusion(r, step.digits[r.symbol]));
    return Join(lines, "\n");
}

std::string TWorkingText::AllRowsResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    TLines sums;
    int total = 0;
    TCounts one{};
    for (int row = 0; row < riddle::kEquationRows; ++row) {
        const auto [counts, sum] = Reduced(row, step.known);
        sums.push_back(Num(sum));
        total += sum;
        for (int s = 0; s < 3; ++s) {
            one[s] = counts[s] != 0 || one[s] ? 1 : 0;
        }
    }
    TLines lines;
    if (step.known != TCounts{}) {
        for (int row = 0; row < riddle::kEquationRows; ++row) {
            lines.push_back(PutIn(row, step.known));
        }
    }
    const int each = total / r.share;
    //: All rows added up (%1), that is the same number of times (%2) one of each unknown
    //: symbol (%3); one of each is then worth %4. Read by children of 6 to 12.
    lines.push_back(
        Arg(Tr(VEXORAD_TEXT("TWorking", "All Reien zesummen: %1. Dat ass %2 Mol %3, an %4.")),
            {Equals(Joined(sums, TSign::Plus), Num(total)), Num(r.share), Shapes(one, r.from.row),
             Shared(total, r.share, each)}));
    const auto [rowCounts, row] = Reduced(r.from.row, step.known);
    lines.push_back(Inside(r.from.row, Less(rowCounts, one), row, each));
    lines.push_back(Conclusion(r, step.digits[r.symbol]));
    return Join(lines, "\n");
}

std::string TWorkingText::MultipleResult(const riddle::TStep& step) const {
    const riddle::TReading& r = step.reading;
    const riddle::TTerm& twice = r.from.times > 1 ? r.from : r.less;
    const auto [counts, sum] = Reduced(twice.row, step.known);
    const int other = Reduced((r.from.times > 1 ? r.less : r.from).row, step.known).second;
    TLines lines;
    if (step.known != TCounts{}) {
        lines.push_back(PutIn(r.from.row, step.known));
        lines.push_back(PutIn(r.less.row, step.known));
    }
    const int multiple = twice.times * sum;
    //: A row taken several times: %1 the row, %2 its shapes then, %3 its sum added up that
    //: often. Read by children of 6 to 12.
    lines.push_back(
        Arg(Tr(VEXORAD_TEXT("TWorking", "%1 %2 Mol: %3.")),
            {Row(twice.row), Num(twice.times),
             Equals(Shapes(Scaled(counts, twice.times), twice.row),
                    Equals(Joined(Repeated(twice.times, Num(sum)), TSign::Plus), Num(multiple)))}));
    const bool fromTwice = r.from.times > 1;
    const int big = fromTwice ? multiple : other;
    const int small = fromTwice ? other : multiple;
    lines.push_back(
        Arg(Tr("Dat, wat méi do ass: %1."),
            {Equals(Terms(r.symbol, r.count), Equals(Op(big, TSign::Minus, small), Num(r.rest)))}));
    lines.push_back(Conclusion(r, step.digits[r.symbol]));
    return Join(lines, "\n");
}

std::string TWorkingText::QuestionResult(const riddle::TStep& step) const {
    const riddle::TBoard& board = explanation_.board;
    TLines worked;
    const int value = KnownValue(board.question, step.digits, riddle::kQuestionRow, worked);
    if (worked.empty()) {
        return Equals(Shapes(board.question, riddle::kQuestionRow), Num(value)) + '.';
    }
    return Arg(Tr(VEXORAD_TEXT3("TWorking", "%1: %2.", "about")),
               {Shapes(board.question, riddle::kQuestionRow), Join(worked, ", ")});
}

std::string TWorkingText::Result(int index) const {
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
            TLines lines;
            for (std::size_t i = 0; i < step.cases.size(); ++i) {
                lines.push_back(Case(index, i));
            }
            lines.push_back(TryConclusion(index));
            return Join(lines, "\n");
        }
        case TStepKind::Question: {
            const std::string check = Check();
            return Finished(QuestionResult(step)) + (check.empty() ? std::string() : '\n' + check);
        }
    }
    return {};
}

std::string TWorkingText::Case(int index, std::size_t which) const {
    // Each case is a place of its own: a sign is said in plus in the first case only.
    writing_ = static_cast<int>(explanation_.steps.size() * (which + 1)) + index;
    timesSaid_ = false;
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TCase& c = step.cases[which];
    TCounts digits = step.known;
    digits[step.tried] = c.digit;
    TLines clauses;
    for (std::size_t i = 0; i < c.readings.size(); ++i) {
        const riddle::TReading& reading = c.readings[i];
        std::string clause = PutIn(reading.from.row, digits);
        const bool last = i + 1 == c.readings.size();
        if (last && c.failure == TFailure::NotADigit) {
            //: A case that fails: the shapes left (%1) are worth no digit from %2 to %3 (1 to
            //: 9). Read by children of 6 to 12.
            clause +=
                ' ' + Arg(Tr(VEXORAD_TEXT("TWorking", "Fir %1 gëtt et keng Ziffer vun %2 bis %3.")),
                          {Equals(Terms(reading.symbol, reading.count), Num(reading.rest)), Num(1),
                           Num(9)});
            clauses.push_back(clause);
            break;
        }
        const int digit = reading.rest / reading.count;
        if (last && c.failure == TFailure::Taken) {
            //: A case that fails: a symbol (%1) would get a digit (%3) another symbol (%2)
            //: already has. Read by children of 6 to 12.
            clause +=
                ' ' +
                Arg(Arg(Tr(VEXORAD_TEXT("TWorking", "Dann wier %1 och %3, mee %2 huet schonn %3.")),
                        {subjects_[reading.symbol], subjects_[c.other]}),
                    {Num(digit)});
            clauses.push_back(clause);
            break;
        }
        clauses.push_back(clause + ' ' + Conclusion(reading, digit));
        digits[reading.symbol] = digit;
    }
    if (c.failure == TFailure::RowWrong) {
        //: A case that fails: a row (%1) adds up to %2, but its sum is %3. Read by children of
        //: 6 to 12.
        clauses.push_back(Arg(Tr(VEXORAD_TEXT("TWorking", "%1 gëtt %2, net %3.")),
                              {Row(c.row), Num(c.total), Num(explanation_.board.sums[c.row])}));
    } else if (c.failure == TFailure::TooBig) {
        //: A case that fails: a row (%1) adds up to at least %2 even with each unknown shape
        //: worth 1, but its sum is %3. Read by children of 6 to 12.
        clauses.push_back(Arg(Tr(VEXORAD_TEXT("TWorking", "%1 gëtt op d'mannst %2, net %3.")),
                              {Row(c.row), Num(c.total), Num(explanation_.board.sums[c.row])}));
    } else if (c.failure == TFailure::None) {
        //: The one case of trying that fits every row. Read by children of 6 to 12.
        clauses.push_back(Tr(VEXORAD_TEXT("TWorking", "Dat passt!")));
    }
    //: One case of trying: %1 the digit tried for a symbol ("Stär = 3"), %2 what follows.
    //: Read by children of 6 to 12.
    return Finished(Arg(Tr(VEXORAD_TEXT("TWorking", "Probéier %1: %2")),
                        {Found(step.tried, c.digit), Join(clauses, " ")}));
}

std::string TWorkingText::TryConclusion(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    //: After trying: %1 lists the digits found. Read by children of 6 to 12.
    return Finished(Arg(Tr(VEXORAD_TEXT("TWorking", "Also: %1.")), {Known(step.digits)}));
}

std::string TWorkingText::Check() const {
    const riddle::TExplanation& e = explanation_;
    if (e.questionRow < 0 || !e.complete) {
        return {};
    }
    const int sum = e.board.sums[e.questionRow];
    if (e.questionTimes == 1) {
        //: A check at the end of the working: the question row shows the same shapes as a row
        //: (%1), so its result is that row's sum (%2). Read by children of 6 to 12.
        return Finished(Arg(Tr(VEXORAD_TEXT("TWorking",
                                            "Kontroll: %1 huet déi selwecht Zeeche wéi d'%2, also "
                                            "och %3.")),
                            {Row(riddle::kQuestionRow), Row(e.questionRow), Num(sum)}));
    }
    //: A check at the end of the working: the question row shows twice the shapes of a row
    //: (%2), so its result is twice that row's sum (%3). Read by children of 6 to 12.
    return Finished(Arg(
        Tr(VEXORAD_TEXT("TWorking", "Kontroll: %1 huet all d'Zeeche vun der %2 zweemol, also %3.")),
        {Row(riddle::kQuestionRow), Row(e.questionRow),
         Equals(Joined({Num(sum), Num(sum)}, TSign::Plus), Num(2 * sum))}));
}

std::string TWorkingText::Mistake(int symbol, std::string_view typed) const {
    const bool result = symbol == riddle::kQuestionRow;
    const int right = result ? explanation_.result : explanation_.digits[symbol];
    //: Names the answer of the question row, as in "for the result you wrote 9". Read by
    //: children of 6 to 12.
    const std::string what = result ? Tr(VEXORAD_TEXT("TWorking", "d'Resultat")) : objects_[symbol];
    const std::optional<int> value = TypedNumber(typed);
    if (!value) {
        //: "Firwat?" for an answer left empty (or not a number): %1 the symbol (or the
        //: result), %2 the right answer. Read by children of 6 to 12.
        return Finished(Arg(
            Tr(VEXORAD_TEXT("TWorking", "Fir %1 hues du keng Zuel geschriwwen. Richteg ass %2:")),
            {what, Num(right)}));
    }
    //: "Firwat?" for a wrong answer: %1 the symbol (or the result), %2 what the child wrote,
    //: %3 the right answer; the step that finds it follows. Read by children of 6 to 12.
    return Finished(
        Arg(Tr(VEXORAD_TEXT("TWorking", "Fir %1 hues du %2 geschriwwen. Richteg ass %3, well:")),
            {what, Num(*value), Num(right)}));
}

std::string TWorkingText::Short(int index) const {
    const riddle::TStep& step = explanation_.steps[static_cast<std::size_t>(index)];
    const riddle::TReading& r = step.reading;
    const auto row = [this](int row) {
        //: A row in a worksheet key's short working, as in "R2: 3 × Stär = 12". Read by
        //: teachers and children of 6 to 12.
        return Arg(Tr(VEXORAD_TEXT("TWorking", "R%1")), row + 1);
    };
    const auto term = [&row](const riddle::TTerm& t) {
        return (t.times > 1 ? std::to_string(t.times) + " × " : std::string()) + row(t.row);
    };
    const std::string found = r.symbol >= 0
                                  ? names_[r.symbol] + " = " + std::to_string(step.digits[r.symbol])
                                  : std::string();
    const std::string counted = r.symbol >= 0 && r.count > 1
                                    ? std::to_string(r.count) + " × " + names_[r.symbol] + " = " +
                                          std::to_string(r.rest) + " → "
                                    : std::string();
    switch (step.kind) {
        case TStepKind::OneKind:
        case TStepKind::PutIn:
            return row(r.from.row) + ": " + counted + found;
        case TStepKind::Compare: {
            // The rows as their whole factors, those added first: "2 × R2 − R1".
            std::string rows;
            for (const bool added : {true, false}) {
                for (int i = 0; i < riddle::kEquationRows; ++i) {
                    const int f = r.factors[i];
                    if (f == 0 || (f > 0) != added) {
                        continue;
                    }
                    const std::string one = term({i, std::abs(f)});
                    rows += rows.empty() ? one : (added ? " + " : " − ") + one;
                }
            }
            return rows + ": " + counted + found;
        }
        case TStepKind::Try:
            //: The short form of trying digits: %1 the symbol, %2 the digits tried ("1–4"), %3
            //: what fits. Read by teachers and children of 6 to 12.
            return Arg(Tr(VEXORAD_TEXT("TWorking", "%1 probéiert (%2): %3")),
                       {names_[step.tried],
                        std::to_string(step.cases.empty() ? 1 : step.cases.front().digit) + "–" +
                            std::to_string(step.bound),
                        Known(step.digits)});
        case TStepKind::Question: {
            TLines digits;
            for (int s = 0; s < 3; ++s) {
                for (int n = 0; n < explanation_.board.question[s]; ++n) {
                    digits.push_back(std::to_string(step.digits[s]));
                }
            }
            return "? = " + Join(digits, " + ") + " = " + std::to_string(r.rest);
        }
    }
    return {};
}

std::vector<std::string> ShortWorking(const riddle::TShownRiddle& riddle,
                                      const TLanguage& language) {
    const riddle::TExplanation explanation = riddle::Explain(riddle::BoardOf(riddle));
    const TWorkingText text(explanation, riddle.symbols, language);
    std::vector<std::string> lines;
    for (int step = 0; step < static_cast<int>(explanation.steps.size()); ++step) {
        lines.push_back(text.Short(step));
    }
    return lines;
}

}  // namespace words
