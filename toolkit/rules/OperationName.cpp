// The operations' names in the fatal report (toolkit/rules/FatalReport.h).
#include "toolkit/rules/FatalReport.h"

namespace toolkit {

std::u16string_view OperationName(Operation operation) {
  switch (operation) {
    case Operation::StartUp:
      return u"起動";
    case Operation::BuildWindow:
      return u"ウィンドウの作成";
    case Operation::BuildControl:
      return u"コントロールの作成";
    case Operation::StartTimer:
      return u"タイマーの開始";
    case Operation::Show:
      return u"ウィンドウの表示";
    case Operation::Hide:
      return u"ウィンドウの非表示";
    case Operation::SetTitle:
      return u"タイトルの設定";
    case Operation::SetLabel:
      return u"ラベルの設定";
    case Operation::Relayout:
      return u"表示倍率に合わせた配置";
  }
  return u"不明な操作";
}

}  // namespace toolkit
