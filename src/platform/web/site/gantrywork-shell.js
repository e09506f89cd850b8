// The page around the core: it shows the window surface, builds both menu bars from the core's
// table, shows message boxes, editor dialogs and report windows, and turns files into picks and
// downloads. It decides nothing the core decides: after every event it reads the core's state.
'use strict';

const FilesFolder = '/work/files';
const FileAccept = ['.gwd,.GWD', '.dxf,.DXF', '.jpg,.JPG', '.bmp,.BMP,.jpg,.jpeg,.JPG,.JPEG,.png,.PNG', '.toml,.TOML', '.csv,.CSV'];
const MenuKind = { Bar: 0, Popup: 1, Item: 2, Separator: 3 };
const Answer = { Ok: 1, Cancel: 2, Yes: 6, No: 7 };
const MessageStyle = { Ok: 'Ok', OkExclamation: 'OkExclamation', OkInformation: 'OkInformation', OkError: 'OkError',
                       YesNoCancel: 'YesNoCancel', YesNo: 'YesNo' };
const automated = typeof navigator !== 'undefined' && navigator.webdriver === true;

const page = {
  busy: false,
  zoom: 1,
  surface: [634, 436],
  bars: null,                 // the two bars as the core's table defines them
  state: null,                // the core's last state
  attachedShown: -1,
  menuRevisionShown: -1,
  openMenu: null,             // {title, element}
  knownFiles: new Map(),      // path -> mtime already delivered or read
  saveHandles: new Map(),     // path -> a File System Access handle
  audio: null,
  waves: new Map(),
  playing: null,
  panes: [null, null],
  guide: null,                // the guide's pane while it is open
  editors: {},
  downloads: [],              // what was handed out, for the tests
  clipboard: null,
  ended: false,
};

// ---- calling the core ------------------------------------------------------------------------

// One call at a time; an event arriving while the core is busy (a message box, a wait) is
// dropped, as the desktop window takes no input while a command runs.
async function call(name, types = [], args = []) {
  if (page.busy || page.ended || !page.ready) return false;
  page.busy = true;
  try {
    await Module.ccall(name, null, types, args, { async: true });
  } catch (error) {
    console.error(error);
  } finally {
    page.busy = false;
  }
  sync();
  deliverFiles();
  return true;
}

function readState() {
  return JSON.parse(Module.UTF8ToString(Module.ccall('gw_state', 'number', [], [])));
}

function sync() {
  const state = readState();
  page.state = state;
  if (state.surface[0] !== page.surface[0] || state.surface[1] !== page.surface[1]) {
    page.surface = state.surface;
    fitZoom();
  }
  if (page.attachedShown !== state.attached) buildMenuBar(state.attached);
  syncEditors(state.dialogs);
  syncPanes(state.reports);
}

// ---- the window surface ----------------------------------------------------------------------

function showSurface(heap, start, width, left, top, right, bottom) {
  const canvas = document.getElementById('surface');
  const height = page.surface[1];
  left = Math.max(0, left); top = Math.max(0, top);
  right = Math.min(right, width, canvas.width); bottom = Math.min(bottom, height, canvas.height);
  if (left >= right || top >= bottom) return;
  const context = canvas.getContext('2d');
  const image = context.createImageData(right - left, bottom - top);
  const data = image.data;
  let o = 0;
  for (let y = top; y < bottom; ++y) {
    let i = start + y * width + left;
    for (let x = left; x < right; ++x, ++i) {
      const p = heap[i];
      data[o++] = (p >>> 16) & 255; data[o++] = (p >>> 8) & 255; data[o++] = p & 255; data[o++] = 255;
    }
  }
  context.putImageData(image, left, top);
}

// Whole pixels only: the largest factor at which the window fits, each pixel a square block.
function fitZoom() {
  const canvas = document.getElementById('surface');
  const [w, h] = page.surface;
  if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
  const ratio = window.devicePixelRatio || 1;
  const room = Math.min((window.innerWidth - 4) / w, (window.innerHeight - 60) / h);
  let zoom = Math.max(1, Math.floor(room * ratio)) / ratio;
  if (zoom * ratio < 1) zoom = 1 / ratio;
  page.zoom = zoom;
  canvas.style.width = `${w * zoom}px`;
  canvas.style.height = `${h * zoom}px`;
}

