// Frame structure, panels and their layout.
#include "platform/sdl/ScreenRenderer.h"

#include "core/RichText.h"
#include "clock/TimeManager.h"
#include "platform/sdl/ChartViews.h"
#include "platform/sdl/Icons.h"
#include "platform/sdl/StandInAds.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qm::sdl {

namespace {

// These sizes are in unscaled units and are multiplied by the scale before use, so at scale 2 a
// card is at most 1040 pixels wide in the narrow layout.
constexpr float kCardWidth = 520;
constexpr float kColumnWidth = 400;   // the narrowest column of the two-column layout
constexpr float kMargin = 12;
constexpr float kBannerHeight = 64;

// Builds an ImGui window name from the kind and the object's address. The text after "##" is never
// displayed but still counts towards the ID, so two cards open at once get separate windows.
// Output is cut at 47 characters, so kinds must stay short.
std::string LayerId(const char* kind, const void* key)
{
    char id[48];
    std::snprintf(id, sizeof id, "##%s%p", kind, key);
    return id;
}

// DrawFlow gives such a widget a line of its own and draws no frame around an area that holds one.
bool IsBlock(const ui::Widget& w)
{
    return w.Kind() == ui::WidgetKind::Panel || w.Kind() == ui::WidgetKind::List;
}

// Keeps the children's order. The pointers are borrowed from the panel, so the result is good only
// while the panel keeps those children.
std::vector<ui::Widget*> VisibleChildren(const ui::Panel& panel)
{
    std::vector<ui::Widget*> out;
    for (const auto& child : panel.Children())
        if (child->visible) out.push_back(child.get());
    return out;
}

} // namespace

// Assigning a fresh object resets every member to its default, so a member added later is cleared
// without a change here.
void DrawnItems::Clear() { *this = DrawnItems{}; }

// Gathers the wording the view adds by itself, its own and that of its helpers. Entries cover
// characters rather than exact rows: the purchase entry of SaleMarkTexts has the digits 0 to 9
// where PurchaseRows writes a cost.
std::vector<std::string> ScreenRenderer::OwnTexts()
{
    std::vector<std::string> texts = {"确定", "取消", "关闭", "广告", "这是一段广告。", "观看完整广告可获得奖励",
                                      "已获得奖励", "剩余", "秒", "×", "自动存档:", "今天", "全部", "搜索"};
    // The loop keeps the returned vector alive until it ends, so its strings can be moved out
    // instead of copied.
    for (std::string& icon : IconTexts()) texts.push_back(std::move(icon));
    for (std::string& text : ChartTexts()) texts.push_back(std::move(text));
    for (std::string& text : TableTexts()) texts.push_back(std::move(text));
    for (std::string& text : LogDockTexts()) texts.push_back(std::move(text));
    for (std::string& text : TooltipTexts()) texts.push_back(std::move(text));
    for (const char* text : {"缺料", "缺少：每批需，库存/"}) texts.push_back(text);
    for (std::string& text : SaleMarkTexts()) texts.push_back(std::move(text));
    for (std::string& text : RefusalTexts()) texts.push_back(std::move(text));
    return texts;
}

float ScreenRenderer::FrameHeight() const { return ImGui::GetFrameHeight(); }

// Asks for the glyph without the font's fallback, since the normal lookup would return a
// substitute glyph for a missing icon and make it look present. Zero means no icon, and before the
// first Draw there is no font to ask.
bool ScreenRenderer::HasIcon(uint32_t icon) const
{
    return icon != 0 && body_ && body_->FindGlyphNoFallback(static_cast<ImWchar>(icon)) != nullptr;
}

// Falls back to the bare text when the font lacks the icon, so a caption is never lost. An empty
// text gives the icon alone, without the two separating spaces.
std::string ScreenRenderer::WithIcon(uint32_t icon, const std::string& text) const
{
    if (!HasIcon(icon)) return text;
    return text.empty() ? Utf8(icon) : Utf8(icon) + "  " + text;
}

// FlowWidth measures this same string, so the icon and its spaces are counted in a button's width
// and colour tags are not.
std::string ScreenRenderer::ButtonLabel(const ui::Button& button) const
{
    return WithIcon(IconForButton(button), StripRichText(ShownCaption(button.caption)));
}

// Reads the rectangle of the last ImGui item, so it must directly follow the item or the EndGroup
// it stands for; any item submitted in between would be recorded instead.
void ScreenRenderer::Mark(const ui::Widget& w)
{
    drawn_.widgets[&w] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    TooltipOf(w);
}

// Looks only among the target's siblings and ignores whether the bar is visible. A text with a bar
// is drawn as a scrolled box and may take the spare height of a whole screen.
const ui::Scrollbar* ScreenRenderer::ScrollbarFor(const ui::Widget& target) const
{
    const ui::Panel* parent = target.Parent();
    if (!parent) return nullptr;
    for (const auto& child : parent->Children())
        if (child->Kind() == ui::WidgetKind::Scrollbar && static_cast<const ui::Scrollbar&>(*child).target == &target)
            return static_cast<const ui::Scrollbar*>(child.get());
    return nullptr;
}

// Null here switches off the header strip, the wide layout and the desktop layout, as all three
// depend on header_.
ui::Panel* ScreenRenderer::HeaderOf(const std::vector<ui::Panel*>& order) const
{
    // The header of the topmost whole screen, when it has one.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // The draw order ends with the topmost panel, so the search runs backwards and passes over
        // cards. It stops at the first whole screen even if that has no header, so a covered
        // screen's header is never used.
        if (!(*it)->fullScreen) continue;
        for (const auto& child : (*it)->Children())
            if (child->visible && child->Kind() == ui::WidgetKind::Panel && static_cast<ui::Panel&>(*child).header)
                return static_cast<ui::Panel*>(child.get());
        return nullptr;
    }
    return nullptr;
}

