// What the parts of the web toolkit share about the page: the failure a call into it
// reports, its clock, the lengths and sizes its script takes, and the script's functions
// (the page script, page*.js).
#pragma once

#include <emscripten.h>

#include <cstdint>
#include <string_view>

#include "toolkit/Toolkit.h"
#include "toolkit/rules/Geometry.h"

// The page's script. Texts are UTF-16 with their length in code units, names ASCII with
// theirs in bytes; a function returning int returns 0 when the page lacks what it needs.
extern "C" {
void web_name(const char* group, int groupLength, const char* name, int nameLength, int value);
void web_init();
int web_wait(double timeoutMs, void* event);  // suspends the program (no timeout if infinite);
                                              // returns the kind
void web_forever();                           // suspends the program for good
int web_create_window(int id, const char* name, int nameLength, const char16_t* title,
                      int titleLength, int framed, int icon, int covering, int black, int width,
                      int height);
int web_add_picture(int window, int id, const char* file, int fileLength, int left, int top,
                    int width, int height);
int web_add_label(int window, int id, const char16_t* text, int length, int left, int top,
                  int width, int height);
int web_add_button(int window, int id, const char16_t* caption, int length, int left, int top,
                   int width, int height);
int web_set_label(int id, const char16_t* text, int length);
int web_set_title(int window, const char16_t* title, int length);
void web_page_title(const char16_t* title, int length);
int web_show(int window, void* frame);   // writes a PageFrame
int web_frame(int window, void* frame);  // writes a PageFrame
void web_place(int window, double left, double top, double minLeft, double minTop, double maxLeft,
               double maxTop);
int web_hide(int window);
void web_focus(int id);
void web_open_box(int id, const char16_t* text, int textLength, const char16_t* title,
                  int titleLength, const char* alert, int alertLength, const char16_t* caption,
                  int captionLength, const char16_t* copy, int copyLength);
void web_close_box(int id);
void web_release();  // at program end: the page's listeners and the boxes' watchers go
void web_end(int failed, const char16_t* title, int titleLength, const char16_t* text,
             int textLength);
}

namespace toolkit::web {

inline constexpr std::uint32_t kPageFailure = 1;      // the page lacks an element the call needs
inline constexpr std::uint32_t kStartFailure = 2;     // the browser cannot start the program
inline constexpr std::uint32_t kRefusedInterval = 3;  // a timer of 0 ms or less

constexpr Status Checked(int ok) { return ok ? Status::Ok() : Status::Failed(kPageFailure); }

inline std::uint64_t Now() { return static_cast<std::uint64_t>(emscripten_get_now()); }

// The page's clock as the press rules count it: whole milliseconds that wrap around.
inline std::uint32_t ClockMs(double ms) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

inline int Length(std::u16string_view text) { return static_cast<int>(text.size()); }
inline int Length(std::string_view text) { return static_cast<int>(text.size()); }

// CSS pixels at 96 dpi: 15 twips each. The browser scales them with its zoom and the
// display's pixel ratio.
inline int Css(int twips) { return TwipsToPixels(twips, kDefaultDpi); }

}  // namespace toolkit::web
