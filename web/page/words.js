// "Tipp" and "Firwat?" on the page: the desktop's hint panel. The texts are the words room's, in
// the page's module (vx_hint, vx_why, vx_teaching in vexorad_web.h), from the same catalogues,
// and the module decides when each button may be pressed, as the desktop's teaching does; this
// module only shows what it says.
import { svg } from './shapes.js';

// The board's rows as the desktop outlines them: just outside the shapes and the sum, in the
// 15 pixels between rows (gui/teaching/teaching.cpp).
const kRowPitch = 96, kRowTop = 7, kShape = 81, kMargin = 5, kRowEnd = 673;

// Shows the panel, the outlined rows on `board` (an SVG whose group #outline is redrawn) and the
// two buttons' state, as `teaching` (the module's vx_teaching) has them.
export function showTeaching(teaching, parts) {
    const { panel, header, text, hint, why, board } = parts;
    hint.disabled = !teaching.hint;
    why.disabled = !teaching.why;
    panel.hidden = teaching.mode === 'hidden';
    header.textContent = teaching.header;
    text.textContent = teaching.text;
    text.scrollTop = 0;
    panel.setAttribute('aria-label', teaching.header);
    let outline = board.querySelector('#outline');
    if (!outline) {
        outline = svg('g', { id: 'outline', 'aria-hidden': 'true' });
        board.append(outline);
    }
    outline.replaceChildren(
        ...teaching.rows.map((row) =>
            svg('rect', {
                x: kMargin - 2, y: row * kRowPitch + kRowTop - kMargin, width: kRowEnd + kMargin - 1 - (kMargin - 2),
                height: kShape + 2 * kMargin, rx: 6, class: 'row-outline',
            }),
        ),
    );
}