function surfacePoint(event) {
  const rect = document.getElementById('surface').getBoundingClientRect();
  const scale = rect.width / page.surface[0];
  return [Math.floor((event.clientX - rect.left) / scale), Math.floor((event.clientY - rect.top) / scale)];
}

// ---- menus -----------------------------------------------------------------------------------

function captionNodes(caption) {
  // '&' marks the mnemonic; '&&' is a plain ampersand.
  const fragment = document.createDocumentFragment();
  let mnemonic = null;
  for (let i = 0; i < caption.length; ++i) {
    const c = caption[i];
    if (c === '&' && i + 1 < caption.length) {
      const next = caption[++i];
      if (next !== '&' && mnemonic === null) {
        mnemonic = next.toLowerCase();
        const u = document.createElement('u');
        u.textContent = next;
        fragment.appendChild(u);
        continue;
      }
      fragment.appendChild(document.createTextNode(next));
    } else {
      fragment.appendChild(document.createTextNode(c));
    }
  }
  const parts = caption.split('\t');
  return { fragment, mnemonic, plain: parts[0].replace(/&(.)/g, '$1') };
}

function itemState(id) {
  const bar = page.state.bars[page.state.attached];
  return bar[String(id)] || null;
}

function buildMenuBar(language) {
  closeMenus();
  const nav = document.getElementById('menubar');
  nav.textContent = '';
  page.attachedShown = language;
  for (const popup of page.bars[language].children || []) {
    const title = document.createElement('div');
    title.className = 'menu-title';
    title.setAttribute('role', 'menuitem');
    const { fragment, mnemonic, plain } = captionNodes(popup.caption);
    title.appendChild(fragment);
    title.dataset.mnemonic = mnemonic || '';
    title.dataset.caption = plain;
    title.addEventListener('mousedown', (event) => {
      event.preventDefault();
      if (page.openMenu && page.openMenu.title === title) closeMenus(); else openMenu(title, popup);
    });
    title.addEventListener('mouseenter', () => {
      if (page.openMenu && page.openMenu.title !== title) openMenu(title, popup);
    });
    nav.appendChild(title);
  }
}

function openMenu(title, popup) {
  closeMenus();
  if (page.busy || page.ended) return;
  // The menus are about to show: the core greys what does not apply now.
  Module.ccall('gw_menu_opening', null, [], []);
  sync();
  const rect = title.getBoundingClientRect();
  const element = buildPopup(popup, rect.left + window.scrollX, rect.bottom + window.scrollY);
  title.classList.add('open');
  page.openMenu = { title, element };
}

function buildPopup(popup, x, y) {
  const element = document.createElement('div');
  element.className = 'menu';
  element.setAttribute('role', 'menu');
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
  let submenu = null;
  for (const child of popup.children || []) {
    if (child.kind === MenuKind.Separator) {
      const line = document.createElement('div');
      line.className = 'menu-separator';
      element.appendChild(line);
      continue;
    }
    const state = child.kind === MenuKind.Item ? itemState(child.id) : null;
    if (state && state.visible === false) continue;
    const row = document.createElement('div');
    row.className = 'menu-item';
    row.setAttribute('role', 'menuitem');
    const caption = state ? state.caption : child.caption;
    const { fragment, mnemonic, plain } = captionNodes(caption.split('\t')[0]);
    const mark = document.createElement('span');
    mark.className = 'mark';
    mark.textContent = state && state.checked ? '✓' : '';
    const text = document.createElement('span');
    text.className = 'caption';
    text.appendChild(fragment);
    row.append(mark, text);
    row.dataset.mnemonic = mnemonic || '';
    row.dataset.caption = plain;
    const shortcut = child.shortcut || (caption.includes('\t') ? caption.split('\t')[1] : '');
    if (shortcut) {
      const keys = document.createElement('span');
      keys.className = 'shortcut';
      keys.textContent = shortcut;
      row.appendChild(keys);
    }
    if (child.kind === MenuKind.Popup) {
      const arrow = document.createElement('span');
      arrow.className = 'arrow';
      arrow.textContent = '▸';
      row.appendChild(arrow);
      row.addEventListener('mouseenter', () => {
        if (submenu) submenu.remove();
        const r = row.getBoundingClientRect();
        submenu = buildPopup(child, r.right + window.scrollX - 2, r.top + window.scrollY - 3);
        element.dataset.hasSub = '1';
        page.openMenu.sub = submenu;
      });
    } else {
      row.dataset.id = String(child.id);
      if (state && !state.enabled) row.classList.add('disabled');
      row.addEventListener('mouseenter', () => {
        if (submenu && !submenu.contains(row)) { submenu.remove(); submenu = null; }
      });
      row.addEventListener('mouseup', (event) => {
        event.preventDefault();
        if (row.classList.contains('disabled')) return;
        closeMenus();
        call('gw_menu', ['number'], [child.id]);
      });
    }
    element.appendChild(row);
  }
  document.body.appendChild(element);
  return element;
}

