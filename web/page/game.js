// The riddle logic in WebAssembly (vexorad_web.h), wrapped so that the page passes and gets
// plain values and parsed JSON.
import VexoradModule from './vexorad-web.mjs';

export async function loadGame() {
    const module = await VexoradModule();
    const call = (name, returns, args) => module.cwrap(name, returns, args);
    const start = call('vx_start', 'number', ['number', 'number', 'number', 'number']);
    const newGame = call('vx_new_game', null, []);
    const chooseLevel = call('vx_choose_level', 'number', ['number']);
    const setLooks = call('vx_set_looks', null, ['number', 'number']);
    const press = call('vx_press', null, []);
    const next = call('vx_next', 'string', ['number']);
    const setAnswer = call('vx_set_answer', 'number', ['number', 'string']);
    const showSolution = call('vx_show_solution', null, []);
    const riddle = call('vx_riddle', 'string', ['number']);
    const state = call('vx_state', 'string', []);
    const openSheet = call('vx_open_sheet', 'string', ['string', 'number']);
    const texts = call('vx_texts', 'string', []);
    const setLanguage = call('vx_set_language', 'number', ['string']);
    const hint = call('vx_hint', 'number', []);
    const why = call('vx_why', 'number', []);
    const teaching = call('vx_teaching', 'string', []);
    return {
        // A new game; the seed is taken as an unsigned 32-bit number.
        start: (level, shapes, colors, seed) => start(level, shapes ? 1 : 0, colors ? 1 : 0, seed >>> 0) === 0,
        newGame,
        chooseLevel: (level) => chooseLevel(level) === 0,
        setLooks: (shapes, colors) => setLooks(shapes ? 1 : 0, colors ? 1 : 0),
        press,
        // The next riddle's JSON line, exactly as vexorad-riddles prints it (no parsing).
        nextLine: (explain) => next(explain ? 1 : 0),
        setAnswer: (index, text) => setAnswer(index, text) === 0,
        showSolution,
        riddleLine: (explain) => riddle(explain ? 1 : 0),
        riddle: (explain) => JSON.parse(riddle(explain ? 1 : 0)),
        state: () => JSON.parse(state()),
        openSheet: (code, number) => JSON.parse(openSheet(code, number)),
        texts: () => JSON.parse(texts()),
        // The language of "Tipp" and "Firwat?": its catalogue as catalogues.json holds it, null
        // for the game's own language.
        setLanguage: (catalogue) => setLanguage(catalogue ? JSON.stringify(catalogue) : '') === 0,
        hint: () => hint() === 0,
        why: () => why() === 0,
        teaching: () => JSON.parse(teaching()),
    };
}
