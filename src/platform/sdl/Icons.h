#pragma once
// Icons of the window: Font Awesome code points for the header controls, the menus, close
// controls and the kinds of message. Without the icon font the window shows text alone.
#include "core/ui/Widgets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm::sdl {

namespace icon {
constexpr uint32_t kClose = 0xF00D;
constexpr uint32_t kQuestion = 0xF059;
constexpr uint32_t kNotice = 0xF05A;
constexpr uint32_t kSuccess = 0xF058;
constexpr uint32_t kWarning = 0xF06A;
constexpr uint32_t kPause = 0xF04C;
constexpr uint32_t kPlay = 0xF04B;
constexpr uint32_t kForward = 0xF04E;
constexpr uint32_t kSearch = 0xF002;
constexpr uint32_t kBack = 0xF053;
} // namespace icon

// The glyph of the icon the button declares; 0 for none.
uint32_t IconForButton(const ui::Button& button);
// The icon of a pop-up by what it says: done, refused, or plain news.
uint32_t IconForPopup(const std::string& text);
std::string Utf8(uint32_t codepoint);
// Every icon, as text for the atlas.
std::vector<std::string> IconTexts();

} // namespace qm::sdl