function closeMenus() {
  document.querySelectorAll('.menu').forEach((m) => m.remove());
  document.querySelectorAll('.menu-title.open').forEach((t) => t.classList.remove('open'));
  page.openMenu = null;
}

// ---- message boxes and file names ------------------------------------------------------------

function modal(caption, build) {
  return new Promise((resolve) => {
    const dialog = document.createElement('dialog');
    const header = document.createElement('header');
    header.textContent = caption.trim() === '' ? '\u00a0' : caption;
    dialog.appendChild(header);
    const finish = (value) => { dialog.close(); dialog.remove(); document.getElementById('surface').focus(); resolve(value); };
    build(dialog, finish);
    document.body.appendChild(dialog);
    dialog.showModal();
    const preferred = dialog.querySelector('[autofocus]') || dialog.querySelector('button');
    if (preferred) preferred.focus();
  });
}

function showMessage(text, caption, style) {
  const icons = { [MessageStyle.OkExclamation]: '⚠', [MessageStyle.OkInformation]: 'ℹ', [MessageStyle.OkError]: '⛔',
                  [MessageStyle.YesNoCancel]: '⚠', [MessageStyle.YesNo]: '⚠' };
  const buttons = {
    [MessageStyle.YesNoCancel]: [['Yes', Answer.Yes], ['No', Answer.No], ['Cancel', Answer.Cancel]],
    [MessageStyle.YesNo]: [['Yes', Answer.Yes], ['No', Answer.No]],
  }[style] || [['OK', Answer.Ok]];
  const preferred = style === MessageStyle.YesNo ? Answer.No : buttons[0][1];
  const escape = style === MessageStyle.YesNoCancel ? Answer.Cancel : style === MessageStyle.YesNo ? null : Answer.Ok;
  return modal(caption, (dialog, finish) => {
    dialog.classList.add('message');
    const body = document.createElement('div');
    body.className = 'body';
    if (icons[style]) {
      const icon = document.createElement('span');
      icon.className = 'icon';
      icon.textContent = icons[style];
      body.appendChild(icon);
    }
    const words = document.createElement('div');
    words.className = 'text';
    words.textContent = text;
    body.appendChild(words);
    const row = document.createElement('div');
    row.className = 'buttons';
    for (const [label, answer] of buttons) {
      const button = document.createElement('button');
      button.textContent = label;
      button.dataset.answer = String(answer);
      if (answer === preferred) button.autofocus = true;
      button.addEventListener('click', () => finish(answer));
      row.appendChild(button);
    }
    dialog.append(body, row);
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); if (escape !== null) finish(escape); });
  });
}

function askName(proposed) {
  return modal('Save As', (dialog, finish) => {
    const body = document.createElement('div');
    body.className = 'body';
    const label = document.createElement('label');
    label.textContent = 'File name: ';
    const field = document.createElement('input');
    field.name = 'filename';
    field.value = proposed;
    field.autofocus = true;
    field.size = 32;
    label.appendChild(field);
    body.appendChild(label);
    const row = document.createElement('div');
    row.className = 'buttons';
    const ok = document.createElement('button');
    ok.textContent = 'Save';
    ok.addEventListener('click', () => finish(field.value.trim() === '' ? null : field.value.trim()));
    const cancel = document.createElement('button');
    cancel.textContent = 'Cancel';
    cancel.addEventListener('click', () => finish(null));
    field.addEventListener('keydown', (event) => { if (event.key === 'Enter') ok.click(); });
    row.append(ok, cancel);
    dialog.append(body, row);
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); finish(null); });
  });
}

function baseName(path) { return path.split('/').pop(); }
function safeName(name) { return name.replace(/[\/\u0000]/g, '_'); }

function ensureFolder() {
  try { Module.FS.mkdirTree(FilesFolder); } catch (error) { /* there already */ }
}

