// What the page's tests and benchmark share: the static server as a child process, stopped by
// its process id, and Debian's Chromium, headless, driven through puppeteer-core.
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = fileURLToPath(new URL('.', import.meta.url));

// Serves `folder`; resolves once the server listens, with its origin and a log of the requests.
export function startServer(folder) {
    const child = spawn(process.execPath, [join(here, 'server.mjs'), folder], { stdio: ['ignore', 'pipe', 'pipe'] });
    const requests = [];
    child.stderr.setEncoding('utf8');
    let partial = '';
    child.stderr.on('data', (chunk) => {
        const lines = (partial + chunk).split('\n');
        partial = lines.pop();
        requests.push(...lines);
    });
    return new Promise((resolve, reject) => {
        child.once('error', reject);
        child.once('exit', (code) => reject(new Error(`the server stopped (${code})`)));
        child.stdout.setEncoding('utf8');
        child.stdout.once('data', (line) => {
            const origin = `http://127.0.0.1:${parseInt(line, 10)}`;
            resolve({
                origin,
                requests,
                pid: child.pid,
                stop: () => new Promise((done) => {
                    child.removeAllListeners('exit');
                    child.once('exit', done);
                    process.kill(child.pid, 'SIGTERM');
                }),
            });
        });
    });
}

// Debian's Chromium: the first "chromium" on PATH, else /usr/bin/chromium.
export function chromiumPath() {
    for (const folder of (process.env.PATH ?? '').split(delimiter)) {
        const candidate = join(folder, 'chromium');
        try {
            accessSync(candidate, constants.X_OK);
            return candidate;
        } catch {
            // not here
        }
    }
    return '/usr/bin/chromium';
}

// A headless Chromium with a profile of its own, which close() removes. No sandbox only for
// root, whom Chromium's sandbox refuses.
export async function launchBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'vexorad-chromium-'));
    const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
    return {
        browser,
        close: async () => {
            await browser.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Opens the page and waits until its first riddle can be played; `requests` lists every URL it
// asks for from then on.
export async function openPage(browser, url, viewport) {
    const page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
    const errors = [];
    // Every request the page makes, its service worker's through it included.
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    page.on('pageerror', (error) => errors.push(String(error)));
    page.on('console', (message) => {
        if (message.type() === 'error') errors.push(message.text());
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    return { page, errors, requests };
}
