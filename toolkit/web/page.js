// The page's side of the web toolkit: every element, every listener and every DOM call of
// the program. Elements come from the templates of the page (shell.html), their look from
// its stylesheet; what the user does is queued as plain records and handed to the program
// when it waits (web_wait). The event kinds, the keys and the record's fields are known by
// name only: the program tells them with web_name before web_init (PageEvents.h).
//
// An Emscripten JS library: linked with --js-library; web_wait and web_forever suspend the
// program (Asyncify) and are listed as its asynchronous imports.

mergeInto(LibraryManager.library, {
  $ui: {
    names: {},
    queue: [], wake: null, win: [], ctl: [], box: [], z: 0, ended: false, appTitle: "",
    audio: null, heard: false, tones: 0,
    // The alert sound of each kind of box, as notes: [wave, frequency (Hz), start (s),
    // length (s), loudness]. Information chimes, stop buzzes low, any other box dings.
    alerts: {
      information: [["sine", 1319, 0, 0.35, 0.3], ["sine", 1760, 0.1, 0.5, 0.25]],
      stop: [["square", 196, 0, 0.32, 0.12], ["square", 147, 0.08, 0.3, 0.1]],
      default: [["triangle", 988, 0, 0.3, 0.35]],
    },
    // How much of a caption bar a drag leaves inside the page across (CSS px); all of its
    // height stays inside.
    captionKept: 48,
    text: function(pointer, length) {
      const start = pointer >> 1;
      return String.fromCharCode.apply(null, HEAPU16.subarray(start, start + length));
    },
    ascii: function(pointer, length) {
      return String.fromCharCode.apply(null, HEAPU8.subarray(pointer, pointer + length));
    },
    // A text of the program with Windows' line ends, as the page breaks lines.
    lines: function(pointer, length) {
      return ui.text(pointer, length).split("\r\n").join("\n");
    },
    // Every picture and the icon, by file name: the page may carry them itself
    // (globalThis.PONYARA_ASSETS?.[name] ?? name, spelt for the build's minifier).
    asset: function(name) {
      const assets = globalThis.PONYARA_ASSETS;
      const given = assets ? assets[name] : undefined;
      return given ?? name;
    },
    make: function(name) {
      return document.getElementById(name).content.firstElementChild.cloneNode(true);
    },
    // A control of the template `name`, placed in the client area of window `window`.
    place: function(name, window, id, left, top, width, height) {
      const control = ui.make(name);
      Object.assign(control.style, {left: left + "px", top: top + "px"});
      if (width >= 0) Object.assign(control.style, {width: width + "px", height: height + "px"});
      ui.win[window].querySelector(".client").append(control);
      ui.ctl[id] = control;
      return control;
    },
    // Plays the alert sound of `alert`. A browser keeps a page silent until the user first
    // clicks or types on it, so nothing is started before that. Chromium answers any
    // audible page once, 2-4 s after its last sound: some 200 ms of the browser's main
    // thread and its raster worker (its tab's speaker, kept about 2 s and then faded out),
    // however the sound is made (one context or several, suspended or not). After that the
    // page that has sounded idles as one that never did.
    sound: function(alert) {
      const Audio = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (ui.ended || !ui.heard || !Audio) return;
      const audio = ui.audio = ui.audio || new Audio();
      audio.resume().catch(() => {});
      const at = audio.currentTime + 0.01;
      for (const note of ui.alerts[alert]) {
        const wave = note[0], frequency = note[1], start = note[2], length = note[3];
        const loudness = note[4];  // (the build's minifier spells no destructuring)
        const tone = audio.createOscillator(), gain = audio.createGain();
        tone.type = wave;
        tone.frequency.value = frequency;
        gain.gain.setValueAtTime(0, at + start);
        gain.gain.linearRampToValueAtTime(loudness, at + start + 0.005);
        gain.gain.exponentialRampToValueAtTime(0.0001, at + start + length);
        tone.connect(gain).connect(audio.destination);
        // Between sounds the context sleeps, rendering nothing.
        ++ui.tones;
        tone.onended = () => {
          if (--ui.tones == 0 && !ui.ended) audio.suspend().catch(() => {});
        };
        tone.start(at + start);
        tone.stop(at + start + length + 0.02);
      }
    },
    // The user's first click or key lets the page sound.
    heardFrom: function() {
      ui.heard = true;
    },
    push: function(event) {
      if (ui.ended) return;
      const wake = ui.wake;
      ui.wake = null;
      if (wake) wake(event); else ui.queue.push(event);
    },
  },

  web_name__deps: ["$ui"],
  web_name: function(group, groupLength, name, nameLength, value) {
    const names = ui.names, key = ui.ascii(group, groupLength);
    (names[key] = names[key] || {})[ui.ascii(name, nameLength)] = value;
  },

  web_init__deps: ["$ui"],
  web_init: function() {
    const kind = ui.names.kind, keys = ui.names.key, flag = ui.names.flag;
    ui.appTitle = document.title;
    // A key the browser cannot name (WebKit's Tab with Shift held) goes by its place on
    // the keyboard.
    const nameOf = event => event.key == "Unidentified" ? event.code : event.key;
    document.addEventListener("keydown", event => {
      if (ui.ended) return;
      ui.heardFrom();
      const name = nameOf(event);
      const key = keys[name] ?? ui.names.event.otherKey;
      // The program's own keys are not the browser's.
      if (name in keys) event.preventDefault();
      ui.push({kind: kind.Key, key,
               flags: (event.shiftKey ? flag.shift : 0) | (event.repeat ? flag.repeated : 0)});
    }, true);
    document.addEventListener("keyup", event => {
      if (nameOf(event) in keys) event.preventDefault();
    }, true);
    document.addEventListener("pointerdown", event => {
      ui.heardFrom();
      const button = event.target.closest("button[data-ctl]");
      if (button) button.pressedAt = event.timeStamp;
      const caption = event.target.closest(".window > header");
      if (!caption || event.target.closest(".close") || event.button != 0) return;
      // Dragging a window by its caption bar, never so far that the bar leaves the page.
      const frame = caption.parentElement, ratio = devicePixelRatio;
      const x = event.clientX, y = event.clientY;
      const left = parseFloat(frame.style.left), top = parseFloat(frame.style.top);
      const snap = value => Math.round(value * ratio) / ratio + "px";
      const within = (value, low, high) => Math.max(low, Math.min(value, high));
      // From the frame's top edge to the caption bar's bottom edge.
      const reach = caption.getBoundingClientRect().bottom - frame.getBoundingClientRect().top;
      const move = m => {
        const page = document.documentElement, kept = ui.captionKept;
        frame.style.left = snap(within(left + m.clientX - x, kept - frame.offsetWidth,
                                       page.clientWidth - kept));
        frame.style.top = snap(within(top + m.clientY - y, 0, page.clientHeight - reach));
      };
      const done = () => {
        caption.removeEventListener("pointermove", move);
        caption.removeEventListener("pointerup", done);
        caption.removeEventListener("pointercancel", done);
      };
      caption.setPointerCapture(event.pointerId);
      caption.addEventListener("pointermove", move);
      caption.addEventListener("pointerup", done);
      caption.addEventListener("pointercancel", done);
    }, true);
    // A press on a window outside its buttons leaves the focus where it is, as on Windows.
    document.addEventListener("mousedown", event => {
      if (event.target.closest(".window") && !event.target.closest("button[data-ctl]"))
        event.preventDefault();
    }, true);
    document.addEventListener("click", event => {
      const target = event.target;
      const button = target.closest("button[data-ctl]");
      const dialog = target.closest("dialog[data-box]");
      const frame = target.closest(".window");
      // Keys never click here (the page takes them first), so a click without a pointer
      // (detail 0) comes from assistive technology or voice control: it presses too, with
      // no press time of its own.
      const pressedAt = event.detail > 0 ? button && button.pressedAt : undefined;
      if (button) {
        delete button.pressedAt;
        ui.push({kind: kind.Click, window: +button.dataset.win, control: +button.dataset.ctl,
                 at: pressedAt ?? NaN});
      } else if (dialog && target.closest(".close, .ok"))
        ui.push({kind: kind.Answer, control: +dialog.dataset.box});
      else if (frame && target.closest(".close"))
        ui.push({kind: kind.Close, window: +frame.dataset.win});
    });
  },

  // Waits up to `timeoutMs` for the page's next event; writes it to `out` and returns its
  // kind, or the kind None when the time is up.
  web_wait__deps: ["$ui"],
  web_wait: function(timeoutMs, out) {
    return Asyncify.handleAsync(async () => {
      let event = ui.queue.shift();
      if (!event) {
        event = await new Promise(resolve => {
          const timer = setTimeout(() => { ui.wake = null; resolve(null); }, timeoutMs);
          ui.wake = e => { clearTimeout(timer); resolve(e); };
        });
      }
      if (!event) return ui.names.kind.None;
      const field = ui.names.field;
      for (const name of ["window", "control", "key", "flags"])
        HEAP32[(out + field[name]) >> 2] = event[name] | 0;
      HEAPF64[(out + field.pressedAt) >> 3] = event.at ?? NaN;
      return event.kind;
    });
  },

  // Never returns: what follows program end.
  web_forever: function() {
    return Asyncify.handleAsync(() => new Promise(() => {}));
  },

  web_create_window__deps: ["$ui"],
  web_create_window: function(id, name, nameLength, title, titleLength, framed, icon, covering,
                              black, width, height) {
    const frame = ui.make("window");
    frame.dataset.win = id;
    frame.dataset.name = ui.ascii(name, nameLength);
    frame.style.display = "none";
    if (!framed) frame.querySelector("header").remove();
    else if (!icon) frame.querySelector("header img").remove();
    else frame.querySelector("header img").src = ui.asset("program.ico");
    frame.caption = ui.text(title, titleLength);
    // The window is a dialog named by its title, shown or not.
    if (framed) {
      const shown = frame.querySelector(".title");
      shown.id = "title-" + id;
      shown.textContent = frame.caption;
      frame.setAttribute("aria-labelledby", shown.id);
    } else {
      frame.setAttribute("aria-label", frame.caption);
    }
    if (covering) frame.classList.add("covering");
    if (black) frame.classList.add("black");
    const client = frame.querySelector(".client");
    if (!covering) {
      client.style.width = width + "px";
      client.style.height = height + "px";
    }
    document.getElementById("desktop").append(frame);
    ui.win[id] = frame;
    return 1;
  },

  web_add_picture__deps: ["$ui"],
  web_add_picture: function(window, id, file, fileLength, left, top, width, height) {
    ui.place("picture", window, id, left, top, width, height).src =
        ui.asset(ui.ascii(file, fileLength));
    return 1;
  },

  // A label of width -1 takes the size of its text.
  web_add_label__deps: ["$ui"],
  web_add_label: function(window, id, text, length, left, top, width, height) {
    ui.place("label", window, id, left, top, width, height).textContent = ui.text(text, length);
    return 1;
  },

  web_add_button__deps: ["$ui"],
  web_add_button: function(window, id, caption, length, left, top, width, height) {
    const button = ui.place("button", window, id, left, top, width, height);
    button.dataset.win = window;
    button.dataset.ctl = id;
    button.textContent = ui.text(caption, length);
    return 1;
  },

  web_set_label__deps: ["$ui"],
  web_set_label: function(id, text, length) {
    const label = ui.ctl[id];
    if (!label) return 0;
    label.textContent = ui.text(text, length);
    return 1;
  },

  web_set_title__deps: ["$ui"],
  web_set_title: function(window, title, length) {
    const frame = ui.win[window];
    if (!frame) return 0;
    frame.caption = ui.text(title, length);
    const shown = frame.querySelector(".title");
    if (shown) shown.textContent = frame.caption;
    else frame.setAttribute("aria-label", frame.caption);
    return 1;
  },

  // A negative length gives the page its own title back.
  web_page_title__deps: ["$ui"],
  web_page_title: function(title, length) {
    document.title = length < 0 ? ui.appTitle : ui.text(title, length);
  },

  // Shows the window on top and writes where its frame stands and the page's size (CSS
  // pixels) into `out`.
  web_show__deps: ["$ui"],
  web_show: function(window, out) {
    const frame = ui.win[window];
    if (!frame) return 0;
    frame.style.display = "";
    frame.style.zIndex = ++ui.z;
    const box = frame.getBoundingClientRect(), page = document.documentElement;
    const stands = {left: box.left, top: box.top, width: box.width, height: box.height,
                    pageWidth: page.clientWidth, pageHeight: page.clientHeight};
    for (const name in ui.names.frame) HEAPF64[(out + ui.names.frame[name]) >> 3] = stands[name];
    // The click that led here lets the page take the whole screen, where the browser allows.
    if (frame.classList.contains("covering") && document.fullscreenEnabled &&
        !document.fullscreenElement)
      page.requestFullscreen().catch(() => {});
    return frame.style.display == "none" ? 0 : 1;
  },

  web_place__deps: ["$ui"],
  web_place: function(window, left, top) {
    const frame = ui.win[window];
    frame.style.left = left + "px";
    frame.style.top = top + "px";
  },

  web_hide__deps: ["$ui"],
  web_hide: function(window) {
    const frame = ui.win[window];
    if (!frame) return 0;
    frame.style.display = "none";
    if (frame.classList.contains("covering") && document.fullscreenElement)
      document.exitFullscreen().catch(() => {});
    return 1;
  },

  web_focus__deps: ["$ui"],
  web_focus: function(id) {
    ui.ctl[id].focus({preventScroll: true});
  },

  // `alert` names the box's kind: "stop", "information" (as the template's icons), or
  // "default" for a box with no icon. A modal dialog, named by its title and described by
  // its text.
  web_open_box__deps: ["$ui"],
  web_open_box: function(id, text, textLength, title, titleLength, alert, alertLength) {
    const dialog = ui.make("box");
    dialog.dataset.box = id;
    const heading = dialog.querySelector(".title"), body = dialog.querySelector(".text");
    heading.textContent = ui.text(title, titleLength);
    body.textContent = ui.lines(text, textLength);
    heading.id = "box-title-" + id;
    body.id = "box-text-" + id;
    dialog.setAttribute("aria-labelledby", heading.id);
    dialog.setAttribute("aria-describedby", body.id);
    const kind = ui.ascii(alert, alertLength);
    for (const picture of dialog.querySelectorAll("[data-icon]"))
      if (picture.dataset.icon != kind) picture.remove();
    // Esc is the program's key. A box the browser closes by itself (the Back gesture, a
    // screen reader's dismiss) is answered, as Windows answers a box closed by its close
    // button; the program closes its boxes only once they are answered.
    dialog.addEventListener("cancel", event => event.preventDefault());
    dialog.addEventListener("close", () => {
      if (ui.box[id] == dialog) ui.push({kind: ui.names.kind.Answer, control: id});
    });
    document.body.append(dialog);
    ui.box[id] = dialog;
    dialog.showModal();
    dialog.querySelector(".ok").focus();
    ui.sound(kind);
  },

  web_close_box__deps: ["$ui"],
  web_close_box: function(id) {
    const dialog = ui.box[id];
    delete ui.box[id];
    dialog.close();
    dialog.remove();
  },

  // Clears the page but for the line that offers the show again, after a report if any: its
  // title, then its text line by line.
  web_end__deps: ["$ui"],
  web_end: function(failed, title, titleLength, text, textLength) {
    if (failed) console.error("ponyara: the program failed");
    ui.ended = true;
    ui.queue.length = 0;
    if (ui.audio) ui.audio.close().catch(() => {});
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    document.title = ui.appTitle;
    const line = ui.make("again-line");
    if (!textLength) return document.body.replaceChildren(line);
    const report = ui.make("report");
    report.querySelector("h1").textContent = ui.text(title, titleLength);
    report.querySelector("p").textContent = ui.lines(text, textLength);
    document.body.replaceChildren(report, line);
  },
});
