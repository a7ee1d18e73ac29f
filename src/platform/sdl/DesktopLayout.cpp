// The desktop layout: the status bar across the top, the sidebar on the left, the log
// docked at the bottom, the dashboard behind the cards, and the cards as windows the
// player moves, resizes, brings forward and closes.
#include "platform/sdl/ScreenRenderer.h"

#include "clock/GameUIManager.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qm::sdl {

namespace {

constexpr float kCardWidth = 520;
constexpr float kMargin = 12;
constexpr float kLogShare = 0.24f;   // of the window's height, until the player drags the dock

bool HoldsList(const ui::Panel& panel)
{
    for (const auto& child : panel.Children()) {
        if (!child->visible) continue;
        if (child->Kind() == ui::WidgetKind::List) return true;
        if (child->Kind() == ui::WidgetKind::Panel && HoldsList(static_cast<const ui::Panel&>(*child))) return true;
    }
    return false;
}

bool Overlaps(ImVec2 aMin, ImVec2 aMax, ImVec2 bMin, ImVec2 bMax)
{
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

std::string CardKey(const ui::Panel& panel) { return panel.Name().empty() ? panel.title : panel.Name(); }

std::string CardId(const ui::Panel& panel)
{
    char id[48];
    std::snprintf(id, sizeof id, "##card%p", static_cast<const void*>(&panel));
    return id;
}

} // namespace

std::vector<std::string> ScreenRenderer::TakeFreshTexts()
{
    std::vector<std::string> out;
    out.swap(freshTexts_);
    return out;
}

void ScreenRenderer::LayOutDesktop(ImVec2 size, float gameHeight)
{
    const float barHeight = std::round(FrameHeight() + 12 * scale_);
    const float side = SidebarWidth();
    const float minLog = 4 * bodySize_ + 2 * FrameHeight(), maxLog = gameHeight * 0.6f;
    if (desk_.logHeight <= 0) desk_.logHeight = std::round(gameHeight * kLogShare);
    const float log = std::clamp(desk_.logHeight, std::min(minLog, maxLog), maxLog);
    statusRect_ = {ImVec2(0, 0), ImVec2(size.x, barHeight)};
    sidebarRect_ = {ImVec2(0, barHeight), ImVec2(side, gameHeight)};
    logRect_ = {ImVec2(side, gameHeight - log), ImVec2(size.x, gameHeight)};
    workRect_ = {ImVec2(side, barHeight), ImVec2(size.x, gameHeight - log)};
    // Cards, lists and pop-ups go in the work area.
    origin_ = screenOrigin_ = workRect_.min;
    size_ = screenSize_ = ImVec2(workRect_.max.x - workRect_.min.x, workRect_.max.y - workRect_.min.y);
    drawn_.statusBar = statusRect_;
    drawn_.sidebar = sidebarRect_;
    drawn_.logDock = logRect_;
    drawn_.workArea = workRect_;
}

bool ScreenRenderer::SameManager(const ui::Panel& a, const ui::Panel& b)
{
    const std::string& x = a.Name();
    const std::string& y = b.Name();
    const size_t dot = x.find('.');
    return dot != std::string::npos && y.size() > dot && y.compare(0, dot + 1, x, 0, dot + 1) == 0;
}

bool ScreenRenderer::Covered(const ui::Panel* card) const
{
    for (const auto& [child, parent] : desk_.chainedTo)
        if (parent == card) return true;
    return false;
}

void ScreenRenderer::SyncCards(const std::vector<ui::Panel*>& order)
{
    // Closed cards leave (the card a closed one was chained to comes forward again); newly
    // shown ones come to the front in the order they were shown.
    auto open = [&](const ui::Panel* p) { return std::find(order.begin(), order.end(), p) != order.end(); };
    for (auto it = desk_.chainedTo.begin(); it != desk_.chainedTo.end();) {
        if (open(it->first) && open(it->second)) {
            ++it;
            continue;
        }
        if (!open(it->first) && open(it->second)) RaiseCard(it->second);
        it = desk_.chainedTo.erase(it);
    }
    std::erase_if(desk_.cards, [&](ui::Panel* p) { return !open(p); });
    ui::Panel* actedIn = std::exchange(desk_.actedIn, nullptr);
    for (ui::Panel* p : order) {
        if (p->fullScreen || std::find(desk_.cards.begin(), desk_.cards.end(), p) != desk_.cards.end()) continue;
        if (actedIn && actedIn != p && open(actedIn) && p->closable && SameManager(*actedIn, *p) && !Covered(actedIn))
            desk_.chainedTo[p] = actedIn;
        desk_.cards.push_back(p);
        desk_.toPlace.insert(p);
    }
    std::erase_if(desk_.toPlace, [&](const ui::Panel* p) {
        return std::find(desk_.cards.begin(), desk_.cards.end(), p) == desk_.cards.end();
    });
}

void ScreenRenderer::RaiseCard(ui::Panel* panel)
{
    const auto it = std::find(desk_.cards.begin(), desk_.cards.end(), panel);
    if (it == desk_.cards.end()) return;
    desk_.cards.erase(it);
    desk_.cards.push_back(panel);
}

void ScreenRenderer::RaiseClickedCard()
{
    // A click anywhere on a card brings it to the front (ImGui knows the window under the
    // pointer from the last frame's order, which is the cards' order).
    ImGuiContext& g = *GImGui;
    if (!ImGui::IsMouseClicked(ImGuiMouseButton_Left) || !g.HoveredWindow) return;
    const ImGuiWindow* root = g.HoveredWindow->RootWindow;
    for (ui::Panel* card : desk_.cards) {
        const auto w = desk_.windows.find(card);
        if (w != desk_.windows.end() && w->second == root) return RaiseCard(card);
    }
}

ui::Panel* ScreenRenderer::PanelToggledBy(const std::string& handler) const
{
    // A card's close handler is the toggle that opens it.
    for (const auto& panel : screen_.Panels())
        if (!panel->fullScreen && panel->closable && panel->closeHandler == handler) return panel.get();
    return nullptr;
}

void ScreenRenderer::OpenScreen(const std::string& handler, ui::Button* button)
{
    ui::Panel* panel = PanelToggledBy(handler);
    if (panel && panel->Shown()) return RaiseCard(panel);
    if (button) return DeferClick(button);
    Defer([this, handler] { registry_.Call(handler); });
}

float ScreenRenderer::DesktopCardWidth() const
{
    // Three cards side by side beside the dashboard's first column (and its scrollbar)
    // when the work area has room for them at a readable width.
    const float margin = kMargin * scale_;
    const float area = workRect_.max.x - workRect_.min.x;
    const float third = (area - DashboardColumnWidth() - ImGui::GetStyle().ScrollbarSize - 5 * margin) / 3;
    return std::max(1.0f, std::floor(std::min(area - 2 * margin, std::clamp(third, 0.6f * kCardWidth * scale_, kCardWidth * scale_))));
}

CardPlacement ScreenRenderer::PlaceCard(const ui::Panel& panel, bool resizable)
{
    const float margin = kMargin * scale_;
    const ImVec2 areaMin(workRect_.min.x + margin, workRect_.min.y + margin);
    const ImVec2 areaMax(workRect_.max.x - margin, workRect_.max.y - margin);
    CardPlacement place;
    place.size.x = DesktopCardWidth();
    place.size.y = areaMax.y - areaMin.y;
    if (!resizable) {   // its height is its content's: as last drawn, or a guess
        const ImGuiWindow* known = ImGui::FindWindowByName(CardId(panel).c_str());
        place.size.y = known && known->SizeFull.y > 0 ? std::min(known->SizeFull.y, place.size.y) : place.size.y * 0.5f;
    }
    if (const auto chained = desk_.chainedTo.find(&panel); chained != desk_.chainedTo.end()) {   // in its window
        const CardPlacement& under = desk_.placed[chained->second];
        place.pos = under.pos;
        if (resizable && HoldsList(*chained->second)) place.size = under.size;
        return place;
    }
    if (const CardPlacement* kept = desk_.remembered.Find(viewport_, CardKey(panel))) {
        place.pos = kept->pos;
        if (resizable) place.size = kept->size;
        return place;
    }
    // Beside the open cards where there is room, from the right so that the dashboard's
    // first columns stay in view: the top right of the area, left of a card, or below one;
    // the first free spot top to bottom, right to left.
    const float width = place.size.x;
    std::vector<ImVec2> spots = {ImVec2(areaMax.x - width, areaMin.y)};
    for (const ui::Panel* other : desk_.cards) {
        const auto it = desk_.placed.find(other);
        if (other == &panel || it == desk_.placed.end()) continue;
        const CardPlacement& o = it->second;
        spots.push_back(ImVec2(o.pos.x - margin - width, o.pos.y));
        spots.push_back(ImVec2(o.pos.x - margin - width, areaMin.y));
        spots.push_back(ImVec2(o.pos.x, o.pos.y + o.size.y + margin));
    }
    std::sort(spots.begin(), spots.end(), [](ImVec2 a, ImVec2 b) { return a.y != b.y ? a.y < b.y : a.x > b.x; });
    for (ImVec2 spot : spots) {
        const ImVec2 max(spot.x + place.size.x, spot.y + place.size.y);
        // A pixel of slack: window positions are whole pixels.
        if (spot.x < areaMin.x - 1.5f || spot.y < areaMin.y - 1.5f || max.x > areaMax.x + 1.5f || max.y > areaMax.y + 1.5f)
            continue;
        spot = ImVec2(std::max(spot.x, areaMin.x), std::max(spot.y, areaMin.y));
        const bool free = std::none_of(desk_.cards.begin(), desk_.cards.end(), [&](const ui::Panel* other) {
            const auto it = desk_.placed.find(other);
            if (other == &panel || it == desk_.placed.end()) return false;
            const CardPlacement& o = it->second;
            return Overlaps(spot, max, o.pos, ImVec2(o.pos.x + o.size.x, o.pos.y + o.size.y));
        });
        if (free) {
            place.pos = spot;
            return place;
        }
    }
    // No room: where it covers the least of the open cards, on a grid of half its size.
    auto covered = [&](ImVec2 pos) {
        float area = 0;
        for (const ui::Panel* other : desk_.cards) {
            const auto it = desk_.placed.find(other);
            if (other == &panel || it == desk_.placed.end()) continue;
            const CardPlacement& o = it->second;
            const float w = std::min(pos.x + place.size.x, o.pos.x + o.size.x) - std::max(pos.x, o.pos.x);
            const float h = std::min(pos.y + place.size.y, o.pos.y + o.size.y) - std::max(pos.y, o.pos.y);
            if (w > 0 && h > 0) area += w * h;
        }
        return area;
    };
    place.pos = areaMin;
    float least = covered(areaMin);
    const float stepX = std::max(1.0f, place.size.x / 2), stepY = std::max(1.0f, place.size.y / 2);
    for (float y = areaMin.y; y + place.size.y <= areaMax.y + 0.5f; y += stepY)
        for (float x = areaMin.x; x + place.size.x <= areaMax.x + 0.5f; x += stepX)
            if (const float c = covered(ImVec2(x, y)); c < least) {
                least = c;
                place.pos = ImVec2(x, y);
            }
    return place;
}

ScreenRect ScreenRenderer::DashboardBand() const
{
    // The widest stretch of the work area's width that no drawn card reaches into.
    const float margin = kMargin * scale_;
    std::vector<std::pair<float, float>> taken;
    for (const ui::Panel* card : desk_.cards) {
        const auto it = desk_.placed.find(card);
        if (Covered(card) || it == desk_.placed.end()) continue;
        taken.push_back({it->second.pos.x - margin, it->second.pos.x + it->second.size.x});
    }
    std::sort(taken.begin(), taken.end());
    float from = workRect_.min.x, bestFrom = from, bestTo = from;
    for (const auto& [left, right] : taken) {
        if (left - from > bestTo - bestFrom) bestFrom = from, bestTo = left;
        from = std::max(from, right);
    }
    if (workRect_.max.x - from > bestTo - bestFrom) bestFrom = from, bestTo = workRect_.max.x;
    // Covered all over by the player's cards: the dashboard stays whole behind them.
    if (bestTo - bestFrom < margin + DashboardTileWidth()) return workRect_;
    return {ImVec2(bestFrom, workRect_.min.y), ImVec2(bestTo, workRect_.max.y)};
}

void ScreenRenderer::BeginDock(const char* id, const ScreenRect& rect, bool input, ImU32 background, bool scrolls)
{
    ImGui::SetNextWindowPos(rect.min);
    ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, rect.max.x - rect.min.x), std::max(1.0f, rect.max.y - rect.min.y)));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(8 * scale_, 6 * scale_));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, background);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (!scrolls) flags |= ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(id, nullptr, flags);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    layers_.push_back(ImGui::GetCurrentWindow());
}

