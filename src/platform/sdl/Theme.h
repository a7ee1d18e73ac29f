#pragma once
// The light theme: light panels and dark text, so the game's colour tags stay readable,
// and controls large enough for a finger.
#include <imgui.h>

namespace qm::sdl {

struct Theme {
    static constexpr float kDesignWidth = 540;    // the portrait layout the sizes are made for
    static constexpr float kDesignHeight = 960;
    static constexpr float kBodyPixels = 20;
    static constexpr float kHeadingPixels = 26;
    static constexpr float kTouchSize = 44;       // smallest control height

    static ImU32 Text();
    static ImU32 MutedText();
    static ImU32 CardBackground();
    static ImU32 ScreenBackground();
    static ImU32 Border();
    static ImU32 Accent();
    static ImU32 Dim();
    static ImU32 Shadow();
    // The outline of the control under the pointer or being typed into.
    static void Outline(ImVec2 min, ImVec2 max);
};

// A check box the size of the body text, level with the controls of its row; true when
// clicked (`value` is then flipped).
bool CheckBox(const char* caption, bool& value);

// Applies the theme's colours and sizes for a layout scale (1 = the design size).
void ApplyTheme(float scale);

} // namespace qm::sdl
