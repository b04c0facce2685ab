// The page side of the browser backend: the canvas, pictures, text, input and sound. The C++
// side decides what to draw and keeps the caches; this side holds the bitmaps under handles.

var LibraryLakesideWeb = {
  $LKWEB__deps: ['$FS'],
  $LKWEB: {
    canvas: null,
    ctx: null,
    bitmaps: [null],  // handle -> canvas; 0 is never a handle
    freeHandles: [],
    art: {},          // file path in the memory file system -> {image, state}
    artPending: 0,    // pictures being decoded
    awaited: 0,       // of them, those the game waits for before its first frame
    backlog: [],      // paths to decode while the game plays, a few at a time
    // Each decoded SVG is a small document of its own (about 0.3 MB): while the game plays only
    // this many are kept, those drawn longest ago go and come back when drawn again.
    liveLimit: Infinity,
    live: 0,
    frame: 0,
    fontsPending: 0,
    events: [],       // [kind, id, x, y] flattened, in device pixels from the lower left
    listeners: [],
    pixelWidth: 0,
    pixelHeight: 0,
    fixedWidth: 0,
    fixedHeight: 0,
    probe: null,
    audio: null,
    clips: {},        // id -> {samples, rate, buffer}
    voices: [],
    measure: null,
    clipped: false,

    keep: function(bitmap) {
      var handle = LKWEB.freeHandles.length ? LKWEB.freeHandles.pop() : LKWEB.bitmaps.length;
      LKWEB.bitmaps[handle] = bitmap;
      return handle;
    },

    surface: function(w, h) {
      var c = document.createElement('canvas');
      c.width = Math.max(1, w);
      c.height = Math.max(1, h);
      return c;
    },

    listen: function(target, type, fn, options) {
      target.addEventListener(type, fn, options);
      LKWEB.listeners.push([target, type, fn, options]);
    },

    queue: function(kind, id, x, y) {
      LKWEB.events.push(kind, id, x, y);
      // Nobody reads them while the game is not running (loading, a finished script): the
      // oldest go rather than the page's memory.
      if (LKWEB.events.length > 4 * 1024) LKWEB.events.splice(0, LKWEB.events.length - 4 * 1024);
    },

    // A point of the page in the canvas's device pixels, y up.
    toPixels: function(clientX, clientY) {
      var r = LKWEB.canvas.getBoundingClientRect();
      var sx = r.width > 0 ? LKWEB.pixelWidth / r.width : 1;
      var sy = r.height > 0 ? LKWEB.pixelHeight / r.height : 1;
      return [(clientX - r.left) * sx, LKWEB.pixelHeight - (clientY - r.top) * sy];
    },

    // Browsers let sound start only from a touch or a click: the first one makes the context.
    unlockAudio: function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!LKWEB.audio) {
        try {
          LKWEB.audio = new Context();
        } catch (e) {
          return;
        }
      }
      if (LKWEB.audio.state === 'suspended' && !document.hidden) LKWEB.audio.resume();
    },

    loadPicture: function(path, awaited) {
      var entry = {image: new Image(), state: 'loading', lastUse: LKWEB.frame};
      LKWEB.art[path] = entry;
      var bytes;
      try {
        bytes = FS.readFile(path);
      } catch (e) {
        entry.state = 'broken';
        return entry;
      }
      LKWEB.artPending++;
      if (awaited) LKWEB.awaited++;
      var url = URL.createObjectURL(new Blob([bytes], {type: 'image/svg+xml'}));
      var done = function(state) {
        entry.state = state;
        LKWEB.artPending--;
        if (awaited) LKWEB.awaited--;
        URL.revokeObjectURL(url);
        if (state === 'ready') {
          LKWEB.live++;
          LKWEB.trimPictures();
        }
      };
      entry.image.onload = function() {
        done('ready');
      };
      entry.image.onerror = function() {
        done('broken');
      };
      entry.image.src = url;
      return entry;
    },

    // Forgets the decoded pictures drawn longest ago beyond the limit; never one drawn in the
    // last two seconds, which a scene on screen still needs.
    trimPictures: function() {
      while (LKWEB.live > LKWEB.liveLimit) {
        var oldest = null;
        for (var path in LKWEB.art) {
          var e = LKWEB.art[path];
          if (e.state === 'ready' && (!oldest || e.lastUse < oldest.lastUse)) oldest = e;
        }
        if (!oldest || LKWEB.frame - oldest.lastUse < 120) return;
        // Emptying the source fires an error event: nobody may hear it as a broken picture.
        oldest.image.onload = oldest.image.onerror = null;
        oldest.image.src = '';
        oldest.image = null;
        oldest.state = 'forgotten';
        LKWEB.live--;
      }
    },

    // Decoding a picture takes a few milliseconds of the page's one thread: the ones nobody
    // waits for are started a few at a time, after those a frame asked for.
    pumpBacklog: function() {
      while (LKWEB.backlog.length && LKWEB.artPending < 4 &&
             LKWEB.live + LKWEB.artPending < LKWEB.liveLimit) {
        var path = LKWEB.backlog.shift();
        if (!LKWEB.art[path]) LKWEB.loadPicture(path, false);
      }
    },

    loadFont: function(url, weight) {
      if (typeof FontFace === 'undefined') return;
      LKWEB.fontsPending++;
      var face = new FontFace('DejaVu Sans', 'url(' + url + ')', {weight: weight});
      face.load().then(function(loaded) {
        document.fonts.add(loaded);
      }, function(e) {
        console.error('lakeside: cannot load the font ' + url + ': ' + e);
      }).then(function() {
        LKWEB.fontsPending--;
      });
    },

    // Lines as the desktop wraps them: at spaces, where the line with its next word and the
    // space after it would be wider than `width`; a word longer than that stands on its own.
    wrapLines: function(ctx, text, width) {
      var out = [];
      text.split('\n').forEach(function(paragraph) {
        if (width <= 0) {
          out.push(paragraph);
          return;
        }
        var words = paragraph.split(' ');
        var line = '';
        for (var i = 0; i < words.length; i++) {
          var tried = line.length ? line + ' ' + words[i] : words[i];
          var spaced = i + 1 < words.length ? tried + ' ' : tried;
          if (line.length && ctx.measureText(spaced).width > width) {
            out.push(line);
            line = words[i];
          } else {
            line = tried;
          }
        }
        out.push(line);
      });
      return out;
    },
  },

  lkweb_attach__deps: ['$LKWEB'],
  lkweb_attach: function(fixedWidth, fixedHeight) {
    var canvas = document.getElementById('game');
    if (!canvas || !canvas.getContext) return 0;
    var ctx = canvas.getContext('2d', {alpha: false});
    if (!ctx) return 0;
    LKWEB.canvas = canvas;
    LKWEB.ctx = ctx;
    LKWEB.fixedWidth = fixedWidth;
    LKWEB.fixedHeight = fixedHeight;
    LKWEB.measure = LKWEB.surface(1, 1).getContext('2d');

    // Reads the notch and rounded corners the browser reports.
    var probe = document.createElement('div');
    probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
        'pointer-events:none;padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
        'env(safe-area-inset-bottom) env(safe-area-inset-left)';
    document.body.appendChild(probe);
    LKWEB.probe = probe;

    var primaryTouch = function(e) {
      e.preventDefault();  // no scrolling, zooming, or mouse events made up from the touch
      LKWEB.unlockAudio();
      var kind = {touchstart: 4, touchmove: 5, touchend: 6, touchcancel: 6}[e.type];
      for (var i = 0; i < e.changedTouches.length; i++) {
        var t = e.changedTouches[i];
        var p = LKWEB.toPixels(t.clientX, t.clientY);
        LKWEB.queue(kind, t.identifier, p[0], p[1]);
      }
    };
    var active = {passive: false};
    ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function(type) {
      LKWEB.listen(canvas, type, primaryTouch, active);
    });
    LKWEB.listen(canvas, 'mousedown', function(e) {
      LKWEB.unlockAudio();
      if (e.button !== 0) return;
      e.preventDefault();
      var p = LKWEB.toPixels(e.clientX, e.clientY);
      LKWEB.queue(1, 0, p[0], p[1]);
    });
    // On the window, so a press that leaves the canvas still ends.
    LKWEB.listen(window, 'mousemove', function(e) {
      var p = LKWEB.toPixels(e.clientX, e.clientY);
      LKWEB.queue(2, 0, p[0], p[1]);
    });
    LKWEB.listen(window, 'mouseup', function(e) {
      if (e.button !== 0) return;
      var p = LKWEB.toPixels(e.clientX, e.clientY);
      LKWEB.queue(3, 0, p[0], p[1]);
    });
    LKWEB.listen(canvas, 'wheel', function(e) {
      e.preventDefault();
      var per = e.deltaMode === 0 ? 100 : (e.deltaMode === 1 ? 3 : 1);
      LKWEB.queue(7, 0, e.deltaX / per, -e.deltaY / per);
    }, active);
    // No long-press menu, and no pinch (Safari's own gesture events) or double-tap zoom.
    ['contextmenu', 'gesturestart', 'gesturechange', 'dblclick'].forEach(function(type) {
      LKWEB.listen(document, type, function(e) {
        e.preventDefault();
      }, active);
    });
    LKWEB.listen(document, 'keydown', function() {
      LKWEB.unlockAudio();
    });
    var resized = function() {
      LKWEB.queue(8, 0, 0, 0);
    };
    LKWEB.listen(window, 'resize', resized);
    LKWEB.listen(window, 'orientationchange', resized);

    LKWEB.loadFont('fonts/DejaVuSans.ttf', 'normal');
    LKWEB.loadFont('fonts/DejaVuSans-Bold.ttf', 'bold');
    return 1;
  },

  lkweb_detach__deps: ['$LKWEB'],
  lkweb_detach: function() {
    LKWEB.listeners.forEach(function(l) {
      l[0].removeEventListener(l[1], l[2], l[3]);
    });
    LKWEB.listeners = [];
    if (LKWEB.probe) LKWEB.probe.remove();
    LKWEB.probe = null;
    LKWEB.voices.forEach(function(v) {
      try {
        v.stop();
      } catch (e) {
      }
    });
    LKWEB.voices = [];
  },

  // Starts decoding every SVG of the folder, so that drawing them later needs no waiting; with
  // `awaited` the page is not ready before they all are, else they come while the game plays.
  lkweb_load_art__deps: ['$LKWEB'],
  lkweb_load_art: function(folderPtr, awaited) {
    var folder = UTF8ToString(folderPtr);
    var names = [];
    try {
      names = FS.readdir(folder);
    } catch (e) {
      return;
    }
    names.forEach(function(name) {
      if (!/\.svg$/.test(name)) return;
      var path = folder + '/' + name;
      if (LKWEB.art[path]) return;
      if (awaited) LKWEB.loadPicture(path, true);
      else LKWEB.backlog.push(path);
    });
    LKWEB.liveLimit = awaited ? Infinity : 64;
  },

  lkweb_ready__deps: ['$LKWEB'],
  lkweb_ready: function() {
    return LKWEB.awaited === 0 && LKWEB.fontsPending === 0 ? 1 : 0;
  },

  // Sizes the canvas (CSS pixels, backing store times the pixel ratio) and writes
  // [pixelWidth, pixelHeight, safeX, safeY, safeWidth, safeHeight] in device pixels, y up.
  lkweb_layout__deps: ['$LKWEB'],
  lkweb_layout: function(out) {
    var canvas = LKWEB.canvas;
    var dpr = window.devicePixelRatio || 1;
    var vw = document.documentElement.clientWidth || window.innerWidth;
    var vh = document.documentElement.clientHeight || window.innerHeight;
    var w = LKWEB.fixedWidth, h = LKWEB.fixedHeight;
    if (!(w > 0 && h > 0)) {
      w = vw;
      h = vh;
      // Wider than the portrait game: the game stands in the middle with bars beside it.
      if (w * 16 > h * 9) w = Math.round(h * 9 / 16);
    }
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    var pw = Math.max(1, Math.round(w * dpr)), ph = Math.max(1, Math.round(h * dpr));
    if (canvas.width !== pw) canvas.width = pw;
    if (canvas.height !== ph) canvas.height = ph;
    LKWEB.pixelWidth = pw;
    LKWEB.pixelHeight = ph;

    var inset = [0, 0, 0, 0];
    if (LKWEB.probe) {
      var s = getComputedStyle(LKWEB.probe);
      inset = [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map(function(v) {
        return parseFloat(v) || 0;
      });
    }
    // The notch's bands along the viewport's edges, cut out of the canvas (CSS pixels). Only a
    // side with an inset cuts: a canvas larger than the page (a fixed size) is not unsafe for
    // reaching past it.
    var r = canvas.getBoundingClientRect();
    var left = inset[3] > 0 ? Math.max(inset[3] - r.left, 0) : 0;
    var top = inset[0] > 0 ? Math.max(inset[0] - r.top, 0) : 0;
    var right = inset[1] > 0 ? Math.min(vw - inset[1] - r.left, w) : w;
    var bottom = inset[2] > 0 ? Math.min(vh - inset[2] - r.top, h) : h;
    var kx = pw / w, ky = ph / h;
    var values = [pw, ph, left * kx, (h - bottom) * ky, Math.max(0, right - left) * kx,
                  Math.max(0, bottom - top) * ky];
    for (var i = 0; i < values.length; i++) HEAPF64[(out >> 3) + i] = values[i];
  },

  // Moves up to `capacity` queued events into `out` (four floats each); returns how many.
  lkweb_take_events__deps: ['$LKWEB'],
  lkweb_take_events: function(out, capacity) {
    var n = Math.min(capacity, LKWEB.events.length / 4);
    var base = out >> 2;
    for (var i = 0; i < n * 4; i++) HEAPF32[base + i] = LKWEB.events[i];
    LKWEB.events.splice(0, n * 4);
    return n;
  },

  lkweb_begin_frame__deps: ['$LKWEB'],
  lkweb_begin_frame: function(r, g, b) {
    var ctx = LKWEB.ctx;
    LKWEB.frame++;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'low';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, LKWEB.pixelWidth, LKWEB.pixelHeight);
  },

  // One clip at a time: the C++ side intersects nested ones. Top-left origin, whole pixels.
  lkweb_clip__deps: ['$LKWEB'],
  lkweb_clip: function(on, x, y, w, h) {
    var ctx = LKWEB.ctx;
    if (LKWEB.clipped) ctx.restore();
    LKWEB.clipped = on !== 0;
    if (!LKWEB.clipped) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },

  lkweb_end_frame__deps: ['$LKWEB'],
  lkweb_end_frame: function() {
    if (LKWEB.clipped) LKWEB.ctx.restore();
    LKWEB.clipped = false;
    LKWEB.pumpBacklog();
  },

  lkweb_fill_rect__deps: ['$LKWEB'],
  lkweb_fill_rect: function(x, y, w, h, r, g, b, a) {
    var ctx = LKWEB.ctx;
    ctx.globalAlpha = a / 255;
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(x, y, w, h);
    ctx.globalAlpha = 1;
  },

  lkweb_draw_bitmap__deps: ['$LKWEB'],
  lkweb_draw_bitmap: function(handle, x, y, w, h, alpha) {
    var bitmap = LKWEB.bitmaps[handle];
    if (!bitmap) return;
    var ctx = LKWEB.ctx;
    ctx.globalAlpha = alpha / 255;
    ctx.drawImage(bitmap, x, y, w, h);
    ctx.globalAlpha = 1;
  },

  // Turned (clockwise on the page, `radians`) and mirrored about the centre of the rectangle.
  lkweb_draw_bitmap_turned__deps: ['$LKWEB'],
  lkweb_draw_bitmap_turned: function(handle, x, y, w, h, radians, flipX, flipY, alpha) {
    var bitmap = LKWEB.bitmaps[handle];
    if (!bitmap) return;
    var ctx = LKWEB.ctx;
    ctx.save();
    ctx.globalAlpha = alpha / 255;
    ctx.translate(x + w / 2, y + h / 2);
    ctx.rotate(radians);
    ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    ctx.drawImage(bitmap, -w / 2, -h / 2, w, h);
    ctx.restore();
  },

  lkweb_round_rect__deps: ['$LKWEB'],
  lkweb_round_rect: function(x, y, w, h, radius, fr, fg, fb, fa, or_, og, ob, oa, border) {
    var ctx = LKWEB.ctx;
    var path = function(p, px, py, pw, ph, r) {
      r = Math.max(0, Math.min(r, pw / 2, ph / 2));
      p.moveTo(px + r, py);
      p.arcTo(px + pw, py, px + pw, py + ph, r);
      p.arcTo(px + pw, py + ph, px, py + ph, r);
      p.arcTo(px, py + ph, px, py, r);
      p.arcTo(px, py, px + pw, py, r);
      p.closePath();
    };
    var inner = new Path2D();
    var iw = w - 2 * border, ih = h - 2 * border;
    if (iw > 0 && ih > 0) path(inner, x + border, y + border, iw, ih, radius - border);
    if (border > 0 && oa > 0) {
      var ring = new Path2D();
      path(ring, x, y, w, h, radius);
      ring.addPath(inner);
      ctx.fillStyle = 'rgba(' + or_ + ',' + og + ',' + ob + ',' + oa / 255 + ')';
      ctx.fill(ring, 'evenodd');
    } else {
      inner = new Path2D();
      path(inner, x, y, w, h, radius);
    }
    if (fa > 0) {
      ctx.fillStyle = 'rgba(' + fr + ',' + fg + ',' + fb + ',' + fa / 255 + ')';
      ctx.fill(inner);
    }
  },

  lkweb_release__deps: ['$LKWEB'],
  lkweb_release: function(handle) {
    if (handle > 0 && LKWEB.bitmaps[handle]) {
      var c = LKWEB.bitmaps[handle];
      LKWEB.bitmaps[handle] = null;
      c.width = c.height = 0;  // gives the pixels back now rather than at collection
      LKWEB.freeHandles.push(handle);
    }
  },

  // The SVG at `path` (nativeWidth x nativeHeight at scale 1) drawn into a w x h bitmap. 0 while
  // the picture is still decoding, -1 when it cannot be drawn.
  lkweb_sprite_bitmap__deps: ['$LKWEB'],
  lkweb_sprite_bitmap: function(pathPtr, w, h, nativeWidth, nativeHeight) {
    var path = UTF8ToString(pathPtr);
    var entry = LKWEB.art[path];
    if (!entry || entry.state === 'forgotten') entry = LKWEB.loadPicture(path, false);
    entry.lastUse = LKWEB.frame;
    if (entry.state === 'loading') return 0;
    if (entry.state !== 'ready') return -1;
    var c = LKWEB.surface(w, h);
    // At one scale for both sides, from the top left, as the desktop draws it: a bitmap whose
    // sides were rounded apart is not filled to the last pixel rather than stretched.
    var nw = nativeWidth, nh = nativeHeight;
    var k = nw > 0 && nh > 0 ? Math.min(w / nw, h / nh) : 0;
    try {
      if (k > 0) c.getContext('2d').drawImage(entry.image, 0, 0, nw * k, nh * k);
      else c.getContext('2d').drawImage(entry.image, 0, 0, w, h);
    } catch (e) {
      return -1;
    }
    return LKWEB.keep(c);
  },

  // A copy of a bitmap with its colours multiplied by r, g, b (0-255).
  lkweb_tinted_bitmap__deps: ['$LKWEB'],
  lkweb_tinted_bitmap: function(handle, r, g, b) {
    var source = LKWEB.bitmaps[handle];
    if (!source) return -1;
    var c = LKWEB.surface(source.width, source.height);
    var ctx = c.getContext('2d');
    ctx.drawImage(source, 0, 0);
    ctx.globalCompositeOperation = 'multiply';
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    ctx.fillRect(0, 0, c.width, c.height);
    // The multiply filled the clear pixels too: the picture's own alpha cuts them out again.
    ctx.globalCompositeOperation = 'destination-in';
    ctx.drawImage(source, 0, 0);
    return LKWEB.keep(c);
  },

  // Checked squares, plainly not art, for a picture that cannot be drawn.
  lkweb_placeholder_bitmap__deps: ['$LKWEB'],
  lkweb_placeholder_bitmap: function() {
    var c = LKWEB.surface(32, 32);
    var ctx = c.getContext('2d');
    for (var y = 0; y < 4; y++) {
      for (var x = 0; x < 4; x++) {
        ctx.fillStyle = (x + y) % 2 === 0 ? '#ff00ff' : '#1b2631';
        ctx.fillRect(x * 8, y * 8, 8, 8);
      }
    }
    return LKWEB.keep(c);
  },

  // RGBA rows, top first.
  lkweb_pixels_bitmap__deps: ['$LKWEB'],
  lkweb_pixels_bitmap: function(pixels, w, h) {
    var c = LKWEB.surface(w, h);
    var image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, w * h * 4).slice(), w, h);
    c.getContext('2d').putImageData(image, 0, 0);
    return LKWEB.keep(c);
  },

  // Text laid out as SDL_ttf lays it: lines of the font's line height, the first baseline at the
  // ascent rounded up; a wrapped text is as wide as its wrap width. The outline is the glyphs
  // grown by `outline` pixels, drawn under the text at `outlineAlpha`. Writes the bitmap's
  // width and height to size[0..1]; returns the handle or 0.
  lkweb_text_bitmap__deps: ['$LKWEB'],
  lkweb_text_bitmap: function(textPtr, px, bold, wrapWidth, align, r, g, b, outline, or_, og, ob,
                              outlineAlpha, size) {
    var text = UTF8ToString(textPtr);
    var font = (bold ? 'bold ' : '') + px + 'px "DejaVu Sans"';
    var m = LKWEB.measure;
    m.font = font;
    // The desktop sets DejaVu without kerning: so does the page, for the same widths and wraps.
    m.fontKerning = 'none';
    // DejaVu Sans's own ascent and descent (2048 units an em), rounded up as the desktop does.
    var ascent = Math.ceil(px * 1901 / 2048);
    var lineHeight = Math.ceil(px * 2384 / 2048);
    var lines = LKWEB.wrapLines(m, text, wrapWidth);
    var widths = lines.map(function(line) {
      return m.measureText(line).width;
    });
    var inner = wrapWidth > 0 ? wrapWidth : Math.round(Math.max.apply(null, widths));
    if (!(inner > 0)) return 0;
    var c = LKWEB.surface(inner + 2 * outline, lines.length * lineHeight + 2 * outline);
    var ctx = c.getContext('2d');
    ctx.font = font;
    ctx.fontKerning = 'none';
    ctx.textBaseline = 'alphabetic';
    var xOf = function(i) {
      if (align === 1) return outline + (inner - widths[i]) / 2;
      if (align === 2) return outline + inner - widths[i];
      return outline;
    };
    if (outline > 0) {
      ctx.lineJoin = 'round';
      ctx.lineWidth = 2 * outline;
      ctx.strokeStyle = 'rgba(' + or_ + ',' + og + ',' + ob + ',' + outlineAlpha / 255 + ')';
      ctx.fillStyle = ctx.strokeStyle;
      lines.forEach(function(line, i) {
        var y = outline + i * lineHeight + ascent;
        ctx.strokeText(line, xOf(i), y);
        ctx.fillText(line, xOf(i), y);
      });
    }
    ctx.fillStyle = 'rgb(' + r + ',' + g + ',' + b + ')';
    lines.forEach(function(line, i) {
      ctx.fillText(line, xOf(i), outline + i * lineHeight + ascent);
    });
    HEAP32[size >> 2] = c.width;
    HEAP32[(size >> 2) + 1] = c.height;
    return LKWEB.keep(c);
  },

  // Sound: a clip's samples are copied once per id; plays overlap, at most `voices` at a time.
  lkweb_audio_clip__deps: ['$LKWEB'],
  lkweb_audio_clip: function(id, samples, count, rate) {
    LKWEB.clips[id] = {
      samples: new Float32Array(HEAPF32.buffer, samples, count).slice(),
      rate: rate,
      buffer: null,
    };
  },

  lkweb_audio_play__deps: ['$LKWEB'],
  lkweb_audio_play: function(id, volume, voices) {
    var audio = LKWEB.audio, clip = LKWEB.clips[id];
    // Before the first touch the browser would not play it: it is dropped, not saved up.
    if (!audio || audio.state !== 'running' || !clip) return 0;
    if (!clip.buffer) {
      clip.buffer = audio.createBuffer(1, clip.samples.length, clip.rate);
      clip.buffer.getChannelData(0).set(clip.samples);
    }
    while (LKWEB.voices.length >= voices) {
      var oldest = LKWEB.voices.shift();  // every voice busy: the oldest gives way
      try {
        oldest.stop();
      } catch (e) {
      }
    }
    var source = audio.createBufferSource();
    source.buffer = clip.buffer;
    var gain = audio.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.destination);
    source.onended = function() {
      var i = LKWEB.voices.indexOf(source);
      if (i >= 0) LKWEB.voices.splice(i, 1);
    };
    LKWEB.voices.push(source);
    source.start();
    return 1;
  },

  lkweb_audio_playing__deps: ['$LKWEB'],
  lkweb_audio_playing: function() {
    return LKWEB.voices.length;
  },

  // A hidden page is quiet; sound comes back with it (once the player has touched it).
  lkweb_audio_suspend__deps: ['$LKWEB'],
  lkweb_audio_suspend: function(suspended) {
    if (!LKWEB.audio) return;
    if (suspended) LKWEB.audio.suspend();
    else LKWEB.audio.resume();
  },


  lkweb_listen_page__deps: ['$LKWEB'],
  lkweb_listen_page: function(callback, userData) {
    var call = function(what) {
      {{{ makeDynCall('vii', 'callback') }}}(userData, what);
    };
    LKWEB.listen(document, 'visibilitychange', function() {
      call(document.hidden ? 1 : 0);
    });
    // Closing, reloading or leaving: the page may not come back to say it was hidden.
    LKWEB.listen(window, 'pagehide', function() {
      call(2);
    });
    LKWEB.listen(window, 'pageshow', function(e) {
      if (e.persisted && !document.hidden) call(0);
    });
  },
};

mergeInto(LibraryManager.library, LibraryLakesideWeb);