// Draws one frame: resets what the last frame recorded, chooses between desktop, wide and
// single-column layout, then begins the layers from back to front. The fonts, scale, origins and
// sizes are stored in members before any panel is drawn because the drawing methods below read
// them.
void ScreenRenderer::Draw(ImVec2 size, float scale, ImFont* body, ImFont* heading)
{
    drawn_.Clear();
    // Must come before any control is drawn, because TakesClick compares against the frame number
    // and click times updated here.
    TrackClicks();
    layers_.clear();
    fields_.clear();
    editing_ = nullptr;
    scale_ = scale;
    body_ = body;
    heading_ = heading;
    bodySize_ = ImGui::GetFontSize();
    // Keeps the ratio between the two fonts at the current text size: with a body font of 20, a
    // heading font of 30 and a current size of 16, headings are drawn at 24.
    headingSize_ = heading && body ? bodySize_ * heading->FontSize / body->FontSize : bodySize_;
    viewport_ = size;
    // A quarter of the window is the most the banner may take: at scale 2 in a window 400 high it
    // gets 100 rather than 128.
    const float banner = ads_ && ads_->BannerShown() ? std::min(kBannerHeight * scale, size.y / 4) : 0;
    const float gameHeight = size.y - banner;

    std::vector<ui::Panel*> order = screen_.DrawOrder();
    // Panels held back for a notice leave the list before the topmost is chosen, so a panel that
    // is not drawn can neither receive input nor be closed by a command.
    std::erase_if(order, [this](const ui::Panel* p) { return WaitsForNotice(*p); });
    ui::Panel* topmost = order.empty() ? nullptr : order.back();
    const bool adShowing = ads_ && ads_->Current();
    const bool modal = !screen_.Canvas().Dialogs().empty();
    // At desktop sizes over the main screen, the cards are windows: the front one is the
    // player's last click, not the model's last shown.
    header_ = HeaderOf(order);
    // Judged by the height left after the banner, so showing a banner can turn the desktop layout
    // off.
    desktop_ = header_ && size.x >= kDesktopMinWidth && gameHeight >= kDesktopMinHeight;
    if (desktop_) {
        // The card list is brought in line with the model before a click reorders it, and the
        // topmost is read after both. Run closes topmost_, so Back acts on the card the player
        // sees in front.
        SyncCards(order);
        if (!adShowing && !modal && screen_.Canvas().Notices().empty()) RaiseClickedCard();
        if (!desk_.cards.empty()) topmost = desk_.cards.back();
    }
    // No typing into a panel that lost the top or under a question.
    if (topmost != lastTopmost_ || (modal && !lastModal_)) ImGui::ClearActiveID();
    // Remembered so that the active field is cleared only at the moment of change; comparing with
    // nothing would interrupt typing on every frame.
    lastTopmost_ = topmost;
    lastModal_ = modal;
    topmost_ = topmost;

    // The header strip across the top; below it the whole screen and the cards, side by side
    // (the log beside the cards) when the window is wide enough for both.
    if (header_ && headerHeight_ <= 0) headerHeight_ = 2 * FrameHeight() + 4 * ImGui::GetStyle().WindowPadding.y;
    const float top = header_ ? std::min(headerHeight_, gameHeight / 2) : 0;
    // At scale 1 the window must be at least 800 wide and 1.15 times as wide as it is high: 1280
    // by 720 qualifies, 800 by 700 does not, as that needs 805.
    wide_ = header_ && size.x >= 1.15f * size.y && size.x >= 2 * kColumnWidth * scale;
    // The cards take half the width, or more when a card needs it.
    const float left = wide_ ? std::round(std::min(size.x * 0.5f, size.x - kCardWidth * scale * 1.35f)) : 0;
    // At scale 1 a window 1280 wide is split at 578, leaving 702 for the cards; at 1600 the split
    // is even, at 800.
    screenOrigin_ = ImVec2(0, top);
    screenSize_ = ImVec2(wide_ ? left : size.x, gameHeight - top);
    origin_ = ImVec2(left, top);
    size_ = ImVec2(size.x - left, gameHeight - top);
    // Without a header the screen and the cards share the whole area above the banner.
    if (!header_) {
        screenOrigin_ = origin_ = ImVec2(0, 0);
        screenSize_ = size_ = ImVec2(size.x, gameHeight);
    }

    // Desktop and wide layout exclude each other. A window large enough for both gets the desktop
    // one, and wide_ is cleared before anything is drawn because DrawCard sizes its card by it.
    if (desktop_) {
        wide_ = false;
        LayOutDesktop(size, gameHeight);
        DrawDesktop(order, !adShowing && !modal);
    } else {
        for (ui::Panel* panel : order) {
            // The blocker is begun just before the topmost panel, which places it between that
            // panel and the others in layers_. It dims them only under a card, as a whole screen
            // on top needs no shading around it.
            if (panel == topmost && order.size() > 1) DrawBlocker(!topmost->fullScreen);
            // Only the topmost panel reacts, and not even that one while an advertisement or a
            // question is open.
            const bool input = panel == topmost && !adShowing && !modal;
            if (panel->fullScreen)
                DrawFullScreen(*panel, input);
            else
                DrawCard(*panel, input);
        }
        // Begun after the panels so that it lies above them. Unlike the panels it stays usable
        // while a card is topmost.
        if (header_) DrawHeader(*header_, !adShowing && !modal);
    }
    if (banner > 0) DrawBanner(ImVec2(0, gameHeight), ImVec2(size.x, banner));   // under a question's blocker
    DrawCanvas();
    if (adShowing) DrawFullScreenAd();
    DrawPopups();
    // Needs the complete list of layers, so it follows every drawing call that may add one.
    ApplyZOrder();
    // Drops the layouts nobody asked for since the previous call. Done before the drawing is
    // finished, it would throw away layouts still in use and force them to be built again.
    texts_.EndFrame();
    details_.EndFrame();
    images_.EndFrame();
}

// Reports whether the picture can change without any input: a popup or an advertisement is
// showing, or some scroll follow still has frames to go.
bool ScreenRenderer::Animating() const
{
    if (!screen_.Canvas().Popups().empty() || (ads_ && ads_->Current())) return true;
    for (const auto& [bar, follow] : follows_)
        if (follow.framesLeft > 0) return true;
    return false;
}

// Runs what the controls queued during drawing. The field and list updates come last, and run even
// with an empty queue, so that they see the state the actions left.
void ScreenRenderer::RunActions()
{
    std::vector<std::function<void()>> actions;
    // Taking the queue out first lets an action queue another one safely: it lands in the emptied
    // member and waits for the next call, instead of growing the vector being looped over.
    actions.swap(actions_);
    actionsRun_ += actions.size();
    for (auto& action : actions) action();
    ClearFieldsOnNewSession();
    RefreshLiveLists();
}

