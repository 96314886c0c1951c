// The page's catalogues are the desktop's: for each language, the catalogue that
// web/build/catalogues.mjs writes into catalogues.json equals the one vexorad-catalogue-json
// makes of the same .ts for the words room, text for text.
//   node catalogues_test.mjs CATALOGUES.json FOLDER-OF-vexorad_LANG.json
import { deepStrictEqual } from 'node:assert';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const [page, folder] = process.argv.slice(2);
const { languages, source, catalogues } = JSON.parse(readFileSync(page, 'utf8'));
let failures = 0;
for (const { code } of languages) {
    if (code === source) continue;
    const desktop = JSON.parse(readFileSync(join(folder, `vexorad_${code}.json`), 'utf8'));
    try {
        deepStrictEqual(catalogues[code], desktop);
    } catch (error) {
        ++failures;
        console.error(`FAIL: the page's catalogue of ${code} is not the desktop's:\n${error.message.slice(0, 2000)}`);
    }
}
console.log(`catalogues: ${failures ? 'FAILED' : 'the same'} for ${languages.length - 1} languages`);
process.exit(failures ? 1 : 0);
