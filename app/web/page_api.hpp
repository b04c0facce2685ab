#pragma once
// The page's side of the game (app/web/library_lakeside_page.js): its shell, the save it keeps in
// IndexedDB, the runner's pictures and exit code.

extern "C" {
// The game the page's own calls (window.lakeside) go to.
void lkpage_attach_game(void* game);
// Shell feedback: a line while loading, the game shown, or why it cannot start.
void lkpage_status(const char* text);
void lkpage_ready();
void lkpage_failed(const char* text);
// The save file took a commit; returns why the page cannot keep it (malloc'd, the caller frees
// it) or null when the copy is kept, or will be.
char* lkpage_save_committed();
// An unreadable save the game moved aside to `path`: the page keeps it under that file name.
void lkpage_save_kept_aside(const char* path);
// Called every frame: writes the save out when it changed and a second has passed.
void lkpage_save_tick();
// Writes the save out now (the page is hidden or left).
void lkpage_save_flush();
// The canvas as the runner's picture `name`, and the line that says so.
void lkpage_capture(const char* name);
// The runner's end.
void lkpage_exit(int code);
// The end of the first drawn frame (performance mark).
void lkpage_first_frame();
}