function noteFile(path) {
  try { page.knownFiles.set(path, Module.FS.stat(path).mtime.getTime()); } catch (error) { page.knownFiles.delete(path); }
}

// Open: the browser's file picker; the file is copied into the page's own folder.
function pickFile(kind) {
  return new Promise((resolve) => {
    const input = document.createElement('input');
    input.type = 'file';
    input.accept = FileAccept[kind] || '';
    input.style.display = 'none';
    let settled = false;
    const done = async (file) => {
      if (settled) return;
      settled = true;
      input.remove();
      if (!file) { resolve(null); return; }
      const bytes = new Uint8Array(await file.arrayBuffer());
      ensureFolder();
      const path = `${FilesFolder}/${safeName(file.name)}`;
      Module.FS.writeFile(path, bytes);
      noteFile(path);
      resolve(path);
    };
    input.addEventListener('change', () => done(input.files && input.files[0]));
    input.addEventListener('cancel', () => done(null));
    document.body.appendChild(input);
    input.click();
  });
}

async function askPath(save, kind, proposed) {
  if (!save) return pickFile(kind);
  const suggested = baseName(proposed) || ['structure.gwd', 'structure.dxf', 'structure.jpg', 'picture.bmp', 'rules.toml', 'members.csv'][kind];
  // Where the browser can save to a chosen file, Save writes back to it (ChromeOS, desktops).
  if (!automated && window.showSaveFilePicker) {
    try {
      const handle = await window.showSaveFilePicker({ suggestedName: suggested });
      ensureFolder();
      const path = `${FilesFolder}/${safeName(handle.name)}`;
      page.saveHandles.set(path, handle);
      return path;
    } catch (error) {
      if (error && error.name === 'AbortError') return null;
    }
  }
  const name = await askName(suggested);
  if (name === null) return null;
  ensureFolder();
  return `${FilesFolder}/${safeName(name)}`;
}

// Files the core wrote since the last look go to their chosen file or out as downloads.
function deliverFiles() {
  let names = [];
  try { names = Module.FS.readdir(FilesFolder); } catch (error) { return; }
  for (const name of names) {
    if (name === '.' || name === '..' || name.startsWith('.')) continue;
    const path = `${FilesFolder}/${name}`;
    let mtime;
    try { mtime = Module.FS.stat(path).mtime.getTime(); } catch (error) { continue; }
    if (page.knownFiles.get(path) === mtime) continue;
    page.knownFiles.set(path, mtime);
    const bytes = Module.FS.readFile(path);
    const handle = page.saveHandles.get(path);
    if (handle) {
      handle.createWritable().then(async (stream) => { await stream.write(bytes); await stream.close(); })
        .catch((error) => console.error(error));
      continue;
    }
    download(name, bytes);
  }
}

function download(name, bytes) {
  page.downloads.push({ name, bytes: Array.from(bytes) });
  const url = URL.createObjectURL(new Blob([bytes]));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ---- the editor dialogs ----------------------------------------------------------------------

const EditorKinds = [
  { key: 'loadEnglish', kind: 0, title: 'Default Vector Magnitude', label: 'Enter Load (in pounds) :' },
  { key: 'loadSi', kind: 1, title: 'Default Vector Magnitude', label: 'Enter Load (in newtons) :' },
  { key: 'members', kind: 2, title: 'Member Properties' },
];

function syncEditors(dialogs) {
  for (const spec of EditorKinds) {
    const state = dialogs[spec.key];
    let editor = page.editors[spec.key];
    if (state.open && !editor) {
      editor = buildEditor(spec, state);
      page.editors[spec.key] = editor;
    } else if (!state.open && editor) {
      editor.remove();
      delete page.editors[spec.key];
      document.getElementById('surface').focus();
    } else if (state.open && editor && editor.dataset.filled !== JSON.stringify(state)) {
      fillEditor(editor, spec, state);
    }
  }
}

function buildEditor(spec, state) {
  const editor = document.createElement('div');
  editor.className = 'editor';
  editor.dataset.kind = spec.key;
  editor.style.left = '120px';
  editor.style.top = '140px';
  const header = document.createElement('header');
  header.textContent = spec.title;
  const rows = document.createElement('div');
  rows.className = 'rows';
  const field = document.createElement('input');
  field.name = 'field';
  field.size = 10;
  const addRow = (labelText, control) => {
    const label = document.createElement('label');
    label.textContent = labelText;
    rows.append(label, control);
    return label;
  };
  if (spec.key === 'members') {
    editor.lengthLabel = addRow('', field);
    for (const [name, text] of [['actualLength', 'Actual Length :'], ['type', 'Type :'], ['fixity', 'Fixity :']]) {
      const value = document.createElement('span');
      value.dataset.name = name;
      addRow(text, value);
    }
  } else {
    addRow(spec.label, field);
    if (spec.key === 'loadSi') {
      // Digits and a decimal point: the value is read as the field shows it.
      field.addEventListener('beforeinput', (event) => {
        if (event.data && /[^0-9.]/.test(event.data)) event.preventDefault();
      });
    }
  }
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const ok = document.createElement('button');
  ok.textContent = 'OK';
  ok.name = 'ok';
  const cancel = document.createElement('button');
  cancel.textContent = 'Cancel';
  cancel.name = 'cancel';
  ok.addEventListener('click', () => call('gw_dialog_answer', ['number', 'number', 'string'], [spec.kind, 1, field.value]));
  cancel.addEventListener('click', () => call('gw_dialog_answer', ['number', 'number', 'string'], [spec.kind, 0, '']));
  field.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') ok.click();
    if (event.key === 'Escape') cancel.click();
  });
  buttons.append(ok, cancel);
  editor.append(header, rows, buttons);
  editor.field = field;
  fillEditor(editor, spec, state);
  makeDraggable(editor, header);
  document.body.appendChild(editor);
  field.focus();
  field.select();
  return editor;
}

