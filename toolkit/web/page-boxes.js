// The message boxes on the page: a modal dialog of the template "box" each, and the alert
// sound its kind plays as it opens, made with Web Audio (see page.js).

mergeInto(LibraryManager.library, {
  $pageSound__deps: ["$ui"],
  $pageSound: {
    audio: null,    // the page's one audio context, made at the first sound
    heard: false,   // whether the user has acted on the page yet, as its events tell
    tones: 0,       // notes still sounding
    // The alert sound of each kind of box, by the kind's name (BoxKindName, PageEvents.h),
    // as notes: [wave, frequency (Hz), start (s), length (s), loudness]. Information chimes,
    // stop buzzes low, a box with no icon dings.
    alerts: {
      information: [["sine", 1319, 0, 0.35, 0.3], ["sine", 1760, 0.1, 0.5, 0.25]],
      stop: [["square", 196, 0, 0.32, 0.12], ["square", 147, 0.08, 0.3, 0.1]],
      none: [["triangle", 988, 0, 0.3, 0.35]],
    },
    // Plays the alert sound of `alert`. A browser keeps a page silent until the user first
    // acts on it, so nothing is started before that.
    play: function(alert) {
      const Audio = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!pageSound.mayHear() || !Audio) return;
      const audio = pageSound.audio = pageSound.audio || new Audio();
      audio.resume().catch(() => {});
      const at = audio.currentTime + 0.01;
      for (const note of pageSound.alerts[alert]) {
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
        ++pageSound.tones;
        tone.onended = () => {
          // (After program end the context is closed and refuses.)
          if (--pageSound.tones == 0) audio.suspend().catch(() => {});
        };
        tone.start(at + start);
        tone.stop(at + start + length + 0.02);
      }
    },
    // The user's first act lets the page sound: a key, a press, or a click of any kind,
    // that of assistive technology too, which comes with no pointer or key before it.
    heardFrom: function() {
      pageSound.heard = true;
    },
    // Whether the user has acted on the page: as the browser tells, where it does.
    mayHear: function() {
      const activation = navigator.userActivation;
      return pageSound.heard || (activation ? activation.hasBeenActive : false);
    },
    // No sound any more: at program end.
    close: function() {
      if (pageSound.audio) pageSound.audio.close().catch(() => {});
    },
  },
});

(() => {
  const calls = {
    // `alert` names the box's kind (BoxKindName, PageEvents.h): its icon in the template
    // (data-icon, none for "none") and its sound; `caption` is its button's, `copy` what
    // Ctrl+C on it copies. A modal dialog, named by its title and described by its text.
    web_open_box__deps: ["$pageSound"],
    web_open_box: function(id, text, textLength, title, titleLength, alert, alertLength,
                           caption, captionLength, copy, copyLength) {
      // The page's first box, open since the page was read (shell.html), when it is this
      // box: taken over as it stands, and what was pressed on it meanwhile handed on below.
      const first = globalThis.ponyaraFirstBox && ponyaraFirstBox.takeOver
          ? ponyaraFirstBox.takeOver(id, ui.text(title, titleLength), ui.lines(text, textLength))
          : null;
      const dialog = first ? first.dialog : ui.make("box");
      dialog.dataset.box = id;
      const heading = dialog.querySelector(".title"), body = dialog.querySelector(".text");
      heading.textContent = ui.text(title, titleLength);
      body.textContent = ui.lines(text, textLength);
      heading.id = "box-title-" + id;
      body.id = "box-text-" + id;
      dialog.querySelector(".ok").textContent = ui.text(caption, captionLength);
      dialog.copy = ui.text(copy, copyLength);
      dialog.setAttribute("aria-labelledby", heading.id);
      dialog.setAttribute("aria-describedby", body.id);
      const kind = ui.ascii(alert, alertLength);
      for (const picture of dialog.querySelectorAll("[data-icon]"))
        if (picture.dataset.icon != kind) picture.remove();
      // Esc is the program's key. A box the browser closes by itself (the Back gesture, a
      // screen reader's dismiss) is answered, as Windows answers a box closed by its close
      // button; the program closes its boxes only once they are answered.
      // So is a box that leaves the page in any other way (a script removes it, or its
      // page), once.
      const answer = () => {
        if (ui.box[id] != dialog || dialog.answered) return;
        dialog.answered = true;
        ui.push({kind: ui.names.kind.Answer, control: id});
      };
      const refuse = event => event.preventDefault();
      dialog.addEventListener("cancel", refuse);
      dialog.addEventListener("close", answer);
      if (!first) document.body.append(dialog);
      ui.box[id] = dialog;
      const gone = new MutationObserver(() => { if (!dialog.isConnected) answer(); });
      for (const parent of [document.documentElement, document.body])
        gone.observe(parent, {childList: true});
      // Answered, or at program end: it no longer answers by itself.
      dialog.release = () => {
        gone.disconnect();
        dialog.removeEventListener("cancel", refuse);
        dialog.removeEventListener("close", answer);
      };
      if (!first) {
        dialog.showModal();
        dialog.querySelector(".ok").focus();
      }
      pageSound.play(kind);
      if (first) first.replay();
    },

    web_close_box: function(id) {
      const dialog = ui.box[id];
      delete ui.box[id];
      dialog.release();
      dialog.close();
      dialog.remove();
    },
  };
  autoAddDeps(calls, "$ui");
  mergeInto(LibraryManager.library, calls);
})();
