// The page's entry points into the riddle logic: one game on in-memory elements, driven from
// JavaScript and read back as JSON.
//
// Every text handed in is UTF-8; every text handed out is UTF-8 JSON in a buffer of this module
// that stays valid until the next call that returns text. No call throws or aborts on any input
// the page can send: out-of-range numbers and unreadable texts are refused with -1 or a
// "problem" in the JSON.
#pragma once

#include <cstdint>

extern "C" {

// A new game at `level` (1 to 4) with the look options given, its riddles drawn from `seed`: the
// game's riddles are then exactly the series `vexorad-riddles --level L --seed S` prints, as long
// as no sheet riddle comes between. Returns 0, or -1 for a level that does not exist (nothing
// changes then).
int vx_start(int level, int shapes, int colors, std::uint32_t seed);

// "Nei": a new game of the same series, at the level chosen last; the score is emptied.
void vx_new_game();

// Chooses the level of the next new game, as the desktop's level menu does. Returns 0, or -1
// for a level that does not exist.
int vx_choose_level(int level);

// Sets the look options for the riddles that follow. With both off, the next riddle warns (see
// vx_state's "messages") and turns different shapes on again, as in the game.
void vx_set_looks(int shapes, int colors);

// The main button: the next riddle when its caption is "Start" or "Weider", the answers marked
// otherwise. The fields hold digits only (see vx_set_answer), so marking always succeeds.
void vx_press();

// Generates the next riddle whatever the caption says and returns it as vx_riddle does: for
// running through a series quickly.
const char* vx_next(int explain);

// Writes `text` into answer field `index` (0 to 2 the symbols, 3 the question row). Only up to
// four decimal digits are taken; returns -1 (and leaves the field) for anything else.
int vx_set_answer(int index, const char* text);

// "Léisung": writes the right answers into the fields.
void vx_show_solution();

// The riddle on the board, as one line of `vexorad-riddles` (with its working, as
// `--explain` prints it, when `explain` is non-zero).
const char* vx_riddle(int explain);

// What the game's elements show now:
//   {"level":L,"chosen":L,"shapes":b,"colors":b,"caption":"Änwert","solution":b,
//    "answers":["",..x4],"verdicts":[null|true|false,..x4],"score":["",..x4],"asked":n,
//    "correct":n,"sheet":"V1-...:5"|null,"messages":[{"title":..,"text":..}]}
// "messages" holds the warnings given since the last call, which this call hands out once.
const char* vx_state();

// "Rätsel vum Blat": reads a sheet code as a child types it and, when it names a sheet with a
// riddle `number`, puts that riddle on the board as the game's next riddle, exactly as the
// desktop's sheet riddle does; the level and looks in force show the sheet's until the next
// riddle or game, which has the game's own back. Returns
//   {"problem":"none"|"form"|"version"|"character"|"mistyped"|"settings"|"number",
//    "version":v,"character":"X","count":n}
// where "number" means the sheet has no riddle of that number (its "count" says how many).
const char* vx_open_sheet(const char* code, int number);

// The language "Tipp" and "Firwat?" write in: `catalogue` is that language's catalogue as the
// words room reads it (words/json_catalogue.h; catalogues.json holds one per language), empty
// for the game's own language. Returns 0, or -1 for a text that is no catalogue (the language
// then stays as it was).
int vx_set_language(const char* catalogue);

// "Tipp", as the desktop's: the next part of the working of the riddle on the board (the row to
// start with and why, then the step's result; where digits are tried, the bound first, then one
// tried digit per press). Only while the riddle awaits its answers and hints are left; returns
// 0, or -1 (and nothing changes) otherwise.
int vx_hint();

// "Firwat?", as the desktop's: the whole working, each wrong answer's step started with what the
// child wrote when the answers were marked. Only once the riddle on the board is marked; returns
// 0, or -1 (and nothing changes) otherwise.
int vx_why();

// What the hint panel shows now, in the language set last, with digits for numbers, as the
// desktop's panel writes it:
//   {"mode":"hidden"|"hints"|"why","header":..,"text":..,"rows":[..],"hint":b,"why":b,
//    "hints":n,"available":n}
// "text" has a line break between lines; "rows" are the rows to outline (0 to 2, 3 the question
// row); "hint" and "why" say whether vx_hint and vx_why would show something; "hints" counts
// the riddle's hints so far, of "available". A new riddle hides the panel.
const char* vx_teaching();

// The riddle logic's own texts, in the game's language (Luxembourgish), for the page to
// translate as the desktop does: {"captions":{..},"levels":[..],"kinds":[..],"colors":{..},
// "warning":{..}}.
const char* vx_texts();

}  // extern "C"