function fillEditor(editor, spec, state) {
  editor.dataset.filled = JSON.stringify(state);
  editor.field.value = state.field;
  if (spec.key !== 'members') return;
  editor.lengthLabel.textContent = state.lengthLabel;
  for (const name of ['actualLength', 'type', 'fixity'])
    editor.querySelector(`[data-name="${name}"]`).textContent = state[name];
}

function makeDraggable(element, handle) {
  handle.addEventListener('mousedown', (event) => {
    if (event.target.tagName === 'BUTTON') return;
    const startX = event.clientX - element.offsetLeft, startY = event.clientY - element.offsetTop;
    const move = (e) => { element.style.left = `${e.clientX - startX}px`; element.style.top = `${e.clientY - startY}px`; };
    const up = () => { window.removeEventListener('mousemove', move); window.removeEventListener('mouseup', up); };
    window.addEventListener('mousemove', move);
    window.addEventListener('mouseup', up);
  });
}

// ---- the report windows ----------------------------------------------------------------------

function syncPanes(reports) {
  reports.forEach((report, kind) => {
    let pane = page.panes[kind];
    if (report.open && !pane) {
      pane = buildPane(kind, report);
      page.panes[kind] = pane;
    } else if (!report.open && pane) {
      pane.remove();
      page.panes[kind] = null;
      document.getElementById('surface').focus();
    } else if (report.open && pane && pane.textArea.value !== report.text) {
      setPaneText(pane.textArea, report.text);
    }
  });
}