// Finds a visible header button by the end of its handler name, so whatever precedes the method
// name does not matter. The first match wins, and null means that the current header offers no
// such control.
ui::Button* ScreenRenderer::HeaderButton(const std::string& handlerSuffix) const
{
    if (!header_) return nullptr;
    for (const auto& child : header_->Children())
        if (child->visible && child->Kind() == ui::WidgetKind::Button) {
            auto* b = static_cast<ui::Button*>(child.get());
            // The length is tested first because the subtraction is unsigned: for a handler
            // shorter than the suffix it would wrap to a huge position and compare would throw.
            if (b->handler.size() >= handlerSuffix.size() &&
                b->handler.compare(b->handler.size() - handlerSuffix.size(), handlerSuffix.size(), handlerSuffix) == 0)
                return b;
        }
    return nullptr;
}

ui::Button* ScreenRenderer::SubmitButtonFor(const ui::InputField& field) const
{
    // The first shown button after the field in its card, looking through nested areas.
    bool seen = false;
    ui::Button* found = nullptr;
    // A std::function, so that the lambda can call itself. The flag is shared by all levels: in a
    // card holding an area with the field and then a button, the walk finds the field inside the
    // area and takes the button after it.
    std::function<void(const ui::Panel&)> walk = [&](const ui::Panel& panel) {
        for (const auto& child : panel.Children()) {
            if (found || !child->visible) continue;
            if (child.get() == &field) seen = true;
            else if (seen && child->Kind() == ui::WidgetKind::Button) found = static_cast<ui::Button*>(child.get());
            else if (child->Kind() == ui::WidgetKind::Panel) walk(static_cast<const ui::Panel&>(*child));
        }
    };
    // Climbs to the outermost panel, since the button may lie outside the nested area that holds
    // the field. A field without a parent yields null.
    const ui::Panel* card = field.Parent();
    while (card && card->Parent()) card = card->Parent();
    if (card) walk(*card);
    return found;
}

// The card is captured as a plain pointer, so it must still exist when the queued action runs.
void ScreenRenderer::DeferClose(ui::Panel* card)
{
    // The card's close control: its close handler (its toggle), or hiding it when it has none.
    Defer([this, card] {
        // Call returning false is taken to mean that no handler ran, and only then is the card
        // hidden directly.
        if (!registry_.Call(card->closeHandler)) card->Hide();
    });
}

// Keeps the times of the last two presses for TakesClick. The frame number advances on every call,
// with or without a press, since appearances are judged by consecutive frames.
void ScreenRenderer::TrackClicks()
{
    ++frame_;
    const ImGuiIO& io = ImGui::GetIO();
    if (!io.MouseClicked[0]) return;
    previousClick_ = lastClick_;
    lastClick_ = ImGui::GetTime();
    lastClickDouble_ = io.MouseDoubleClicked[0];
    // Clears out controls no longer drawn, but only once the map has grown large. Nothing of this
    // frame is drawn yet, so at frame 100 entries last seen in 99 stay and those from 98 or
    // earlier go.
    if (appearances_.size() > 4096)
        std::erase_if(appearances_, [this](const auto& kv) { return kv.second.lastFrame + 1 < frame_; });
}

// Turns away the second press of a double click when the control appeared after the first. If a
// press at 10.0 brings up a button at 10.1, a second press at 10.2 is refused, as 10.0 lies before
// 10.1. Call it right after the item, on each frame the control is drawn.
bool ScreenRenderer::TakesClick(const void* key, bool clicked)
{
    Appearance& a = appearances_[key];
    // Missing a single frame counts as a new appearance and restarts the time.
    if (a.lastFrame + 1 != frame_) a.since = ImGui::GetTime();
    a.lastFrame = frame_;
    // Decided when the mouse goes down and kept until the next press, because the click itself may
    // be reported frames later, on release.
    if (ImGui::IsItemActivated()) a.pressRefused = lastClickDouble_ && previousClick_ < a.since;
    return clicked && !a.pressRefused;
}

// Accepts null, so the results of the button searches can be passed in unchecked.
void ScreenRenderer::DeferClick(ui::Button* button)
{
    if (button) Defer([button] { button->Click(); });
}

// Carries out a keyboard command and returns whether it had a use. An advertisement blocks every
// command. Changes to the model are queued through Defer rather than made here.
bool ScreenRenderer::Run(Command command)
{
    if (ads_ && ads_->Current()) return false;
    auto& canvas = screen_.Canvas();
    // Zero stands for nothing open, which relies on real ids being nonzero. The queued answer
    // carries the id, so it names the question that was open when the key was pressed and not
    // whichever is open later.
    const uint64_t question = canvas.Dialogs().empty() ? 0 : canvas.Dialogs().back().id;
    const uint64_t notice = canvas.Notices().empty() ? 0 : canvas.Notices().back().id;
    auto answer = [this, question](bool yes) {
        Defer([this, question, yes] { yes ? screen_.Canvas().Confirm(question) : screen_.Canvas().Cancel(question); });
        return true;
    };
    auto closeNotice = [this, notice] {
        Defer([this, notice] { screen_.Canvas().CloseNotice(notice); });
        return true;
    };
    // A question is modal: while it is open only Escape and Enter, its answers, do anything.
    if (question && command != Command::Back && command != Command::Accept) return false;

    switch (command) {
    // Closes one thing at a time, from the front: the question, then the notice, then a closable
    // card. A whole screen is left alone.
    case Command::Back:
        if (question) return answer(false);
        if (notice) return closeNotice();
        if (topmost_ && !topmost_->fullScreen && topmost_->closable) {
            DeferClose(topmost_);
            return true;
        }
        return false;
    case Command::Accept:
        if (question) return answer(true);
        // A field being edited comes before an open notice: Enter presses the field's button, and
        // without such a button the command is reported as unused.
        if (editing_) {
            ui::Button* submit = SubmitButtonFor(*editing_);
            DeferClick(submit);
            return submit != nullptr;
        }
        if (notice) return closeNotice();
        return false;
    case Command::NextField:
    case Command::PreviousField: {
        if (fields_.empty()) return false;
        const int n = static_cast<int>(fields_.size());
        ui::Widget* current = editing_ ? static_cast<ui::Widget*>(editing_) : focused_;
        // When no field is being edited, the last focused widget is the starting point, so moving
        // on continues from there.
        const auto at = std::find(fields_.begin(), fields_.end(), current);
        const bool next = command == Command::NextField;
        // With no current field the start lies just outside the list, so that next lands on the
        // first field and previous on the last.
        const int from = at == fields_.end() ? (next ? -1 : n) : static_cast<int>(at - fields_.begin());
        // The remainder of a negative number is negative in C++, hence the added n. With three
        // fields, previous from 0 gives -1, then 2; next from 2 gives 3, then 0.
        focusRequest_ = fields_[((next ? from + 1 : from - 1) % n + n) % n];
        return true;
    }
    case Command::Pause: {
        ui::Button* pause = HeaderButton("控制时间流逝状态");
        DeferClick(pause);
        return pause != nullptr;
    }
    case Command::Speed1:
    case Command::Speed2:
    case Command::Speed3: {
        // The header offers one speed switch: 1 is the normal speed, 2 the double one.
        ui::Button* speed = HeaderButton("切换时间速度");
        if (!speed || command == Command::Speed3) return false;
        const bool doubled = TimeManager::Instance && TimeManager::Instance->是否两倍速状态;
        // The button is a toggle, so it is clicked only when the speed differs from the one asked
        // for. Asking for normal speed at normal speed clicks nothing but still counts as handled.
        // Without a TimeManager the speed is taken as normal.
        if (doubled != (command == Command::Speed2)) DeferClick(speed);
        return true;
    }
    }
    return false;
}

