// The browser page in Debian's Chromium, headless: one case a run.
//   node page_test.mjs CASE --page FOLDER --riddles VEXORAD-RIDDLES [--worksheet VEXORAD-WORKSHEET]
//                      [--words VEXORAD-WORDS-CORPUS] [--work FOLDER]
// series:  the page's module gives, for levels 1 to 4 and one seed, the same 2,000 riddles with
//          their working, byte for byte, as `vexorad-riddles --explain`.
// tablet:  on an iPad-sized viewport with touch only, riddles played to their verdicts with the
//          digit pad; no field takes a focus that opens a keyboard; nothing cut or scrolled at
//          768 x 1024 and 1024 x 768 in any language.
// offline: after one visit the page plays with the network cut; every request of a whole game
//          goes to the page's own server; a new build replaces the kept one at the next visit.
// sheet:   a sheet code printed by vexorad-worksheet opens the riddle the desktop opens.
// teaching: for a table of riddles with every kind and way of step, in all five languages, the
//          page's "Tipp" (each press) and "Firwat?" (after right, wrong and empty answers) show
//          the texts and outline the rows the desktop's teaching does, as vexorad-words-corpus
//          --teaching prints them.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { launchBrowser, openPage, startServer } from './harness.mjs';

const { positionals, values: options } = parseArgs({
    allowPositionals: true,
    options: {
        page: { type: 'string' }, riddles: { type: 'string' }, worksheet: { type: 'string' }, words: { type: 'string' },
        work: { type: 'string' },
    },
});
const which = positionals[0];
const work = options.work ? resolve(options.work) : mkdtempSync(join(tmpdir(), 'vexorad-web-test-'));
mkdirSync(work, { recursive: true });
let failures = 0;

function check(condition, what) {
    if (!condition) {
        ++failures;
        console.error(`FAIL: ${what}`);
    }
    return condition;
}

