// What the user does on the page, queued as plain records of the kinds and fields that
// PageEvents.h names, and the program's wait for them (see page.js).

mergeInto(LibraryManager.library, {
  $pageEvents__deps: ["$ui", "$pageSound"],
  $pageEvents: {
    drag: null,      // {id, end} of the pointer that drags a window, while one does
    listening: [],   // {target, type, listener, capture} of every listener of listen()
    // Listens on `target` until program end.
    on: function(target, type, listener, capture) {
      target.addEventListener(type, listener, capture);
      pageEvents.listening.push({target, type, listener, capture});
    },
    // Listens to the keys, pointers, clicks and copies of the whole page, once, at start-up.
    listen: function() {
      const on = pageEvents.on;
      const kind = ui.names.kind, keys = ui.names.key, flag = ui.names.flag;
      // A key the browser cannot name (WebKit's Tab with Shift held) goes by its place on
      // the keyboard.
      const nameOf = event => event.key == "Unidentified" ? event.code : event.key;
      on(document, "keydown", event => {
        pageSound.heardFrom();
        const name = nameOf(event);
        const key = keys[name] ?? ui.names.event.otherKey;
        // The program's own keys are not the browser's.
        if (name in keys) event.preventDefault();
        ui.push({kind: kind.Key, key,
                 flags: (event.shiftKey ? flag.shift : 0) | (event.repeat ? flag.repeated : 0)});
      }, true);
      on(document, "keyup", event => {
        if (nameOf(event) in keys) event.preventDefault();
      }, true);
      on(document, "pointerdown", event => {
        pageSound.heardFrom();
        // Where and when a button (a screen's, a close box, a box's OK) was pressed, for the
        // click that follows.
        const pressed = event.target.closest("button");
        if (pressed && event.button == 0)
          pressed.press = {pressedAt: event.timeStamp, pressedX: Math.round(event.clientX),
                           pressedY: Math.round(event.clientY)};
        const caption = event.target.closest(".window > header");
        if (!caption || event.target.closest(".close") || event.button != 0) return;
        // Dragging a window by its caption bar, by the one pointer that started it, within
        // the bounds the program gave (web_place): the bar stays in reach.
        const drag = pageEvents.drag;
        if (drag && drag.id != event.pointerId) return;
        if (drag) drag.end({pointerId: drag.id});  // its end was never seen
        const frame = caption.parentElement, ratio = devicePixelRatio, id = event.pointerId;
        const x = event.clientX, y = event.clientY;
        const left = parseFloat(frame.style.left), top = parseFloat(frame.style.top);
        const snap = value => Math.round(value * ratio) / ratio + "px";
        const within = (value, low, high) => Math.max(low, Math.min(value, high));
        const move = m => {
          const bounds = frame.reach;
          if (m.pointerId != id || !bounds) return;
          frame.style.left = snap(within(left + m.clientX - x, bounds.minLeft, bounds.maxLeft));
          frame.style.top = snap(within(top + m.clientY - y, bounds.minTop, bounds.maxTop));
        };
        const ends = ["pointerup", "pointercancel", "lostpointercapture"];
        const done = m => {
          if (m.pointerId != id) return;
          pageEvents.drag = null;
          caption.removeEventListener("pointermove", move);
          for (const end of ends) caption.removeEventListener(end, done);
        };
        pageEvents.drag = {id, end: done};
        caption.setPointerCapture(id);
        caption.addEventListener("pointermove", move);
        for (const end of ends) caption.addEventListener(end, done);
      }, true);
      // The page's visible area changed: the program brings every shown window back in
      // reach (one such event waiting is enough).
      const resized = () => {
        if (!ui.queue.some(queued => queued.kind == kind.Resize)) ui.push({kind: kind.Resize});
      };
      on(globalThis, "resize", resized);
      if (globalThis.visualViewport) on(visualViewport, "resize", resized);
      // A press on a window outside its buttons leaves the focus where it is, as on Windows.
      on(document, "mousedown", event => {
        if (event.target.closest(".window") && !event.target.closest("button[data-ctl]"))
          event.preventDefault();
      }, true);
      on(document, "click", event => {
        pageSound.heardFrom();
        const target = event.target;
        const button = target.closest("button[data-ctl]");
        const dialog = target.closest("dialog[data-box]");
        const frame = target.closest(".window");
        // Keys never click here (the page takes them first), so a click without a pointer
        // (detail 0) comes from assistive technology or voice control: it presses too, with
        // no press of its own.
        const clicked = target.closest("button");
        const press = (event.detail > 0 && clicked && clicked.press) || {pressedAt: NaN};
        if (clicked) delete clicked.press;
        if (button)
          ui.push(Object.assign({kind: kind.Click, window: +button.dataset.win,
                                 control: +button.dataset.ctl}, press));
        else if (dialog && target.closest(".close, .ok"))
          ui.push(Object.assign({kind: kind.Answer, control: +dialog.dataset.box}, press));
        else if (frame && target.closest(".close"))
          ui.push(Object.assign({kind: kind.Close, window: +frame.dataset.win}, press));
      });
      // Ctrl+C on an open box copies the innermost one whole, as the program wrote it out;
      // its texts are not for selecting.
      on(document, "copy", event => {
        const box = [...document.querySelectorAll("dialog[data-box][open]")].pop();
        if (!box || !event.clipboardData) return;
        event.clipboardData.setData("text/plain", box.copy);
        event.preventDefault();
      });
    },
  },
});

(() => {
  const calls = {
    // At program end: the page's listeners go, a drag in hand ends, and every box still open
    // stops watching for its leaving, so that nothing is queued any more.
    web_release__deps: ["$pageEvents"],
    web_release: function() {
      // (The build's minifier spells no destructuring.)
      for (const heard of pageEvents.listening.splice(0))
        heard.target.removeEventListener(heard.type, heard.listener, heard.capture);
      if (pageEvents.drag) pageEvents.drag.end({pointerId: pageEvents.drag.id});
      for (const dialog of ui.box) if (dialog) dialog.release();
    },

    // Waits up to `timeoutMs` (for ever when it is infinite) for the page's next event;
    // writes it to `out` and returns its kind, or the kind None when the time is up.
    web_wait: function(timeoutMs, out) {
      return Asyncify.handleAsync(async () => {
        let event = ui.queue.shift();
        if (!event) {
          // While the program waits with every event handled, the page says so (for a
          // test, a barrier: what has not happened by then is not going to from them).
          const root = document.documentElement;
          root.setAttribute("data-waiting", "");
          event = await new Promise(resolve => {
            // At rest the program waits for the next event alone: no timer is asked for.
            const timer = Number.isFinite(timeoutMs)
                ? setTimeout(() => { ui.wake = null; resolve(null); }, timeoutMs) : null;
            ui.wake = e => { if (timer !== null) clearTimeout(timer); resolve(e); };
          });
          root.removeAttribute("data-waiting");
        }
        if (!event) return ui.names.kind.None;
        const field = ui.names.field;
        for (const name of ["window", "control", "key", "flags", "pressedX", "pressedY"])
          HEAP32[(out + field[name]) >> 2] = event[name] | 0;
        HEAPF64[(out + field.pressedAt) >> 3] = event.pressedAt ?? NaN;
        return event.kind;
      });
    },
  };
  autoAddDeps(calls, "$ui");
  mergeInto(LibraryManager.library, calls);
})();
