// What the program shows, character for character: titles, labels, captions and the
// eight message boxes. Compared as code points, so full-width and ASCII forms of the
// same punctuation never pass for each other.
#pragma once

#include <array>
#include <string>

#include "Driver.h"

namespace e2e {

inline constexpr int kDaysInWeek = 6;  // Monday to Friday, then the Sunday special

inline const std::array<std::wstring, kDaysInWeek> kStandardTitles = {
    L"ぽにゃら？！（月）", L"ぽにゃら？！（火）", L"ぽにゃら？！（水）",
    L"ぽにゃら？！（木）", L"ぽにゃら？！（金）", L"ぽにゃら？！<増刊>（日）",
};

inline const std::array<std::wstring, kDaysInWeek> kQuestionTitles = {
    L"ぽにゃら？!(月)",    L"ぽにゃら？!(火)",    L"ぽにゃら？！（水）",
    L"ぽにゃら？！（木）", L"ぽにゃら？！（金）", L"ぽにゃら？！<増刊>（日）",
};

inline constexpr int kFriday = 4;
inline constexpr int kSunday = 5;

inline const std::wstring kTomorrowText = L"それじゃあ、明日もまた見てくれるかな？";
inline const std::wstring kNextWeekText = L"それじゃあ、来週もまた見てくれるかな？";

// The four screens of a show day, in the order they come.
enum class Form { Form1, Form2, Form3, Form4 };
inline constexpr Form kShowDay[] = {Form::Form1, Form::Form2, Form::Form3, Form::Form4};

struct ScreenText {
  const char* name;
  std::wstring label;             // Label1 (Form4's is the tomorrow text until the first Friday)
  std::wstring command1;          // caption of Command1
  std::wstring command2;          // caption of Command2, Form4 only
  bool question;                  // titled from the question table
  int clientWidth, clientHeight;  // twips
  int focused;                    // child id holding the focus when first shown
};

inline const ScreenText& TextOf(Form form) {
  static const ScreenText texts[] = {
      {"Form1", L"こんにちわっ ！", L"こんにちはー！", L"", false, 2970, 1335, driver::kCommand1},
      {"Form2", L"いや～、今日も暑いねぇ", L"そうですねっ！(Y)", L"", false, 3030, 1380,
       driver::kCommand1},
      {"Form3", L"今日で１００日連続真夏日だってね", L"そうですねっ！（Y）", L"", false, 3780, 1350,
       driver::kCommand1},
      {"Form4", kTomorrowText, L"ぽにゃらー！（Y）", L"ぺけにゃらー！（N）", true, 4335, 1350,
       driver::kCommand1},
  };
  return texts[static_cast<int>(form)];
}

inline const std::wstring& TitleFor(Form form, int day) {
  return TextOf(form).question ? kQuestionTitles[day] : kStandardTitles[day];
}

struct BoxText {
  std::wstring text;
  std::wstring title;
  driver::BoxIcon icon;
};

inline const std::array<BoxText, 5> kOpeningBoxes = {{
    {L"　　　　 ぴ", L"時報", driver::BoxIcon::None},
    {L"　　　　 ぴ", L"時報", driver::BoxIcon::None},
    {L"　　　　 ぴ", L"時報", driver::BoxIcon::None},
    {L"　　ぴ～～ん！", L"時報", driver::BoxIcon::None},
    {L"たったたたららん♪\r\n（いつものテーマ）", L"今日も始まりました！",
     driver::BoxIcon::Information},
}};

inline const BoxText kWarningBox = {L"ハードディスクを初期化します", L"警告",
                                    driver::BoxIcon::Stop};

inline const std::array<BoxText, 2> kClosingBoxes = {{
    {L"ってゆうのはウソ！\r\n\r\nノリ良く行きましょう！（謎）", L"ゴメンネ！(^^;",
     driver::BoxIcon::Information},
    {L"制作・著作\r\n\r\nＱＵＩＭＢＡＬＴ（仮）", L"おしまい", driver::BoxIcon::Information},
}};

}  // namespace e2e
