// The game's shapes as SVG, drawn as the desktop draws them (gui/widgets/shape_look.cpp): the
// same fourteen kinds in the same outlines, a black outline and the symbol's colour.
const SVG = 'http://www.w3.org/2000/svg';

// The kinds, as the ordinals of riddle/game_state.h.
const kind = {
    rectangle: 0, square: 1, roundRect: 2, roundSquare: 3, ellipse: 4, circle: 5,
    squaredDiamond: 6, diamond: 7, triangle: 8, triangleLeft: 9, triangleRight: 10,
    triangleDown: 11, star: 12, starDown: 13,
};

// $00BBGGRR, as the riddle logic keeps colours, to CSS.
export function cssColor(color) {
    const hex = (n) => n.toString(16).padStart(2, '0');
    return `#${hex(color & 0xff)}${hex((color >> 8) & 0xff)}${hex((color >> 16) & 0xff)}`;
}

function squared(r) {
    const side = Math.min(r.w, r.h);
    return { x: r.x + (r.w - side) / 2, y: r.y + (r.h - side) / 2, w: side, h: side };
}

const points = (list) => list.map(([x, y]) => `${+x.toFixed(2)},${+y.toFixed(2)}`).join(' ');

function diamond(r) {
    const cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    return points([[cx, r.y], [r.x + r.w, cy], [cx, r.y + r.h], [r.x, cy]]);
}

// A five-pointed star filling r, apex up, or apex down when flipped.
function star(r, down) {
    const cx = r.x + r.w / 2, cy = r.y + r.h / 2, list = [];
    for (let i = 0; i < 10; ++i) {
        const angle = -Math.PI / 2 + (i * Math.PI) / 5;
        const f = i % 2 ? 0.382 : 1;
        const y = Math.sin(angle) * (r.h / 2) * f;
        list.push([cx + Math.cos(angle) * (r.w / 2) * f, cy + (down ? -y : y)]);
    }
    return points(list);
}

function triangle(r, k) {
    const left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
    const cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    switch (k) {
        case kind.triangleLeft: return points([[left, cy], [right, top], [right, bottom]]);
        case kind.triangleRight: return points([[right, cy], [left, bottom], [left, top]]);
        case kind.triangleDown: return points([[cx, bottom], [left, top], [right, top]]);
        default: return points([[cx, top], [right, bottom], [left, bottom]]);
    }
}

function element(name, attributes) {
    const e = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) e.setAttribute(key, value);
    return e;
}

// The outline of shape `k` filling the box (x, y, w, h) as one SVG element.
export function outline(k, x, y, w, h) {
    // Half a unit inside, as the desktop keeps its 1-pixel outline on pixel centres.
    const r = { x: x + 0.5, y: y + 0.5, w: w - 1, h: h - 1 };
    const radius = Math.min(r.w, r.h) / 4;
    const rect = (b, rx = 0) => element('rect', { x: b.x, y: b.y, width: b.w, height: b.h, rx, ry: rx });
    switch (k) {
        case kind.square: return rect(squared(r));
        case kind.roundRect: return rect(r, radius);
        case kind.roundSquare: return rect(squared(r), radius);
        case kind.ellipse:
            return element('ellipse', { cx: r.x + r.w / 2, cy: r.y + r.h / 2, rx: r.w / 2, ry: r.h / 2 });
        case kind.circle: {
            const s = squared(r);
            return element('circle', { cx: s.x + s.w / 2, cy: s.y + s.h / 2, r: s.w / 2 });
        }
        case kind.squaredDiamond: return element('polygon', { points: diamond(squared(r)) });
        case kind.diamond: return element('polygon', { points: diamond(r) });
        case kind.triangle: case kind.triangleLeft: case kind.triangleRight: case kind.triangleDown:
            return element('polygon', { points: triangle(r, k) });
        case kind.star: case kind.starDown:
            return element('polygon', { points: star(r, k === kind.starDown) });
        default: return rect(r);
    }
}

// One shape as a group with its accessible name ("Krees, rout").
export function shape(k, color, x, y, w, h, name) {
    const g = element('g', { role: 'img', 'aria-label': name, class: 'shape' });
    const path = outline(k, x, y, w, h);
    path.setAttribute('fill', cssColor(color));
    path.setAttribute('stroke', '#000');
    path.setAttribute('stroke-width', '1.2');
    g.append(path);
    return g;
}

export function svg(name, attributes = {}) {
    return element(name, attributes);
}
