/*
 * Describes a coded field with one element and leaves the editing to the base class.
 */
#include "field106_dialog.h"

#include "platform/plugin/export.h"

namespace {

using editors::CodedFieldTemplate;

// The element is one character at offset 4 of the field text. Its delay of 100 is above zero, so
// the base class makes the edit read-only and the value comes from the list: picking "r=普通印刷品"
// writes "r" there.
const CodedFieldTemplate& Field106Template() {
  static const CodedFieldTemplate t{
      .className = "CField106Dialog",
      .caption = "106字段编辑",
      .section = "--TavrinTag106",
      .tag = "106",
      .width = 266,
      .height = 151,
      .ok = {67, 129, 50, 14},
      .cancel = {121, 129, 50, 14},
      .group = {8, 5, 250, 115},
      .list = {121, 32, 129, 78},
      .tagLabel = {15, 14, 13, 12},
      .fieldLabel = {31, 14, 214, 12},
      .listId = 1006,
      .elements = {
          {"文学资料代码--载体标识", {14, 32, 90, 12}, {108, 32, 9, 12}, 4, 1, 100},
      },
      .codes = {
          {0, "d=大型印刷品"}, {0, "e=报纸"}, {0, "f=布莱叶盲文本"}, {0, "g=微型印刷品"}, {0, "h=手写稿"},
          {0, "i=多媒体"}, {0, "j=小型印刷品"}, {0, "r=普通印刷品"}, {0, "z=其它形式的文字资料"},
      }};
  return t;
}

}  // namespace

CField106Dialog::CField106Dialog() : CCodedFieldDialog(Field106Template()) {}

TAVRIN_PLUGIN_EXPORT(TavrinTag106, common::RunPluginDialog<CField106Dialog>)
