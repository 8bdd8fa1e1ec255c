// What the user does on the page, queued as plain records of the kinds and fields that
// PageEvents.h names, and the program's wait for them (see page.js).

mergeInto(LibraryManager.library, {
  $pageEvents__deps: ["$ui", "$pageSound"],
  $pageEvents: {
    // How much of a caption bar a drag leaves inside the page across (CSS px); all of its
    // height stays inside.
    captionKept: 48,
    // Listens to the keys, pointers and clicks of the whole page, once, at start-up.
    listen: function() {
      const kind = ui.names.kind, keys = ui.names.key, flag = ui.names.flag;
      // A key the browser cannot name (WebKit's Tab with Shift held) goes by its place on
      // the keyboard.
      const nameOf = event => event.key == "Unidentified" ? event.code : event.key;
      document.addEventListener("keydown", event => {
        if (ui.ended) return;
        pageSound.heardFrom();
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
        pageSound.heardFrom();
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
          const page = document.documentElement, kept = pageEvents.captionKept;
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
  },
});

(() => {
  const calls = {
    // Waits up to `timeoutMs` (for ever when it is infinite) for the page's next event;
    // writes it to `out` and returns its kind, or the kind None when the time is up.
    web_wait: function(timeoutMs, out) {
      return Asyncify.handleAsync(async () => {
        let event = ui.queue.shift();
        if (!event) {
          event = await new Promise(resolve => {
            // At rest the program waits for the next event alone: no timer is asked for.
            const timer = Number.isFinite(timeoutMs)
                ? setTimeout(() => { ui.wake = null; resolve(null); }, timeoutMs) : null;
            ui.wake = e => { if (timer !== null) clearTimeout(timer); resolve(e); };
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
  };
  autoAddDeps(calls, "$ui");
  mergeInto(LibraryManager.library, calls);
})();
