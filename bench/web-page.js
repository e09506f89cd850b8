// The browser edition's figures: the compressed size of what a first visit downloads, and the
// time from navigation to the first painted drawing area, over a local server.
// Usage: node bench/web-page.js SITE_DIR [RUNS]   (needs puppeteer-core on NODE_PATH)
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const site = path.resolve(process.argv[2] || 'build-web/site');
const runs = Number(process.argv[3] || 5);

let total = 0;
for (const name of fs.readdirSync(site)) {
  const file = path.join(site, name);
  if (!fs.statSync(file).isFile()) continue;
  const size = zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  total += size;
  console.log(`${name.padEnd(24)} ${String(size).padStart(8)} bytes gzip`);
}
console.log(`${'download'.padEnd(24)} ${String(total).padStart(8)} bytes gzip (${(total / 1024).toFixed(0)} KiB; aim 600 KB)`);

const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://127.0.0.1').pathname.replace(/^\/+/, '') || 'index.html';
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
  response.writeHead(200, { 'Content-Type': name.endsWith('.js') ? 'text/javascript' : name.endsWith('.css') ? 'text/css' : 'text/html' });
  response.end(fs.readFileSync(file));
});
server.listen(0, '127.0.0.1', async () => {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
                                           args: ['--no-sandbox', '--disable-gpu'] });
  const times = [];
  for (let run = 0; run < runs; ++run) {
    const context = await browser.createBrowserContext();   // a cold cache each time
    const page = await context.newPage();
    const start = Date.now();
    await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
    await page.waitForFunction(() => window.gantrywork && window.gantrywork.page.started, { timeout: 60000 });
    times.push(Date.now() - start);
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`first paint: median ${times[Math.floor(times.length / 2)]} ms over ${runs} cold loads (${times.join(', ')})`);
  await browser.close();
  server.close();
});
