// The operations' names in the fatal report (toolkit/rules/FatalReport.h).
#include <cstddef>
#include <iterator>

#include "toolkit/rules/FatalReport.h"

namespace toolkit {

namespace {

// In the order of Operation.
constexpr std::u16string_view kOperationNames[] = {
    u"起動",                    // StartUp
    u"ウィンドウの作成",        // BuildWindow
    u"コントロールの作成",      // BuildControl
    u"タイマーの開始",          // StartTimer
    u"ウィンドウの表示",        // Show
    u"ウィンドウの非表示",      // Hide
    u"タイトルの設定",          // SetTitle
    u"ラベルの設定",            // SetLabel
    u"表示倍率に合わせた配置",  // Relayout
    u"表示範囲に合わせた移動",  // KeepInReach
    u"メッセージの受信",        // ReadMessages
};
static_assert(std::size(kOperationNames) == static_cast<std::size_t>(Operation::ReadMessages) + 1,
              "a name for every operation");

}  // namespace

std::u16string_view OperationName(Operation operation) {
  const auto index = static_cast<std::size_t>(operation);
  return index < std::size(kOperationNames) ? kOperationNames[index] : u"不明な操作";
}

}  // namespace toolkit
