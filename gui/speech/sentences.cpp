// The words room's sentences read aloud, as QStrings.
#include "gui/speech/sentences.h"

#include "gui/i18n/desktop_words.h"

// A missing catalogue leaves the source texts, as the window does.
TPhrasebook::TPhrasebook(const QString& code) : code_(code), language_(SpokenWords(code)) {}

// Asks the language built from the constructor's code, so a later change of the window's language
// does not switch this phrasebook.
QString TPhrasebook::Text(const char* context, const char* source,
                          const char* disambiguation) const {
    return FromWords(language_.Text(context, source, disambiguation));
}

// The parameter `words` does not hide the namespace here: a name before `::` is looked up only
// among namespaces, types and templates.
QString RiddleSentences(const TPhrasebook& words, const TSpokenBoard& board, bool withQuestion) {
    return FromWords(words::RiddleSentences(words.Language(), board, withQuestion));
}

QString VerdictSentences(const TPhrasebook& words, const TSpokenBoard& board,
                         const std::array<bool, 4>& right) {
    return FromWords(words::VerdictSentences(words.Language(), board, right));
}

QString SolutionSentences(const TPhrasebook& words, const TSpokenBoard& board, int result) {
    return FromWords(words::SolutionSentences(words.Language(), board, result));
}

// Takes a code, not a phrasebook, so SpokenWords is asked on each call; the text is converted with
// ToWords and its result back with FromWords.
QString SpokenText(const QString& text, const QString& language) {
    return FromWords(words::SpokenText(ToWords(text), SpokenWords(language)));
}