// Each call moves one window to the very front, so walking layers_ in the order the layers were
// begun leaves the last one on top.
void ScreenRenderer::ApplyZOrder()
{
    // ImGui raises a window when it is clicked; the model's order wins every frame, with an
    // open drop-down list above everything.
    for (ImGuiWindow* window : layers_) ImGui::BringWindowToDisplayFront(window);
    // A popup that has been opened but not yet begun has no window, so it is passed over.
    for (const ImGuiPopupData& popup : GImGui->OpenPopupStack)
        if (popup.Window) ImGui::BringWindowToDisplayFront(popup.Window);
}

// Starts a bare window at a fixed place and records it in layers_, where its position decides what
// it covers. Each call needs a matching EndLayer.
void ScreenRenderer::BeginLayer(const char* id, ImVec2 pos, ImVec2 size, bool opaque)
{
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (!opaque) flags |= ImGuiWindowFlags_NoBackground;
    ImGui::Begin(id, nullptr, flags);
    // Begin has already read the two style values, so they are restored at once and the layer's
    // contents use the normal style.
    ImGui::PopStyleVar(2);
    layers_.push_back(ImGui::GetCurrentWindow());
    ImGui::PushClipRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), false);   // to the edges, past the padding
}

// Undoes BeginLayer in reverse: the clip rectangle belongs to this window's draw list and has to
// be popped before the window ends.
void ScreenRenderer::EndLayer()
{
    ImGui::PopClipRect();
    ImGui::End();
}

void ScreenRenderer::DrawBlocker(bool dim)
{
    // An empty window between the topmost panel and the rest takes their clicks and wheel.
    const ImVec2 min(0, screenOrigin_.y);
    // Starts below the header, which therefore stays clickable, and spans the full width at the
    // height of the taller area. Without dim it is invisible but still takes the input.
    const ImVec2 size(viewport_.x, std::max(screenSize_.y, size_.y));
    BeginLayer("##blocker", min, size, false);
    if (dim) ImGui::GetWindowDrawList()->AddRectFilled(min, ImVec2(min.x + size.x, min.y + size.y), Theme::Dim());
    EndLayer();
}

void ScreenRenderer::DrawFullScreen(ui::Panel& panel, bool input)
{
    const std::string id = LayerId("screen", &panel);
    // A whole screen keeps a readable column in the middle of a wide window.
    const float width = std::min(screenSize_.x, std::round(kCardWidth * scale_ * 1.2f));
    // At scale 1 the column is at most 624 wide, so in an area of 1000 it starts 188 from the
    // left.
    ImGui::SetNextWindowPos(ImVec2(screenOrigin_.x + std::round((screenSize_.x - width) / 2), screenOrigin_.y));
    ImGui::SetNextWindowSize(ImVec2(width, screenSize_.y));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus;
    // A panel that is not topmost is still drawn but ignores the mouse and keyboard navigation.
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleVar(2);
    layers_.push_back(ImGui::GetCurrentWindow());

    // A screen without a log to fill the height is centred vertically.
    const bool fills = std::any_of(panel.Children().begin(), panel.Children().end(), [&](const auto& c) {
        return c->visible && c->Kind() != ui::WidgetKind::Scrollbar && ScrollbarFor(*c) != nullptr;
    });
    const float top = ImGui::GetCursorPosY();
    if (!fills) {
        // Uses the content height measured in the previous frame, which is 0 for a panel not drawn
        // before. With 600 available and 400 of content, 100 is left above.
        const float spare = ImGui::GetContentRegionAvail().y - contentHeights_[&panel];
        if (spare > 0) ImGui::SetCursorPosY(top + spare / 2);
    }
    const float start = ImGui::GetCursorPosY();
    DrawStack(panel, true, !fills);
    // Measured from the shifted start, so the centring offset does not enter the height used next
    // time.
    contentHeights_[&panel] = ImGui::GetCursorPosY() - start;
    drawn_.widgets[&panel] = {ImGui::GetWindowPos(), ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowWidth(),
                                                             ImGui::GetWindowPos().y + ImGui::GetWindowHeight())};
    ImGui::End();
}