const native = (...args) => execFileSync(options.riddles, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
const nativeRiddles = (level, seed, count, ...looks) =>
    native('--level', String(level), '--count', String(count), '--seed', String(seed), '--explain', ...looks).trimEnd().split('\n').map((l) => JSON.parse(l));
const sha256 = (text) => createHash('sha256').update(text).digest('hex');

// Taps a button of the page by its selector, as a finger does.
const tap = (page, selector) => page.tap(selector);
const state = (page) => page.evaluate(() => globalThis.vexorad.state());

async function typeOnPad(page, text) {
    for (const digit of text) await tap(page, `#pad [data-key="${digit}"]`);
}

async function series(browser, origin) {
    const { page, errors } = await openPage(browser, `${origin}/`);
    const seed = 20261224;
    for (let level = 1; level <= 4; ++level) {
        const expected = native('--level', String(level), '--count', '2000', '--seed', String(seed), '--explain');
        const got = await page.evaluate(async (level, seed) => {
            const { loadGame } = await import('./game.js');
            const game = await loadGame();
            game.start(level, true, true, seed);
            let out = '';
            for (let n = 0; n < 2000; ++n) out += game.nextLine(true) + '\n';
            return out;
        }, level, seed);
        if (!check(sha256(got) === sha256(expected), `level ${level}: the page's 2,000 riddles hash otherwise than vexorad-riddles'`)) {
            const a = got.split('\n'), b = expected.split('\n');
            const n = a.findIndex((line, i) => line !== b[i]);
            console.error(`  first difference at riddle ${n + 1}:\n  page:   ${a[n]}\n  native: ${b[n]}`);
        }
    }
    check(errors.length === 0, `no errors on the page: ${errors.join('; ')}`);
}

// Every box of the page's visible elements inside the viewport, and nothing to scroll.
async function fits(page, what) {
    const problems = await page.evaluate(() => {
        const out = [];
        const { innerWidth: w, innerHeight: h } = window;
        const root = document.scrollingElement;
        if (root.scrollWidth > w || root.scrollHeight > h) out.push(`scrolls: ${root.scrollWidth}x${root.scrollHeight}`);
        for (const e of document.querySelectorAll('#app *')) {
            const r = e.getBoundingClientRect();
            if (r.width === 0 && r.height === 0) continue;
            if (e.closest('[hidden], .visually-hidden')) continue;
            if (r.left < -0.5 || r.top < -0.5 || r.right > w + 0.5 || r.bottom > h + 0.5) {
                out.push(`${e.tagName.toLowerCase()}#${e.id || e.className?.baseVal || e.className} at ${Math.round(r.left)},${Math.round(r.top)}-${Math.round(r.right)},${Math.round(r.bottom)}`);
            }
        }
        // Keys for a child's finger: 12 mm on a 10-inch tablet are some 46 CSS pixels.
        for (const e of document.querySelectorAll('#pad button, #buttons button, #levels button')) {
            const r = e.getBoundingClientRect();
            if (r.width < 46 || r.height < 46) out.push(`key ${e.textContent} is ${r.width}x${r.height}`);
        }
        return out;
    });
    check(problems.length === 0, `${what}: ${problems.join('; ')}`);
}

async function tablet(browser, origin) {
    const seed = 77;
    const riddles = nativeRiddles(1, seed, 2);
    const viewport = { width: 768, height: 1024, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
    const { page, errors } = await openPage(browser, `${origin}/?seed=${seed}`, viewport);
    // Every element that takes the focus: an input that does must open no on-screen keyboard.
    await page.evaluate(() => {
        globalThis.focused = [];
        document.addEventListener('focusin', (e) => {
            const t = e.target;
            globalThis.focused.push({ tag: t.tagName, id: t.id, readOnly: !!t.readOnly, inputMode: t.getAttribute('inputmode') });
        });
    });
    // A right riddle: the answers typed on the pad; a tap on a field chooses it.
    await tap(page, '#main');
    const first = riddles[0];
    await tap(page, '#answer-0');
    await typeOnPad(page, String(first.digits[0]));
    await typeOnPad(page, String(first.digits[1]) + String(first.digits[2]));
    await typeOnPad(page, String(first.result));
    let s = await state(page);
    check(JSON.stringify(s.answers) === JSON.stringify([...first.digits.map(String), String(first.result)]), `the pad typed ${s.answers}`);
    await tap(page, '#main');
    s = await state(page);
    check(s.verdicts.every((v) => v === true), `a right riddle marked ${s.verdicts}`);
    const marks = await page.$$eval('.verdict', (all) => all.map((m) => [m.getAttribute('aria-label'), m.querySelector('path').getAttribute('d')]));
    check(marks.length === 4 && marks.every(([name]) => name === 'Richteg'), `the check marks are named ${marks}`);
    await page.screenshot({ path: join(work, 'tablet-portrait-right.png') });
    await fits(page, 'portrait, after a right riddle');

    // A wrong answer: the cross, the solution offered and shown, the score table.
    await tap(page, '#main');
    const second = riddles[1];
    await tap(page, '#answer-3');
    await typeOnPad(page, String(second.result + 1));
    await tap(page, '#main');
    s = await state(page);
    check(s.verdicts[3] === false, `a wrong sum marked ${s.verdicts}`);
    const crosses = await page.$$eval('.verdict.wrong', (all) => all.map((m) => m.getAttribute('aria-label')));
    check(crosses.length === 4 && crosses.every((n) => n === 'Falsch'), `the crosses are named ${crosses}`);
    check(await page.$eval('#solution', (b) => !b.disabled), 'Léisung is offered after a wrong riddle');
    await tap(page, '#solution');
    const shown = await page.$$eval('.answer-field', (all) => all.map((f) => f.value));
    check(JSON.stringify(shown) === JSON.stringify([...second.digits.map(String), String(second.result)]), `Léisung shows ${shown}`);
    const score = await page.$$eval('#score tbody tr', (rows) => rows.map((r) => [r.cells[0].textContent, r.cells[1].textContent]));
    check(JSON.stringify(score) === JSON.stringify([['Rätselfroen', '2'], ['Richteg', '1'], ['Falsch', '1'], ['Auswertung', '50%']]), `the score table reads ${JSON.stringify(score)}`);
    // The board's shapes and fields have names.
    const names = await page.$$eval('#board .shape', (all) => all.map((g) => g.getAttribute('aria-label')));
    const cells = second.cells.flat().filter((c) => c !== null).length;
    check(names.length === cells && names.every((n) => /^[^,]+, [^,]+$/.test(n)), `the board's shapes are named ${names}`);
    const fieldNames = await page.$$eval('.answer-field', (all) => all.map((f) => f.getAttribute('aria-label')));
    check(fieldNames.every((n) => n) && fieldNames[3] === 'Resultat', `the fields are named ${fieldNames}`);

    // Both looks off: the next riddle warns and turns different shapes on again, as the game does.
    await tap(page, '#look-shapes');
    await tap(page, '#look-colors');
    await tap(page, '#main');
    const warning = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
    check(warning.includes('Auswielfehler') && warning.includes('verschidde Formen'), `the looks warning reads "${warning}"`);
    check((await page.$eval('#look-shapes', (b) => b.getAttribute('aria-pressed'))) === 'true', 'different shapes on again');
    await tap(page, '#message-ok');
    await tap(page, '#look-colors');

    const fields = await page.$$eval('.answer-field', (all) => all.map((f) => f.readOnly && f.getAttribute('inputmode') === 'none'));
    check(fields.length === 4 && fields.every(Boolean), `the answer fields open no keyboard: ${fields}`);
    const focused = await page.evaluate(() => globalThis.focused);
    const typing = focused.filter((f) => (f.tag === 'INPUT' || f.tag === 'TEXTAREA') && !(f.readOnly && f.inputMode === 'none'));
    check(typing.length === 0, `fields took a focus that opens a keyboard: ${JSON.stringify(typing)}`);

    // Both orientations, in every language, with a riddle of the hardest level on the board.
    const codes = await page.$$eval('#language option', (all) => all.map((o) => o.value));
    check(codes.length === 5, `five languages offered: ${codes}`);
    for (const [width, height, name] of [[768, 1024, 'portrait'], [1024, 768, 'landscape']]) {
        await page.setViewport({ ...viewport, width, height });
        await tap(page, '#levels [data-level="4"]');
        await tap(page, '#main');
        for (const code of codes) {
            await page.select('#language', code);
            await fits(page, `${name} in ${code}`);
        }
        await page.screenshot({ path: join(work, `tablet-${name}.png`) });
        // "Tipp" by touch, then "Firwat?" once the riddle is marked: the panel and its longest
        // texts fit as well, scrolled where they are long.
        check(await page.$eval('#why', (b) => b.disabled), `${name}: "Firwat?" waits for the marking`);
        for (let n = 0; n < 3; ++n) await tap(page, '#hint');
        check(await page.$eval('#teaching', (p) => !p.hidden && p.textContent.includes(': 3')), `${name}: the panel shows the third hint`);
        for (const code of codes) {
            await page.select('#language', code);
            await fits(page, `${name} with a hint in ${code}`);
        }
        await page.screenshot({ path: join(work, `tablet-${name}-hint.png`) });
        await tap(page, '#main');
        check(await page.$eval('#hint', (b) => b.disabled), `${name}: no hint once the riddle is marked`);
        await tap(page, '#why');
        for (const code of codes) {
            await page.select('#language', code);
            await fits(page, `${name} with "Firwat?" in ${code}`);
        }
        await page.screenshot({ path: join(work, `tablet-${name}-why.png`) });
    }
    check(errors.length === 0, `no errors on the page: ${errors.join('; ')}`);
    // The language is remembered on the device.
    await page.select('#language', 'fr');
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]');
    check((await page.$eval('#language', (s) => s.value)) === 'fr', 'the language chosen is kept');
    check((await page.$eval('#solution', (b) => b.textContent)) !== 'Léisung', 'the page speaks French after a reload');
}

// Plays one riddle to its verdict with the keyboard.
async function playOne(page) {
    await page.click('#main');
    const riddle = await page.evaluate(() => globalThis.vexorad.riddle(false));
    for (const digit of riddle.digits) await page.keyboard.type(String(digit));
    await page.keyboard.type(String(riddle.result));
    await page.keyboard.press('Enter');
    return (await state(page)).verdicts;
}

async function offline(browser, origin, server, folder) {
    const { page, errors, requests: requested } = await openPage(browser, `${origin}/`);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    });
    check((await playOne(page)).every((v) => v === true), 'a whole riddle played online');
    // The network cut: the browser offline and the server stopped.
    await page.setOfflineMode(true);
    await server.stop();
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    for (let n = 0; n < 3; ++n) check((await playOne(page)).every((v) => v === true), `riddle ${n + 1} played offline`);
    const foreign = requested.filter((url) => !url.startsWith(origin + '/'));
    check(requested.some((url) => url.startsWith(origin + '/')), 'the page\'s requests were recorded');
    check(foreign.length === 0, `requests to another origin: ${foreign}`);
    check(errors.length === 0, `no errors on the page: ${errors.join('; ')}`);
    await page.close();
}

