// The hint texts of the page ("Tipp" and "Firwat?"): the one place where the words room plugs in.
//
// The desktop writes its hints and its "Firwat?" from the riddle's working in the words room
// (plain C++, the same catalogues). Until its C functions are compiled into the page's module,
// this module writes each step of the working (the riddle's JSON with "steps", as
// `vexorad-riddles --explain` prints it) minimally, as arithmetic on the shapes' names, and says
// that these are not the desktop's texts: `available` is false, and the page shows no "Tipp" or
// "Firwat?" button while it is.
//
// To plug in the words room: export its functions from web/vexorad_web.cpp (taking the riddle,
// the answers, the step and the language), call them here with the same arguments, and set
// `available` to true.

// Whether hint and why give the desktop's own texts.
export const available = false;

// A shape's name as the page says it, e.g. "Krees, rout"; `nameOf(symbol)` is handed in.
function reading(step, nameOf) {
    const r = step.reading ?? step;
    const parts = (r.combine ?? []).map(([row, factor]) => `${factor === 1 ? '' : factor + ' × '}${row + 1}`);
    const symbol = r.symbol ?? step.symbol;
    return `${parts.join(' + ')}: ${r.rest} = ${r.count} × ${nameOf(symbol)} → ${r.digit ?? ''}`.trim();
}

// The text of step `step` (0 = the first) of the riddle's working, for the hint ladder, given
// the answers typed so far (four texts). Returns {text, rows} where rows are the board rows
// (0 to 3) the step reads, or null past the last step.
export function hint(riddle, answers, step, nameOf) {
    const steps = riddle.steps ?? [];
    if (step < 0 || step >= steps.length) return null;
    const s = steps[step];
    if (s.kind === 'question') return { text: `? = ${s.value}`, rows: [3] };
    if (s.kind === 'try') {
        return { text: `${nameOf(s.symbol)}: 1 … ${s.bound}`, rows: s.bound_row == null ? [] : [s.bound_row] };
    }
    return { text: reading(s, nameOf), rows: (s.combine ?? []).map(([row]) => row) };
}

// "Firwat?": why the right answers are right, after the answers were marked; one text for each
// step of the working.
export function why(riddle, answers, nameOf) {
    return (riddle.steps ?? []).map((_, i) => hint(riddle, answers, i, nameOf).text);
}
