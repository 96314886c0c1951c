// The words room's working, in the window's language, as QStrings.
#include "gui/teaching/working_text.h"

#include "gui/i18n/desktop_words.h"

// Fetches the words room's UTF-8 texts in the window's language and hands each on as a QString
// through FromWords; a typed answer goes the other way, through ToWords. The free functions and
// RowName ask WindowWords() at every call, whereas a TWorkingText asks it once, in its
// constructor, and its other methods then read from the text_ built there.
std::array<QString, 3> SymbolNames(const riddle::TSymbols& symbols) {
    const std::array<std::string, 3> names = words::SymbolNames(symbols, WindowWords());
    return {FromWords(names[0]), FromWords(names[1]), FromWords(names[2])};
}

QStringList ShortWorking(const riddle::TShownRiddle& riddle) {
    return FromWords(words::ShortWorking(riddle, WindowWords()));
}

TWorkingText::TWorkingText(const riddle::TExplanation& explanation, const riddle::TSymbols& symbols,
                           TWorkingStyle style)
    : text_(explanation, symbols, WindowWords(), style) {}

QString TWorkingText::Name(int symbol) const {
    return FromWords(text_.Name(symbol));
}

QString TWorkingText::RowName(int row) {
    return FromWords(words::RowName(row, WindowWords()));
}

QString TWorkingText::Lead(int step) const {
    return FromWords(text_.Lead(step));
}

QString TWorkingText::Result(int step) const {
    return FromWords(text_.Result(step));
}

QString TWorkingText::Case(int step, std::size_t index) const {
    return FromWords(text_.Case(step, index));
}

QString TWorkingText::TryConclusion(int step) const {
    return FromWords(text_.TryConclusion(step));
}

QString TWorkingText::Check() const {
    return FromWords(text_.Check());
}

QString TWorkingText::Short(int step) const {
    return FromWords(text_.Short(step));
}

QString TWorkingText::Known(const std::array<int, 3>& digits) const {
    return FromWords(text_.Known(digits));
}

QString TWorkingText::Mistake(int symbol, const QString& typed) const {
    // Spaces around the typed answer are dropped before it is converted, so " 7 " is handled as
    // "7", and an answer of spaces alone goes on as an empty text.
    return FromWords(text_.Mistake(symbol, ToWords(typed.trimmed())));
}

QString TWorkingText::Num(int n) const {
    return FromWords(text_.Num(n));
}
