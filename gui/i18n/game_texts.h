// The window's own texts that more than one place shows, in the language spoken now.
#pragma once

#include <QString>

// The game's question: "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?"
QString GameQuestion();
// The window's headline and a worksheet's title: the game's name and its question.
QString GameHeadline();
QString AboutTitle();
// Three parts joined without separator: "Vexorad:\r\n", the question with "\r\n\r\n", and the
// version line.
QString AboutText();
