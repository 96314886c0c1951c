// Luxembourgish drops a word's final "n" before most consonants ("a Stär", "en Dräieck" but "e
// Krees"): the n stays only before a vowel and before d, h, n, t or z, and at the end of a
// sentence. Generated text must follow the rule, since its words meet at run time.
#pragma once

#include <QString>
#include <QStringView>

// Whether a final "n" stays before `next`, the text that follows it (its first letter counts;
// empty or a non-letter keeps the n).
bool KeepsFinalN(QStringView next);

// `text` with the rule applied to the short words that carry the movable n: "an", "en", "den",
// "un" (any case), wherever one is followed by a space and a word.
QString ApplyNRule(const QString& text);
