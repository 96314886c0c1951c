// The window's own texts that more than one place shows, in the language spoken now.
#pragma once

#include <QString>
#include <QtGlobal>

#include "words/game_texts.h"

// The game's question in Luxembourgish, its source text in the context "TfRaetsel".
using words::kGameQuestionText;

// The game's question: "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?"
QString GameQuestion();
// The window's headline and a worksheet's title: the game's name and its question.
QString GameHeadline();
QString AboutTitle();
// Three parts joined without separator: "Vexorad:\r\n", the question with "\r\n\r\n", and the
// version line.
QString AboutText();