// A new build at the same address: its service worker takes over at the next visit online and
// drops the old version's cache.
async function update(browser, folder) {
    const served = join(work, 'served');
    const second = join(work, 'second');
    rmSync(served, { force: true });
    symlinkSync(folder, served);
    const server = await startServer(served);
    try {
        const origin = server.origin;
        const { page } = await openPage(browser, `${origin}/`);
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
        });
        const before = await page.evaluate(() => caches.keys());
        rmSync(second, { recursive: true, force: true });
        cpSync(folder, second, { recursive: true, dereference: true });
        writeFileSync(join(second, 'index.html'), readFileSync(join(second, 'index.html'), 'utf8').replace('<title>Vexorad</title>', '<title>Vexorad 2</title>'));
        writeFileSync(join(second, 'sw.js'), readFileSync(join(second, 'sw.js'), 'utf8').replace(/vexorad-[0-9a-f]+/, 'vexorad-0000000000000002'));
        rmSync(served);
        symlinkSync(second, served);
        // The visit that finds the new version, then the one that shows it.
        await page.reload({ waitUntil: 'load' });
        await page.evaluate(async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            await registration.update();
            for (let n = 0; n < 200 && (await caches.keys()).join() !== 'vexorad-0000000000000002'; ++n) await new Promise((r) => setTimeout(r, 50));
        });
        await page.reload({ waitUntil: 'load' });
        const after = await page.evaluate(() => caches.keys());
        check(before.length === 1 && before[0] !== 'vexorad-0000000000000002', `the first visit kept ${before}`);
        check(JSON.stringify(after) === JSON.stringify(['vexorad-0000000000000002']), `the new version replaced the cache: ${after}`);
        check((await page.title()) === 'Vexorad 2', `the new version is shown: ${await page.title()}`);
        await page.close();
    } finally {
        await server.stop();
    }
}

