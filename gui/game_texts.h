// The game's question, which the window's headline, the About box and worksheets all ask. A
// macro, so that the texts built on it stay literals.
#pragma once

#define VEXORAD_QUESTION "Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?"

// The window's headline: the game's name and its question.
inline constexpr const char* kHeadline = "Vexorad: " VEXORAD_QUESTION;