function buildPane(kind, report) {
  const pane = document.createElement('section');
  pane.className = 'pane';
  pane.dataset.kind = kind === 0 ? 'data' : 'results';
  pane.style.left = `${60 + 30 * kind}px`;
  pane.style.top = `${90 + 30 * kind}px`;
  const header = document.createElement('header');
  const title = document.createElement('span');
  title.textContent = report.title;
  const close = document.createElement('button');
  close.textContent = '✕';
  close.title = 'Close';
  close.addEventListener('click', () => call('gw_report_close', ['number'], [kind]));
  header.append(title, close);
  const bar = document.createElement('div');
  bar.className = 'pane-menubar';
  const textArea = document.createElement('textarea');
  textArea.readOnly = true;
  textArea.spellcheck = false;
  textArea.wrap = 'off';
  setPaneText(textArea, report.text);
  const popups = [];
  for (const item of report.menu) {
    let popup = popups.find((p) => p.name === item.popup);
    if (!popup) { popup = { name: item.popup, items: [] }; popups.push(popup); }
    popup.items.push(item);
  }
  for (const popup of popups) {
    const titleElement = document.createElement('div');
    titleElement.className = 'menu-title';
    titleElement.appendChild(captionNodes(popup.name).fragment);
    titleElement.addEventListener('mousedown', (event) => {
      event.preventDefault();
      const wasOpen = titleElement.classList.contains('open');
      closeMenus();
      if (wasOpen) return;
      const rect = titleElement.getBoundingClientRect();
      const menu = document.createElement('div');
      menu.className = 'menu';
      menu.style.left = `${rect.left + window.scrollX}px`;
      menu.style.top = `${rect.bottom + window.scrollY}px`;
      for (const item of popup.items) {
        const row = document.createElement('div');
        row.className = 'menu-item';
        row.dataset.id = String(item.id);
        const mark = document.createElement('span');
        mark.className = 'mark';
        const text = document.createElement('span');
        text.className = 'caption';
        text.appendChild(captionNodes(item.caption.split('\t')[0]).fragment);
        row.append(mark, text);
        row.addEventListener('mouseup', () => { closeMenus(); runPaneItem(kind, item, textArea); });
        menu.appendChild(row);
      }
      document.body.appendChild(menu);
      titleElement.classList.add('open');
      page.openMenu = { title: titleElement, element: menu };
    });
    bar.appendChild(titleElement);
  }
  pane.append(header, bar, textArea);
  pane.textArea = textArea;
  pane.addEventListener('mousedown', () => {
    // The window became active: its text follows the model.
    document.querySelectorAll('.pane').forEach((p) => { p.style.zIndex = '5'; });
    pane.style.zIndex = '6';
    call('gw_report_activate', ['number'], [kind]);
  });
  makeDraggable(pane, header);
  document.getElementById('panes').appendChild(pane);
  return pane;
}

// The pane is as wide as the report's widest line, within the page.
function setPaneText(textArea, text) {
  textArea.value = text;
  const widest = text.split(/\r?\n/).reduce((most, line) => Math.max(most, line.length), 0);
  textArea.style.width = `min(${widest + 3}ch, 94vw)`;
}

const EditAction = { None: 0, Cut: 1, Copy: 2, Paste: 3, SelectAll: 4 };

function runPaneItem(kind, item, textArea) {
  switch (item.edit) {
  case EditAction.Cut:
  case EditAction.Copy: {
    const selected = textArea.value.substring(textArea.selectionStart, textArea.selectionEnd);
    if (selected && navigator.clipboard) navigator.clipboard.writeText(selected).catch(() => {});
    page.clipboard = { text: selected };
    return;
  }
  case EditAction.Paste: return;   // the report is read-only
  case EditAction.SelectAll: textArea.focus(); textArea.select(); return;
  default: call('gw_report_command', ['number', 'number'], [kind, item.id]);
  }
}

// ---- printing, clipboard, sound --------------------------------------------------------------

// Pages are 8.5 x 11 inches in hundredths; each is painted at twice that and printed as a picture.
function printPages(name, pages) {
  const area = document.getElementById('print-area');
  area.textContent = '';
  const scale = 2;
  for (const operations of pages) {
    const canvas = document.createElement('canvas');
    canvas.width = 850 * scale;
    canvas.height = 1100 * scale;
    const c = canvas.getContext('2d');
    c.fillStyle = 'white';
    c.fillRect(0, 0, canvas.width, canvas.height);
    c.scale(scale, scale);
    c.lineWidth = 1;
    c.strokeStyle = 'black';
    c.textBaseline = 'top';
    for (const op of operations) {
      if (op.op === 'text') {
        c.save();
        c.translate(op.x, op.y);
        if (op.turned) c.rotate(-Math.PI / 2);
        c.fillStyle = 'black';
        c.font = '14px "DejaVu Sans Mono", monospace';
        c.fillText(op.text, 0, 0);
        c.restore();
      } else if (op.op === 'polygon') {
        c.beginPath();
        for (let i = 0; i < op.points.length; i += 2) {
          if (i === 0) c.moveTo(op.points[i], op.points[i + 1]); else c.lineTo(op.points[i], op.points[i + 1]);
        }
        c.closePath();
        c.fillStyle = 'white';
        c.fill('evenodd');
        c.stroke();
      } else if (op.op === 'cell') {
        c.fillStyle = 'black';
        op.rows.forEach((row, r) => {
          for (let x = 0; x < row.length; ++x) if (row[x] === '1') c.fillRect(op.x + x, op.y + r, 1, 1);
        });
      }
    }
    const picture = document.createElement('img');
    picture.alt = `${name}, page ${area.children.length + 1}`;
    picture.src = canvas.toDataURL('image/png');
    area.appendChild(picture);
  }
  area.dataset.name = name;
  area.dataset.pages = String(pages.length);
  if (!automated) setTimeout(() => window.print(), 50);
}