async function sheet(browser, origin) {
    const pdf = join(work, 'sheet.pdf');
    execFileSync(options.worksheet, ['--level', '3', '--count', '12', '--seed', '4711', '--no-colors', '--grey', '--output', pdf], { stdio: 'ignore' });
    // The code as the sheet prints it, in its footer.
    const text = execFileSync('pdftotext', ['-f', '1', '-l', '1', pdf, '-'], { encoding: 'utf8' });
    const code = text.match(/Code (V\d+-[^\s]+)/)?.[1];
    if (!check(code, 'a code on the sheet')) return;
    const number = 5;
    // The desktop's sheet riddle: the sheet's series, the riddles before it skipped.
    const expected = nativeRiddles(3, 4711, number, '--no-colors')[number - 1];
    const viewport = { width: 1024, height: 768, hasTouch: true, isMobile: true };
    const { page, errors } = await openPage(browser, `${origin}/`, viewport);
    await tap(page, '#main');
    const own = await state(page);
    await tap(page, '#sheet-open');
    // A slip first: the check character refuses it.
    await page.type('#sheet-code', code.slice(0, -1) + (code.endsWith('2') ? '3' : '2'));
    await tap(page, '#sheet-ok');
    check(await page.$eval('#sheet-problem', (p) => !p.hidden && p.textContent.includes('Tippfeeler')), 'a mistyped code is refused');
    await page.$eval('#sheet-code', (input) => (input.value = ''));
    // As a child types it: small letters, no dashes.
    await page.type('#sheet-code', code.replaceAll('-', '').toLowerCase());
    for (let n = 1; n < number; ++n) await tap(page, '#sheet-more');
    await tap(page, '#sheet-ok');
    check(await page.$eval('#sheet', (d) => !d.open), 'the dialog closes on a good code');
    const got = await page.evaluate(() => globalThis.vexorad.riddle(true));
    check(JSON.stringify(got) === JSON.stringify(expected), `the sheet's riddle ${number}:\n  page:    ${JSON.stringify(got)}\n  desktop: ${JSON.stringify(expected)}`);
    const sums = await page.$$eval('#board .sum', (all) => all.map((t) => t.textContent));
    check(JSON.stringify(sums) === JSON.stringify([...expected.sums.map(String), '?']), `the board shows the sums ${sums}`);
    let s = await state(page);
    check(s.sheet === `${code}:${number}` && s.level === 3 && s.colors === false, `the sheet's level and looks in force: ${JSON.stringify(s)}`);
    // It is marked and scored as any riddle; the next riddle is the game's own again.
    await tap(page, '#main');
    await tap(page, '#main');
    s = await state(page);
    check(s.asked === 3 && s.sheet === null && s.level === own.level && s.colors === own.colors, `the game's own riddle after the sheet's: ${JSON.stringify(s)}`);
    check(errors.length === 0, `no errors on the page: ${errors.join('; ')}`);
}