void ScreenRenderer::DrawHeader(ui::Panel& header, bool input)
{
    // Its own layer above the cards, the height of what it holds (measured for the next frame).
    const std::string id = LayerId("header", &header);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    // ImGui takes a size of 0 as a request to fit the contents, so the height is kept at 1 or
    // more.
    ImGui::SetNextWindowSize(ImVec2(viewport_.x, std::max(1.0f, headerHeight_)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::ScreenBackground());
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoScrollWithMouse;
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    layers_.push_back(ImGui::GetCurrentWindow());
    const float start = ImGui::GetCursorPosY();
    DrawArea(header);
    // The cursor stands one item spacing below the last row, so that is taken off and the padding
    // at both ends added. A cursor advance of 60 with spacing 8 and padding 10 gives 72.
    headerHeight_ = std::round(ImGui::GetCursorPosY() - start - ImGui::GetStyle().ItemSpacing.y +
                               2 * ImGui::GetStyle().WindowPadding.y);
    drawn_.widgets[&header] = {ImVec2(0, 0), ImVec2(viewport_.x, ImGui::GetWindowHeight())};
    ImGui::End();
}

void ScreenRenderer::DrawCard(ui::Panel& panel, bool input)
{
    const std::string id = LayerId("card", &panel);
    const float margin = kMargin * scale_;
    // A card may grow a little into the room of the wide layout's column.
    const float widest = kCardWidth * scale_ * (wide_ ? 1.25f : 1.0f);
    // In the wide layout at scale 1, a column of 702 leaves 678 between the margins, so the card
    // takes its limit of 650.
    const float width = std::max(1.0f, std::min(size_.x - 2 * margin, widest));
    // A notice or question about the topmost card goes below it, the card moving up to make
    // room (beside it, over the log, in the wide layout), so the card stays readable.
    const auto& canvas = screen_.Canvas();
    const bool makeRoom = &panel == topmost_ && !wide_ && (!canvas.Dialogs().empty() || !canvas.Notices().empty());
    float maxHeight = size_.y - 2 * margin;
    if (makeRoom) {
        // Three margins are kept: above the card, between it and the message, and below. In an
        // area 800 high at scale 1, a message of 200 leaves the card 564. A message of 600 counts
        // as 480, which would leave 284, so the floor of 320 applies.
        maxHeight = std::max(size_.y * 0.4f, size_.y - 3 * margin - std::min(canvasHeight_, size_.y * 0.6f));
        ImGui::SetNextWindowPos(ImVec2(origin_.x + size_.x / 2, origin_.y + margin), ImGuiCond_Always, ImVec2(0.5f, 0));
    } else {
        // The pivot of one half centres the window whatever height it grows to, as its size
        // depends on its contents.
        ImGui::SetNextWindowPos(ImVec2(origin_.x + size_.x / 2, origin_.y + size_.y / 2), ImGuiCond_Always,
                                ImVec2(0.5f, 0.5f));
    }
    // Equal lower and upper widths fix the width, while the height follows the contents up to the
    // limit; beyond that the card scrolls.
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, std::max(1.0f, maxHeight)));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::CardBackground());
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(id.c_str(), nullptr, flags);
    ImGui::PopStyleColor();
    layers_.push_back(ImGui::GetCurrentWindow());
    {   // a soft shadow below and right of the card, outside its frame
        const ImVec2 min = ImGui::GetWindowPos(), max(min.x + ImGui::GetWindowWidth(), min.y + ImGui::GetWindowHeight());
        const float offset = std::max(2.0f, std::round(4 * scale_)), inset = ImGui::GetStyle().WindowRounding;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        // The shadow lies outside the window, whose own clip rectangle would cut it off, so
        // clipping is widened to the whole view while it is drawn.
        ImGui::PushClipRect(ImVec2(0, 0), viewport_, false);
        dl->AddRectFilled(ImVec2(min.x + inset, max.y), ImVec2(max.x + offset - inset, max.y + offset), Theme::Shadow());
        dl->AddRectFilled(ImVec2(max.x, min.y + inset), ImVec2(max.x + offset, max.y + offset - inset), Theme::Shadow());
        ImGui::PopClipRect();
    }
    // Lists take the room the card's other content leaves (measured in the previous frame),
    // so a table grows with the window.
    CardRoom& room = cardRooms_[&panel];
    const float contentStart = ImGui::GetCursorPosY();
    const ImGuiStyle& style = ImGui::GetStyle();
    // Shares the remaining height equally between the lists. With a limit of 700, padding 10,
    // spacing 8, 264 of other content and two lists, each gets 200. The divisor is at least 1
    // because a card not measured yet has no lists recorded.
    listRoom_ = std::floor((maxHeight - 2 * (style.WindowPadding.y + style.ItemSpacing.y) - room.other) / std::max(1, room.lists));
    listsDrawn_ = 0;
    listHeights_ = 0;
    DrawCardHeader(panel);
    DrawStack(panel, false, false);
    DrawCardExtras(panel);
    // The list heights are taken out, so that the measure does not depend on the room the lists
    // were given; otherwise the size would feed back on itself from frame to frame.
    room = {std::round(ImGui::GetCursorPosY() - contentStart - listHeights_), listsDrawn_};
    // Zero means no card is being drawn, and lists elsewhere then use their own default height.
    listRoom_ = 0;
    drawn_.widgets[&panel] = {ImGui::GetWindowPos(), ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowWidth(),
                                                             ImGui::GetWindowPos().y + ImGui::GetWindowHeight())};
    ImGui::End();
}

