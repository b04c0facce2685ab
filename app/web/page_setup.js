// Runs inside lakeside.js before the game: reads the page's address, fetches a runner script,
// loads the save from IndexedDB into the memory file system, and keeps the save written back.
// The page's own calls are window.lakeside; the shell (index.html) may listen through
// window.lakesideShell.
Module.lakesidePage = (function () {
  const kDatabase = 'lakeside';
  const kStore = 'saves';
  const kScriptFile = '/run/script.txt';
  const kWriteEveryMs = 1000;
  const kRetryAfterMs = 5000;
  const params = new URLSearchParams(window.location.search);

  const page = {
    game: 0,
    saveName: null,      // the kept save, or null for one that keeps nothing
    db: null,            // the open IndexedDB, once the save was loaded from it
    loadFailed: null,    // why the stored save could not be read: then it is never written over
    refused: null,       // why the last write failed
    dirty: false,
    lastWrite: -Infinity,
    retryAt: 0,
    screenshots: {},
  };

  page.shell = function (kind, text) {
    const shell = window.lakesideShell;
    if (shell && typeof shell[kind] === 'function') shell[kind](text);
  };

  const isSaveName = (name) => /^[A-Za-z0-9_-]{1,64}$/.test(name);
  const describe = (error) =>
      error && error.message ? (error.name ? error.name + ': ' : '') + error.message : String(error);

  // What the game is told: name=value words (app/page_options.cpp checks them).
  const args = [];
  for (const name of ['seed', 'scene', 'width', 'height', 'save']) {
    if (params.has(name)) args.push(name + '=' + params.get(name));
  }
  const scriptParam = params.get('script');
  let scriptUrl = null;
  if (scriptParam !== null) {
    args.push('script=' + kScriptFile, 'script-name=' + scriptParam);
    // Only a script of this site: one from elsewhere could write into a kept save.
    try {
      const url = new URL(scriptParam, window.location.href);
      if (url.origin === window.location.origin) scriptUrl = url.href;
      else console.error('lakeside: the script must come from this site, not ' + url.origin);
    } catch (error) {
      console.error('lakeside: the script address "' + scriptParam + '" is not one');
    }
  }
  if (scriptParam === null) page.saveName = params.get('save') || 'save';
  else if (params.has('save')) page.saveName = params.get('save');
  if (page.saveName !== null && !isSaveName(page.saveName)) page.saveName = null;  // told by the game
  Module['arguments'] = args;

  const savePath = () => '/saves/' + page.saveName + '.db';

  function openDatabase() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(kDatabase, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(kStore);
      request.onsuccess = () => {
        const db = request.result;
        db.onversionchange = () => db.close();
        resolve(db);
      };
      request.onerror = () => reject(request.error);
      // Another tab holds an older layout open and does not let go.
      request.onblocked = () => reject(new Error('the storage is held by another tab'));
    });
  }

  function request(db, mode, call) {
    return new Promise((resolve, reject) => {
      const tx = db.transaction(kStore, mode);
      const result = call(tx.objectStore(kStore));
      tx.oncomplete = () => resolve(result.result);
      tx.onabort = tx.onerror = () => reject(tx.error || new Error('the transaction was abandoned'));
    });
  }

  // One page per save, as one window per save on the desktop: two would write over each other.
  // The lock is held for as long as the page lives.
  function takeSaveLock(name) {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise((resolve) => {
      navigator.locks
          .request('lakeside-save:' + name, {ifAvailable: true}, (lock) => {
            resolve(lock !== null);
            return lock ? new Promise(() => {}) : undefined;
          })
          .catch(() => resolve(true));
    });
  }

  async function loadSave() {
    FS.mkdirTree('/saves');
    if (!(await takeSaveLock(page.saveName))) {
      args.push('save-in-use');
      page.saveName = null;  // neither read nor written here
      return;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    try {
      const db = await openDatabase();
      let value = await request(db, 'readonly', (store) => store.get(page.saveName));
      if (value instanceof ArrayBuffer) value = new Uint8Array(value);
      if (value !== undefined && !(value instanceof Uint8Array)) {
        // Not a file at all: kept under another name, as the game keeps an unreadable save.
        await request(db, 'readwrite',
                      (store) => store.put(value, page.saveName + '.unreadable-' + Date.now()));
        value = undefined;
      }
      if (value) FS.writeFile(savePath(), value);
      page.db = db;
    } catch (error) {
      page.loadFailed = 'the browser keeps no save here (' + describe(error) + ')';
      console.error('lakeside: ' + page.loadFailed);
    }
  }

  async function fetchScript() {
    FS.mkdirTree('/run');
    if (!scriptUrl) return;
    try {
      const response = await fetch(scriptUrl, {cache: 'no-store'});
      if (!response.ok) throw new Error('HTTP ' + response.status);
      FS.writeFile(kScriptFile, new Uint8Array(await response.arrayBuffer()));
    } catch (error) {
      console.error('lakeside: cannot fetch the script ' + scriptParam + ': ' + describe(error));
    }
  }

  // Beside the content package's own step, which is already there.
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function () {
    addRunDependency('lakeside-page');
    const loads = [fetchScript()];
    if (page.saveName !== null) loads.push(loadSave());
    Promise.all(loads).finally(() => removeRunDependency('lakeside-page'));
  });
  Module['print'] = (text) => console.log(text);
  Module['printErr'] = (text) => console.error(text);
  Module['setStatus'] = (text) => { if (text) page.shell('status', text); };
  Module['onAbort'] = (what) => {
    page.shell('failed', 'The game stopped: ' + what);
    if (scriptParam !== null) page.exit(70);
  };

  // The game shows the banner of a full disk while the save is not kept, and drops it after.
  function tellGame(reason) {
    if (!page.game) return;
    Module['ccall']('lakeside_save_kept', null, ['number', 'string'], [page.game, reason]);
  }

  // One transaction holds the whole file, so a page killed at any moment leaves the last
  // complete copy. Transactions on the store run in the order they were made.
  function write() {
    if (!page.db || page.loadFailed) return Promise.resolve(false);
    let bytes;
    try {
      bytes = FS.readFile(savePath());
    } catch (error) {
      return Promise.resolve(false);  // nothing committed yet
    }
    page.dirty = false;
    page.lastWrite = performance.now();
    return request(page.db, 'readwrite', (store) => store.put(bytes, page.saveName)).then(
        () => {
          if (page.refused) tellGame(null);
          page.refused = null;
          return true;
        },
        (error) => {
          const first = !page.refused;
          page.refused = 'the browser refused to keep the save (' + describe(error) + ')';
          page.dirty = true;
          page.retryAt = performance.now() + kRetryAfterMs;
          if (first) console.error('lakeside: ' + page.refused);
          tellGame(page.refused);
          return false;
        });
  }

  page.attach = function (game) {
    page.game = game;
    if (page.loadFailed) tellGame(page.loadFailed);
  };
  page.committed = function () {
    if (page.saveName === null) return null;
    page.dirty = true;
    return page.loadFailed || page.refused;
  };
  page.tick = function () {
    const now = performance.now();
    if (page.dirty && now - page.lastWrite >= kWriteEveryMs && now >= page.retryAt) write();
  };
  page.flush = function () {
    if (page.dirty) write();
  };
  page.keepAside = function (path) {
    if (!page.db) return;
    const bytes = FS.readFile(path);
    request(page.db, 'readwrite', (store) => store.put(bytes, path.split('/').pop()))
        .catch((error) => console.error('lakeside: cannot keep ' + path + ': ' + describe(error)));
  };
  page.capture = function (name) {
    const canvas = document.getElementById('game');
    page.screenshots[name] = canvas ? canvas.toDataURL('image/png') : null;
    console.log('lakeside screenshot ' + name);
  };
  page.exit = function (code) {
    window.lakesideExitCode = code;
    console.log('lakeside exit ' + code);
  };

  window.lakeside = {
    screenshots: page.screenshots,
    frameStats() {
      if (!page.game) return {frames: 0, medianMs: 0, p95Ms: 0};
      const out = _malloc(24);
      Module['_lakeside_frame_stats'](page.game, out);
      const result = {frames: HEAPF64[out >> 3], medianMs: HEAPF64[(out >> 3) + 1],
                      p95Ms: HEAPF64[(out >> 3) + 2]};
      _free(out);
      return result;
    },
    saveNow() {
      if (!page.game) return Promise.resolve(false);
      const saved = Module['_lakeside_save_now'](page.game) !== 0;
      return write().then((kept) => saved && kept);
    },
    locate(target) {
      if (!page.game) return null;
      const out = _malloc(32);
      const found = Module['ccall']('lakeside_locate', 'number', ['number', 'string', 'number'],
                                    [page.game, String(target), out]) !== 0;
      const x = HEAPF64[out >> 3], y = HEAPF64[(out >> 3) + 1];
      const width = HEAPF64[(out >> 3) + 2], height = HEAPF64[(out >> 3) + 3];
      _free(out);
      const canvas = document.getElementById('game');
      if (!found || !canvas || width <= 0 || height <= 0) return null;
      // Device pixels from the lower left to CSS pixels of the viewport from the upper left.
      const box = canvas.getBoundingClientRect();
      return {x: box.left + (x / width) * box.width, y: box.top + (1 - y / height) * box.height};
    },
    read(target) {
      if (!page.game) return null;
      const text = Module['ccall']('lakeside_read', 'number', ['number', 'string'],
                                   [page.game, String(target)]);
      return text ? UTF8ToString(text) : null;
    },
  };
  return page;
})();
