// The class page in Debian's chromium: loads with no console error and nothing fetched, one
// row per input, sorts by efficiency on a click (numbers, empty cells last), and its screen
// and print pictures are kept to look at.
// Usage: node class-page.js PAGE ROWS SHOTS_DIR
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageFile, rowsText, shotsDir] = process.argv.slice(2);
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
}

const efficiencies = (page) => page.$$eval('#designs tbody tr', (rows) => {
  const column = Array.from(document.querySelectorAll('#designs thead th')).findIndex((th) => th.dataset.column === 'efficiency');
  return rows.map((row) => row.cells[column].textContent.trim());
});
const sortedAs = (values, direction) => {
  const numbers = values.filter((v) => v !== '').map(Number);
  const empties = values.slice(numbers.length);
  const ordered = numbers.every((v, i) => i === 0 || (direction > 0 ? numbers[i - 1] <= v : numbers[i - 1] >= v));
  return ordered && empties.every((v) => v === '') && numbers.every(Number.isFinite);
};

(async () => {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args: ['--no-sandbox', '--disable-gpu'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 900 });
    const errors = [], fetched = [];
    page.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
    page.on('pageerror', (error) => errors.push(String(error)));
    const url = `file://${path.resolve(pageFile)}`;
    page.on('request', (request) => { if (request.url() !== url && !request.url().startsWith('data:')) fetched.push(request.url()); });
    await page.goto(url, { waitUntil: 'load' });

    check(errors.length === 0, `no console error${errors.length ? ': ' + errors.join(' | ') : ''}`);
    check(fetched.length === 0, `nothing fetched${fetched.length ? ': ' + fetched.join(' ') : ''}`);
    const rows = await page.$$eval('#designs tbody tr', (r) => r.length);
    check(rows === Number(rowsText), `one row per input (${rows} of ${rowsText})`);
    const title = await page.title();
    check(title === 'Bridge <assignment> & spring term', `the rules' title, escaped and read back (${title})`);
    const pictures = await page.$$eval('#designs img', (images) => images.map((i) => [i.complete, i.naturalWidth]));
    check(pictures.length === rows - 2 && pictures.every(([done, width]) => done && width === 317),
          `each readable design's picture decodes (${pictures.length} pictures, 317 pixels wide)`);
    const stopped = await page.$$eval('#designs tbody tr:not(.unreadable) figcaption', (c) => c.map((e) => e.textContent));
    check(stopped.length === 1 && stopped[0] === 'There are no supports on the structure!',
          `the stopped design's picture has its message (${stopped.join(' | ')})`);
    const unreadable = await page.$$eval('#designs tbody tr.unreadable', (r) => r.length);
    check(unreadable === 2, `the broken and the missing file have rows marked unreadable (${unreadable})`);
    const withEfficiency = (await efficiencies(page)).filter((v) => v !== '').length;
    const bars = await page.$$eval('figure.chart rect.bar', (b) => b.length);
    check(withEfficiency > 0 && bars === withEfficiency, `one chart bar per design with an efficiency (${bars})`);

    await page.click('#designs th[data-column="efficiency"]');
    const ascending = await efficiencies(page);
    check(sortedAs(ascending, 1), `a click sorts by efficiency, lowest first: ${ascending.join(' ')}`);
    await page.click('#designs th[data-column="efficiency"]');
    const descending = await efficiencies(page);
    check(sortedAs(descending, -1), `a second click turns the order round: ${descending.join(' ')}`);
    check(errors.length === 0, 'still no console error after sorting');

    await page.screenshot({ path: path.join(shotsDir, 'class-page.png'), fullPage: true });
    await page.emulateMediaType('print');
    await page.screenshot({ path: path.join(shotsDir, 'class-page-print.png'), fullPage: true });
    await page.pdf({ path: path.join(shotsDir, 'class-page.pdf'), printBackground: true });
    console.log(`pictures in ${shotsDir}`);
  } finally {
    await browser.close();
  }
  process.exit(failures === 0 ? 0 : 1);
})().catch((error) => { console.error(error); process.exit(1); });
