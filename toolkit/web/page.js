// The page's side of the web toolkit: every element, every listener and every DOM call of
// the program, in four files of one job each:
//   page.js          the page's state, start-up and end;
//   page-windows.js  the screens' windows and their controls;
//   page-boxes.js    the message boxes and their alert sounds;
//   page-events.js   what the user does, queued as plain records, and the program's wait.
// Elements come from the templates of the page (shell.html), their look from its
// stylesheet; the ids, classes and data- attributes that the script, the stylesheet, the
// web suite and the bench share are listed in PageContract.md. The event kinds, the keys
// and the record's fields are known by name only: the program tells them with web_name
// before web_init (PageEvents.h).
//
// Emscripten JS libraries, each linked with --js-library; web_wait and web_forever suspend
// the program (Asyncify) and are listed as its asynchronous imports. Every call below uses
// the shared state `ui`, which autoAddDeps names as its dependency once a file.

mergeInto(LibraryManager.library, {
  $ui: {
    names: {},     // group -> name -> value, as web_name told them
    queue: [],     // user events not yet handed to the program
    wake: null,    // resolves the program's wait with the next event, while it waits
    win: [],       // window id -> its frame
    ctl: [],       // control id -> its element
    box: [],       // box id -> its open dialog
    z: 0,          // the stacking order of the latest window shown
    appTitle: "",  // the page's own title, given back while no screen names it
    // The program's UTF-16 text at `pointer`, `length` code units long.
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
    // A new element from the page's template `name`.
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
    // Hands `event` to the waiting program, or keeps it for its next wait.
    push: function(event) {
      const wake = ui.wake;
      ui.wake = null;
      if (wake) wake(event); else ui.queue.push(event);
    },
  },
});

(() => {
  const calls = {
    web_name: function(group, groupLength, name, nameLength, value) {
      const names = ui.names, key = ui.ascii(group, groupLength);
      (names[key] = names[key] || {})[ui.ascii(name, nameLength)] = value;
    },

    web_init__deps: ["$pageEvents"],
    web_init: function() {
      ui.appTitle = document.title;
      pageEvents.listen();
    },

    // Never returns: what follows program end.
    web_forever: function() {
      return Asyncify.handleAsync(() => new Promise(() => {}));
    },

    // A negative length gives the page its own title back.
    web_page_title: function(title, length) {
      document.title = length < 0 ? ui.appTitle : ui.text(title, length);
    },

    // Clears the page but for the line that offers the show again, after a report if any
    // (the page's ponyaraReport, shell.html, which gives the line the focus so that it is
    // heard).
    web_end__deps: ["$pageSound"],
    web_end: function(failed, title, titleLength, text, textLength) {
      if (failed) console.error("ponyara: the program failed");
      ui.queue.length = 0;
      pageSound.close();
      if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
      document.title = ui.appTitle;
      ponyaraReport(ui.text(title, titleLength), ui.text(text, textLength));
    },
  };
  autoAddDeps(calls, "$ui");
  mergeInto(LibraryManager.library, calls);
})();
