#pragma once
// The page side of the browser backend (library_lakeside_web.js). Positions are device pixels
// of the canvas from its top left; colours are 0-255. Bitmaps live in the page under handles.

#include <cstdint>

extern "C" {

// Finds the #game canvas and listens to it; 0 when the page has none. A fixed size is the
// canvas's CSS size (0 x 0: fit the page).
int lkweb_attach(int fixedWidth, int fixedHeight);
void lkweb_detach();
// Starts decoding the SVG files of a folder of the memory file system; `awaited`: before the
// page is ready, else a few at a time while the game plays.
void lkweb_load_art(const char* folder, int awaited);
// The fonts loaded and every awaited picture decoded.
int lkweb_ready();
// Sizes the canvas; writes pixel width, pixel height and the safe area (x, y, w, h, y up).
void lkweb_layout(double* out);
// Queued input: four floats per event (kind, id, x, y), x and y in pixels from the lower left.
int lkweb_take_events(float* out, int capacity);

void lkweb_begin_frame(int r, int g, int b);
void lkweb_clip(int on, int x, int y, int w, int h);
void lkweb_end_frame();
void lkweb_fill_rect(float x, float y, float w, float h, int r, int g, int b, int a);
void lkweb_draw_bitmap(int handle, int x, int y, int w, int h, int alpha);
void lkweb_draw_bitmap_turned(int handle, float x, float y, float w, float h, double radians,
                              int flipX, int flipY, int alpha);
void lkweb_release(int handle);
// A rounded rectangle as a path: the fill inside an outline `border` pixels wide along the edge.
void lkweb_round_rect(float x, float y, float w, float h, float radius, int fillR, int fillG,
                      int fillB, int fillA, int outlineR, int outlineG, int outlineB, int outlineA,
                      float border);

// 0 while the picture is decoding, -1 when it cannot be drawn.
int lkweb_sprite_bitmap(const char* path, int width, int height, float nativeWidth,
                        float nativeHeight);
// A copy with its colours multiplied by the tint; -1 when the handle is gone.
int lkweb_tinted_bitmap(int handle, int r, int g, int b);
int lkweb_placeholder_bitmap();
int lkweb_pixels_bitmap(const std::uint8_t* rgba, int width, int height);
// Writes the bitmap's width and height into size[0..1]; 0 when nothing is drawn.
int lkweb_text_bitmap(const char* text, int pixels, int bold, int wrapWidth, int align, int r,
                      int g, int b, int outline, int outlineR, int outlineG, int outlineB,
                      int outlineAlpha, int* size);

void lkweb_audio_clip(int id, const float* samples, int count, int sampleRate);
int lkweb_audio_play(int id, float volume, int voices);
int lkweb_audio_playing();
void lkweb_audio_suspend(int suspended);

// Calls `callback(userData, what)` from the page's own handlers, at once: what is 0 when the
// page is shown, 1 when it is hidden, 2 when it is being left (closed, reloaded, navigated).
void lkweb_listen_page(void (*callback)(void*, int), void* userData);
}
