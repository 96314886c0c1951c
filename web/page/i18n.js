// The page's five languages: the desktop's catalogues (catalogues.json, made from gui/i18n by
// tools/web.sh, each as the words room reads it), looked up by context and source text as Qt
// does, the source text being Luxembourgish.
const kLanguageKey = 'vexorad.language';

let catalogues = null;
let current = 'lb';

export async function loadCatalogues() {
    const response = await fetch('./catalogues.json');
    catalogues = await response.json();
    current = catalogues.source;
    let saved = null;
    try {
        saved = localStorage.getItem(kLanguageKey);
    } catch {
        // Storage refused (a private window): the page still plays, in its source language.
    }
    if (saved && languages().some((l) => l.code === saved)) current = saved;
    return catalogues;
}

export function languages() {
    return catalogues.languages;
}

export function language() {
    return current;
}

export function setLanguage(code) {
    current = code;
    try {
        localStorage.setItem(kLanguageKey, code);
    } catch {
        // Not remembered; chosen all the same.
    }
}

// The current language's catalogue as the words room reads it (words/json_catalogue.h); null for
// the source language.
export function catalogue() {
    return catalogues?.catalogues[current] ?? null;
}

// `source` in the current language, from `context`, with %1, %2... replaced by `args`.
export function tr(context, source, ...args) {
    const text = catalogue()?.contexts[context]?.[source]?.['']?.[0] ?? source;
    return text.replace(/%(\d)/g, (whole, n) => (n - 1 < args.length ? String(args[n - 1]) : whole));
}
