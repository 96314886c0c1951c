// The page: draws what the game's elements hold (see game.js) and hands the player's touches and
// keys to the game, as the desktop's window does; the riddle logic decides everything.
import { loadGame } from './game.js';
import { catalogue, loadCatalogues, languages, language, setLanguage, tr } from './i18n.js';
import { shape, svg } from './shapes.js';
import { showTeaching } from './words.js';

const kSettingsKey = 'vexorad.settings';
const $ = (id) => document.getElementById(id);

// The board's geometry in the desktop window's pixels (gui/window/raetsel.ui, riddle/board.h).
const kRowPitch = 96, kShape = 81, kColumnLeft = 8, kColumnWidth = 192;
const kCentred = 27, kPaired = 0, kSecond = 56;
const kOperators = [171, 363], kEquals = 563, kResultLeft = 592, kResultWidth = 81;

const page = { game: null, texts: null, state: null, riddle: null, field: 0 };

function loadSettings() {
    try {
        return JSON.parse(localStorage.getItem(kSettingsKey)) ?? {};
    } catch {
        return {};
    }
}

function saveSettings() {
    const s = page.state;
    try {
        localStorage.setItem(kSettingsKey, JSON.stringify({ level: s.chosen, shapes: page.looks.shapes, colors: page.looks.colors }));
    } catch {
        // Not remembered; the game plays on.
    }
}

// The riddle logic's own texts are translated in its context, as the desktop's RiddleText does.
const riddleText = (text) => tr('riddle', text);

function shapeName(kind, color) {
    const kindName = kind >= 0 && kind < page.texts.kinds.length ? riddleText(page.texts.kinds[kind]) : tr('TShape', 'Form %1', kind);
    const named = page.texts.colors.find(([c]) => c === color);
    const colorName = named ? riddleText(named[1]) : '#' + color.toString(16).padStart(6, '0');
    return `${kindName}, ${colorName}`;
}

const symbolName = (symbol) => shapeName(page.riddle.kinds[symbol], page.riddle.colors[symbol]);

// The board: four rows of shapes with "+" and "=", the sums and the question row's "?".
function drawBoard() {
    const board = $('board');
    board.replaceChildren();
    const riddle = page.riddle;
    for (let r = 0; r < 4; ++r) {
        const top = r * kRowPitch + 7;
        const row = svg('g', { role: 'group', class: 'row', 'aria-label': r < 3 ? `${r + 1}` : '?' });
        for (let c = 0; c < 3; ++c) {
            const left = kColumnLeft + kColumnWidth * c;
            const first = riddle ? riddle.cells[r][c] : null;
            const second = riddle ? riddle.cells[r][c + 3] : null;
            if (first === null) {
                // Before the first riddle: the blank white shapes of a new game.
                row.append(shape(0, 0xffffff, left + kCentred, top, kShape, kShape, shapeName(0, 0xffffff)));
                continue;
            }
            const look = (s) => [riddle.kinds[s], riddle.colors[s]];
            row.append(shape(...look(first), left + (second === null ? kCentred : kPaired), top, kShape, kShape, symbolName(first)));
            if (second !== null) {
                row.append(shape(...look(second), left + kSecond, top, kShape, kShape, symbolName(second)));
            }
        }
        for (const x of kOperators) {
            row.append(text('+', x, top + kShape / 2, 'operator', true));
        }
        row.append(text('=', kEquals, top + kShape / 2, 'operator', true));
        row.append(svg('rect', { x: kResultLeft, y: top + 14, width: kResultWidth, height: 53, rx: 3, class: 'sum-box' }));
        const sum = r < 3 ? (riddle ? String(riddle.sums[r]) : '') : '?';
        row.append(text(sum, kResultLeft + kResultWidth / 2, top + kShape / 2, 'sum', false));
        board.append(row);
    }
    renderTeaching();
}

// "Tipp" and "Firwat?": the panel and the two buttons as the module's teaching has them.
function renderTeaching() {
    showTeaching(page.game.teaching(), {
        panel: $('teaching'), header: $('teaching-header'), text: $('teaching-text'),
        hint: $('hint'), why: $('why'), board: $('board'),
    });
}

function pressHint() {
    if (page.game.hint()) renderTeaching();
}

function pressWhy() {
    if (page.game.why()) renderTeaching();
}

