#include "tests/gui/gui_env.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdlib>
#include <set>
#include <thread>

#include "platform/ui/ui.h"
#include "platform/ui/wx/backend.h"

namespace gui_test {
namespace {

// Time for the toolkit to handle what a step caused before the next one.
constexpr int kSettleMs = 40;
// A step answering false is retried this many times before the run fails.
constexpr int kMaxPolls = 500;

}  // namespace

namespace {
Display* g_waitedConnection = nullptr;
}

bool WaitForDisplay() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland) return true;
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return false;
  constexpr int kTriesPerSecond = 10;
  for (int tries = 0; tries < kDisplayWaitSeconds * kTriesPerSecond; ++tries) {
    g_waitedConnection = XOpenDisplay(name);
    if (g_waitedConnection != nullptr) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1000 / kTriesPerSecond));
  }
  return false;
}

void CloseWaitedConnection() {
  if (g_waitedConnection != nullptr) XCloseDisplay(g_waitedConnection);
  g_waitedConnection = nullptr;
}

ui::wxb::DialogWindow* InnermostWindow() {
  auto* backend = ui::wxb::Installed();
  if (backend == nullptr || ui::ModalStack().empty()) return nullptr;
  return backend->WindowOf(*ui::ModalStack().back());
}

Driver& Driver::Then(std::function<void(ui::wxb::DialogWindow&)> step) {
  steps_.push_back([step](ui::wxb::DialogWindow& w) {
    step(w);
    return true;
  });
  return *this;
}

Driver& Driver::Until(Step condition) {
  steps_.push_back(std::move(condition));
  return *this;
}

void Driver::Start() {
  next_ = 0;
  polls_ = 0;
  timer_ = std::make_unique<ui::wxb::CallbackTimer>([this] { RunNext(); });
  // Only the latest start begins the run: a second run beside it would take
  // steps while a step waits on the toolkit (a simulated click yields), and
  // steps would then be taken twice or passed over.
  wxTheApp->CallAfter([this, start = ++starts_] {
    if (start == starts_) RunNext();
  });
}

// A missing or already ended dialog counts as a failed poll, just like a step answering false.
// With 500 retries 40 ms apart, a stuck step gives up after about 20 seconds.
void Driver::RunNext() {
  if (finished()) return;
  ui::wxb::DialogWindow* w = InnermostWindow();
  bool done = false;
  if (w != nullptr && w->frame() && !w->dialog().ended()) done = steps_[next_](*w);
  if (done) {
    ++next_;
    polls_ = 0;
  } else if (++polls_ > kMaxPolls) {
    ADD_FAILURE() << "GUI step " << next_ << " never applied";
    // Skips the remaining steps, then ends the dialog so that DoModal returns instead of waiting
    // on.
    next_ = steps_.size();
    if (w) w->dialog().EndDialog(ui::kModalFailed);
    return;
  }
  if (finished()) return;
  timer_->StartOnce(kSettleMs);
}

namespace {
// What the X server shows in the area now. (The toolkit's screen device
// context answers the picture of its first use again on later ones.)
wxImage GrabScreen(const wxRect& area) {
  wxImage image;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return image;
  XSync(display, False);
  XImage* shot = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width, area.height,
                           AllPlanes, ZPixmap);
  if (shot != nullptr) {
    image.Create(area.width, area.height);
    // Scales a colour field of the mask's width to 0..255. For the mask 0xF800 the shift is 11 and
    // the mask becomes 31, so a field of 16 gives 16 * 255 / 31 = 131. An empty mask gives 0 and
    // avoids a division by zero.
    auto channel = [](unsigned long pixel, unsigned long mask) {
      int shift = 0;
      while (mask && !(mask & 1)) mask >>= 1, ++shift;
      return static_cast<unsigned char>(mask ? ((pixel >> shift) & mask) * 255 / mask : 0);
    };
    for (int y = 0; y < area.height; ++y)
      for (int x = 0; x < area.width; ++x) {
        unsigned long pixel = XGetPixel(shot, x, y);
        image.SetRGB(x, y, channel(pixel, shot->red_mask), channel(pixel, shot->green_mask),
                     channel(pixel, shot->blue_mask));
      }
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  return image;
}
}  // namespace

int SaveScreenshot(ui::wxb::DialogWindow& w, const std::string& path) {
  wxWindow* top = w.frame();
  if (top == nullptr) return 0;
  top->Update();
  // Clipped to the display, since XGetImage fails with BadMatch for an area reaching outside the
  // root window.
  wxRect area = top->GetScreenRect().Intersect(wxRect(wxPoint(0, 0), wxGetDisplaySize()));
  if (area.IsEmpty()) return 0;
  wxImage image = GrabScreen(area);
  if (!image.IsOk()) return 0;
  if (!image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) return 0;
  std::set<unsigned long> colours;
  const unsigned char* rgb = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    colours.insert((rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2]);
  return static_cast<int>(colours.size());
}

}  // namespace gui_test
