// Numbers the main program and the plug-ins share: the host notification's
// arguments, the start timer of the visible dialogs and the about-box item.
#pragma once

#include <cstdint>

namespace contracts {

// WM_HOST_NOTIFY (ui::WM_HOST_NOTIFY, 1224): wParam says what it carries.
inline constexpr uintptr_t HN_PHASE = 6666;         // lParam: one of the phases below
inline constexpr uintptr_t HN_STATUS_TEXT = 9999;   // lParam: a progress text (const char*)
inline constexpr intptr_t PHASE_WORK_ENDED = 1001;  // back to the login screen / load the list
inline constexpr intptr_t PHASE_LOGIN_DONE = 1002;  // enter the workspace

// The one-shot timer that starts a visible dialog's work once its loop runs
// (the main dialog, the message list); the hidden hosts post WM_START_WORK.
inline constexpr int IDT_START_WORK = 6006;
// The system-menu item of the about boxes.
inline constexpr int IDM_ABOUTBOX = 16;
// GTK windows have no system menu: F1 opens the about box instead.
inline constexpr int kAboutKey = 0x70;   // VK_F1

}  // namespace contracts