// What a riddle's working holds that the texts word differently: each kind of step, each way of
// taking rows together, and how a tried digit fails.
function features(riddle) {
    const out = new Set();
    for (const step of riddle.steps) {
        out.add(step.way ? `${step.kind}/${step.way}` : step.kind);
        for (const c of step.cases ?? []) out.add(`fails:${c.fails}`);
    }
    return out;
}
const kNeeded = ['one-kind/row', 'put-in/row', 'compare/difference', 'compare/bundle', 'compare/all-rows', 'compare/multiple',
    'try', 'fails:not-a-digit', 'fails:taken', 'question'];

// The table: for each level and a look, the first riddle and every riddle after it that brings
// something new, with answers right, wrong and empty in turn; where digits are tried, the tried
// symbol's answer is a digit that fails, so that "Firwat?" marks its case.
function teachingCases() {
    const seed = 11;
    const looks = [[1, true, true], [2, true, false], [3, false, true], [4, true, true], [4, false, true]];
    const cases = [];
    const seen = new Set();
    for (const [level, shapes, colors] of looks) {
        const flags = [...(shapes ? [] : ['--no-shapes']), ...(colors ? [] : ['--no-colors'])];
        nativeRiddles(level, seed, 120, ...flags).forEach((riddle, i) => {
            const fresh = [...features(riddle)].filter((f) => !seen.has(`${level}:${f}`));
            if (i > 0 && fresh.length === 0) return;
            fresh.forEach((f) => seen.add(`${level}:${f}`));
            const right = [...riddle.digits.map(String), String(riddle.result)];
            const wrongResult = String(riddle.result > 1 ? riddle.result - 1 : riddle.result + 1);
            const turn = cases.length % 4;
            let answers = [
                [right[0], right[1], right[2], wrongResult],
                ['', '', '', ''],
                [String((riddle.digits[0] % 9) + 1), '', right[2], right[3]],
                right,
            ][turn];
            const trying = riddle.steps.find((s) => s.kind === 'try');
            const failing = trying?.cases.find((c) => c.fails !== null);
            if (failing) {
                answers = turn % 2 ? ['', '', '', ''] : [...right];
                answers[trying.symbol] = String(failing.digit);
            }
            cases.push({ level, shapes, colors, seed, number: i + 1, answers, riddle });
        });
    }
    const covered = new Set(cases.flatMap((c) => [...features(c.riddle)]));
    check(kNeeded.every((f) => covered.has(f)), `the table covers ${kNeeded.filter((f) => !covered.has(f))} too`);
    check(cases.some((c) => c.riddle.steps.some((s) => s.kind === 'try') && c.answers.some((a, i) => a !== (i < 3 ? String(c.riddle.digits[i]) : String(c.riddle.result)))),
        'a riddle that tries digits has a wrong answer');
    return cases;
}

// The desktop's panel for every case, in one language.
function desktopPanels(code, cases) {
    const input = cases.map((c) => [c.level, +c.shapes, +c.colors, c.seed, c.number, ...c.answers.map((a) => a || '-')].join(' ')).join('\n') + '\n';
    return execFileSync(options.words, ['--teaching', code], { input, encoding: 'utf8', maxBuffer: 1 << 26 })
        .trimEnd().split('\n').map((l) => JSON.parse(l));
}

