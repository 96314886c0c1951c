// Turns the game's Qt translation catalogues (.ts) into one JSON file for the page.
//   node catalogues.mjs gui/CMakeLists.txt gui/i18n > catalogues.json
// Output: {"languages":[{"code":"lb","name":"Lëtzebuergesch"},..],"source":"lb",
//          "catalogues":{"de":CATALOGUE,..}}
// where each CATALOGUE is the file vexorad-catalogue-json makes of the language's .ts, which the
// words room reads (words/json_catalogue.h): {"language":"de","contexts":{CONTEXT:{SOURCE:
// {DISAMBIGUATION:[FORM,..]}}}}, the disambiguation "" for none. The languages and their order
// come from the game's own list in gui/CMakeLists.txt, the first being the source language,
// which has no catalogue. As lrelease has it, vanished and obsolete messages and empty
// translations are left out, so the page falls back to the source text.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [listFile, folder] = process.argv.slice(2);
const list = readFileSync(listFile, 'utf8').match(/set\(languages\s+([^)]*)\)/);
if (!list) throw new Error(`no language list in ${listFile}`);
const languages = [...list[1].matchAll(/"([a-z][a-z]):([^"]+)"/g)].map((m) => ({
    code: m[1],
    name: m[2],
}));

const entities = { quot: '"', apos: "'", amp: '&', lt: '<', gt: '>' };
const unescape = (text) =>
    text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
        if (name in entities) return entities[name];
        throw new Error(`unknown entity ${whole}`);
    });
// An element's text as lupdate writes it: characters XML cannot hold as <byte value="xd"/>, and
// the length variants of a translation joined by U+009C, as Qt keeps them in one string.
const text = (inner) => {
    let variants = 0;
    return unescape(
        inner
            .replace(/<byte value="(x?)([0-9a-fA-F]+)"\/>/g, (whole, hex, value) =>
                `&#${hex}${value};`)
            .replace(/<lengthvariant>/g, () => (variants++ ? '\u009c' : ''))
            .replace(/<\/lengthvariant>/g, ''),
    );
};
const field = (message, tag) => {
    const m = message.match(new RegExp(`<${tag}(\\s[^>]*)?>([\\s\\S]*?)</${tag}>`));
    return m ? { attributes: m[1] ?? '', inner: m[2], text: text(m[2]) } : null;
};

const catalogues = {};
for (const { code } of languages.slice(1)) {
    const ts = readFileSync(join(folder, `vexorad_${code}.ts`), 'utf8');
    const language = ts.match(/<TS\s(?:[^>]*\s)?language="([^"_]+)/)?.[1];
    if (!language) throw new Error(`vexorad_${code}.ts names no language`);
    const contexts = {};
    for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = field(context[1], 'name').text;
        for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = field(message[1], 'source');
            const translation = field(message[1], 'translation');
            if (!source || !translation) continue;
            if (/type="(vanished|obsolete)"/.test(translation.attributes)) continue;
            const forms = /numerus="yes"/.test(translation.attributes)
                ? [...translation.inner.matchAll(/<numerusform[^>]*>([\s\S]*?)<\/numerusform>/g)].map((m) => text(m[1]))
                : [translation.text];
            const kept = forms.filter((form) => form !== '');
            if (kept.length === 0) continue;
            const sources = (contexts[name] ??= {});
            (sources[source.text] ??= {})[field(message[1], 'comment')?.text ?? ''] = kept;
        }
    }
    catalogues[code] = { language, contexts };
}
process.stdout.write(JSON.stringify({ languages, source: languages[0].code, catalogues }));
