/*
 * Describes six one-character elements of the record label and their codes; the base class does
 * the editing.
 */
#include "leader_dialog.h"

#include "platform/plugin/export.h"

namespace {

using editors::CodedFieldTemplate;

// The first number of a code row is an index into .elements, not an offset: rows with 4 belong to
// 编目等级 at offset 17, so reordering the elements means renumbering the rows. Offsets that no
// element covers, such as 9 to 16, keep their characters. A line like " =完全级" has a blank before
// "=", and picking it writes that blank. listId has to lie above the ids of the element edits,
// since the base class's run of font controls ends with it.
const CodedFieldTemplate& LeaderTemplate() {
  static const CodedFieldTemplate t{
      .className = "CLeaderDialog",
      .caption = "头标区编辑",
      .section = "--TavrinTagHAD",
      .tag = "HAD",
      .width = 276,
      .height = 153,
      .ok = {24, 132, 50, 14},
      .cancel = {80, 132, 50, 14},
      .group = {8, 4, 259, 121},
      .list = {80, 31, 177, 85},
      .tagLabel = {14, 13, 14, 12},
      .fieldLabel = {31, 13, 214, 12},
      .listId = 1016,
      .elements = {
          {"记录状态", {16, 32, 47, 12}, {65, 32, 9, 12}, 5, 1, 100},
          {"记录类型", {16, 46, 47, 12}, {65, 46, 9, 12}, 6, 1, 100},
          {"书目级别", {16, 60, 47, 12}, {65, 60, 9, 12}, 7, 1, 10},
          {"层次等级代码", {16, 74, 47, 12}, {65, 74, 9, 12}, 8, 1, 10},
          {"编目等级", {16, 88, 47, 12}, {65, 88, 9, 12}, 17, 1, 1},
          {"著录格式", {16, 102, 47, 12}, {65, 102, 9, 12}, 18, 1, 10},
      },
      .codes = {
          {0, "c=修改过的记录"}, {0, "d=被删除的记录"}, {0, "n=新记录"}, {0, "o=有较高层次的记录"},
          {0, "p=曾为不完整的出版前记录"},
          {1, "a=文字资料(印刷品)"}, {1, "b=文字资料(手稿)"}, {1, "c=乐谱(印刷品)"}, {1, "d=乐谱(手稿)"},
          {1, "e=测绘制图资料(印刷品)"}, {1, "f=测给制图资料(手稿)"},
          {1, "g=放映和视频资料(电影、幻灯片、录像制品)"}, {1, "i=非音乐录音资料"}, {1, "j=音乐录音资料"},
          {1, "k=二维图形(图画、设计图等)"}, {1, "l=计算机载体"}, {1, "m=多媒体"}, {1, "r=三维制品和教具"},
          {1, "u=拓片"}, {1, "v=善本"},
          {2, "a=分析级(组成部分)"}, {2, "m=专著"}, {2, "s=连续出版物"}, {2, "c=合集"},
          {3, " =层次关系未定"}, {3, "0=无层次关系"}, {3, "1=最高层记录"}, {3, "2=最高层以下层次的记录(所有低层记录)"},
          {4, " =完全级"}, {4, "1=次级1"}, {4, "2=次级2"}, {4, "3=次级3"},
          {5, " =完全采用ISBD格式"}, {5, "i=部分的或不完全的ISBD格式"}, {5, "n=非ISBD格式"},
      }};
  return t;
}

}  // namespace

CLeaderDialog::CLeaderDialog() : CCodedFieldDialog(LeaderTemplate()) {}

TAVRIN_PLUGIN_EXPORT(TavrinTagHAD, common::RunPluginDialog<CLeaderDialog>)
