#include "Icons.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Capture.h"
#include "WindowQuery.h"

namespace driver {

namespace {

// Icons rendered into a bitmap of the given size over a plain background, as 0x00RRGGBB.
std::vector<std::uint32_t> RenderIcon(HICON icon, int width, int height, POINT at, int size,
                                      COLORREF background) {
  return DrawnPixels(width, height, [&](HDC memory, HDC) {
    HBRUSH brush = CreateSolidBrush(background);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, brush);
    DeleteObject(brush);
    DrawIconEx(memory, at.x, at.y, icon, size, size, 0, nullptr, DI_NORMAL);
  });
}

int ChannelDistance(std::uint32_t a, std::uint32_t b) {
  int worst = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d =
        std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    worst = std::max(worst, d);
  }
  return worst;
}

// Share of pixels that match within a small colour distance.
double Likeness(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  if (a.empty() || a.size() != b.size()) return 0.0;
  std::size_t same = 0;
  for (std::size_t i = 0; i < a.size(); ++i) same += ChannelDistance(a[i], b[i]) <= 24;
  return static_cast<double>(same) / static_cast<double>(a.size());
}

// Wine keeps a GDI handle table for each process where the PEB's GdiSharedHandleTable
// points, with entries laid out as below; a used entry has a type. GetGuiResources gives 0
// there, so the used entries are the count.

}  // namespace

// What the box's icon static shows, read once from the screen.
static BoxIcon ShownIcon(HWND box, HWND iconStatic) {
  // The icon handle belongs to the other process; compare what it shows with the
  // system's own icons drawn here at the same size.
  const Rect area = ClientRectOnScreen(iconStatic);
  const int width = area.width(), height = area.height();
  if (width <= 0 || height <= 0) return BoxIcon::Other;
  // The icon static may not have painted yet when the box first shows.
  std::vector<std::uint32_t> shown;
  COLORREF corner = 0;
  bool blank = true;
  WaitFor(
      [&] {
        UpdateWindow(box);
        const Capture shot = Capture::Desktop();
        corner = shot.pixel(area.left, area.top);
        shown.clear();
        for (int y = 0; y < height; ++y)
          for (int x = 0; x < width; ++x) {
            const COLORREF c = shot.pixel(area.left + x, area.top + y);
            shown.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
          }
        const std::uint32_t background =
            (GetRValue(corner) << 16) | (GetGValue(corner) << 8) | GetBValue(corner);
        blank = std::all_of(shown.begin(), shown.end(),
                            [&](std::uint32_t p) { return p == background; });
        return !blank;
      },
      1s);
  // It holds an icon but shows none.
  if (blank) return BoxIcon::Other;
  // The box may draw the icon at the system size, at the static's size, scaled for the
  // display, at the corner or centred: take the best fit of each icon.
  const int sizes[] = {std::min(width, height), GetSystemMetrics(SM_CXICON), 32, 48};
  const auto likeness = [&](LPCWSTR which) {
    HICON mine = LoadIconW(nullptr, which);
    double best = 0.0;
    for (int size : sizes)
      for (POINT at : {POINT{0, 0}, POINT{(width - size) / 2, (height - size) / 2}})
        best = std::max(best, Likeness(shown, RenderIcon(mine, width, height, at, size, corner)));
    return best;
  };
  const double stop = likeness(IDI_HAND);
  const double information = likeness(IDI_ASTERISK);
  if (stop >= 0.8 && stop > information + 0.05) return BoxIcon::Stop;
  if (information >= 0.8 && information > stop + 0.05) return BoxIcon::Information;
  return BoxIcon::Other;
}

BoxIcon IconOf(HWND box) {
  HWND iconStatic = Child(box, kBoxIcon);
  if (!iconStatic) return BoxIcon::None;
  DWORD_PTR icon = 0;
  if (!SendMessageTimeoutW(iconStatic, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                           &icon) ||
      icon == 0 || !IsWindowVisible(iconStatic))
    return BoxIcon::None;
  // Read again while it shows no known icon: on a loaded machine it may be painted late.
  BoxIcon shown = BoxIcon::Other;
  WaitFor(
      [&] {
        shown = ShownIcon(box, iconStatic);
        return shown != BoxIcon::Other;
      },
      2s);
  return shown;
}

const char* Name(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::None:
      return "none";
    case BoxIcon::Stop:
      return "stop";
    case BoxIcon::Information:
      return "information";
    case BoxIcon::Other:
      return "other";
  }
  return "?";
}

BoxView ReadBox(HWND box) {
  BoxView view;
  view.window = box;
  view.title = TextOf(box);
  view.text = ChildText(box, kBoxText);
  view.icon = IconOf(box);
  view.owner = Owner(box);
  return view;
}

}  // namespace driver
