/*
 * Supplies the window's palette, an outline and a check box drawn with it, and the ImGui style
 * that the rest of the interface inherits. ApplyTheme builds a whole style in design units, scales
 * it and then replaces the global one, so it needs a current ImGui context and overwrites style
 * changes made earlier. Outline and CheckBox read the live style on each call, so they follow the
 * last scale applied.
 */
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>

namespace qm::sdl {

namespace {
// Unpacks 0xRRGGBB by shifting: 0x2F6FC4 gives 47, 111 and 196, each divided by 255 because
// ImGui's style colours are floats from 0 to 1.
ImVec4 Rgb(unsigned rgb, float alpha = 1.0f)
{
    return ImVec4(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha);
}
} // namespace

ImU32 Theme::Text() { return IM_COL32(0x1E, 0x23, 0x29, 0xFF); }
ImU32 Theme::MutedText() { return IM_COL32(0x6B, 0x73, 0x7D, 0xFF); }
ImU32 Theme::CardBackground() { return IM_COL32(0xFF, 0xFF, 0xFF, 0xFF); }
ImU32 Theme::ScreenBackground() { return IM_COL32(0xEE, 0xF1, 0xF5, 0xFF); }
ImU32 Theme::Border() { return IM_COL32(0xC5, 0xCC, 0xD6, 0xFF); }
ImU32 Theme::Accent() { return IM_COL32(0x2F, 0x6F, 0xC4, 0xFF); }
ImU32 Theme::Dim() { return IM_COL32(0x10, 0x18, 0x24, 0x40); }
ImU32 Theme::Shadow() { return IM_COL32(0x10, 0x18, 0x24, 0x28); }

void Theme::Outline(ImVec2 min, ImVec2 max)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    // A frame border of 1 gives an outline 2 thick; the floor of 1.5 keeps it visible when the
    // border is 0.
    ImGui::GetWindowDrawList()->AddRect(min, max, Accent(), style.FrameRounding, 0, std::max(1.5f, style.FrameBorderSize * 2));
}

bool CheckBox(const char* caption, bool& value)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    // With 20-pixel text and a 44-pixel row the box is 22 wide, and the centring below puts it 11
    // under the row's top.
    const float row = ImGui::GetFrameHeight(), box = std::round(ImGui::GetFontSize() * 1.1f);
    const ImVec2 text = ImGui::CalcTextSize(caption, nullptr, true);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    // The hit area covers box, gap and caption, so a click on the words counts too. The caption is
    // also the ImGui ID: it must not be empty and must be unique in its ID scope; a "##" suffix
    // tells equal captions apart without being shown.
    const bool clicked = ImGui::InvisibleButton(caption, ImVec2(box + style.ItemInnerSpacing.x + text.x, row));
    // Flipped before the drawing below, so the frame of the click already shows the new state.
    if (clicked) value = !value;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 min(pos.x, std::round(pos.y + (row - box) / 2)), max(min.x + box, min.y + box);
    const float rounding = std::round(box / 5);
    const ImU32 fill = value ? Theme::Accent() : ImGui::GetColorU32(ImGui::IsItemHovered() ? ImGuiCol_FrameBgHovered : ImGuiCol_FrameBg);
    dl->AddRectFilled(min, max, fill, rounding);
    dl->AddRect(min, max, value ? Theme::Accent() : Theme::MutedText(), rounding, 0, std::max(1.0f, style.FrameBorderSize));
    if (value) ImGui::RenderCheckMark(dl, ImVec2(min.x + box * 0.2f, min.y + box * 0.2f), IM_COL32_WHITE, box * 0.6f);
    ImGui::RenderText(ImVec2(max.x + style.ItemInnerSpacing.x, pos.y + (row - text.y) / 2), caption);
    return clicked;
}

void ApplyTheme(float scale)
{
    // Starts from a default style, not the live one, because ScaleAllSizes multiplies in place:
    // applying 2 after 1.5 gives 2, not 3, also for sizes that are not set here.
    ImGuiStyle style;
    ImGui::StyleColorsLight(&style);
    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = ImGui::ColorConvertU32ToFloat4(Theme::Text());
    c[ImGuiCol_TextDisabled] = ImGui::ColorConvertU32ToFloat4(Theme::MutedText());
    c[ImGuiCol_WindowBg] = ImGui::ColorConvertU32ToFloat4(Theme::ScreenBackground());
    c[ImGuiCol_ChildBg] = Rgb(0xFFFFFF);
    c[ImGuiCol_PopupBg] = Rgb(0xFFFFFF);
    c[ImGuiCol_Border] = ImGui::ColorConvertU32ToFloat4(Theme::Border());
    c[ImGuiCol_FrameBg] = Rgb(0xFFFFFF);
    c[ImGuiCol_FrameBgHovered] = Rgb(0xEEF3FA);
    c[ImGuiCol_FrameBgActive] = Rgb(0xE2EAF5);
    c[ImGuiCol_Button] = Rgb(0xDCE6F4);
    c[ImGuiCol_ButtonHovered] = Rgb(0xBFD3F0);
    c[ImGuiCol_ButtonActive] = Rgb(0x9DBBE6);
    c[ImGuiCol_Header] = Rgb(0xD6E3F5);
    c[ImGuiCol_HeaderHovered] = Rgb(0xE4ECF8);
    c[ImGuiCol_HeaderActive] = Rgb(0xC7D7EE);
    c[ImGuiCol_SliderGrab] = Rgb(0x5C86C0);
    c[ImGuiCol_SliderGrabActive] = Rgb(0x2F6FC4);
    c[ImGuiCol_ScrollbarBg] = Rgb(0xEEF0F3);
    c[ImGuiCol_ScrollbarGrab] = Rgb(0xB9C1CC);
    c[ImGuiCol_ScrollbarGrabHovered] = Rgb(0x9EA8B6);
    c[ImGuiCol_ScrollbarGrabActive] = Rgb(0x86919F);
    c[ImGuiCol_TableHeaderBg] = Rgb(0xE3E9F2);
    c[ImGuiCol_TableRowBg] = Rgb(0xFFFFFF);
    c[ImGuiCol_TableRowBgAlt] = Rgb(0xF5F7FA);
    c[ImGuiCol_TableBorderLight] = Rgb(0xE0E4EA);
    c[ImGuiCol_Separator] = ImGui::ColorConvertU32ToFloat4(Theme::Border());

    style.WindowPadding = ImVec2(14, 14);
    // The vertical padding makes a control reach the touch size: (44 - 20) / 2 = 12 above and
    // below 20-pixel text gives 44.
    style.FramePadding = ImVec2(12, (Theme::kTouchSize - Theme::kBodyPixels) / 2);
    style.ItemSpacing = ImVec2(10, 10);
    style.ItemInnerSpacing = ImVec2(8, 8);
    style.CellPadding = ImVec2(8, 6);
    style.ScrollbarSize = 14;
    style.GrabMinSize = 22;
    style.WindowRounding = 12;
    style.ChildRounding = 8;
    style.FrameRounding = 8;
    style.PopupRounding = 8;
    style.GrabRounding = 8;
    style.ScrollbarRounding = 8;
    style.WindowBorderSize = 1;
    style.ChildBorderSize = 1;
    style.FrameBorderSize = 1;
    style.SelectableTextAlign = ImVec2(0, 0.5f);   // drop-down options level with their row
    style.DisabledAlpha = 0.65f;   // a disabled control stays readable
    // Has to come after the sizes above, which are in design units; anything set later would stay
    // unscaled.
    style.ScaleAllSizes(scale);
    ImGui::GetStyle() = style;
}

} // namespace qm::sdl