function text(content, x, y, cls, hidden) {
    const t = svg('text', { x, y, class: cls, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    if (hidden) t.setAttribute('aria-hidden', 'true');
    t.textContent = content;
    return t;
}

// A check mark or a cross: right and wrong differ in shape, not only in colour.
function verdictMark(verdict) {
    const mark = svg('svg', { viewBox: '0 0 40 40', class: 'verdict ' + (verdict ? 'right' : 'wrong'), role: 'img' });
    mark.setAttribute('aria-label', tr('TPictureElement', verdict ? 'Richteg' : 'Falsch'));
    mark.append(svg('path', { d: verdict ? 'M7 21 L16 30 L33 10' : 'M9 9 L31 31 M31 9 L9 31' }));
    return mark;
}

function buildAnswers() {
    const box = $('answers');
    box.replaceChildren();
    for (let i = 0; i < 4; ++i) {
        const row = document.createElement('div');
        row.className = 'answer';
        const label = document.createElement('span');
        label.className = 'answer-label';
        label.id = `answer-label-${i}`;
        const equals = document.createElement('span');
        equals.className = 'equals';
        equals.textContent = '=';
        equals.setAttribute('aria-hidden', 'true');
        const field = document.createElement('input');
        field.id = `answer-${i}`;
        field.className = 'answer-field';
        field.readOnly = true;
        field.setAttribute('inputmode', 'none');
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('aria-describedby', `verdict-${i}`);
        // A touch chooses the field without focusing it, so no on-screen keyboard can open.
        field.addEventListener('pointerdown', (event) => {
            event.preventDefault();
            choose(i);
        });
        field.addEventListener('focus', () => choose(i));
        const verdict = document.createElement('span');
        verdict.className = 'verdict-box';
        verdict.id = `verdict-${i}`;
        row.append(label, equals, field, verdict);
        box.append(row);
    }
}

function buildPad() {
    const pad = $('pad');
    for (const key of ['7', '8', '9', '4', '5', '6', '1', '2', '3', '⌫', '0', '↵']) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'key';
        button.textContent = key;
        button.dataset.key = key;
        // Keeps the focus where it was: a key is no text field.
        button.addEventListener('pointerdown', (event) => event.preventDefault());
        button.addEventListener('click', () => padKey(key));
        pad.append(button);
    }
}

const waiting = () => page.state && page.state.caption === page.texts.captions.evaluate;
const fieldLength = (i) => (i < 3 ? 1 : 2);

function choose(i) {
    page.field = i;
    renderFields();
}

function padKey(key) {
    if (key === '↵') return pressMain();
    if (!waiting()) return;
    const i = page.field;
    const now = page.state.answers[i];
    if (key === '⌫') {
        if (now === '' && i > 0) {
            page.field = i - 1;
        } else {
            page.game.setAnswer(i, now.slice(0, -1));
        }
    } else {
        const typed = now.length < fieldLength(i) ? now + key : key;
        page.game.setAnswer(i, typed);
        if (i < 3 && typed.length === fieldLength(i)) page.field = i + 1;
    }
    refresh();
}

function pressMain() {
    const generates = !waiting();
    page.game.press();
    if (generates) {
        page.riddle = page.game.riddle(true);
        page.field = 0;
    }
    refresh();
    if (generates) drawBoard();
}

function refresh() {
    page.state = page.game.state();
    // The game turns different shapes on again when both looks were off; a sheet's riddle shows
    // the sheet's looks, which are not the player's.
    if (!page.state.sheet) {
        page.looks = { shapes: page.state.shapes, colors: page.state.colors };
        saveSettings();
    }
    const messages = page.state.messages;
    if (messages.length) {
        const m = messages[messages.length - 1];
        $('message-text').textContent = `${riddleText(m.title)}: ${riddleText(m.text).replace(/\r\n\s*/g, ' ')}`;
        $('message').hidden = false;
    }
    render();
}

function renderFields() {
    const s = page.state;
    for (let i = 0; i < 4; ++i) {
        const field = $(`answer-${i}`);
        field.value = s.answers[i];
        field.classList.toggle('current', waiting() && i === page.field);
        field.setAttribute('aria-current', waiting() && i === page.field ? 'true' : 'false');
        const box = $(`verdict-${i}`);
        box.replaceChildren(...(s.verdicts[i] === null ? [] : [verdictMark(s.verdicts[i])]));
    }
}

function render() {
    const s = page.state;
    const captions = page.texts.captions;
    const caption = Object.values(captions).includes(s.caption) ? riddleText(s.caption) : s.caption;
    $('main').textContent = caption;
    $('pad').querySelector('[data-key="↵"]').setAttribute('aria-label', caption);
    $('solution').disabled = !s.solution;
    for (const key of $('pad').children) key.disabled = key.dataset.key !== '↵' && !waiting();
    renderFields();
    renderTeaching();
    const shown = s.sheet ? s.level : s.chosen;
    for (const b of $('levels').querySelectorAll('button')) b.setAttribute('aria-checked', String(+b.dataset.level === shown));
    $('look-shapes').setAttribute('aria-pressed', String(s.shapes));
    $('look-colors').setAttribute('aria-pressed', String(s.colors));
    const cells = $('score').tBodies[0].rows;
    for (let r = 0; r < 4; ++r) cells[r].cells[1].textContent = s.score[r].trim();
    $('sheet-open').classList.toggle('open', !!s.sheet);
    $('sheet-open').title = s.sheet ?? '';
    // The legend beside the answer fields names each symbol as the board shows it.
    for (let i = 0; i < 4; ++i) {
        const label = $(`answer-label-${i}`);
        const field = $(`answer-${i}`);
        if (i === 3) {
            label.textContent = tr('TfRaetsel', 'Resultat');
            field.setAttribute('aria-label', tr('TfRaetsel', 'Resultat'));
        } else if (page.riddle) {
            const name = symbolName(i);
            const legend = svg('svg', { viewBox: '0 0 40 40', class: 'legend' });
            legend.append(shape(page.riddle.kinds[i], page.riddle.colors[i], 3, 3, 34, 34, name));
            label.replaceChildren(legend);
            field.setAttribute('aria-label', name);
        } else {
            label.replaceChildren();
            field.setAttribute('aria-label', shapeName(0, 0xffffff));
        }
    }
}

// Every text of the page in the current language.
function translate() {
    document.documentElement.lang = language();
    const ui = (id, source, context = 'TfRaetsel') => ($(id).textContent = tr(context, source));
    $('question').textContent = tr('TfRaetsel', 'Wéi eng Ziffere verstoppe sech hannert dee verschiddene Formen?');
    $('title').textContent = 'Vexorad: ' + $('question').textContent;
    ui('levels-label', 'Schwieregkeet');
    ui('looks-label', 'Zueleformen');
    ui('look-shapes', 'verschidde Formen');
    ui('look-colors', 'verschidde Faarwen');
    ui('language-label', 'Sprooch');
    ui('new-game', 'Nei');
    ui('sheet-open', 'Rätsel vum Blat…');
    ui('answers-label', 'Vexorad Léisung:');
    ui('solution', 'Léisung');
    ui('hint', 'Tipp', 'TTeaching');
    ui('why', 'Firwat?', 'TTeaching');
    ui('score-label', 'Auswertung:');
    ui('message-ok', 'OK', 'TDialogWords');
    ui('sheet-title', 'Rätsel vum Blat', 'TSheetRiddleDialog');
    ui('sheet-code-label', 'Code vum Blat:', 'TSheetRiddleDialog');
    ui('sheet-number-label', 'Nummer vum Rätsel:', 'TSheetRiddleDialog');
    ui('sheet-cancel', 'Ofbriechen', 'TDialogWords');
    ui('sheet-ok', 'OK', 'TDialogWords');
    $('pad').querySelector('[data-key="⌫"]').setAttribute('aria-label', tr('TDigitPad', 'Läschen'));
    for (const b of $('levels').querySelectorAll('button')) b.setAttribute('aria-label', riddleText(page.texts.levels[b.dataset.level - 1]));
    const labels = ['Rätselfroen', 'Richteg', 'Falsch', 'Auswertung'];
    const rows = $('score').tBodies[0].rows;
    labels.forEach((l, r) => (rows[r].cells[0].textContent = tr('TfRaetsel', l)));
    drawBoard();
    render();
}

function buildBar(settings) {
    const levels = $('levels');
    page.texts.levels.forEach((name, i) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.setAttribute('role', 'radio');
        b.dataset.level = String(i + 1);
        b.textContent = String(i + 1);
        b.addEventListener('click', () => {
            page.game.chooseLevel(i + 1);
            newGame();
        });
        levels.append(b);
    });
    const toggle = (which) => {
        page.looks[which] = !page.looks[which];
        page.game.setLooks(page.looks.shapes, page.looks.colors);
        refresh();
    };
    page.looks = { shapes: settings.shapes ?? true, colors: settings.colors ?? true };
    $('look-shapes').addEventListener('click', () => toggle('shapes'));
    $('look-colors').addEventListener('click', () => toggle('colors'));
    const select = $('language');
    for (const l of languages()) select.append(new Option(l.name, l.code, false, l.code === language()));
    select.addEventListener('change', () => {
        setLanguage(select.value);
        page.game.setLanguage(catalogue());
        translate();
    });
    $('new-game').addEventListener('click', newGame);
    $('main').addEventListener('click', pressMain);
    $('solution').addEventListener('click', () => {
        page.game.showSolution();
        refresh();
    });
    $('hint').addEventListener('click', pressHint);
    $('why').addEventListener('click', pressWhy);
    $('message-ok').addEventListener('click', () => ($('message').hidden = true));
    const body = $('score').tBodies[0];
    for (let r = 0; r < 4; ++r) {
        const row = body.insertRow();
        const th = document.createElement('th');
        th.scope = 'row';
        row.append(th, document.createElement('td'));
    }
}

