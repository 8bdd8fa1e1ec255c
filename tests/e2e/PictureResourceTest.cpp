// The pictures as the program carries them: bitmaps it draws with GDI alone, so that no
// image decoder or COM automation library is loaded once they are drawn; and a bitmap
// resource that is missing, cut short or damaged ends the program with its report.
#include <psapi.h>

#include <algorithm>
#include <cwctype>

#include "LayoutChecks.h"
#include "Session.h"

namespace e2e {
namespace {

using driver::Utf8;

constexpr int kInfoBubble = 201;  // the greeting screen's bitmap, drawn first

// The base names of the modules loaded in `process`, in lower case.
std::vector<std::wstring> ModuleNames(HANDLE process) {
  std::vector<HMODULE> modules(512);
  DWORD needed = 0;
  if (!K32EnumProcessModulesEx(process, modules.data(),
                               static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed,
                               LIST_MODULES_ALL))
    return {};
  modules.resize(std::min<std::size_t>(modules.size(), needed / sizeof(HMODULE)));
  std::vector<std::wstring> names;
  for (HMODULE module : modules) {
    wchar_t name[MAX_PATH] = {};
    if (!K32GetModuleBaseNameW(process, module, name, MAX_PATH)) continue;
    std::wstring lower(name);
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    names.push_back(lower);
  }
  return names;
}

TEST(PictureModules, NeitherTheImagingComponentNorOleAutomationOnceThePicturesAreDrawn) {
  Session show;
  ASSERT_NO_FATAL_FAILURE(show.StartAtForm1());
  const UINT dpi = driver::SystemDpi();
  // Both pictures on the screen, as the captured pixels show.
  ASSERT_NO_FATAL_FAILURE(ExpectPictureAt(show.FindScreen(Form::Form1), Form::Form1, dpi));
  HWND form2 = show.ReachScreen(Form::Form2);
  ASSERT_NE(form2, nullptr);
  ASSERT_NO_FATAL_FAILURE(ExpectPictureAt(form2, Form::Form2, dpi));
  const std::vector<std::wstring> names = ModuleNames(show.program().process());
  ASSERT_NE(std::find(names.begin(), names.end(), L"user32.dll"), names.end())
      << "the module list was not read";
  for (const wchar_t* unwanted : {L"windowscodecs.dll", L"oleaut32.dll"}) {
    const bool loaded = std::find(names.begin(), names.end(), unwanted) != names.end();
    EXPECT_FALSE(loaded) << Utf8(unwanted) << " is loaded";
  }
  ASSERT_NO_FATAL_FAILURE(show.CloseVisibleScreen());
}

// The bitmap resource `id` of the program at `exe`, as it is stored.
std::vector<unsigned char> BitmapOf(const std::wstring& exe, int id) {
  HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!module) return {};
  std::vector<unsigned char> bytes;
  if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), RT_BITMAP)) {
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    if (data) bytes.assign(data, data + SizeofResource(module, found));
  }
  FreeLibrary(module);
  return bytes;
}

// Writes every resource of `from` into the executable `update` is open on, the bitmap `id`
// as `bitmap` (none if empty). (Wine's UpdateResourceW removes no resource, so the copy
// starts with none and takes back all the others.)
struct Rewrite {
  HMODULE from;
  HANDLE update;
  int id;
  const std::vector<unsigned char>* bitmap;
  bool failed = false;
};

BOOL CALLBACK CopyLanguage(HMODULE module, LPCWSTR type, LPCWSTR name, WORD language,
                           LONG_PTR context) {
  auto& rewrite = *reinterpret_cast<Rewrite*>(context);
  std::vector<unsigned char> bytes;
  if (type == RT_BITMAP && name == MAKEINTRESOURCEW(rewrite.id)) {
    bytes = *rewrite.bitmap;
  } else if (HRSRC found = FindResourceExW(module, type, name, language)) {
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(module, found)));
    if (data) bytes.assign(data, data + SizeofResource(module, found));
  }
  if (!bytes.empty() && !UpdateResourceW(rewrite.update, type, name, language, bytes.data(),
                                         static_cast<DWORD>(bytes.size())))
    rewrite.failed = true;
  return TRUE;
}

BOOL CALLBACK CopyName(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
  return EnumResourceLanguagesW(module, type, name, CopyLanguage, context);
}

BOOL CALLBACK CopyType(HMODULE module, LPWSTR type, LONG_PTR context) {
  return EnumResourceNamesW(module, type, CopyName, context);
}