// Draws the title first, then lays the hit areas over it by moving the cursor. It must finish with
// the cursor at the left edge under the rule, where the card's content begins.
void ScreenRenderer::DrawCardHeader(ui::Panel& panel)
{
    const float side = FrameHeight();
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetWindowContentRegionMax().x - ImGui::GetWindowContentRegionMin().x;
    const std::string title = StripRichText(panel.title);
    // A card sharing the window of the card it was opened from goes back to it (its close action).
    const bool back = desktop_ && desk_.chainedTo.count(&panel) > 0;
    const float lead = back ? side + ImGui::GetStyle().ItemSpacing.x : 0;
    // The title wraps in what the controls leave: at width 500 with controls of 30 and spacing 8
    // it gets 462 beside a close control alone, and 424 beside both.
    const float titleWidth = std::max(1.0f, width - lead - (panel.closable ? side + ImGui::GetStyle().ItemSpacing.x : 0));
    const RichLayout& layout = texts_.Get(&panel.title, panel.title, heading_, headingSize_, titleWidth);
    const float height = std::max(side, layout.size.y);
    DrawRichLayout(ImGui::GetWindowDrawList(), heading_, headingSize_,
                   ImVec2(start.x + lead, start.y + (height - layout.size.y) / 2), layout, Theme::Text());
    if (back) {
        ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + (height - side) / 2));
        // The controls have the same names in each card, so the panel's address is pushed to keep
        // their IDs apart.
        ImGui::PushID(&panel);
        if (ImGui::InvisibleButton("back", ImVec2(side, side))) DeferClose(&panel);
        ImGui::PopID();
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        drawn_.backControls[&panel] = {min, max};
        ImDrawList* dl = ImGui::GetWindowDrawList();
        if (ImGui::IsItemHovered())
            dl->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_ButtonHovered), ImGui::GetStyle().FrameRounding);
        const std::string glyph = HasIcon(icon::kBack) ? Utf8(icon::kBack) : std::string("<");
        const ImVec2 size = body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, glyph.c_str());
        dl->AddText(body_, bodySize_, ImVec2(min.x + (side - size.x) / 2, min.y + (side - size.y) / 2), Theme::Text(),
                    glyph.c_str());
        // Returns the cursor from the back control to the title's start, where the next item is
        // placed.
        ImGui::SetCursorScreenPos(ImVec2(start.x + lead, start.y));
    }
    if (desktop_) {   // the title is where a card window is dragged
        ImGui::PushID(&panel);
        ImGui::InvisibleButton("title", ImVec2(titleWidth, height));
        ImGui::PopID();
        // A threshold of 0 lets the card follow the mouse from the first pixel instead of waiting
        // for ImGui's usual drag distance. The new position is stored in desk_, not applied to the
        // window here.
        if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f)) {
            CardPlacement& place = desk_.placed[&panel];
            place.pos.x += ImGui::GetIO().MouseDelta.x;
            place.pos.y += ImGui::GetIO().MouseDelta.y;
            desk_.movedByPlayer = true;
        }
    } else {
        // Takes the same space as the drag area, so both layouts continue alike.
        ImGui::Dummy(ImVec2(titleWidth, height));
    }
    if (panel.closable) {
        ImGui::SetCursorScreenPos(ImVec2(start.x + width - side, start.y + (height - side) / 2));
        ImGui::PushID(&panel);
        if (ImGui::InvisibleButton("close", ImVec2(side, side))) DeferClose(&panel);
        const bool hovered = ImGui::IsItemHovered();
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        drawn_.closeControls[&panel] = {min, max};
        CloseTooltip();
        ImDrawList* dl = ImGui::GetWindowDrawList();
        if (hovered) dl->AddRectFilled(min, max, ImGui::GetColorU32(ImGuiCol_ButtonHovered), ImGui::GetStyle().FrameRounding);
        if (HasIcon(icon::kClose)) {
            const std::string glyph = Utf8(icon::kClose);
            const ImVec2 size = body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, glyph.c_str());
            dl->AddText(body_, bodySize_, ImVec2(min.x + (side - size.x) / 2, min.y + (side - size.y) / 2), Theme::Text(),
                        glyph.c_str());
        } else {
            // Without the glyph in the font, the cross is drawn as two lines that scale with the
            // control.
            const float inset = side * 0.32f, thickness = std::max(1.5f, 2.2f * scale_);
            dl->AddLine(ImVec2(min.x + inset, min.y + inset), ImVec2(max.x - inset, max.y - inset), Theme::Text(), thickness);
            dl->AddLine(ImVec2(min.x + inset, max.y - inset), ImVec2(max.x - inset, min.y + inset), Theme::Text(), thickness);
        }
        ImGui::PopID();
        // The close control left the cursor at the right edge, so it is set back to the left,
        // below the title.
        ImGui::SetCursorScreenPos(ImVec2(start.x, start.y + height + ImGui::GetStyle().ItemSpacing.y));
    }
    const ImVec2 line = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRectFilled(line, ImVec2(line.x + width, line.y + std::max(1.0f, std::round(scale_))),
                                              Theme::Border());
    ImGui::Dummy(ImVec2(width, 1));
}

// Draws a panel's visible children from top to bottom, grouping neighbours where it can: a run of
// buttons becomes one grid, and a text and its picture may share a row.
void ScreenRenderer::DrawStack(const ui::Panel& panel, bool fill, bool centred)
{
    // In a full-screen panel the scrolled text (the message log) takes the height the other
    // widgets leave; what follows it is measured each frame for the next.
    const ui::Widget* fillTarget = nullptr;
    if (fill)
        for (const auto& c : panel.Children())
            if (c->visible && c->Kind() == ui::WidgetKind::Text && ScrollbarFor(*c)) {
                fillTarget = c.get();
                break;
            }

    std::vector<ui::Widget*> children = VisibleChildren(panel);
    // The header strip is a child of the whole screen, so without this it would appear a second
    // time inside it.
    std::erase_if(children, [](const ui::Widget* w) {   // drawn in its own layer
        return w->Kind() == ui::WidgetKind::Panel && static_cast<const ui::Panel*>(w)->header;
    });
    float tailStart = 0;
    for (size_t i = 0; i < children.size();) {
        if (children[i]->Kind() == ui::WidgetKind::Button) {
            std::vector<ui::Button*> run;
            // The inner loop advances the shared index, so the whole run is consumed. Hidden
            // children are already filtered out and do not split a run.
            while (i < children.size() && children[i]->Kind() == ui::WidgetKind::Button)
                run.push_back(static_cast<ui::Button*>(children[i++]));
            DrawButtonGrid(run);
            continue;
        }
        // Either both widgets are drawn or neither is, so a refusal lets the first one be drawn in
        // the ordinary way.
        if (i + 1 < children.size() && DrawSideBySide(*children[i], *children[i + 1])) {
            i += 2;
            continue;
        }
        DrawStackedWidget(*children[i], panel, fillTarget, centred);
        if (children[i] == fillTarget) tailStart = ImGui::GetCursorPosY();
        ++i;
    }
    // The height of everything below the filling text, which DrawStackedWidget subtracts in the
    // next frame.
    if (fillTarget) tailHeights_[&panel] = ImGui::GetCursorPosY() - tailStart;
}