function newGame() {
    page.game.newGame();
    page.riddle = null;
    page.field = 0;
    refresh();
    drawBoard();
    saveSettings();
}

// "Rätsel vum Blat": a code from a printed worksheet and a riddle's number.
function buildSheetDialog() {
    const dialog = $('sheet');
    let number = 1;
    const setNumber = (n) => {
        number = Math.min(24, Math.max(1, n));
        $('sheet-number').textContent = String(number);
    };
    $('sheet-less').addEventListener('click', () => setNumber(number - 1));
    $('sheet-more').addEventListener('click', () => setNumber(number + 1));
    $('sheet-open').addEventListener('click', () => {
        $('sheet-problem').hidden = true;
        dialog.showModal();
    });
    $('sheet-cancel').addEventListener('click', () => dialog.close());
    $('sheet-form').addEventListener('submit', (event) => {
        event.preventDefault();
        const reading = page.game.openSheet($('sheet-code').value, number);
        const problem = sheetProblem(reading);
        if (problem) {
            $('sheet-problem').textContent = problem;
            $('sheet-problem').hidden = false;
            return;
        }
        dialog.close();
        page.riddle = page.game.riddle(true);
        page.field = 0;
        refresh();
        drawBoard();
    });
}

function sheetProblem(reading) {
    const t = (source, ...args) => tr('TSheetRiddleDialog', source, ...args);
    switch (reading.problem) {
        case 'none': return '';
        case 'form': return t('Dat ass kee Code vun engem Blat. De Code steet ënnen op all Säit vum Blat, z. B. V1-3K7Q-9M2P-X4HA.');
        case 'version': return t("Dëse Code ass vun enger anerer Versioun vu Vexorad (Versioun %1); dëse Vexorad kennt nëmmen d'Versioun %2.", reading.version, 1);
        case 'character': return t('„%1“ gëtt et an kengem Code: do gëtt et keng 0, O, 1, I oder L.', reading.character.toUpperCase());
        case 'mistyped': return t('An dësem Code ass en Tippfeeler. Vergläich en nach eng Kéier mam Blat.');
        case 'number': return t("Dëst Blat huet d'Rätselen 1 bis %1.", reading.count);
        default: return t('Dëse Code gehéiert zu kengem Blat, dat dëse Vexorad maache kann.');
    }
}