bool WriteWithBitmap(const std::wstring& from, const std::wstring& exe, int id,
                     const std::vector<unsigned char>& bitmap) {
  Rewrite rewrite{LoadLibraryExW(from.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE),
                  BeginUpdateResourceW(exe.c_str(), TRUE), id, &bitmap};
  const bool copied =
      rewrite.from && rewrite.update &&
      EnumResourceTypesW(rewrite.from, CopyType, reinterpret_cast<LONG_PTR>(&rewrite)) &&
      !rewrite.failed;
  if (rewrite.from) FreeLibrary(rewrite.from);
  return rewrite.update && EndUpdateResourceW(rewrite.update, !copied) && copied;
}

struct DamageCase {
  const char* name;
  // Makes the damaged resource from the good one; empty: the resource is removed.
  std::vector<unsigned char> (*damage)(std::vector<unsigned char> good);
  DWORD error;  // the system error the report names
};

const DamageCase kDamageCases[] = {
    {"Missing", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; },
     ERROR_RESOURCE_NAME_NOT_FOUND},
    // Two bytes short, its last run or the end of the bitmap: what follows it in the file
    // (padding, as a rule) is no part of it.
    {"CutShortInItsPixels",
     [](std::vector<unsigned char> good) {
       good.resize(good.size() - 2);
       return good;
     },
     ERROR_INVALID_DATA},
    {"CutShortInItsHeader",
     [](std::vector<unsigned char> good) {
       good.resize(20);
       return good;
     },
     ERROR_INVALID_DATA},
    {"TwentyFourBitsAPixel",
     [](std::vector<unsigned char> good) {
       good[14] = 24;  // biBitCount
       return good;
     },
     ERROR_INVALID_DATA},
    {"PixelsBeyondItsPalette",
     [](std::vector<unsigned char> good) {
       good[32] = 1;  // biClrUsed: one colour, where the pixels use several
       return good;
     },
     ERROR_INVALID_DATA},
    {"RunBeyondItsRow",
     [](std::vector<unsigned char> good) {
       good[40 + 4 * good[32]] = 200;  // the first run's count, past the bitmap's width
       return good;
     },
     ERROR_INVALID_DATA},
};

class DamagedPicture : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPicture, EndsTheProgramWithItsReportBeforeAnyBox) {
  const DamageCase c = GetParam();
  const std::string name(c.name);
  const std::wstring exe =
      TheConfig().workFolder + L"\\damaged-" + std::wstring(name.begin(), name.end()) + L".exe";
  ASSERT_TRUE(CopyFileW(TheConfig().exe.c_str(), exe.c_str(), FALSE)) << GetLastError();
  const std::vector<unsigned char> good = BitmapOf(exe, kInfoBubble);
  ASSERT_GT(good.size(), 500u) << "the program carries no bitmap " << kInfoBubble;
  const std::vector<unsigned char> damaged = c.damage(good);
  ASSERT_TRUE(WriteWithBitmap(TheConfig().exe, exe, kInfoBubble, damaged)) << GetLastError();
  ASSERT_EQ(BitmapOf(exe, kInfoBubble), damaged) << "the copy was not changed";

  Session show;
  driver::StartOptions options;
  options.exe = exe;
  options.workingFolder = TheConfig().workFolder;
  ASSERT_NO_FATAL_FAILURE(show.Start(options));
  HWND box = show.program().WaitForBox();
  ASSERT_NE(box, nullptr) << "no report";
  const driver::BoxView view = driver::ReadBox(box);
  EXPECT_EQ(view.title, L"エラー");
  wchar_t code[16] = {};
  swprintf(code, 16, L"0x%08X", static_cast<unsigned>(c.error));
  EXPECT_EQ(view.text.rfind(L"コントロールの作成に失敗しました。\r\n", 0), 0u) << Utf8(view.text);
  EXPECT_NE(view.text.find(code), std::wstring::npos) << Utf8(view.text);
  EXPECT_EQ(view.icon, driver::BoxIcon::Stop);
  ASSERT_TRUE(show.program().ClickOk(box));
  DWORD exitCode = 0;
  ASSERT_TRUE(show.program().WaitForExit(5s, exitCode));
  EXPECT_EQ(exitCode, 1u);
}

INSTANTIATE_TEST_SUITE_P(Bitmaps, DamagedPicture, testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
