// The window's own texts that more than one place shows, in the language spoken now.
#pragma once

#include <QString>
#include <QtGlobal>

// The game's question in Luxembourgish, its source text in the context "TfRaetsel"; read aloud
// too.
//: The game's question, in the window's headline, the About box and on worksheets: which
//: digit (1 to 9) hides behind each of the shapes? Read by children of 6 to 12.
inline constexpr const char* kGameQuestionText = QT_TRANSLATE_NOOP(
    "TfRaetsel", "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?");

// The game's question: "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?"
QString GameQuestion();
// The window's headline and a worksheet's title: the game's name and its question.
QString GameHeadline();
QString AboutTitle();
// Three parts joined without separator: "Vexorad:\r\n", the question with "\r\n\r\n", and the
// version line.
QString AboutText();