// A physical keyboard works as the pad does.
function onKey(event) {
    if ($('sheet').open || event.altKey || event.ctrlKey || event.metaKey) return;
    if (/^[0-9]$/.test(event.key)) padKey(event.key);
    else if (event.key === 'Backspace') padKey('⌫');
    else if (event.key === 'Enter' && (event.target === document.body || event.target.classList?.contains('answer-field'))) padKey('↵');
    else if (event.key === 'F2') pressHint();
    else if (event.key === 'F3') pressWhy();
    else if (event.key === 'ArrowDown' && waiting()) choose(Math.min(3, page.field + 1));
    else if (event.key === 'ArrowUp' && waiting()) choose(Math.max(0, page.field - 1));
    else return;
    event.preventDefault();
}

// A seed in the address (?seed=N) replays a series, as vexorad-riddles --seed does; otherwise
// each visit has riddles of its own.
function seed() {
    const given = new URLSearchParams(location.search).get('seed');
    if (given !== null && /^\d{1,10}$/.test(given) && +given <= 0xffffffff) return +given;
    return crypto.getRandomValues(new Uint32Array(1))[0];
}

async function main() {
    const [game] = await Promise.all([loadGame(), loadCatalogues()]);
    page.game = game;
    // The game as the page plays it, for the browser's console and the page's tests.
    globalThis.vexorad = game;
    page.texts = game.texts();
    game.setLanguage(catalogue());
    const settings = loadSettings();
    const level = Number.isInteger(settings.level) && settings.level >= 1 && settings.level <= page.texts.levels.length ? settings.level : 1;
    buildBar(settings);
    game.start(level, page.looks.shapes, page.looks.colors, seed());
    buildAnswers();
    buildPad();
    buildSheetDialog();
    page.state = game.state();
    translate();
    document.addEventListener('keydown', onKey);
    $('app').setAttribute('aria-busy', 'false');
    document.body.dataset.ready = 'true';
    performance.mark('vexorad-playable');
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('./sw.js').catch(() => {
            // Without it the page still plays; it only is not kept for offline use.
        });
    }
}

main();
