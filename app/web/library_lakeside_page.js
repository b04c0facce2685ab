// The page's side of the game, called from C++ (app/web/page_api.hpp). The state lives in
// Module.lakesidePage, which app/web/page_setup.js builds before the game starts.
mergeInto(LibraryManager.library, {
  lkpage_attach_game: function (game) {
    Module.lakesidePage.attach(game);
  },
  lkpage_status: function (text) {
    Module.lakesidePage.shell('status', UTF8ToString(text));
  },
  lkpage_ready: function () {
    Module.lakesidePage.shell('ready');
  },
  lkpage_failed: function (text) {
    Module.lakesidePage.shell('failed', UTF8ToString(text));
  },
  lkpage_save_committed: function () {
    const reason = Module.lakesidePage.committed();
    if (!reason) return 0;
    const size = lengthBytesUTF8(reason) + 1;
    const buffer = _malloc(size);
    stringToUTF8(reason, buffer, size);
    return buffer;
  },
  lkpage_save_kept_aside: function (path) {
    Module.lakesidePage.keepAside(UTF8ToString(path));
  },
  lkpage_save_tick: function () {
    Module.lakesidePage.tick();
  },
  lkpage_save_flush: function () {
    Module.lakesidePage.flush();
  },
  lkpage_capture: function (name) {
    Module.lakesidePage.capture(UTF8ToString(name));
  },
  lkpage_exit: function (code) {
    Module.lakesidePage.exit(code);
  },
  lkpage_first_frame: function () {
    performance.mark('lakeside-first-frame');
  },
});
