// The page in Debian's chromium, headless, over 127.0.0.1: every menu of both bars, opening an
// example, Analyze, a report pane, an editor dialog, a member drawn with the mouse and Save, with
// the canvas compared pixel for pixel with the native companion's pictures of the same steps.
// Usage: node page-test.js SITE_DIR SOURCE_DIR NATIVE_CLI SHOTS_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [siteDir, sourceDir, nativeCli, shotsDir] = process.argv.slice(2);
const example = path.join(sourceDir, 'examples', 'pratt-truss.gwd');
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

function serve(root) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.svg': 'image/svg+xml',
                  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404); response.end(); return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const idle = (page) => page.waitForFunction(() => window.gantrywork && window.gantrywork.page.started &&
                                               !window.gantrywork.page.busy, { timeout: 120000 });

// The canvas pixels against a PNG the native companion wrote: the count of differing pixels.
async function differingPixels(page, pngFile) {
  const data = fs.readFileSync(pngFile).toString('base64');
  return page.evaluate(async (base64) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${base64}`;
    await picture.decode();
    const canvas = document.getElementById('surface');
    if (picture.width !== canvas.width || picture.height !== canvas.height) return -1;
    const scratch = document.createElement('canvas');
    scratch.width = picture.width; scratch.height = picture.height;
    const c = scratch.getContext('2d');
    c.drawImage(picture, 0, 0);
    const want = c.getImageData(0, 0, picture.width, picture.height).data;
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) ++differing;
    return differing;
  }, data);
}

async function menuTitles(page) {
  return page.$$eval('#menubar .menu-title', (titles) => titles.map((t) => t.dataset.caption));
}

// Opens each top menu and compares its rows with the core's table for the attached bar.
async function walkMenus(page, language) {
  const bars = await page.evaluate(() => window.gantrywork.page.bars);
  const bar = bars[language];
  const titles = await menuTitles(page);
  check(JSON.stringify(titles) === JSON.stringify(bar.children.map((p) => p.caption.replace(/&(.)/g, '$1'))),
        `the ${language ? 'Spanish' : 'English'} bar shows the table's popups: ${titles.join(', ')}`);
  for (let i = 0; i < bar.children.length; ++i) {
    const handles = await page.$$('#menubar .menu-title');
    await handles[i].click();
    const rows = await page.$$eval('.menu .menu-item .caption', (items) => items.map((item) => item.textContent));
    const expected = bar.children[i].children.filter((c) => c.kind !== 3).map((c) => c.caption.split('\t')[0].replace(/&(.)/g, '$1'));
    const shown = rows.slice(0, expected.length);
    check(JSON.stringify(shown) === JSON.stringify(expected), `menu "${titles[i]}" lists its ${expected.length} items`);
    await page.keyboard.press('Escape');
  }
}

// The path of popups down to the item: top menu index, then the captions of nested popups.
function pathTo(bars, language, id) {
  const walk = (node, trail) => {
    for (const child of node.children || []) {
      if (child.kind === 2 && child.id === id) return trail;
      if (child.kind === 1) {
        const found = walk(child, [...trail, child.caption.replace(/&(.)/g, '$1')]);
        if (found) return found;
      }
    }
    return null;
  };
  const top = bars[language].children.findIndex((popup) => walk(popup, []) !== null);
  return top < 0 ? null : { top, nested: walk(bars[language].children[top], []) };
}

async function clickMenuItem(page, id, { wait = true } = {}) {
  const bars = await page.evaluate(() => window.gantrywork.page.bars);
  const language = await page.evaluate(() => window.gantrywork.page.state.attached);
  const route = pathTo(bars, language, id);
  if (!route) { check(false, `menu item ${id} is on the bar`); return; }
  const handles = await page.$$('#menubar .menu-title');
  await handles[route.top].click();
  for (const caption of route.nested) {
    const rows = await page.$$('.menu .menu-item');
    for (const row of rows) {
      if ((await row.evaluate((r) => r.dataset.caption)) === caption) { await row.hover(); break; }
    }
  }
  const row = await page.$(`.menu .menu-item[data-id="${id}"]`);
  if (!row) { check(false, `menu item ${id} shown`); await page.keyboard.press('Escape'); return; }
  await row.click();
  if (wait) await idle(page);
}

async function main() {
  fs.mkdirSync(shotsDir, { recursive: true });
  const work = fs.mkdtempSync('/tmp/gantrywork-page-');
  const server = await serve(path.resolve(siteDir));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--window-size=900,700', '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 900, height: 700 });
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('request', (request) => {
      if (!request.url().startsWith(`http://127.0.0.1:${server.address().port}/`) && !request.url().startsWith('data:'))
        errors.push(`request outside the page: ${request.url()}`);
    });
    const started = Date.now();
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await idle(page);
    console.log(`first paint and start in ${Date.now() - started} ms`);

    await page.screenshot({ path: path.join(shotsDir, 'page-start.png') });

    // Both bars, every menu; the language items switch the bar as the core says.
    await walkMenus(page, 0);
    await clickMenuItem(page, 332);
    check((await page.evaluate(() => window.gantrywork.page.state.attached)) === 1, 'the Spanish item attaches the Spanish bar');
    await walkMenus(page, 1);
    await page.screenshot({ path: path.join(shotsDir, 'page-spanish.png') });
    await clickMenuItem(page, 331);
    check((await page.evaluate(() => window.gantrywork.page.state.attached)) === 0, 'the English item brings the English bar back');

    // F1 and Help, Menu Guide show the guide's pages of the bar's language in a pane.
    const guideShown = async (file) => {
      await page.waitForFunction((want) => {
        const frame = document.querySelector('.pane.guide iframe');
        const doc = frame && frame.contentDocument;
        return doc && doc.readyState === 'complete' && doc.location.pathname.endsWith(want) &&
               [...doc.images].every((image) => image.complete);
      }, { timeout: 30000 }, file).catch(() => {});
      return page.evaluate(() => {
        const doc = document.querySelector('.pane.guide iframe').contentDocument;
        return { path: doc.location.pathname, heading: doc.querySelector('h1').textContent,
                 pictures: [...doc.images].map((image) => image.naturalWidth),
                 entries: doc.querySelectorAll('dt').length, title: document.querySelector('.pane.guide header span').textContent };
      }).catch(() => ({}));
    };
    await page.focus('#surface');
    await page.keyboard.press('F1');
    const english = await guideShown('/guide/en/index.html');
    check(english.heading === 'Getting Started with Gantrywork' && english.title === 'Gantrywork Guide',
          `F1 shows the English guide in a pane: ${english.path}`);
    check(english.pictures && english.pictures.length >= 10 && english.pictures.every((w) => w === 634),
          `the guide's ${english.pictures && english.pictures.length} pictures load, each 634 pixels wide`);
    await page.screenshot({ path: path.join(shotsDir, 'page-guide.png') });
    await clickMenuItem(page, 332);
    await clickMenuItem(page, 129);
    const spanish = await guideShown('/guide/es/menu-guide.html');
    check(spanish.heading === 'Guía de los menús' && spanish.entries >= 90,
          `Opciones del Menu shows the Spanish menu guide, ${spanish.entries} entries`);
    await page.click('.pane.guide header button');
    check((await page.$('.pane.guide')) === null, 'the guide pane closes from its close button');
    await clickMenuItem(page, 331);

    // Alt and a menu's mnemonic open that menu.
    await page.keyboard.down('Alt'); await page.keyboard.press('d'); await page.keyboard.up('Alt');
    check((await page.$$eval('.menu-title.open', (t) => t.map((x) => x.dataset.caption))).join() === 'Display', 'Alt+D opens the Display menu');
    await page.keyboard.press('Escape');

    // File, Open through the browser's file chooser.
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 30000 }), clickMenuItem(page, 1002, { wait: false })]);
    await chooser.accept([example]);
    await idle(page);
    await page.waitForFunction(() => document.title.includes('pratt-truss.gwd'), { timeout: 30000 });
    check(true, `the title names the opened file: ${await page.title()}`);
    const opened = path.join(work, 'opened.png');
    execFileSync(nativeCli, ['render', example, '-o', opened]);
    check((await differingPixels(page, opened)) === 0, 'the opened structure is the native picture, pixel for pixel');
    await page.screenshot({ path: path.join(shotsDir, 'page-opened.png') });

    // Analyze: the page paints the animation while the core waits; the last picture is native's.
    await page.evaluate(() => window.gantrywork.call('gw_menu', ['number'], [122]));
    await idle(page);
    const frames = path.join(work, 'frames');
    execFileSync(nativeCli, ['animate', example, '-o', frames]);
    const last = fs.readdirSync(frames).filter((f) => f.endsWith('.png')).sort().pop();
    check((await differingPixels(page, path.join(frames, last))) === 0, `after Analyze the canvas is the native ${last}`);
    await page.screenshot({ path: path.join(shotsDir, 'page-analyzed.png') });

    // View Results: a pane with the results report.
    await clickMenuItem(page, 230);
    const paneText = await page.$eval('.pane[data-kind="results"] textarea', (t) => t.value).catch(() => '');
    const nativeReport = execFileSync(nativeCli, ['analyze', example]).toString();
    const lines = (text) => text.replace(/\r\n/g, '\n').trim().split('\n').filter((l) => !/^(Date|Time):/.test(l));
    check(paneText !== '' && JSON.stringify(lines(paneText)) === JSON.stringify(lines(nativeReport)),
          'the results pane shows the native results report');
    await page.screenshot({ path: path.join(shotsDir, 'page-results.png') });
    await page.click('.pane[data-kind="results"] header button');
    await idle(page);
    check((await page.$('.pane[data-kind="results"]')) === null, 'the pane closes from its close button');

    // An editor dialog: the default magnitude, answered OK.
    await clickMenuItem(page, 325);
    const field = await page.$('.editor[data-kind="loadEnglish"] input');
    check(field !== null, 'Set Default Magnitude opens its dialog');
    if (field) {
      await field.click({ clickCount: 3 });
      await field.type('2.5');
      await page.screenshot({ path: path.join(shotsDir, 'page-dialog.png') });
      await page.click('.editor[data-kind="loadEnglish"] button[name="ok"]');
      await idle(page);
      check((await page.$('.editor')) === null, 'OK closes the dialog');
    }

    // Save As: the name dialog, then a download equal to the file opened.
    await clickMenuItem(page, 1004, { wait: false });
    await page.waitForSelector('dialog input[name="filename"]', { timeout: 30000 });
    await page.click('dialog button');
    // The name is the opened file's: the core asks before replacing it.
    const replace = await page.waitForSelector('dialog.message button[data-answer="6"]', { timeout: 30000 }).catch(() => null);
    if (replace === null) {
      await page.screenshot({ path: path.join(shotsDir, 'page-save-question.png') });
      console.log(await page.evaluate(() => [...document.querySelectorAll('dialog')].map((d) => d.outerHTML).join('\n')));
    }
    check(replace !== null, 'saving over the opened file asks first');
    if (replace) await replace.click();
    await idle(page);
    const downloads = await page.evaluate(() => window.gantrywork.page.downloads.map((d) => ({ name: d.name, bytes: d.bytes })));
    const saved = downloads.find((d) => d.name === 'pratt-truss.gwd');
    check(saved !== undefined && Buffer.from(saved.bytes).equals(fs.readFileSync(example)),
          'Save As downloads the structure byte for byte as the native program wrote it');

    // A member drawn with the mouse on a new structure: the model gains it.
    await clickMenuItem(page, 117);
    const box = await (await page.$('#surface')).boundingBox();
    const scale = box.width / 634;
    const at = (x, y) => [box.x + (x + 0.5) * scale, box.y + (y + 0.5) * scale];
    await page.mouse.move(...at(100, 300));
    await page.mouse.down();
    for (let step = 1; step <= 8; ++step) await page.mouse.move(...at(100 + 20 * step, 300));
    await page.mouse.up();
    await idle(page);
    const titleAfter = await page.title();
    await page.screenshot({ path: path.join(shotsDir, 'page-member.png') });
    check(!(await page.evaluate(() => window.gantrywork.page.state.saved)), `drawing a member marks the structure changed (${titleAfter})`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  check(errors.length === 0, `no error logged${errors.length ? ': ' + errors.join(' | ') : ''}`);
  console.log(failures === 0 ? 'PASS' : `${failures} check(s) failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => { console.error(error); process.exit(1); });
