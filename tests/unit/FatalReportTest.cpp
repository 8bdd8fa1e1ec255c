// The fatal report's wording for each operation, as a person reads it, and the operation a
// window's own failure reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ShowData.h"
#include "tests/unit/ShowFixture.h"
#include "toolkit/rules/FatalReport.h"

namespace {

using toolkit::Operation;

const struct {
  Operation operation;
  std::u16string_view name;
} kOperations[] = {
    {Operation::StartUp, u"起動"},
    {Operation::BuildWindow, u"ウィンドウの作成"},
    {Operation::BuildControl, u"コントロールの作成"},
    {Operation::StartTimer, u"タイマーの開始"},
    {Operation::Show, u"ウィンドウの表示"},
    {Operation::Hide, u"ウィンドウの非表示"},
    {Operation::SetTitle, u"タイトルの設定"},
    {Operation::SetLabel, u"ラベルの設定"},
    {Operation::Relayout, u"表示倍率に合わせた配置"},
    {Operation::KeepInReach, u"表示範囲に合わせた移動"},
    {Operation::ReadMessages, u"メッセージの受信"},
};

TEST(FatalReport, EachOperationIsNamedInItsOwnWords) {
  for (const auto& c : kOperations) {
    const std::u16string expected =
        std::u16string(c.name) + u"に失敗しました。\r\nエラー 0x0000000E";
    EXPECT_EQ(toolkit::FatalReportText(c.operation, 14, u""), expected)
        << static_cast<int>(c.operation);
  }
}

TEST(FatalReport, TheSystemsTextLosesItsTrailingLineBreakAndSpaces) {
  const struct {
    std::u16string_view systemText;
    std::u16string reason;
  } cases[] = {
      {u"メモリが不足しています。\r\n", u"メモリが不足しています。"},
      {u"メモリが不足しています。 ", u"メモリが不足しています。"},
      {u"メモリが不足しています。 \r\n", u"メモリが不足しています。"},
      {u"Not enough memory.  \r\n", u"Not enough memory."},
      {u" \r\n", u""},
  };
  for (const auto& c : cases) {
    const std::u16string reason =
        c.reason.empty() ? u"エラー 0x00000008" : c.reason + u"（0x00000008）";
    EXPECT_EQ(toolkit::FatalReportText(Operation::Show, 8, c.systemText),
              u"ウィンドウの表示に失敗しました。\r\n" + reason);
  }
}

// A failure a window meets on its own (laying itself out at a new DPI, keeping itself in
// reach) reports that operation, whichever it is.
TEST(FatalReport, AWindowsOwnFailureReportsItsOperation) {
  for (const Operation operation : {Operation::Relayout, Operation::KeepInReach, Operation::Show}) {
    testing_support::ScriptedToolkit tk;
    app::Show show(tk);
    tk.start([&] { show.Start(); });
    tk.windowFailure("Form1", operation);
    EXPECT_EQ(tk.fatalOperation(), operation) << static_cast<int>(operation);
  }
}

TEST(FatalReport, NamesTheOperationAndTheSystemsReasonUnderItsOwnTitle) {
  EXPECT_EQ(toolkit::kFatalReportTitle, u"エラー");
  // None of the show's own titles, so the report is never taken for part of the show.
  const showdata::Show& show = showdata::TheShow();
  std::vector<std::u16string> titles = {show.applicationTitle, show.warningBox.title};
  for (const auto* table : {&show.standardTitles, &show.questionTitles})
    titles.insert(titles.end(), table->begin(), table->end());
  for (const auto* boxes : {&show.openingBoxes, &show.closingBoxes})
    for (const showdata::Box& box : *boxes) titles.push_back(box.title);
  for (const showdata::Screen& screen : show.screens) titles.push_back(screen.initialTitle);
  for (const std::u16string& title : titles) EXPECT_NE(toolkit::kFatalReportTitle, title);
  const struct {
    toolkit::Operation operation;
    std::uint32_t code;
    std::u16string systemText;
    std::u16string report;
  } cases[] = {
      {toolkit::Operation::Show, 5, u"アクセスが拒否されました。\r\n",
       u"ウィンドウの表示に失敗しました。\r\nアクセスが拒否されました。\uFF080x00000005\uFF09"},
      {toolkit::Operation::Relayout, 0x88982F50u, u"",
       u"表示倍率に合わせた配置に失敗しました。\r\nエラー 0x88982F50"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(toolkit::FatalReportText(c.operation, c.code, c.systemText), c.report);
}

}  // namespace
