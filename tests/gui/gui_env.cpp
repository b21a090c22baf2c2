#include "tests/gui/gui_env.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include <set>

#include "platform/ui/ui.h"
#include "platform/ui/wx/backend.h"

namespace gui_test {
namespace {

// Time for the toolkit to handle what a step caused before the next one.
constexpr int kSettleMs = 40;
// A step answering false is retried this many times before the run fails.
constexpr int kMaxPolls = 500;

}  // namespace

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
  wxTheApp->CallAfter([this] { RunNext(); });
}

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
    next_ = steps_.size();
    if (w) w->dialog().EndDialog(ui::kModalFailed);
    return;
  }
  if (finished()) return;
  timer_->StartOnce(kSettleMs);
}

int SaveScreenshot(ui::wxb::DialogWindow& w, const std::string& path) {
  wxWindow* top = w.frame();
  if (top == nullptr) return 0;
  top->Update();
  wxRect area = top->GetScreenRect();
  wxBitmap shot(area.width, area.height, 24);
  {
    wxScreenDC screen;
    wxMemoryDC memory(shot);
    if (!memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y)) return 0;
  }
  wxImage image = shot.ConvertToImage();
  if (!image.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG)) return 0;
  std::set<unsigned long> colours;
  const unsigned char* rgb = image.GetData();
  for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i)
    colours.insert((rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2]);
  return static_cast<int>(colours.size());
}

}  // namespace gui_test
