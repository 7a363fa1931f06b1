// The page around the program: the canvas and its scaling for every screen, taps and clicks on
// it, the buttons and the touch keypad, full screen, the tones through WebAudio, the capture's
// downloads, the service worker, and the waits of the program (web_main.cpp calls the functions
// of Module.okPage). Loaded in front of the program's own script.
'use strict';

(function () {
  var kWidth = 640, kHeight = 480;
  var kTicksPerSecond = 18.20648;
  var kLoudness = 0.15;  // of a full-scale square wave

  var canvas = document.getElementById('screen');
  var stage = document.getElementById('stage');
  // Desynchronized: the canvas goes to the screen without a compositor frame of the whole page
  // each time the mark blinks (half the CPU of an idle page).
  var context = canvas.getContext('2d', {alpha: false, desynchronized: true});
  var image = null, imageAt = 0;

  var audio = null, master = null, nextToneAt = 0, muted = false, quietTimer = 0;

  // The language of the program and of the page: ?lang=xx, else the choice the language list
  // remembered, else the first of the browser's languages the program speaks; German when it
  // speaks none of them. The program's languages are the list's entries.
  var kLanguageKey = 'ortskurven.lang';
  function spoken(code) {
    var options = document.getElementById('lang').options;
    for (var i = 0; i < options.length; ++i)
      if (options[i].value === code) return true;
    return false;
  }
  function chooseLanguage() {
    var asked = new URLSearchParams(location.search).get('lang');
    if (asked && spoken(asked)) return asked;
    try {
      var kept = localStorage.getItem(kLanguageKey);
      if (kept && spoken(kept)) return kept;
    } catch (e) {}  // storage may be closed to a file:// page
    var wanted = navigator.languages || [navigator.language || ''];
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i]).slice(0, 2).toLowerCase();
      if (spoken(code)) return code;
    }
    return 'de';
  }
  var language = chooseLanguage();

  // The page's own texts: German (page.html has it too, for a browser without the script), every
  // other language from its catalog (okPageCatalogs, made from po/ when the page is built); a
  // text a catalog lacks stays German. `make pot` finds the texts in the tr('...') calls.
  function tr(german) {
    var catalog = (typeof okPageCatalogs !== 'undefined' && okPageCatalogs[language]) || {};
    return Object.prototype.hasOwnProperty.call(catalog, german) ? catalog[german] : german;
  }
  // By button (data-key or id): [its text, or the small word beside the key's name; its title].
  function buttonTexts() {
    return {
      'F1': [tr('Hinweise'), tr('Hinweise zum Programm (F1)')],
      'F2': [tr('Drucken'), tr('Hinweise zum Drucken (F2)')],
      'F11': [tr('langsam'), tr('Kurve langsam zeichnen (F11)')],
      'F12': [tr('schnell'), tr('Kurve schnell zeichnen (F12)')],
      'fullscreen': [tr('Vollbild'), tr('Vollbild ein oder aus (Alt+Enter)')],
      'mute': [tr('Ton aus'), tr('Töne aus oder an')],
      'keys': [tr('Tastenfeld'), tr('Tasten zum Antippen zeigen oder verbergen')],
      'capture': [tr('Speichern'), tr('Bild und Tabelle speichern (Druck oder Strg+S)')],
      'Backspace': [null, tr('Backspace')],
      'measured': [tr('Messwerte'), tr('Gemessene Punkte aus einer CSV-Datei über die Ortskurve legen (oder die Datei auf die Seite ziehen)')],
      'measured-off': [tr('Messwerte weg'), tr('Die gemessenen Punkte entfernen')],
      'Extras': [null, tr('Weitere Ortskurven und Hilfen (Strg+E, Rechtsklick, langer Druck)')],
      'larger': [tr('Großes Bild'), tr('Das Bild füllt den ganzen Platz')],
      'pitch': [tr('Tonhöhe'), tr('Ein kurzer Ton bei jedem Schritt: je größer |Z|, desto höher')],
    };
  }
  // The status lines the page writes itself, in the page's language.
  function statusText(which, name) {
    var texts = {tooLarge: tr('nicht geladen: {}: größer als 16 MiB'),
                 unread: tr('nicht geladen: {}: nicht lesbar'), removed: tr('Messpunkte entfernt')};
    return texts[which].replace('{}', name || '');
  }
  // Each language's yes key on the keypad (the German j answers in every language too).
  var kYesKeys = {de: 'j', en: 'y', fr: 'o', es: 's', it: 's', pl: 't', tr: 'e', uk: 'т'};

  function translatePage() {
    document.documentElement.lang = language;
    var list = document.getElementById('lang');
    list.value = language;
    list.title = tr('Sprache');
    list.setAttribute('aria-label', tr('Sprache'));
    // The keypad's yes key is the language's: every English question asks "y / n".
    var yes = document.querySelector('#keypad button[data-yes]') ||
              document.querySelector('#keypad button[data-key="j"]');
    if (yes) {
      var key = kYesKeys[language] || 'j';
      yes.setAttribute('data-yes', '');
      yes.setAttribute('data-key', key);
      yes.textContent = key;
    }
    var texts = buttonTexts();
    var buttons = document.querySelectorAll('#panel button');
    for (var i = 0; i < buttons.length; ++i) {
      var b = buttons[i], own = texts[b.getAttribute('data-key') || b.id];
      if (!own) continue;
      var small = b.querySelector('small');
      if (own[0] !== null) {
        if (small) small.textContent = own[0]; else b.textContent = own[0];
      }
      b.title = own[1];
    }
    document.getElementById('screen-text').setAttribute('aria-label', tr('Text des Bildschirms'));
    document.getElementById('ended-text').textContent = tr('Das Programm ist beendet.');
    document.getElementById('restart').textContent = tr('Neu starten');
    canvas.textContent = tr('Ortskurven braucht einen Browser mit JavaScript und WebAssembly.');
    var description = document.querySelector('meta[name="description"]');
    if (description)
      description.content = tr('Ortskurven: ein Lernprogramm über Ortskurven von Wechselstromschaltungen aus R, L und C');
    // The names of the landmarks and the picture's region, and the hint on the keys.
    stage.setAttribute('aria-label', tr('Ortskurven, das Programm'));
    document.getElementById('panel').setAttribute('aria-label', tr('Knöpfe'));
    document.getElementById('hint').textContent =
        tr('Das Bild nimmt die Tasten. Tab führt zu den Knöpfen, Enter oder Leertaste drückt einen.');
    document.getElementById('curve').setAttribute('aria-label', tr('Punkte der Kurve'));
    document.getElementById('curve-help').textContent =
        tr('Pfeile: Punkt, Bild auf/ab: Dekade, Enter: in die Tabelle');
    document.querySelector('#marked caption').textContent = tr('Markierte Punkte');
  }

  // The language chosen in the program's extras menu: remembered as the list's choice is (and in
  // the address, which would otherwise win at the next start), the page's texts follow.
  function takeLanguage(code) {
    if (!spoken(code) || code === language) return;
    language = code;
    Module.okPage.language = code;
    try { localStorage.setItem(kLanguageKey, code); } catch (e) {}
    var query = new URLSearchParams(location.search);
    if (query.has('lang')) {
      query.set('lang', code);
      try { history.replaceState(null, '', '?' + query.toString() + location.hash); } catch (e) {}
    }
    translatePage();
    setMuted(muted);
  }

  // Remembers the language chosen in the list and starts the program again in it.
  function switchLanguage() {
    var other = document.getElementById('lang').value;
    if (other === language) return;
    try { localStorage.setItem(kLanguageKey, other); } catch (e) {}
    var query = new URLSearchParams(location.search);
    query.set('lang', other);
    location.search = query.toString();
  }

  var wakeUp = null, timer = 0;
  var downloadParts = [], titleTimer = 0;
  // Waits without a delay go through a message rather than a timer: browsers stretch the nth
  // timer set from a timer to 4 ms, which would slow a fast sweep down.
  var channel = new MessageChannel();
  channel.port1.onmessage = fire;

  function fire() {
    clearTimeout(timer);
    var resume = wakeUp;
    wakeUp = null;
    if (resume) resume();
  }

  // The picture's scale in device pixels per screen pixel: the largest whole number that fits,
  // so that every pixel is a sharp square. Below 2 where device pixels are small (phones,
  // tablets), and below 1 anywhere, the picture takes all the room instead, scaled by a
  // fraction (nearest neighbour: size matters more than even pixels there). Centred on whole
  // device pixels, or every edge would be smeared over two.
  function pictureScale(fit, ratio) {
    if (fit >= 2 || (fit >= 1 && ratio < 1.5)) return Math.floor(fit);
    return fit;
  }

  // Upright, the picture spans the width above the buttons; they keep the room they need at
  // least (every button in view, none scrolled to), unless that would leave the picture less
  // than kLeastWidth CSS pixels wide: then their panel scrolls.
  var kPanelRows = 10, kKeypadRowHeight = 34, kPlainPanelHeight = 96;
  var kLeastWidth = 160;

  function layout() {
    var ratio = window.devicePixelRatio || 1;
    var upright = window.matchMedia('(orientation: portrait)').matches;
    var room, roomHeight;
    if (upright) {
      var keypad = document.body.classList.contains('keypad');
      var panel = keypad ? kPanelRows * kKeypadRowHeight : kPlainPanelHeight;
      room = document.documentElement.clientWidth;
      roomHeight = Math.max(kLeastWidth * kHeight / kWidth,
                            document.documentElement.clientHeight - panel);
    } else {
      stage.style.height = '';
      room = stage.clientWidth;
      roomHeight = stage.clientHeight;
    }
    var fit = Math.min(room * ratio / kWidth, roomHeight * ratio / kHeight);
    var scale = largerPicture ? fit : pictureScale(fit, ratio);
    var width = Math.floor(kWidth * scale), height = Math.floor(kHeight * scale);
    sizeCanvas(width, height);
    if (upright) stage.style.height = Math.ceil(height / ratio) + 'px';
    var stageWidth = stage.clientWidth * ratio, stageHeight = stage.clientHeight * ratio;
    canvas.style.width = (width / ratio) + 'px';
    canvas.style.height = (height / ratio) + 'px';
    canvas.style.left = (Math.max(0, Math.floor((stageWidth - width) / 2)) / ratio) + 'px';
    canvas.style.top = (Math.max(0, Math.floor((stageHeight - height) / 2)) / ratio) + 'px';
    var mark = document.getElementById('mark');
    mark.style.left = canvas.style.left;
    mark.style.top = canvas.style.top;
    mark.style.width = canvas.style.width;
    mark.style.height = canvas.style.height;
  }

  // Where a pointer event is on the picture, in screen pixels (0..639, 0..479); null off it.
  function pictureCoordinates(event) {
    var box = canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return null;
    var x = Math.floor((event.clientX - box.left) * kWidth / box.width);
    var y = Math.floor((event.clientY - box.top) * kHeight / box.height);
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return null;
    return {x: x, y: y};
  }

  function startSound() {
    if (!audio) {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      audio = new Context();
      master = audio.createGain();
      master.gain.value = muted ? 0 : kLoudness;
      master.connect(audio.destination);
      // Started (browsers allow it only at a key or a click) and at rest until the first tone.
      audio.resume().then(function () { if (audio.currentTime >= nextToneAt) audio.suspend(); });
    }
  }

  function toggleFullScreen() {
    var root = document.documentElement;
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (root.requestFullscreen) {
      root.requestFullscreen().then(function () {
        // Where the browser allows it, Esc and the function keys reach the program in full
        // screen too (holding Esc still leaves it).
        if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(function () {});
      }).catch(function () {});
    }
  }

  function press(name) {
    startSound();
    Module.ccall('ok_press_button', null, ['string'], [name]);
  }

  function setMuted(on) {
    muted = on;
    if (master) master.gain.value = muted ? 0 : kLoudness;
    // One meaning per state: the button says "sound off" and is pressed while it is off.
    var button = document.getElementById('mute');
    button.setAttribute('aria-pressed', String(muted));
    button.textContent = tr('Ton aus');
  }

  // A table of measured points, picked or dropped: its bytes go to the program, which says what
  // it made of them in the status line.
  var kMostMeasuredBytes = 16 << 20;
  function loadMeasured(file) {
    if (/\.ortskurven$/i.test(file.name)) {
      loadLesson(file);
      return;
    }
    var status = document.getElementById('measured-status');
    if (file.size > kMostMeasuredBytes) {
      status.textContent = statusText('tooLarge', file.name);
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      // Straight into the program's memory, not through ccall: with the program asleep in one
      // of its waits, ccall would hand its answer over only when that wait ends.
      var name = new TextEncoder().encode(file.name + '\0');
      var bytes = new Uint8Array(buffer);
      var at = Module._malloc(name.length + bytes.length);
      HEAPU8.set(name, at);
      HEAPU8.set(bytes, at + name.length);
      var answer = Module._ok_load_measured(at, at + name.length, bytes.length);
      var end = answer;
      while (HEAPU8[end]) ++end;
      status.textContent = new TextDecoder().decode(HEAPU8.slice(answer, end));
      Module._free(at);
    }, function () {
      status.textContent = statusText('unread', file.name);
    });
  }

  // A lesson file, picked or dropped: the program reads it, and the page opens its link, which
  // runs the lesson from the start; a bad one says why in the status line.
  var kMostLessonBytes = 64 << 10;
  function loadLesson(file) {
    var status = document.getElementById('measured-status');
    file.arrayBuffer().then(function (buffer) {
      var name = new TextEncoder().encode(file.name + '\0');
      // A larger file is cut one byte beyond the limit, so that the program refuses it as such.
      var bytes = new Uint8Array(buffer.slice(0, kMostLessonBytes + 1));
      var at = Module._malloc(name.length + bytes.length);
      HEAPU8.set(name, at);
      HEAPU8.set(bytes, at + name.length);
      var answer = Module._ok_lesson_query(at, at + name.length, bytes.length);
      var end = answer;
      while (HEAPU8[end]) ++end;
      var text = new TextDecoder().decode(HEAPU8.slice(answer, end));
      Module._free(at);
      if (text.charAt(0) === '?')
        location.search = text;
      else
        status.textContent = text.slice(1);
    }, function () {
      status.textContent = statusText('unread', file.name);
    });
  }

  function showKeypad(on) {
    document.body.classList.toggle('keypad', on);
    document.getElementById('keys').setAttribute('aria-pressed', String(on));
    layout();
  }

  // The polite live region: what comes within a second of the last announcement waits its turn
  // and is told with the next one, so that nothing is lost when things come fast.
  var kAnnounceGapMillis = 1000;
  var toldAt = -Infinity, toTell = [], tellTimer = 0;
  function say(text) {
    if (text) toTell.push(text);
    clearTimeout(tellTimer);
    if (!toTell.length) return;
    var now = performance.now(), early = toldAt + kAnnounceGapMillis - now;
    if (early > 0) {
      tellTimer = setTimeout(say, early);
      return;
    }
    var told = toTell.join('. ');
    toTell = [];
    toldAt = now;
    Module.okPage.announcements.push([now, told]);
    document.getElementById('announce').textContent = told;
  }

  Module.okPage = {
    // What the page's tests read: the tones the program queued, whether it waits for a key,
    // whether it has ended.
    tones: [],
    waiting: false,
    ended: false,
    language: language,  // the list's code ('de', 'en', ...): the program reads it at start
    languageChosen: takeLanguage,  // the program's extras menu chose another
    // The colour scheme to start in (SchemeId's number, -1 for the classic's): startScheme.
    // Less motion: the blinking mark stands (the program draws it on; the page shows one phase).
    stillMarks: !!(window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches),
    scheme: startScheme(),
    schemeChosen: rememberScheme,
    looks: 0,  // how often the program began to wait for a key
    taken: 0,  // how many keys the program has taken

    show: function (rgba, x, y, w, h) {
      if (!image || image.data.buffer !== HEAPU8.buffer || imageAt !== rgba) {
        image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, kWidth * kHeight * 4),
                              kWidth, kHeight);
        imageAt = rgba;
      }
      if (largerPicture)
        showLarger();
      else
        context.putImageData(image, 0, 0, x, y, w, h);
      updateTouchAction();  // before a finger comes: the browser reads it as the touch begins
    },

    tone: function (hz, ticks) {
      this.tones.push([hz, ticks]);
      if (!audio || ticks <= 0) return;
      if (audio.state === 'suspended') audio.resume();
      // One after the other, as from the speaker's queue.
      var start = Math.max(audio.currentTime, nextToneAt);
      var length = ticks / kTicksPerSecond;
      var wave = audio.createOscillator();
      wave.type = 'square';
      wave.frequency.value = hz;
      wave.connect(master);
      wave.start(start);
      wave.stop(start + length);
      nextToneAt = start + length;
      // Between tones the sound is suspended: a running AudioContext keeps a core busy.
      clearTimeout(quietTimer);
      quietTimer = setTimeout(function () {
        if (audio.currentTime >= nextToneAt) audio.suspend();
      }, (nextToneAt - audio.currentTime) * 1000 + 500);
    },

    // Downloads, as the capture saves its files: the bytes come in pieces out of the program's
    // memory.
    downloadBegin: function () { downloadParts = []; },
    downloadPiece: function (at, size) { downloadParts.push(HEAPU8.slice(at, at + size)); },
    downloadEnd: function (name, type, message) {
      var url = URL.createObjectURL(new Blob(downloadParts, {type: type}));
      downloadParts = [];
      var link = document.createElement('a');
      link.href = url;
      link.download = name;
      link.style.display = 'none';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      this.saved.push(name);
      // The first file's end tells what the capture saves (every file's answer is the same).
      if (name.slice(-4) === '.png') say(message);
      // As the window does: the answer in the title for a few seconds.
      document.title = 'Ortskurven - ' + message;
      clearTimeout(titleTimer);
      titleTimer = setTimeout(function () { document.title = 'Ortskurven'; }, 4000);
    },
    saved: [],  // the names of the downloads, for the page's tests

    // The screen's texts for assistive technology, in reading order, and the sentence about its
    // finished curve; the picture is named after the screen's first line (its title).
    screenLines: [],
    screenText: function (lines, description) {
      var all = lines.split('\n').filter(function (l) { return l.length > 0; });
      if (description) all.push(description);
      this.screenLines = all;
      var box = document.getElementById('screen-text');
      box.textContent = '';
      all.forEach(function (line) {
        var p = document.createElement('p');
        p.textContent = line;
        box.appendChild(p);
      });
      canvas.setAttribute('aria-label', all.length ? all[0] : 'Ortskurven');
    },
    // What the polite live region says; the page's tests read them all.
    announcements: [],
    announce: function (text) { say(text); },

    userGesture: startSound,

    // Over a choice of the screen the pointer is a hand.
    showHand: function (on) {
      canvas.style.cursor = on ? 'pointer' : '';
    },
    toggleFullScreen: toggleFullScreen,
    pictureCoordinates: pictureCoordinates,

    status: function (waiting, ended) {
      updateTouchAction();
      updateCurve();
      if (waiting && !this.waiting) ++this.looks;
      this.waiting = waiting;
      if (ended && !this.ended) {
        this.ended = true;
        document.body.classList.add('ended');
        // Told, and the keys go where the next step is.
        say(document.getElementById('ended-text').textContent);
        document.getElementById('restart').focus();
      }
    },

    wait: function (millis) {
      return new Promise(function (resolve) {
        wakeUp = resolve;
        if (millis > 0)
          timer = setTimeout(fire, millis);
        else
          channel.port2.postMessage(0);
      });
    },

    // A key came: the program's wait ends (it resumes once the key's handler has returned).
    wake: function () {
      if (wakeUp) fire();
    },
  };

  // A tap or click on the picture chooses what the screen offers there (the program decides);
  // the page only says where. Before the program runs there is nothing to choose.
  function pointerTo(name, at) {
    if (typeof Module['_' + name] !== 'function') return;
    Module.ccall(name, null, ['number', 'number'], at ? [at.x, at.y] : [-1, -1]);
  }
  // A finger on a plane with a curve reads the values under it as it moves; only a tap that
  // does not move is the screen's choice there. The browser takes no drag there as a pan (which
  // would end the reading), and no double tap anywhere as a zoom: two quick taps are two choices.
  // The mouse, and a finger elsewhere, choose at once.
  var kTapMoves = 10;  // CSS pixels a tap may move
  var kLongPressMillis = 600;  // a touch held this long without moving is the extras key
  // The touch under way: {x, y} where it began, `at` its picture point, whether it moved, its
  // long-press timer, and whether it was long (then it is no tap).
  var finger = null;
  function planeShown() {
    return typeof Module._ok_plane_shown === 'function' && Module._ok_plane_shown() !== 0;
  }
  var touchAction = '';
  function updateTouchAction() {
    var wanted = planeShown() ? 'none' : 'manipulation';
    if (wanted !== touchAction) canvas.style.touchAction = touchAction = wanted;
  }
  updateTouchAction();
  var pointerValues = document.getElementById('pointer-values');
  // The values of the swept point under the pointer, in the line beside the picture.
  function showValues(at) {
    var line = '';
    if (at && typeof Module._ok_pointer_values === 'function') {
      var text = Module._ok_pointer_values(at.x, at.y), end = text;
      while (HEAPU8[end]) ++end;
      line = new TextDecoder().decode(HEAPU8.slice(text, end));
    }
    pointerValues.textContent = line;
  }
  canvas.addEventListener('pointerdown', function (e) {
    if (!e.isPrimary || e.button !== 0) return;
    e.preventDefault();  // no text selection, no focus on the canvas itself
    stage.focus({preventScroll: true});  // a click on the picture gives the keys to the program
    var at = pictureCoordinates(e);
    if (e.pointerType !== 'mouse') {
      // A touch chooses when it is lifted: held, it is the extras key; moved over a plane with a
      // curve, it reads the values under it.
      var touch = {x: e.clientX, y: e.clientY, at: at, moved: false, long: false, timer: 0};
      touch.timer = setTimeout(function () {
        if (finger !== touch || touch.moved) return;
        touch.long = true;
        press('Extras');
      }, kLongPressMillis);
      finger = touch;
      if (planeShown()) showValues(at);
      return;
    }
    startSound();
    pointerTo('ok_pointer_press', at);
  });
  // A right click on the picture is the extras key; the browser's own menu does not come.
  canvas.addEventListener('contextmenu', function (e) {
    e.preventDefault();
    if (!finger) press('Extras');
  });
  canvas.addEventListener('pointerup', function (e) {
    // A touch lets the sound start only when the finger is lifted.
    startSound();
    if (!finger || !e.isPrimary) return;
    clearTimeout(finger.timer);
    var tap = !finger.moved && !finger.long, at = finger.at;
    finger = null;
    if (tap) pointerTo('ok_pointer_press', at);
  });
  canvas.addEventListener('pointercancel', function () {
    if (finger) clearTimeout(finger.timer);
    finger = null;
  });
  canvas.addEventListener('pointermove', function (e) {
    if (finger && Math.hypot(e.clientX - finger.x, e.clientY - finger.y) > kTapMoves)
      finger.moved = true;
    var at = pictureCoordinates(e);
    pointerTo('ok_pointer_move', at);
    showValues(at);
  });
  canvas.addEventListener('pointerleave', function () {
    pointerTo('ok_pointer_move', null);
    pointerValues.textContent = '';
  });

  var buttons = document.querySelectorAll('button[data-key]');
  for (var i = 0; i < buttons.length; ++i) {
    (function (button) {
      // Buttons never take the focus: Enter and Space belong to the program.
      button.addEventListener('pointerdown', function (e) { e.preventDefault(); });
      button.addEventListener('click', function () { press(button.getAttribute('data-key')); });
    })(buttons[i]);
  }
  function onButton(id, action) {
    var button = document.getElementById(id);
    button.addEventListener('pointerdown', function (e) { e.preventDefault(); });
    button.addEventListener('click', action);
  }
  onButton('fullscreen', function () { startSound(); toggleFullScreen(); });
  onButton('mute', function () { startSound(); setMuted(!muted); });
  onButton('capture', function () { Module.ccall('ok_capture', null, [], []); });
  onButton('keys', function () { showKeypad(!document.body.classList.contains('keypad')); });
  onButton('restart', function () { location.reload(); });
  document.getElementById('lang').addEventListener('change', switchLanguage);
  translatePage();
  var picker = document.getElementById('measured-file');
  onButton('measured', function () { picker.click(); });
  picker.addEventListener('change', function () {
    if (picker.files.length) loadMeasured(picker.files[0]);
    picker.value = '';  // the same file picked again loads again
  });
  onButton('measured-off', function () {
    Module._ok_remove_measured();
    document.getElementById('measured-status').textContent = statusText('removed');
  });
  document.addEventListener('dragover', function (e) { e.preventDefault(); });
  document.addEventListener('drop', function (e) {
    e.preventDefault();
    if (e.dataTransfer && e.dataTransfer.files.length) loadMeasured(e.dataTransfer.files[0]);
  });

  // Enter and Space on a focused control of the page work it (the browser presses a button);
  // they do not reach the program, whose keys are taken on the document.
  document.getElementById('panel').addEventListener('keydown', function (e) {
    if ((e.key === 'Enter' || e.key === ' ') && !e.altKey && !e.ctrlKey && !e.metaKey &&
        e.target !== document.body)
      e.stopPropagation();
  });
  // The picture is the application region a screen reader passes the keys through to; it has
  // the focus from the start.
  stage.focus({preventScroll: true});

  // The curve without a mouse: after a sweep (and during a slow one) the slider steps through the
  // swept points, says each one's values and marks it over the picture; Enter or Space puts it
  // in the table. Its keys do not reach the program.
  var curve = document.getElementById('curve'), curveBox = document.getElementById('curve-box');
  var markCanvas = document.getElementById('mark'), marks = markCanvas.getContext('2d');
  var curveAt = 0, curvePoints = 0;
  var kCurveSteps = {ArrowRight: 0, ArrowUp: 0, ArrowLeft: 1, ArrowDown: 1, PageUp: 2,
                     PageDown: 3, Home: 4, End: 5};
  function cText(at) {
    var end = at;
    while (HEAPU8[end]) ++end;
    return new TextDecoder().decode(HEAPU8.slice(at, end));
  }
  function curveStop() {
    var text = cText(Module._ok_curve_stop(curveAt));
    return text ? text.split('\t') : null;
  }
  function clearMark() { marks.clearRect(0, 0, kWidth, kHeight); }
  function showStop() {
    var stop = curveStop();
    clearMark();
    if (!stop) return;
    curve.setAttribute('aria-valuenow', String(curveAt));
    curve.setAttribute('aria-valuetext', stop[0]);
    curve.textContent = stop[0];
    var x = Number(stop[1]), y = Number(stop[2]);
    if (x < 0 || document.activeElement !== curve) return;
    marks.lineWidth = 2;
    for (var k = 0; k < 2; ++k) {
      marks.strokeStyle = k ? '#ffd000' : '#000';
      marks.beginPath();
      marks.arc(x + 0.5, y + 0.5, k ? 5 : 7, 0, 2 * Math.PI);
      marks.stroke();
    }
  }
  function markStop() {
    var stop = curveStop();
    if (!stop) return;
    var row = document.createElement('tr');
    stop.slice(3).forEach(function (cell, column) {
      var c = document.createElement(column ? 'td' : 'th');
      if (!column) c.scope = 'row';
      c.textContent = cell;
      row.appendChild(c);
    });
    document.querySelector('#marked tbody').appendChild(row);
    document.getElementById('marked').hidden = false;
    say(stop[0]);
  }
  // How many points the curve has: the slider shows while there is one, and starts again with
  // a new curve.
  function updateCurve() {
    var n = typeof Module._ok_curve_points === 'function' ? Module._ok_curve_points() : 0;
    if (n === curvePoints) return;
    if (n < curvePoints || n === 0) {
      curveAt = 0;
      document.querySelector('#marked tbody').textContent = '';
      document.getElementById('marked').hidden = true;
      clearMark();
    }
    curvePoints = n;
    if (n === 0 && document.activeElement === curve) stage.focus({preventScroll: true});
    curveBox.hidden = n === 0;
    curve.setAttribute('aria-valuemax', String(Math.max(0, n - 1)));
    if (n > 0) showStop();
  }
  setInterval(updateCurve, 500);
  curve.addEventListener('keydown', function (e) {
    if (e.altKey || e.ctrlKey || e.metaKey) return;
    if (e.key in kCurveSteps) {
      curveAt = Module._ok_curve_step(curveAt, kCurveSteps[e.key]);
      showStop();
    } else if (e.key === 'Enter' || e.key === ' ') {
      markStop();
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  });
  curve.addEventListener('focus', showStop);
  curve.addEventListener('blur', clearMark);

  // --- Choices of the page that it remembers: the colour scheme, the larger picture, the pitch.

  // The colour scheme: the one chosen before, else black on white under forced colours or a wish
  // for more contrast, else the classic's (-1). SchemeId's numbers, 0 to 4.
  function startScheme() {
    try {
      var kept = localStorage.getItem('ortskurven.scheme');
      if (kept !== null && /^[0-4]$/.test(kept)) return Number(kept);
    } catch (e) {}
    return window.matchMedia && (window.matchMedia('(forced-colors: active)').matches ||
                                 window.matchMedia('(prefers-contrast: more)').matches) ? 3 : -1;
  }
  function rememberScheme(scheme) {
    try { localStorage.setItem('ortskurven.scheme', String(scheme)); } catch (e) {}
  }
  function remembered(key) {
    try { return localStorage.getItem(key) === '1'; } catch (e) { return false; }
  }
  function remember(key, on) {
    try { localStorage.setItem(key, on ? '1' : '0'); } catch (e) {}
  }
  // The larger picture fills the room at any fraction of a scale and stays sharp: the picture
  // is blown up by whole pixels to the next whole multiple of the scale, then smoothly reduced
  // to the room (an edge is spread over a device pixel or two, never over the whole scale). The
  // canvas then has a device pixel for each of its pixels; it is drawn once a frame at most.
  var kLargerKey = 'ortskurven.larger';
  var largerPicture = remembered(kLargerKey), largerFrame = 0;
  var sourceCanvas = document.createElement('canvas'), bigCanvas = document.createElement('canvas');
  sourceCanvas.width = kWidth;
  sourceCanvas.height = kHeight;
  function drawLarger() {
    largerFrame = 0;
    if (!largerPicture || !image) return;
    sourceCanvas.getContext('2d').putImageData(image, 0, 0);
    var whole = Math.max(1, Math.ceil(canvas.width / kWidth - 1e-6));
    if (bigCanvas.width !== kWidth * whole) {
      bigCanvas.width = kWidth * whole;
      bigCanvas.height = kHeight * whole;
    }
    var big = bigCanvas.getContext('2d');
    big.imageSmoothingEnabled = false;
    big.drawImage(sourceCanvas, 0, 0, bigCanvas.width, bigCanvas.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'high';
    context.drawImage(bigCanvas, 0, 0, canvas.width, canvas.height);
  }
  function showLarger() {
    if (!largerFrame) largerFrame = requestAnimationFrame(drawLarger);
  }
  // The canvas's own size: the picture's 640 x 480, or the device pixels of the larger picture.
  function sizeCanvas(width, height) {
    var w = largerPicture ? width : kWidth, h = largerPicture ? height : kHeight;
    if (canvas.width === w && canvas.height === h) return;
    canvas.width = w;  // which clears it
    canvas.height = h;
    if (largerPicture)
      showLarger();
    else if (image)
      context.putImageData(image, 0, 0);
  }
  function setLarger(on) {
    largerPicture = on;
    remember(kLargerKey, on);
    document.getElementById('larger').setAttribute('aria-pressed', String(on));
    if (!on) bigCanvas.width = bigCanvas.height = 0;  // its memory back
    layout();
  }
  onButton('larger', function () { setLarger(!largerPicture); });
  document.getElementById('larger').setAttribute('aria-pressed', String(largerPicture));

  // A short tone at each step of the curve's slider, its pitch following the point's magnitude
  // (|Z|): two octaves up from the curve's smallest to its largest on a logarithmic scale. Off
  // until asked for, silent while the sound is off.
  var kPitchKey = 'ortskurven.pitch', kPitchSeconds = 0.12;
  var pitchOn = remembered(kPitchKey), pitchRange = null;  // [points, lowest, highest] (log10)
  Module.okPage.pitches = [];  // the pitches played, for the page's tests
  // The magnitude of a stop from its cell ("707 Ω", "1.2 kΩ": a number, its unit's prefix).
  var kPrefixes = {p: 1e-12, n: 1e-9, 'µ': 1e-6, u: 1e-6, m: 1e-3, k: 1e3, M: 1e6, G: 1e9};
  function magnitudeAt(index) {
    var cells = cText(Module._ok_curve_stop(index)).split('\t');
    var cell = cells.length > 6 ? /^(-?[\d.]+(?:e[-+]?\d+)?) ?(\S?)/.exec(cells[6]) : null;
    return cell ? Number(cell[1]) * (kPrefixes[cell[2]] || 1) : NaN;
  }
  function pitchAt(index) {
    if (!pitchRange || pitchRange[0] !== curvePoints) {
      var lowest = Infinity, highest = -Infinity;
      for (var point = 0; point < curvePoints; ++point) {
        var m = magnitudeAt(point);
        if (m > 0) {
          lowest = Math.min(lowest, Math.log10(m));
          highest = Math.max(highest, Math.log10(m));
        }
      }
      pitchRange = [curvePoints, lowest, highest];
    }
    var magnitude = magnitudeAt(index);
    if (!(magnitude > 0) || !(pitchRange[2] > pitchRange[1])) return 440;
    return 220 * Math.pow(4, (Math.log10(magnitude) - pitchRange[1]) /
                                 (pitchRange[2] - pitchRange[1]));
  }
  function playPitch(hz) {
    if (muted) return;
    Module.okPage.pitches.push(Math.round(hz));
    startSound();
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    var at = audio.currentTime, wave = audio.createOscillator(), shape = audio.createGain();
    wave.type = 'sine';
    wave.frequency.value = hz;
    shape.gain.setValueAtTime(0, at);
    shape.gain.linearRampToValueAtTime(1, at + 0.01);
    shape.gain.linearRampToValueAtTime(0, at + kPitchSeconds);
    wave.connect(shape);
    shape.connect(master);
    wave.start(at);
    wave.stop(at + kPitchSeconds);
    var end = Math.max(nextToneAt, at + kPitchSeconds);
    clearTimeout(quietTimer);
    quietTimer = setTimeout(function () {
      if (audio.currentTime >= end) audio.suspend();
    }, (end - audio.currentTime) * 1000 + 500);
  }
  // After the slider's own handler has stepped.
  curve.addEventListener('keydown', function (e) {
    if (pitchOn && !e.altKey && !e.ctrlKey && !e.metaKey && e.key in kCurveSteps)
      playPitch(pitchAt(curveAt));
  });
  function setPitch(on) {
    pitchOn = on;
    remember(kPitchKey, on);
    document.getElementById('pitch').setAttribute('aria-pressed', String(on));
  }
  onButton('pitch', function () { setPitch(!pitchOn); });
  setPitch(pitchOn);

  if (window.matchMedia && window.matchMedia('(pointer: coarse)').matches) showKeypad(true);
  window.addEventListener('touchstart', function () { showKeypad(true); }, {once: true});
  // Served with its manifest (index.html), the page keeps its files for opening offline. The
  // one file needs nothing kept, and file:// has no service workers.
  if ('serviceWorker' in navigator && document.querySelector('link[rel="manifest"]') &&
      window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  layout();
})();