async function teaching(browser, origin) {
    const cases = teachingCases();
    const { page, errors } = await openPage(browser, `${origin}/`, { width: 1024, height: 768, hasTouch: true, isMobile: true });
    const codes = await page.$$eval('#language option', (all) => all.map((o) => o.value));
    check(codes.length === 5, `five languages offered: ${codes}`);
    const desktop = Object.fromEntries(codes.map((code) => [code, desktopPanels(code, cases)]));
    let compared = 0;
    for (const [n, c] of cases.entries()) {
        // The riddle of the case: the series of its seed, level and looks, as the page plays it.
        await page.evaluate((c) => {
            localStorage.setItem('vexorad.settings', JSON.stringify({ level: c.level, shapes: c.shapes, colors: c.colors }));
        }, c);
        await page.goto(`${origin}/?seed=${c.seed}`, { waitUntil: 'load' });
        await page.waitForSelector('body[data-ready="true"]');
        // Everything the page shows is read in each language in turn, the panel retranslated.
        const got = await page.evaluate(async (c, codes) => {
            const $ = (id) => document.getElementById(id);
            const select = $('language');
            const panels = () => codes.map((code) => {
                select.value = code;
                select.dispatchEvent(new Event('change'));
                const rows = [...document.querySelectorAll('#outline rect')].map((r) => Math.round((+r.getAttribute('y') - 2) / 96));
                return { header: $('teaching-header').textContent, text: $('teaching-text').textContent, rows, shown: !$('teaching').hidden };
            });
            const out = { before: !$('hint').disabled, hints: [] };
            $('main').click();
            for (let i = 1; i < c.number; ++i) {
                $('main').click();
                $('main').click();
            }
            out.riddle = globalThis.vexorad.riddleLine(false);
            while (!$('hint').disabled && out.hints.length < 100) {
                $('hint').click();
                out.hints.push(panels());
            }
            out.whyBefore = !$('why').disabled;
            c.answers.forEach((answer, i) => {
                $(`answer-${i}`).dispatchEvent(new PointerEvent('pointerdown', { bubbles: true, cancelable: true }));
                for (const digit of answer) document.querySelector(`#pad [data-key="${digit}"]`).click();
            });
            out.typed = globalThis.vexorad.state().answers;
            $('main').click();
            $('why').click();
            out.why = panels();
            out.hintAfter = !$('hint').disabled;
            return out;
        }, c, codes);
        const what = `case ${n + 1} (level ${c.level}, ${c.shapes ? 'shapes' : ''}${c.colors ? ' colours' : ''}, riddle ${c.number}, answers ${JSON.stringify(c.answers)})`;
        check(!got.before, `${what}: "Tipp" waits for a riddle`);
        check(!got.whyBefore && !got.hintAfter, `${what}: "Firwat?" only once marked, "Tipp" only before`);
        check(JSON.stringify(got.typed) === JSON.stringify(c.answers), `${what}: the pad typed ${got.typed}`);
        const reference = desktop[codes[0]][n];
        if (!check(got.riddle === reference.riddle, `${what}: the page's riddle ${got.riddle} is not the desktop's ${reference.riddle}`)) continue;
        check(got.hints.length === reference.hints.length, `${what}: ${got.hints.length} hints on the page, ${reference.hints.length} on the desktop`);
        codes.forEach((code, l) => {
            const panels = desktop[code][n];
            const same = (page, desk, which) => {
                ++compared;
                const shown = { header: page.header, text: page.text, rows: page.rows };
                desk = { header: desk.header, text: desk.text, rows: desk.rows };
                check(page.shown && JSON.stringify(shown) === JSON.stringify(desk),
                    `${what}, ${which} in ${code}:\n  page:    ${JSON.stringify(shown)}\n  desktop: ${JSON.stringify(desk)}`);
            };
            panels.hints.forEach((desk, k) => got.hints[k] && same(got.hints[k][l], desk, `hint ${k + 1}`));
            same(got.why[l], panels.why, '"Firwat?"');
        });
    }
    check(compared > 200, `only ${compared} panels compared`);
    console.log(`teaching: ${cases.length} riddles, ${compared} panels compared in ${codes.length} languages`);
    check(errors.length === 0, `no errors on the page: ${errors.join('; ')}`);
}

const folder = resolve(options.page);
const server = await startServer(folder);
const { browser, close } = await launchBrowser();
try {
    switch (which) {
        case 'series': await series(browser, server.origin); break;
        case 'tablet': await tablet(browser, server.origin); break;
        case 'offline':
            await offline(browser, server.origin, server, folder);
            await update(browser, folder);
            break;
        case 'sheet': await sheet(browser, server.origin); break;
        case 'teaching': await teaching(browser, server.origin); break;
        default: throw new Error(`no case ${which}`);
    }
} catch (error) {
    ++failures;
    console.error(`FAIL: ${error.stack ?? error}`);
} finally {
    await close();
    if (server.pid && which !== 'offline') await server.stop();
    if (!options.work) rmSync(work, { recursive: true, force: true });
}
console.log(`${which}: ${failures ? 'FAILED' : 'passed'}`);
process.exit(failures ? 1 : 0);
