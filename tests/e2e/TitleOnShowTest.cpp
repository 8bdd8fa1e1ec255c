// Driven by another program as automation and assistive tools drive it (BM_CLICK by
// SendMessage, a press every 50 ms), every screen comes to the front with the day's title:
// a screen reader announces the title it reads the moment the window appears. Eight weeks
// of yes answers, on a quiet machine and with every core busy.
#include <algorithm>
#include <vector>

#include "Session.h"

namespace e2e {
namespace {

constexpr DWORD kBetweenPresses = 50;  // ms
constexpr int kWeeks = 8;
// Longer than any run of the case: the burners stop by themselves if the test cannot.
constexpr ULONGLONG kBurnAtMostMs = 180'000;

// One busy thread per processor while it lives.
class CpuBurners {
 public:
  CpuBurners() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    deadline_ = GetTickCount64() + kBurnAtMostMs;
    for (DWORD i = 0; i < std::max<DWORD>(system.dwNumberOfProcessors, 1); ++i)
      if (HANDLE thread = CreateThread(nullptr, 0, &Burn, this, 0, nullptr))
        threads_.push_back(thread);
  }
  ~CpuBurners() {
    InterlockedExchange(&stop_, 1);
    WaitForMultipleObjects(static_cast<DWORD>(threads_.size()), threads_.data(), TRUE, 10'000);
    for (HANDLE thread : threads_) CloseHandle(thread);
  }
  CpuBurners(const CpuBurners&) = delete;
  CpuBurners& operator=(const CpuBurners&) = delete;
  std::size_t count() const { return threads_.size(); }

 private:
  static DWORD WINAPI Burn(void* self) {
    auto& burners = *static_cast<CpuBurners*>(self);
    volatile unsigned long long spin = 0;
    while (!InterlockedCompareExchange(&burners.stop_, 0, 0) &&
           GetTickCount64() < burners.deadline_)
      for (int i = 0; i < 100'000; ++i) spin = spin + 1;
    return 0;
  }

  std::vector<HANDLE> threads_;
  volatile LONG stop_ = 0;
  ULONGLONG deadline_ = 0;
};

// The title as a screen reader asks for it: a WM_GETTEXT the program answers itself.
std::wstring TitleByMessage(HWND window) {
  wchar_t title[256] = {};
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutW(window, WM_GETTEXT, std::size(title), reinterpret_cast<LPARAM>(title),
                           SMTO_ABORTIFHUNG, driver::kMessageTimeoutMs, &length))
    return L"(no answer)";
  return std::wstring(title, std::min<std::size_t>(length, std::size(title) - 1));
}

// A press of the yes button: its click plays the opening, whose boxes this program answers
// meanwhile, so it is sent from a thread of its own.
DWORD WINAPI PressInThread(void* button) {
  SendMessageW(static_cast<HWND>(button), BM_CLICK, 0, 0);
  return 0;
}

class TitleOnShow : public testing::TestWithParam<bool> {};

TEST_P(TitleOnShow, EveryScreenAppearsWithTheDaysTitleWhenPressedBySendMessage) {
  const bool loaded = GetParam();
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.Start());
  driver::Program& program = show.program();
  std::vector<std::string> wrong;
  int read = 0;

  // Answers the five opening boxes, a press every 50 ms; then the screen that comes up.
  const auto passOpening = [&]() -> HWND {
    for (int i = 0; i < 5; ++i) {
      HWND box = program.WaitForBox();
      if (!box) return nullptr;
      Sleep(kBetweenPresses);
      SendMessageW(driver::Child(box, driver::kBoxOk), BM_CLICK, 0, 0);
    }
    HWND screen = nullptr;
    driver::WaitFor([&] { return (screen = program.TheVisibleScreen()) != nullptr; }, 5s);
    return screen;
  };
  // The title of `screen`, read at once, against `form`'s on `day`.
  const auto check = [&](HWND screen, Form form, int day) {
    ++read;
    const std::wstring title = TitleByMessage(screen);
    if (screen != show.FindScreen(form) || title != TitleFor(form, day))
      wrong.push_back("day " + std::to_string(day) + " " + TextOf(form).name + ": \"" +
                      driver::Utf8(title) + "\"");
  };

  std::optional<CpuBurners> burners;
  if (loaded) burners.emplace();
  HWND screen = passOpening();
  ASSERT_NE(screen, nullptr) << "no screen after the opening";
  for (int answer = 0; answer < kWeeks * kDaysInWeek; ++answer) {
    const int day = answer % kDaysInWeek;
    for (Form form : kShowDay) {
      check(screen, form, day);
      if (form == Form::Form4) break;
      Sleep(kBetweenPresses);
      SendMessageW(driver::Child(screen, driver::kCommand1), BM_CLICK, 0, 0);
      HWND next = nullptr;
      ASSERT_TRUE(driver::WaitFor(
          [&] { return (next = program.TheVisibleScreen()) != nullptr && next != screen; }, 5s))
          << "no screen after " << TextOf(form).name << " on day " << day;
      screen = next;
    }
    Sleep(kBetweenPresses);
    HANDLE press = CreateThread(nullptr, 0, &PressInThread,
                                driver::Child(screen, driver::kCommand1), 0, nullptr);
    ASSERT_NE(press, nullptr);
    screen = passOpening();
    WaitForSingleObject(press, 10'000);
    CloseHandle(press);
    ASSERT_NE(screen, nullptr) << "no screen after the opening of day " << answer + 1;
  }
  burners.reset();
  EXPECT_TRUE(wrong.empty()) << wrong.size() << " of " << read
                             << " titles wrong as shown, first: " << wrong.front();
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleOnShow, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "EveryCoreBusy" : "Quiet");
                         });

}  // namespace
}  // namespace e2e
