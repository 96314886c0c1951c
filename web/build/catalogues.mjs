// Turns the game's Qt translation catalogues (.ts) into one JSON file for the page.
//   node catalogues.mjs gui/CMakeLists.txt gui/i18n > catalogues.json
// Output: {"languages":[{"code":"lb","name":"Lëtzebuergesch"},..],"source":"lb",
//          "catalogues":{"de":{"CONTEXT":{"SOURCE":"TRANSLATION"}}}}
// The languages and their order come from the game's own list in gui/CMakeLists.txt, the first
// being the source language, which has no catalogue. A message with a disambiguation is keyed
// "SOURCE\u0004COMMENT", as Qt looks it up. As lrelease has it, vanished and obsolete messages
// and empty translations are left out, so the page falls back to the source text.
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
const field = (message, tag) => {
    const m = message.match(new RegExp(`<${tag}(\\s[^>]*)?>([\\s\\S]*?)</${tag}>`));
    return m ? { attributes: m[1] ?? '', text: unescape(m[2]) } : null;
};

const catalogues = {};
for (const { code } of languages.slice(1)) {
    const ts = readFileSync(join(folder, `vexorad_${code}.ts`), 'utf8');
    const catalogue = {};
    for (const context of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = field(context[1], 'name').text;
        const messages = {};
        for (const message of context[1].matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const source = field(message[1], 'source');
            const translation = field(message[1], 'translation');
            if (!source || !translation) continue;
            if (/type="(vanished|obsolete)"/.test(translation.attributes)) continue;
            if (translation.text === '') continue;
            const comment = field(message[1], 'comment');
            messages[comment ? `${source.text}\u0004${comment.text}` : source.text] =
                translation.text;
        }
        catalogue[name] = messages;
    }
    catalogues[code] = catalogue;
}
process.stdout.write(JSON.stringify({ languages, source: languages[0].code, catalogues }));