void ScreenRenderer::DrawDesktop(const std::vector<ui::Panel*>& order, bool input)
{
    // A notice is modal too: while one is open it alone takes input.
    const bool notice = !screen_.Canvas().Notices().empty();
    if (notice) input = false;
    for (ui::Panel* panel : order) {
        if (!panel->fullScreen) continue;
        if (panel == GameUIManager::Instance->游戏主界面)
            drawn_.widgets[panel] = {ImVec2(0, 0), viewport_};
        else
            DrawFullScreen(*panel, false);   // under the main screen: not seen
    }
    // New cards are placed before the dashboard is laid out beside them.
    for (ui::Panel* card : desk_.cards)
        if (!Covered(card) && desk_.toPlace.count(card)) desk_.placed[card] = PlaceCard(*card, HoldsList(*card));
    DrawDashboard(input);
    DrawLogDock(input);
    DrawSidebar(input);
    DrawStatusBar(input);
    for (ui::Panel* card : std::vector<ui::Panel*>(desk_.cards)) {
        if (Covered(card)) continue;
        collectFields_ = card == desk_.cards.back();
        drawingCard_ = card;
        DrawDesktopCard(*card, input);
    }
    drawingCard_ = nullptr;
    collectFields_ = true;
    if (notice) {
        BeginLayer("##noticeblocker", ImVec2(0, 0), viewport_, false);
        EndLayer();
    }
    RememberPlacements();
}