bool ScreenRenderer::DrawSideBySide(ui::Widget& first, ui::Widget& second)
{
    // A text followed by a picture of pixels (a report and its chart) share a row when both fit.
    if (first.Kind() != ui::WidgetKind::Text || second.Kind() != ui::WidgetKind::Image || ScrollbarFor(first)) return false;
    auto& text = static_cast<ui::Text&>(first);
    auto& image = static_cast<ui::Image&>(second);
    if (!image.picture.empty() || text.heading || IsChartImage(image)) return false;
    const float avail = ImGui::GetContentRegionAvail().x, spacing = 2 * ImGui::GetStyle().ItemSpacing.x;
    // Rounding up and adding one pixel keeps the text from wrapping when it is laid out at exactly
    // its own measured width.
    const float textWidth = std::ceil(RichTextWidth(text.text, body_, bodySize_)) + 1;
    const float imageWidth = image.width * scale_;
    // For example, a text of 301, a gap of 16 and a picture of 200 need 517 and fit in 600.
    // Nothing has been drawn up to this point.
    if (textWidth + spacing + imageWidth > avail) return false;
    DrawLabel(text, textWidth);
    ImGui::SameLine(0, spacing);
    DrawImage(image, imageWidth, 0);
    return true;
}

void ScreenRenderer::DrawStackedWidget(ui::Widget& w, const ui::Panel& parent, const ui::Widget* fillTarget,
                                       bool centred)
{
    const float width = ImGui::GetContentRegionAvail().x;
    switch (w.Kind()) {
    case ui::WidgetKind::Text: {
        const auto& text = static_cast<const ui::Text&>(w);
        const ui::Scrollbar* bar = ScrollbarFor(text);
        if (!bar) return DrawLabel(text, width, centred);
        // A scrolled text that does not fill the screen gets the height of its wrapped lines plus
        // padding, up to half the card area. The wrapping width leaves out the padding and the
        // scroll bar.
        float height = std::min(size_.y * 0.5f, texts_.Get(&text, text.text, body_, bodySize_,
                                                            width - 2 * ImGui::GetStyle().WindowPadding.x -
                                                                ImGui::GetStyle().ScrollbarSize)
                                                        .size.y +
                                                    2 * ImGui::GetStyle().WindowPadding.y);
        if (&w == fillTarget) {
            const float spacing = ImGui::GetStyle().ItemSpacing.y;
            // With 500 available, 120 measured below the text and a spacing of 8, the text gets
            // 372. At least three lines stay visible however much follows it.
            height = std::max(3 * bodySize_, ImGui::GetContentRegionAvail().y - tailHeights_[&parent] - spacing);
        }
        return DrawScrolledText(text, bar, height);
    }
    case ui::WidgetKind::Scrollbar: {   // drawn with its target
        const auto& bar = static_cast<const ui::Scrollbar&>(w);
        // Reports the target's rectangle as the bar's own, which works only when the target was
        // drawn earlier in this frame; otherwise the rectangle is empty. Using find avoids adding
        // an entry for the target.
        auto it = bar.target ? drawn_.widgets.find(bar.target) : drawn_.widgets.end();
        drawn_.widgets[&w] = it != drawn_.widgets.end() ? it->second : ScreenRect{};
        return;
    }
    case ui::WidgetKind::InputField: return DrawInput(static_cast<ui::InputField&>(w), width);
    case ui::WidgetKind::Dropdown: return DrawDropdown(static_cast<ui::Dropdown&>(w), width);
    case ui::WidgetKind::Slider: return DrawSlider(static_cast<ui::Slider&>(w), width);
    case ui::WidgetKind::Image: return DrawImage(static_cast<ui::Image&>(w), width, 0);
    case ui::WidgetKind::List: {
        // A list takes the rest of a whole screen, its share of a card as worked out by DrawCard,
        // or else just over half of the area.
        float available = parent.fullScreen ? ImGui::GetContentRegionAvail().y
                          : listRoom_ > 0     ? listRoom_
                                              : size_.y * 0.55f;
        const bool fills = fillCard_ && !listFilled_;   // the first list of a card window takes its height
        if (fills) {
            const auto tail = desk_.listTails.find(fillCard_);
            available = ImGui::GetContentRegionAvail().y - (tail != desk_.listTails.end() ? tail->second : 0);
        }
        const float top = ImGui::GetCursorScreenPos().y;
        // However little room is left, the list keeps at least four rows of height, and the
        // surrounding window scrolls if needed.
        DrawList(static_cast<ui::ListContainer&>(w), std::max(available, 4 * FrameHeight()));
        if (fills) {   // what the list draws above its table (its filters) counts as its own
            listFilled_ = true;
            // Subtracts how far the table starts below the list's top, which relies on the table
            // being the last item drawn. Filters 40 high put the stored end 40 above the cursor.
            listEndY_ = ImGui::GetCursorPosY() - (ImGui::GetItemRectMin().y - top);
        }
        return;
    }
    case ui::WidgetKind::Panel: return DrawArea(static_cast<ui::Panel&>(w));
    case ui::WidgetKind::Button: {
        DrawButtonGrid({static_cast<ui::Button*>(&w)});
        return;
    }
    }
}

void ScreenRenderer::DrawArea(ui::Panel& area)
{
    ImGui::PushID(&area);
    // Grouping makes the whole area one item, so that Mark records a rectangle around all of it.
    ImGui::BeginGroup();
    if (!area.title.empty()) DrawRich(&area.title, area.title, ImGui::GetContentRegionAvail().x, false, false);
    const std::vector<ui::Widget*> children = VisibleChildren(area);
    // This is also true for an area without visible children, hence the check for an empty list
    // below; such an area draws no frame.
    const bool onlyButtons = std::all_of(children.begin(), children.end(),
                                         [](const ui::Widget* w) { return w->Kind() == ui::WidgetKind::Button; });
    if (onlyButtons) {
        std::vector<ui::Button*> buttons;
        for (ui::Widget* w : children) buttons.push_back(static_cast<ui::Button*>(w));
        if (!buttons.empty()) DrawButtonGrid(buttons);
    } else {
        DrawFlow(area);
    }
    ImGui::EndGroup();
    // Must stay directly after EndGroup, before the extras submit items of their own.
    Mark(area);
    DrawAreaExtras(area);
    ImGui::PopID();
}