function copyPngFile(path) {
  const bytes = Module.FS.readFile(path);
  page.clipboard = { png: Array.from(bytes) };
  try { Module.FS.unlink(path); } catch (error) { /* gone already */ }
  if (navigator.clipboard && window.ClipboardItem) {
    navigator.clipboard.write([new ClipboardItem({ 'image/png': new Blob([bytes], { type: 'image/png' }) })])
      .catch((error) => console.warn('clipboard:', error.message));
  }
}

// Sound starts after the first gesture, as browsers require.
function wakeAudio() {
  const Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  if (!page.audio) page.audio = new Context();
  if (page.audio.state === 'suspended') page.audio.resume().catch(() => {});
}

function playWave(index, bytes) {
  if (!page.audio) return;
  const start = (buffer) => {
    if (page.playing) { try { page.playing.stop(); } catch (error) { /* ended */ } }
    const source = page.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(page.audio.destination);
    source.start();
    page.playing = source;
  };
  const cached = page.waves.get(index);
  if (cached) { start(cached); return; }
  page.audio.decodeAudioData(bytes.buffer.slice(0)).then((buffer) => { page.waves.set(index, buffer); start(buffer); })
    .catch(() => {});
}

function beep() {
  if (!page.audio) return;
  const tone = page.audio.createOscillator();
  const gain = page.audio.createGain();
  tone.frequency.value = 880;
  gain.gain.value = 0.1;
  tone.connect(gain).connect(page.audio.destination);
  tone.start();
  tone.stop(page.audio.currentTime + 0.12);
}

// ---- the rest of the platform ----------------------------------------------------------------

function setTitle(text) {
  document.title = text;
  document.getElementById('title').textContent = text;
}

function setCursor(wait) { document.getElementById('surface').classList.toggle('wait', wait); }

function closeWindow() {
  page.ended = true;
  closeMenus();
  document.getElementById('window').style.opacity = '0.4';
  const loading = document.getElementById('loading');
  loading.textContent = 'Gantrywork has ended. Reload the page to start again.';
  loading.classList.remove('hidden');
}

function wait(milliseconds) { return new Promise((resolve) => setTimeout(resolve, milliseconds)); }

// ---- input -----------------------------------------------------------------------------------

function hookInput() {
  const canvas = document.getElementById('surface');
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  canvas.addEventListener('mousedown', (event) => {
    wakeAudio();
    closeMenus();
    canvas.focus();
    if (event.button !== 0 && event.button !== 2) return;
    event.preventDefault();
    const [x, y] = surfacePoint(event);
    call('gw_mouse_down', ['number', 'number', 'number'], [event.button, x, y]);
  });
  // Moves and releases come from the whole page, so a drag that leaves the drawing ends.
  window.addEventListener('mousemove', (event) => {
    if (page.busy) return;   // positions that come faster than the core are dropped
    const [x, y] = surfacePoint(event);
    call('gw_mouse_move', ['number', 'number'], [x, y]);
  });
  window.addEventListener('mouseup', (event) => {
    if (event.button !== 0) return;
    const [x, y] = surfacePoint(event);
    call('gw_mouse_up', ['number', 'number', 'number'], [0, x, y]);
  });
  document.addEventListener('mousedown', (event) => {
    if (!event.target.closest('.menu') && !event.target.closest('.menu-title')) closeMenus();
  });
  window.addEventListener('keydown', (event) => {
    wakeAudio();
    if (document.querySelector('dialog[open]')) return;
    if (event.altKey && !event.ctrlKey && event.key.length === 1) {
      const title = [...document.querySelectorAll('#menubar .menu-title')]
        .find((t) => t.dataset.mnemonic === event.key.toLowerCase());
      if (title) { event.preventDefault(); title.dispatchEvent(new MouseEvent('mousedown')); }
      return;
    }
    if (page.openMenu) {
      if (event.key === 'Escape') { closeMenus(); event.preventDefault(); return; }
      if (event.key.length === 1 && !event.ctrlKey) {
        const holder = page.openMenu.sub || page.openMenu.element;
        const row = [...holder.querySelectorAll('.menu-item')].find((r) => r.dataset.mnemonic === event.key.toLowerCase());
        if (row) { event.preventDefault(); row.dispatchEvent(new MouseEvent(row.dataset.id ? 'mouseup' : 'mouseenter')); }
      }
      return;
    }
    if (shortcut(event)) return;
    if (document.activeElement !== canvas && document.activeElement !== document.body) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      call('gw_escape');
      return;
    }
    const arrows = { ArrowLeft: 0, ArrowUp: 1, ArrowRight: 2, ArrowDown: 3 };
    if (event.key in arrows) {
      event.preventDefault();
      call('gw_arrow', ['number'], [arrows[event.key]]);
    }
  });
  window.addEventListener('resize', fitZoom);
  window.addEventListener('beforeunload', (event) => {
    if (page.state && !page.state.saved && !page.ended) { event.preventDefault(); event.returnValue = ''; }
  });
}

