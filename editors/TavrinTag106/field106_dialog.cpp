/*
 * Describes a coded field with one element and nine codes purely as data; the shared base dialog
 * is constructed from that description and supplies the behaviour.
 */
#include "field106_dialog.h"

#include "platform/plugin/export.h"

namespace {

using editors::CodedFieldTemplate;

// The template is built on the first call and returned by reference, so later dialogs share the
// same object and it outlives the constructor call.
const CodedFieldTemplate& Field106Template() {
  static const CodedFieldTemplate t{
      "CField106Dialog", "106字段编辑", "--TavrinTag106", "106", 266, 151,
      {67, 129, 50, 14}, {121, 129, 50, 14}, {8, 5, 250, 115}, {121, 32, 129, 78}, {15, 14, 13, 12}, {31, 14, 214, 12},
      1006,
      {
          {"文学资料代码--载体标识", {14, 32, 90, 12}, {108, 32, 9, 12}, 4, 1, 100},
      },
      {
          {0, "d=大型印刷品"}, {0, "e=报纸"}, {0, "f=布莱叶盲文本"}, {0, "g=微型印刷品"}, {0, "h=手写稿"},
          {0, "i=多媒体"}, {0, "j=小型印刷品"}, {0, "r=普通印刷品"}, {0, "z=其它形式的文字资料"},
      }};
  return t;
}

}  // namespace

CField106Dialog::CField106Dialog() : CCodedFieldDialog(Field106Template()) {}

TAVRIN_PLUGIN_EXPORT(TavrinTag106, common::RunPluginDialog<CField106Dialog>)
