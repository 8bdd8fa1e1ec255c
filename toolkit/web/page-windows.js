// The screens' windows on the page: a frame of the template "window" each, its caption bar
// and client area, and the pictures, labels and buttons in it (see page.js).

mergeInto(LibraryManager.library, {
  $pageFrame__deps: ["$ui"],
  $pageFrame: {
    // Writes where `frame` stands, how far down its caption bar reaches and the page's size
    // (CSS pixels) into the program's record at `out`.
    tell: function(frame, out) {
      const box = frame.getBoundingClientRect(), page = document.documentElement;
      const caption = frame.querySelector("header");
      const stands = {left: box.left, top: box.top, width: box.width, height: box.height,
                      pageWidth: page.clientWidth, pageHeight: page.clientHeight,
                      captionBottom: caption ? caption.getBoundingClientRect().bottom - box.top
                                             : 0};
      for (const name in ui.names.frame)
        HEAPF64[(out + ui.names.frame[name]) >> 3] = stands[name];
    },
  },
});

(() => {
  const calls = {
    web_create_window: function(id, name, nameLength, title, titleLength, framed, icon,
                                covering, black, width, height) {
      const frame = ui.make("window");
      frame.dataset.win = id;
      frame.dataset.name = ui.ascii(name, nameLength);
      frame.style.display = "none";
      if (!framed) frame.querySelector("header").remove();
      else if (!icon) frame.querySelector("header img").remove();
      else frame.querySelector("header img").src = ui.asset("program-icon.png");
      frame.caption = ui.text(title, titleLength);
      // A framed window is a dialog named by its title and described by its labels; one
      // with no frame shows no title and is a plain surface.
      if (framed) {
        const shown = frame.querySelector(".title");
        shown.id = "title-" + id;
        shown.textContent = frame.caption;
        frame.setAttribute("aria-labelledby", shown.id);
      } else {
        frame.removeAttribute("role");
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

    web_add_picture: function(window, id, file, fileLength, left, top, width, height) {
      ui.place("picture", window, id, left, top, width, height).src =
          ui.asset(ui.ascii(file, fileLength));
      return 1;
    },

    // A label of width -1 takes the size of its text. It describes its window.
    web_add_label: function(window, id, text, length, left, top, width, height) {
      const label = ui.place("label", window, id, left, top, width, height);
      label.textContent = ui.text(text, length);
      label.id = "label-" + id;
      const frame = ui.win[window], described = frame.getAttribute("aria-describedby");
      if (frame.hasAttribute("role"))
        frame.setAttribute("aria-describedby", described ? described + " " + label.id : label.id);
      return 1;
    },

    web_add_button: function(window, id, caption, length, left, top, width, height) {
      const button = ui.place("button", window, id, left, top, width, height);
      button.dataset.win = window;
      button.dataset.ctl = id;
      button.textContent = ui.text(caption, length);
      return 1;
    },

    web_set_label: function(id, text, length) {
      const label = ui.ctl[id];
      if (!label) return 0;
      label.textContent = ui.text(text, length);
      return 1;
    },

    web_set_title: function(window, title, length) {
      const frame = ui.win[window];
      if (!frame) return 0;
      frame.caption = ui.text(title, length);
      const shown = frame.querySelector(".title");
      if (shown) shown.textContent = frame.caption;
      return 1;
    },

    // Shows the window on top and writes where it stands into `out`.
    web_show__deps: ["$pageFrame"],
    web_show: function(window, out) {
      const frame = ui.win[window];
      if (!frame) return 0;
      frame.style.display = "";
      frame.style.zIndex = ++ui.z;
      const page = document.documentElement;
      pageFrame.tell(frame, out);
      // The click that led here lets the page take the whole screen, where the browser
      // allows.
      if (frame.classList.contains("covering") && document.fullscreenEnabled &&
          !document.fullscreenElement)
        page.requestFullscreen().catch(() => {});
      // A frame a script took off the page is not shown.
      return frame.isConnected ? 1 : 0;
    },

    // Writes where the window stands into `out`.
    web_frame__deps: ["$pageFrame"],
    web_frame: function(window, out) {
      const frame = ui.win[window];
      if (!frame || !frame.isConnected) return 0;
      pageFrame.tell(frame, out);
      return 1;
    },

    // Puts the window's top-left corner at (left, top); a drag by its caption bar keeps the
    // corner within the bounds given (CSS pixels, both ends included).
    web_place: function(window, left, top, minLeft, minTop, maxLeft, maxTop) {
      const frame = ui.win[window];
      frame.style.left = left + "px";
      frame.style.top = top + "px";
      frame.reach = {minLeft, minTop, maxLeft, maxTop};
    },

    web_hide: function(window) {
      const frame = ui.win[window];
      if (!frame) return 0;
      frame.style.display = "none";
      if (frame.classList.contains("covering") && document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
      return 1;
    },

    web_focus: function(id) {
      ui.ctl[id].focus({preventScroll: true});
    },
  };
  autoAddDeps(calls, "$ui");
  mergeInto(LibraryManager.library, calls);
})();
