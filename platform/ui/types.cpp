#include "platform/ui/types.h"

namespace ui {

Rect FromDialogUnits(int left, int top, int width, int height) {
  auto px = [](int dlu) { return (dlu * 3 + 1) / 2; };
  return Rect{px(left), px(top), px(width), px(height)};
}

}  // namespace ui