void ScreenRenderer::DrawFlow(const ui::Panel& area)
{
    // Children side by side, wrapping to a new line when the next does not fit; nested areas,
    // lists and long texts take lines of their own. A light frame groups the area.
    const std::vector<ui::Widget*> children = VisibleChildren(area);
    const bool framed = std::none_of(children.begin(), children.end(), [](const ui::Widget* w) { return IsBlock(*w); });
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImDrawListSplitter splitter;
    const ImVec2 pad(8 * scale_, 6 * scale_);
    if (framed) {
        // The frame's size is known only after the contents are drawn, yet it belongs behind them.
        // The contents go to channel 1 and the frame to channel 0, and merging puts the frame
        // first.
        splitter.Split(dl, 2);
        splitter.SetCurrentChannel(dl, 1);
        ImGui::SetCursorPos(ImVec2(ImGui::GetCursorPosX() + pad.x, ImGui::GetCursorPosY() + pad.y));
    }
    ImGui::BeginGroup();
    // The cursor has already moved in by the left padding, so only the right one is still to be
    // taken off.
    const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x - (framed ? pad.x : 0));
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    float used = 0;   // width taken on the current line
    // When DrawButtonRow returns true it has dealt with the children itself, and the general flow
    // is skipped.
    if (!DrawButtonRow(children, avail))
        for (ui::Widget* w : children) {
            const float width = FlowWidth(*w, avail);
            // An item that needs the full width starts its own line, and zeroing the used width
            // makes the next one start a new line as well.
            if (width >= avail || IsBlock(*w)) {
                used = 0;
                if (IsBlock(*w)) {
                    DrawStackedWidget(*w, area, nullptr, false);
                } else {
                    DrawFlowItem(*w, avail);
                }
                continue;
            }
            // With 300 available and spacing 8, items of 120 and 150 share a line at 278; a third
            // of 60 would reach 346, so it opens a new line.
            if (used > 0 && used + spacing + width <= avail) {
                ImGui::SameLine(0, spacing);
                used += spacing + width;
            } else {
                used = width;
            }
            DrawFlowItem(*w, width);
        }
    ImGui::EndGroup();
    if (framed) {
        splitter.SetCurrentChannel(dl, 0);
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        const ImVec2 frameMin(min.x - pad.x, min.y - pad.y);
        // The frame reaches at least the right edge of the region, so areas stacked above each
        // other line up.
        const ImVec2 frameMax(std::max(frameMin.x + ImGui::GetContentRegionAvail().x, max.x + pad.x), max.y + pad.y);
        dl->AddRectFilled(frameMin, frameMax, IM_COL32(0xF6, 0xF8, 0xFB, 0xFF), ImGui::GetStyle().FrameRounding);
        dl->AddRect(frameMin, frameMax, IM_COL32(0xDD, 0xE2, 0xE9, 0xFF), ImGui::GetStyle().FrameRounding);
        splitter.Merge(dl);
        // Reserves the bottom padding, which was only painted, so the next widget does not overlap
        // the frame.
        ImGui::Dummy(ImVec2(0, pad.y));
    }
}

// Must agree with what DrawFlowItem draws, since the wrapping is decided on these widths. A result
// of avail or more sends the widget to a line of its own.
float ScreenRenderer::FlowWidth(ui::Widget& w, float avail)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    switch (w.Kind()) {
    case ui::WidgetKind::Text: {
        const auto& text = static_cast<const ui::Text&>(w);
        const bool multiLine = text.text.find_first_of("\r\n") != std::string::npos;
        // Left unclamped on purpose of the caller's test: a text wider than the line is recognised
        // there and then wrapped.
        return multiLine ? avail : RichTextWidth(text.text, text.heading ? heading_ : body_, text.heading ? headingSize_ : bodySize_);
    }
    case ui::WidgetKind::Button: {
        const std::string caption = ButtonLabel(static_cast<const ui::Button&>(w));
        return std::max(FrameHeight(), ImGui::CalcTextSize(caption.c_str()).x + 2 * style.FramePadding.x);
    }
    case ui::WidgetKind::Image: {
        const auto& image = static_cast<const ui::Image&>(w);
        if (!image.picture.empty()) return bodySize_;
        if (IsChartImage(image)) return avail;
        return std::min(avail, image.width * scale_);
    }
    case ui::WidgetKind::InputField:
    case ui::WidgetKind::Dropdown:
    case ui::WidgetKind::Slider: return std::min(avail, 220 * scale_);
    case ui::WidgetKind::Scrollbar: return 0;
    case ui::WidgetKind::Panel:
    case ui::WidgetKind::List: return avail;
    }
    return avail;
}

void ScreenRenderer::DrawFlowItem(ui::Widget& w, float width)
{
    // Every item on a line is laid out against this height, so labels, pictures and buttons stay
    // level.
    const float rowHeight = FrameHeight();
    switch (w.Kind()) {
    case ui::WidgetKind::Text: {
        const auto& text = static_cast<const ui::Text&>(w);
        if (text.text.find_first_of("\r\n") != std::string::npos || width > ImGui::GetContentRegionAvail().x)
            return DrawLabel(text, ImGui::GetContentRegionAvail().x);
        // A one-line label sits on the line's middle, level with the buttons beside it.
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        ImFont* font = text.heading ? heading_ : body_;
        const float size = text.heading ? headingSize_ : bodySize_;
        // One extra pixel keeps a text measured at this width from wrapping through rounding.
        const RichLayout& layout = texts_.Get(&text, text.text, font, size, width + 1);
        const float height = std::max(rowHeight, layout.size.y);
        // A text 18 high in a row of 30 is moved down by 6.
        DrawRichLayout(ImGui::GetWindowDrawList(), font, size, ImVec2(pos.x, pos.y + (height - layout.size.y) / 2), layout,
                       Theme::Text());
        ImGui::Dummy(ImVec2(std::max(width, 1.0f), height));
        return Mark(w);
    }
    case ui::WidgetKind::Button: return DrawButton(static_cast<ui::Button&>(w), ImVec2(width, rowHeight));
    case ui::WidgetKind::Image: return DrawImage(static_cast<ui::Image&>(w), width, rowHeight);
    case ui::WidgetKind::InputField: return DrawInput(static_cast<ui::InputField&>(w), width);
    case ui::WidgetKind::Dropdown: return DrawDropdown(static_cast<ui::Dropdown&>(w), width);
    case ui::WidgetKind::Slider: return DrawSlider(static_cast<ui::Slider&>(w), width);
    case ui::WidgetKind::Scrollbar: {
        // Nothing is drawn, but the empty rectangle still gives the bar an entry among the drawn
        // widgets.
        drawn_.widgets[&w] = {};
        return;
    }
    // DrawFlow hands these to DrawStackedWidget, so there is nothing to do here.
    case ui::WidgetKind::Panel:
    case ui::WidgetKind::List: return;
    }
}

} // namespace qm::sdl