// Shortcuts the core's table gives its items ("Ctrl+S"), honouring greying as the menu does.
function shortcut(event) {
  if (!page.bars || !(event.ctrlKey || event.key.startsWith('F'))) return false;
  const pressed = [event.ctrlKey ? 'Ctrl' : '', event.shiftKey ? 'Shift' : '', event.altKey ? 'Alt' : '',
                   event.key.length === 1 ? event.key.toUpperCase() : event.key].filter(Boolean).join('+');
  const find = (node) => {
    for (const child of node.children || []) {
      if (child.kind === MenuKind.Item && child.shortcuts && child.shortcuts.includes(pressed)) return child;
      const found = find(child);
      if (found) return found;
    }
    return null;
  };
  const item = find(page.bars[page.state.attached]);
  if (!item) return false;
  event.preventDefault();
  Module.ccall('gw_menu_opening', null, [], []);
  sync();
  const state = itemState(item.id);
  if (state && !state.enabled) return true;
  call('gw_menu', ['number'], [item.id]);
  return true;
}

// ---- the guide -------------------------------------------------------------------------------

// The guide's pages of the site's guide/ folder in a pane of their own, reused for every page.
function showGuide(name, title, contents, contentsPage) {
  let pane = page.guide;
  if (!pane) {
    pane = document.createElement('section');
    pane.className = 'pane guide';
    pane.style.left = '120px';
    pane.style.top = '40px';
    const header = document.createElement('header');
    pane.titleNode = document.createElement('span');
    const close = document.createElement('button');
    close.textContent = '✕';
    close.addEventListener('click', () => { pane.remove(); page.guide = null; });
    header.append(pane.titleNode, close);
    const bar = document.createElement('div');
    bar.className = 'guide-bar';
    pane.contentsButton = document.createElement('button');
    pane.contentsButton.addEventListener('click', () => { pane.frame.src = `guide/${pane.contentsPage}`; });
    bar.append(pane.contentsButton);
    pane.frame = document.createElement('iframe');
    pane.addEventListener('mousedown', () => {
      document.querySelectorAll('.pane').forEach((p) => { p.style.zIndex = '5'; });
      pane.style.zIndex = '6';
    });
    pane.append(header, bar, pane.frame);
    makeDraggable(pane, header);
    document.getElementById('panes').appendChild(pane);
    page.guide = pane;
  }
  pane.titleNode.textContent = title;
  pane.frame.title = title;
  pane.contentsButton.textContent = contents;
  pane.contentsPage = contentsPage;
  pane.frame.src = `guide/${name}`;
  return true;
}

// ---- start -----------------------------------------------------------------------------------

async function start() {
  page.bars = JSON.parse(Module.UTF8ToString(Module.ccall('gw_menu_bars', 'number', [], [])));
  hookInput();
  fitZoom();
  page.ready = true;
  sync();
  await call('gw_start');
  document.getElementById('loading').classList.add('hidden');
  setInterval(() => { if (!page.busy) call('gw_tick'); }, 1000);
  document.getElementById('surface').focus();
  page.started = true;
  if ('serviceWorker' in navigator && location.protocol.startsWith('http'))
    navigator.serviceWorker.register('service-worker.js').catch(() => {});
}

var Module = {
  gwShell: { showMessage, askPath, wait, showSurface, setTitle, setCursor, beep, closeWindow, playWave,
             copyPngFile, printPages, showGuide },
  onRuntimeInitialized: () => { start().catch((error) => console.error(error)); },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

// For tests and curious teachers: the page's own view of the program.
window.gantrywork = { page, call, readState };
