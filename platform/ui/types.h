// Plain value types of the UI layer: geometry, fonts, colours, dates, the
// numbers the program's dialogs answer with, and message-box styles.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

struct Point {
  int x = 0;
  int y = 0;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// Pixels; for a dialog in screen coordinates, for a control in the client area.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool operator==(const Rect&) const = default;
};

// Dialog templates are laid out in dialog units of a 9-point face: one
// horizontal and one vertical unit are each 1.5 pixels.
Rect FromDialogUnits(int left, int top, int width, int height);

// A face name (GBK) at a pixel height: the height of the glyphs, not the line.
struct Font {
  std::string face;
  int pixelHeight = 12;
  bool bold = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

// 0x00BBGGRR as the program's colour values are written; -1 is the default.
using Colour = int32_t;
constexpr Colour kDefaultColour = -1;
constexpr Colour Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

enum class Align { Left, Center, Right };

struct Date {
  int year = 2000;
  int month = 1;
  int day = 1;
  bool operator==(const Date&) const = default;
};

int DaysInMonth(int year, int month);
// The date a month calendar selects when it is moved by months: the same
// day of the month, or the last day of a shorter month.
Date MonthsLater(Date date, int months);

// Answers of DoModal and MessageBox.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
// DoModal's answer when the dialog could not run (headless without a script).
constexpr int kModalFailed = -1;

// Message-box styles.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNO = 0x4,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
};

// Keys that dialogs look at in PreTranslateMessage.
enum : int {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_ESCAPE = 0x1B,
  VK_DELETE = 0x2E,
  VK_UP = 0x26,
  VK_DOWN = 0x28,
};

}  // namespace ui
