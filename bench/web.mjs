// The browser page's figures (see web.sh): node web.mjs PAGE-FOLDER VEXORAD-RIDDLES
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, startServer } from '../tests/web/harness.mjs';

const [folder, riddles] = process.argv.slice(2);
const kCount = 20000;
const kVisits = 7;
writeFileSync(join(folder, 'blank.html'), '<!DOCTYPE html><title>blank</title>');
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

const server = await startServer(folder);
const { browser, close } = await launchBrowser();
try {
    // A first visit in a fresh context: what the server sends, the service worker's copies too.
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const before = server.requests.length;
    await page.goto(`${server.origin}/`, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]');
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 50));
    });
    const asked = server.requests.slice(before).map((line) => line.split(' ')[1]);
    const bytes = (path) => gzipSync(readFileSync(join(folder, path.endsWith('/') ? path + 'index.html' : path)), { level: 9 }).length;
    const unique = [...new Set(asked)];
    const total = asked.reduce((sum, p) => sum + bytes(p), 0);
    const once = unique.reduce((sum, p) => sum + bytes(p), 0);
    console.log(`first visit: ${asked.length} requests, ${(total / 1024).toFixed(1)} KB gzip (${unique.length} files, ${(once / 1024).toFixed(1)} KB once each; catalogues ${(bytes('/catalogues.json') / 1024).toFixed(1)} KB, module ${(bytes('/vexorad-web.wasm') / 1024).toFixed(1)} KB)`);

    // Riddles a second, with their working, as vexorad-riddles --explain makes them.
    for (let level = 1; level <= 4; ++level) {
        const inPage = await page.evaluate(async (level, count) => {
            const { loadGame } = await import('./game.js');
            const game = await loadGame();
            game.start(level, true, true, 1);
            const start = performance.now();
            let length = 0;
            for (let n = 0; n < count; ++n) length += game.nextLine(true).length;
            return { seconds: (performance.now() - start) / 1000, length };
        }, level, kCount);
        const start = process.hrtime.bigint();
        execFileSync(riddles, ['--level', String(level), '--count', String(kCount), '--seed', '1', '--explain'], { stdio: ['ignore', 'ignore', 'inherit'] });
        const nativeSeconds = Number(process.hrtime.bigint() - start) / 1e9;
        const a = kCount / inPage.seconds, b = kCount / nativeSeconds;
        console.log(`level ${level}: ${Math.round(a)} riddles/s in the page, ${Math.round(b)} native (page/native ${(a / b).toFixed(2)})`);
    }
    await context.close();

    // Navigation to the first playable riddle, against a blank page, each in a fresh context.
    const playable = [], blank = [];
    for (let n = 0; n < kVisits; ++n) {
        for (const [path, into] of [['/blank.html', blank], ['/', playable]]) {
            const fresh = await browser.createBrowserContext();
            const p = await fresh.newPage();
            await p.goto(server.origin + path, { waitUntil: 'load' });
            if (path === '/') {
                await p.waitForSelector('body[data-ready="true"]');
                into.push(await p.evaluate(() => performance.getEntriesByName('vexorad-playable')[0].startTime));
            } else {
                into.push(await p.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd));
            }
            await fresh.close();
        }
    }
    const a = median(playable), b = median(blank);
    console.log(`first playable riddle: ${a.toFixed(1)} ms, blank page ${b.toFixed(1)} ms (ratio ${(a / b).toFixed(2)}, medians of ${kVisits} fresh visits)`);
} finally {
    await close();
    await server.stop();
}