void ScreenRenderer::DrawDesktopCard(ui::Panel& panel, bool input)
{
    const bool resizable = HoldsList(panel);
    const float margin = kMargin * scale_;
    const ImVec2 areaMin(workRect_.min.x + margin, workRect_.min.y + margin);
    const ImVec2 areaMax(std::max(areaMin.x + 1, workRect_.max.x - margin), std::max(areaMin.y + 1, workRect_.max.y - margin));
    const ImVec2 room(areaMax.x - areaMin.x, areaMax.y - areaMin.y);
    CardPlacement& place = desk_.placed[&panel];   // a new one's by DrawDesktop
    const bool placing = desk_.toPlace.erase(&panel) > 0;
    ImGui::SetNextWindowPos(place.pos, ImGuiCond_Always);
    if (resizable) {
        if (placing) ImGui::SetNextWindowSize(ImVec2(std::min(place.size.x, room.x), std::min(place.size.y, room.y)));
        ImGui::SetNextWindowSizeConstraints(ImVec2(std::min(room.x, 300 * scale_), std::min(room.y, 8 * FrameHeight())), room);
    } else {
        const float width = std::min(DesktopCardWidth(), room.x);
        ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, room.y));
    }
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::CardBackground());
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (!resizable) flags |= ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoResize;
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(CardId(panel).c_str(), nullptr, flags);
    ImGui::PopStyleColor();
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    layers_.push_back(window);
    desk_.windows[&panel] = window;
    // Always whole inside the work area, whatever the player or a smaller window did.
    const ImVec2 size(std::min(window->Size.x, room.x), std::min(window->Size.y, room.y));
    if (resizable && (size.x != window->Size.x || size.y != window->Size.y)) ImGui::SetWindowSize(size);
    const ImVec2 pos(std::clamp(window->Pos.x, areaMin.x, areaMax.x - size.x), std::clamp(window->Pos.y, areaMin.y, areaMax.y - size.y));
    if (pos.x != window->Pos.x || pos.y != window->Pos.y) ImGui::SetWindowPos(pos);
    if (!placing && ImGui::IsMouseDown(ImGuiMouseButton_Left) && (size.x != place.size.x || size.y != place.size.y))
        desk_.movedByPlayer = true;   // resized by its edge or corner
    place.pos = pos;
    place.size = size;
    // The card it covers moves with it.
    for (ui::Panel* under = &panel; desk_.chainedTo.count(under);) {
        under = desk_.chainedTo[under];
        desk_.placed[under].pos = pos;
    }

    fillCard_ = resizable ? &panel : nullptr;
    listFilled_ = false;
    DrawCardHeader(panel);
    DrawStack(panel, false, false);
    DrawCardExtras(panel);
    if (fillCard_ && listFilled_) desk_.listTails[&panel] = ImGui::GetCursorPosY() - listEndY_;
    fillCard_ = nullptr;
    drawn_.widgets[&panel] = {window->Pos, ImVec2(window->Pos.x + window->Size.x, window->Pos.y + window->Size.y)};
    ImGui::End();
}

void ScreenRenderer::RememberPlacements()
{
    // Where the player put a card is kept for this window size once the mouse lets go.
    if (!desk_.movedByPlayer || ImGui::IsMouseDown(ImGuiMouseButton_Left)) return;
    desk_.movedByPlayer = false;
    for (const ui::Panel* card : desk_.cards) {
        const auto it = desk_.placed.find(card);
        if (it != desk_.placed.end()) desk_.remembered.Set(viewport_, CardKey(*card), it->second);
    }
    desk_.remembered.Save();
}

} // namespace qm::sdl
