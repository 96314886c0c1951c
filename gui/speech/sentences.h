// What the game says aloud, on the desktop: the words room's sentences (words/sentences.h) in a
// language of the game, as QStrings.
#pragma once

#include <QString>
#include <array>

#include "words/language.h"
#include "words/sentences.h"

using TSpokenBoard = words::TSpokenBoard;
using words::SpokenBoard;

// The game's texts in one language, from the same catalogues as the window's, without changing
// the language the window speaks.
class TPhrasebook {
public:
    // `code` is a language of the game; Luxembourgish, the source, needs no catalogue.
    explicit TPhrasebook(const QString& code);
    const QString& Code() const { return code_; }
    // The translation of `source` in `context`, or `source` itself where there is none.
    QString Text(const char* context, const char* source,
                 const char* disambiguation = nullptr) const;
    // The language as the words room is handed it.
    const words::TLanguage& Language() const { return language_; }

private:
    QString code_;
    words::TLanguage language_;
};

// words::RiddleSentences, words::VerdictSentences, words::SolutionSentences in the phrasebook's
// language, and words::SpokenText in `language`, a code of the game's languages.
QString RiddleSentences(const TPhrasebook& words, const TSpokenBoard& board, bool withQuestion);
QString VerdictSentences(const TPhrasebook& words, const TSpokenBoard& board,
                         const std::array<bool, 4>& right);
QString SolutionSentences(const TPhrasebook& words, const TSpokenBoard& board, int result);
QString SpokenText(const QString& text, const QString& language);
