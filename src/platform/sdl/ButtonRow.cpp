// A row of buttons around one text (a save slot: its button, what it holds, its action):
// kept on one line, the text taking the room the buttons leave and wrapping inside it, the
// buttons after it at the line's end, so sibling rows line up whatever their texts.
#include "platform/sdl/ScreenRenderer.h"

#include "platform/sdl/Theme.h"

#include <algorithm>

namespace qm::sdl {

namespace {

// The index of the only text among buttons with a button after it, or -1.
int TextBetweenButtons(const std::vector<ui::Widget*>& children)
{
    int text = -1;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        const ui::Widget& w = *children[i];
        if (w.Kind() == ui::WidgetKind::Button) continue;
        if (w.Kind() != ui::WidgetKind::Text || text >= 0) return -1;
        const auto& t = static_cast<const ui::Text&>(w);
        if (t.text.find_first_of("\r\n") != std::string::npos) return -1;
        text = i;
    }
    return text >= 0 && text + 1 < static_cast<int>(children.size()) ? text : -1;
}

} // namespace

bool ScreenRenderer::DrawButtonRow(const std::vector<ui::Widget*>& children, float avail)
{
    const int textIndex = TextBetweenButtons(children);
    if (textIndex < 0) return false;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    float buttons = 0;
    for (int i = 0; i < static_cast<int>(children.size()); ++i)
        if (i != textIndex) buttons += FlowWidth(*children[i], avail) + spacing;
    const float textWidth = std::floor(avail - buttons);
    if (textWidth < 4 * bodySize_) return false;   // too narrow: the plain flow wraps

    auto& text = static_cast<ui::Text&>(*children[textIndex]);
    ImFont* font = text.heading ? heading_ : body_;
    const float size = text.heading ? headingSize_ : bodySize_;
    const RichLayout& layout = texts_.Get(&text, text.text, font, size, textWidth);
    const float buttonHeight = FrameHeight();
    const float lineHeight = std::max(buttonHeight, layout.size.y);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    float x = start.x;
    for (int i = 0; i < static_cast<int>(children.size()); ++i) {
        if (i == textIndex) {
            const ImVec2 at(x, start.y + (lineHeight - layout.size.y) / 2);
            DrawRichLayout(ImGui::GetWindowDrawList(), font, size, at, layout, Theme::Text());
            ImGui::SetCursorScreenPos(at);
            ImGui::Dummy(ImVec2(textWidth, std::max(layout.size.y, 1.0f)));
            Mark(text);
            x += textWidth + spacing;
            continue;
        }
        const float width = FlowWidth(*children[i], avail);
        ImGui::SetCursorScreenPos(ImVec2(x, start.y + (lineHeight - buttonHeight) / 2));
        DrawButton(static_cast<ui::Button&>(*children[i]), ImVec2(width, buttonHeight));
        x += width + spacing;
    }
    ImGui::SetCursorScreenPos(start);
    ImGui::Dummy(ImVec2(avail, lineHeight));
    return true;
}

} // namespace qm::sdl
