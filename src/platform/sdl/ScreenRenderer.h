#pragma once
// Draws the screen model with ImGui: full-screen panels at the bottom, the visible cards in
// their drawing order, then the system canvas and the stand-in advertisements. Only the
// topmost panel and the canvas take input; what the player does is queued during the frame
// and applied to the model after it, so drawing never sees the model change under it.
#include "core/Registry.h"
#include "core/ui/Screen.h"
#include "platform/sdl/Chart.h"
#include "platform/sdl/DesktopLayout.h"
#include "platform/sdl/DetailGrid.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/RichTextView.h"
#include "platform/sdl/TableView.h"

#include <imgui.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct ImGuiWindow;
namespace qm {
struct 生产线属性;
}

namespace qm::sdl {

class StandInAds;

struct ScreenRect {
    ImVec2 min, max;
    ImVec2 Centre() const { return ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2); }
};

// Where things were drawn in the last frame (window coordinates), for tests and tools.
// A list cell or header caption as drawn: the box its text may use and the text's full width.
struct DrawnCell {
    const ui::ListContainer* list = nullptr;
    int column = 0;
    bool header = false;
    ScreenRect box;
    float textWidth = 0;
    bool Clipped() const { return textWidth > box.max.x - box.min.x + 0.5f; }
};

struct DrawnItems {
    std::unordered_map<const ui::Widget*, ScreenRect> widgets;
    std::unordered_map<const ui::Panel*, ScreenRect> closeControls;
    std::unordered_map<const ui::Panel*, ScreenRect> backControls;   // a chained card's way back
    std::unordered_map<uint64_t, ScreenRect> canvasWindows;   // notices and dialogs by id
    std::unordered_map<uint64_t, ScreenRect> confirmButtons;  // a dialog's confirm, a notice's close
    std::unordered_map<uint64_t, ScreenRect> cancelButtons;
    std::map<std::pair<const ui::ListContainer*, int>, ScreenRect> rows;   // visible rows by record id
    std::map<std::pair<const ui::ListContainer*, int>, ScreenRect> headers;   // column headers by column
    std::vector<DrawnCell> cells;   // the visible cells and header captions of the lists
    std::map<std::string, ScreenRect> controls;   // the window's own controls by caption
    std::unordered_map<uint64_t, ScreenRect> popups;
    ScreenRect adClose{}, bannerClose{};
    ScreenRect tooltip{};   // the whole text of a clipped cell, when one shows
    std::vector<ChartResult> charts;   // in drawing order
    std::vector<ChartResult> dashboardCharts;   // the dashboard's finance history
    std::string tooltipText;           // the window's own tooltip shown, if any
    std::map<int, std::string> starving;   // line ids marked as lacking an input, and what they lack
    int rowsDrawn = 0;
    // The desktop layout's parts, when it is shown.
    ScreenRect statusBar{}, sidebar{}, logDock{}, workArea{}, dashboard{};
    std::vector<std::pair<std::string, ScreenRect>> dashboardFigures;   // by the handler each opens
    std::vector<std::pair<std::string, ScreenRect>> sidebarEntries;     // by handler
    std::vector<std::pair<std::string, ScreenRect>> logKinds;           // the kind filter's buttons
    ScreenRect logSearch{}, logDay{}, logText{}, logSplitter{}, logMoreKinds{};   // the last: kinds that did not fit
    void Clear();
};

// The first input a running line has too little of for a batch.
struct LineShortage {
    std::string item;
    int need = 0, have = 0;
};
std::optional<LineShortage> ShortageOf(const 生产线属性& line);
// "缺少钢：每批需50，库存3", or empty.
std::string MissingInput(const 生产线属性& line);
// The line detail's row naming what a starving line lacks, or empty.
std::string StarvingLineRows(const ui::Text& text);

// Texts of the window's own tooltips.
std::vector<std::string> TooltipTexts();
// Rows the view adds to a detail text (the warehouse detail's sale ceiling), or empty.
std::string ExtraDetailRows(const ui::Text& text);
std::vector<std::string> SaleMarkTexts();
// Why the rules will refuse `button`, where the state already tells, or empty.
std::string ButtonRefusal(const ui::Button& button);
// A caption without the level requirement the company has reached.
std::string ShownCaption(const std::string& caption);
std::vector<std::string> RefusalTexts();

// Column widths for a table `avail` wide from the widths of the columns' contents.
std::vector<float> FitColumns(std::vector<float> content, float avail);
std::vector<float> FitTable(std::vector<float> cells, std::vector<float> titled, float pad, float inner);

// What a key press asks of the screen (the front end maps keys to these).
enum class Command { Pause, Back, Accept, Speed1, Speed2, Speed3, NextField, PreviousField };

class ScreenRenderer {
public:
    ScreenRenderer(ui::Screen& screen, Registry& registry, ImageCache& images, StandInAds* ads)
        : screen_(screen), registry_(registry), images_(images), ads_(ads) {}

    // Draws the whole screen inside an ImGui frame over `size` at `scale` (1 = design size).
    void Draw(ImVec2 size, float scale, ImFont* body, ImFont* heading);
    // Applies the player's clicks, edits and choices of the frame to the model.
    void RunActions();
    // A key's command, applied with the frame's other actions. False when it does nothing
    // on the current screen (the key is then left to the widgets).
    bool Run(Command command);
    // Something moves by itself: pop-ups, an advertisement's countdown, a scroll settling.
    bool Animating() const;
    bool Wide() const { return wide_; }
    // The field Tab moved to last (a text field, drop-down or slider), or null.
    const ui::Widget* TabFocus() const { return focused_; }
    // The desktop layout: sidebar, cards as windows, dashboard, docked log, status bar.
    bool Desktop() const { return desktop_; }
    const DesktopState& Desk() const { return desk_; }
    // Where card placements are remembered between runs (empty: not remembered).
    void RememberPlacementsIn(const std::string& file) { desk_.remembered = CardPlacements(file); }
    // Texts the renderer drew of its own since the last call (the dashboard's figures), for the atlas.
    std::vector<std::string> TakeFreshTexts();

    const DrawnItems& Drawn() const { return drawn_; }
    // Texts the renderer shows of its own (button captions of the canvas and the ads).
    static std::vector<std::string> OwnTexts();

private:
    using Children = std::vector<std::unique_ptr<ui::Widget>>;

    void Defer(std::function<void()> action)
    {
        actions_.push_back(std::move(action));
        desk_.actedIn = drawingCard_;   // a card the action opens may share this one's window
    }
    void Mark(const ui::Widget& w);
    // A window covering `size` at `pos` that draws to its edges; closed with EndLayer.
    void BeginLayer(const char* id, ImVec2 pos, ImVec2 size, bool opaque);
    void EndLayer();

    // Panels.
    void DrawFullScreen(ui::Panel& panel, bool input);
    void DrawHeader(ui::Panel& header, bool input);
    void DrawCard(ui::Panel& panel, bool input);
    void DrawCardHeader(ui::Panel& panel);
    void DrawBlocker(bool dim);
    void DrawStack(const ui::Panel& panel, bool fill, bool centred);
    void DrawStackedWidget(ui::Widget& w, const ui::Panel& parent, const ui::Widget* fillTarget, bool centred);
    bool DrawSideBySide(ui::Widget& first, ui::Widget& second);
    void DrawArea(ui::Panel& area);
    void DrawFlow(const ui::Panel& area);
    bool DrawButtonRow(const std::vector<ui::Widget*>& children, float avail);
    float FlowWidth(ui::Widget& w, float avail);
    void DrawFlowItem(ui::Widget& w, float width);

    // Widgets.
    void DrawButtonGrid(const std::vector<ui::Button*>& buttons);
    void DrawButton(ui::Button& button, ImVec2 size);
    void DrawRich(const void* key, const std::string& raw, float width, bool heading, bool centred);
    void DrawLabel(const ui::Text& text, float width, bool centred = false);
    void DrawScrolledText(const ui::Text& text, const ui::Scrollbar* bar, float height);
    void DrawInput(ui::InputField& input, float width);
    void DrawDropdown(ui::Dropdown& dropdown, float width);
    void DrawSlider(ui::Slider& slider, float width);
    // Joins the fields Tab moves between, and takes the keyboard when Tab asked for it.
    void TabStop(ui::Widget& field);
    void DrawImage(ui::Image& image, float maxWidth, float rowHeight);
    void DrawList(ui::ListContainer& list, float maxHeight);
    void DrawCell(const ui::ListContainer& list, int column, const std::string& cell, const RichLayout& layout,
                  float rowHeight);
    float SortArrowWidth() const;
    float ColumnPadding(const std::vector<float>& content, float inner) const;
    void DrawHeaderCaption(const ui::ListContainer& list, int column, const std::string& caption, bool sorted);
    // Text on one line from `pos`, no wider than `width`: cut with an ellipsis when it is
    // wider, the whole text shown while the pointer rests on it. Recorded for the tests.
    void DrawClipped(const DrawnCell& cell, ImVec2 pos, const std::string& raw, const RichLayout* layout);
    void DrawTableFilters(const ui::ListContainer& list, TableView& view, size_t shown);
    void FollowScrollbar(const ui::Widget& target, float contentHeight);

    // What the window adds of its own to a card (the enterprise screen's finance history).
    void DrawCardExtras(const ui::Panel& panel);
    // The save screen's mark on the current slot, after the slot's area.
    void DrawAreaExtras(const ui::Panel& area);
    // Cards that wait for the notice in front of them (the save screen on founding a company).
    bool WaitsForNotice(const ui::Panel& panel) const;
    // After a load, a new game or a return to the start screen, text fields start empty, as
    // on a fresh screen.
    void ClearFieldsOnNewSession();
    // Rebuilds the shown lists whose figures a turn changes, once after each turn.
    void RefreshLiveLists();
    // The last item's tooltip when the pointer rests on it: header figures in full, icons.
    void TooltipOf(const ui::Widget& w);
    void CloseTooltip();
    // A line list's row of a running line that lacks an input: marked, and why on hover.
    void MarkStarvingLine(const ui::ListContainer& list, int lineId, ImVec2 rowMin, ImVec2 rowMax);

    // System canvas and advertisements.
    void DrawCanvas();
    void DrawNotice(const ui::SystemCanvas::Notice& notice, int stackIndex, bool input);
    void DrawDialog(const ui::SystemCanvas::Dialog& dialog, int stackIndex, bool input);
    void BeginCanvasWindow(uint64_t id, int stackIndex, bool input);
    void EndCanvasWindow(uint64_t id);
    void PlaceCanvas();
    void DrawCanvasBody(uint64_t id, const std::string& text);
    void DrawPopups();
    void DrawBanner(ImVec2 pos, ImVec2 size);
    void DrawFullScreenAd();
    void ApplyZOrder();

    // The desktop layout (DesktopLayout.cpp, StatusBar.cpp, Sidebar.cpp, Dashboard.cpp, LogDock.cpp).
    void LayOutDesktop(ImVec2 size, float gameHeight);
    void SyncCards(const std::vector<ui::Panel*>& order);
    static bool SameManager(const ui::Panel& a, const ui::Panel& b);
    bool Covered(const ui::Panel* card) const;   // a card chained to it is open in its window
    void RaiseClickedCard();
    void RaiseCard(ui::Panel* panel);
    void DrawDesktop(const std::vector<ui::Panel*>& order, bool input);
    void DrawDesktopCard(ui::Panel& panel, bool input);
    CardPlacement PlaceCard(const ui::Panel& panel, bool resizable);
    float DesktopCardWidth() const;
    void RememberPlacements();
    // Opens the screen `handler` toggles, or brings it to the front when it is open.
    void OpenScreen(const std::string& handler, ui::Button* button = nullptr);
    ui::Panel* PanelToggledBy(const std::string& handler) const;
    // A fixed part of the desktop layout covering `rect`; closed with ImGui::End.
    void BeginDock(const char* id, const ScreenRect& rect, bool input, ImU32 background, bool scrolls = false);
    void DrawStatusBar(bool input);
    float SidebarWidth();
    void DrawSidebar(bool input);
    void DrawSidebarEntry(ui::Button& button, float width);
    void DrawDashboard(bool input);
    float DashboardColumnWidth() const { return std::round(260 * scale_); }
    float DashboardTileWidth() const { return DashboardColumnWidth() - ImGui::GetStyle().WindowPadding.x; }
    ScreenRect DashboardBand() const;   // where the dashboard is in view beside the cards
    void DrawLogDock(bool input);
    void DrawLogFilters(const std::vector<LogLine>& lines);
    void DrawPlainButtonText(const std::string& text, ImVec2 min, ImVec2 max, bool centred);

    const ui::Scrollbar* ScrollbarFor(const ui::Widget& target) const;
    float FrameHeight() const;
    bool HasIcon(uint32_t icon) const;   // the atlas has the icon's glyph
    std::string WithIcon(uint32_t icon, const std::string& text) const;
    std::string ButtonLabel(const ui::Button& button) const;
    ui::Panel* HeaderOf(const std::vector<ui::Panel*>& order) const;
    ui::Button* HeaderButton(const std::string& handlerSuffix) const;
    ui::Button* SubmitButtonFor(const ui::InputField& field) const;
    void DeferClick(ui::Button* button);
    void DeferClose(ui::Panel* card);
    // Whether the last item's click counts: not the second press of a double-click whose
    // first press came before the item appeared (a card or question that opened under it).
    bool TakesClick(const void* key, bool clicked);
    void TrackClicks();

    ui::Screen& screen_;
    Registry& registry_;
    ImageCache& images_;
    StandInAds* ads_;

    // Per frame.
    ImVec2 origin_{0, 0}, size_{0, 0};   // where cards go: below the header, above the banner
    ImVec2 screenOrigin_{0, 0}, screenSize_{0, 0};   // where whole screens go (the left column when wide)
    ImVec2 canvasOrigin_{0, 0}, canvasSize_{0, 0};   // where notices and dialogs go
    bool canvasBelowCard_ = false;
    ImVec2 viewport_{0, 0};
    bool wide_ = false;
    bool desktop_ = false;
    ScreenRect statusRect_{}, sidebarRect_{}, logRect_{}, workRect_{};
    const ui::Panel* fillCard_ = nullptr;   // the resizable card being drawn: its first list fills it
    ui::Panel* drawingCard_ = nullptr;      // the card window being drawn
    bool listFilled_ = false;
    float listEndY_ = 0;
    bool collectFields_ = true;             // Tab moves between the fields of the front card only
    uint64_t actionsRun_ = 0;               // the player's actions applied so far
    ui::Panel* header_ = nullptr;
    ui::Panel* topmost_ = nullptr;
    float scale_ = 1;
    ImFont* body_ = nullptr;
    ImFont* heading_ = nullptr;
    float bodySize_ = 20, headingSize_ = 26;
    std::vector<ImGuiWindow*> layers_;
    std::vector<std::function<void()>> actions_;
    DrawnItems drawn_;

    // Kept between frames.
    RichTextCache texts_;
    DetailGrids details_;
    struct Follow {
        uint64_t revision = 0;
        int framesLeft = 0;
    };
    std::unordered_map<const ui::Scrollbar*, Follow> follows_;
    std::unordered_map<const ui::Panel*, float> tailHeights_;     // height below a full-screen panel's log
    std::unordered_map<const ui::Panel*, float> contentHeights_;  // for centring full-screen panels
    std::unordered_map<const ui::ListContainer*, int> selectedRows_;
    std::unordered_map<const ui::ListContainer*, TableView> tables_;   // sort and filter, kept while the game runs
    struct CardRoom {
        float other = 0;   // the height of a card's content besides its lists
        int lists = 1;
    };
    std::unordered_map<const ui::Panel*, CardRoom> cardRooms_;
    float listRoom_ = 0;     // the height each list of the card being drawn may take
    int listsDrawn_ = 0;
    float listHeights_ = 0;
    const ui::Panel* lastTopmost_ = nullptr;
    struct Appearance {
        uint64_t lastFrame = 0;
        double since = 0;           // when it appeared
        bool pressRefused = false;  // its current press is such a second press
    };
    std::unordered_map<const void*, Appearance> appearances_;
    uint64_t frame_ = 0;
    std::pair<uint64_t, uint64_t> sessionShown_{0, 0};
    int64_t lastTurnHour_ = INT64_MIN;   // the game hour the live lists were last built for   // when the main and start screens were last shown
    double lastClick_ = -1, previousClick_ = -1;
    bool lastClickDouble_ = false;
    bool lastModal_ = false;
    float headerHeight_ = 0;    // measured in the previous frame
    float canvasHeight_ = 0;    // the newest notice's or dialog's, measured in the previous frame
    std::unordered_map<uint64_t, float> canvasNatural_;   // a notice's or dialog's height with nothing cut off
    float bodyShortfall_ = 0;   // how much of the body's text its box cut off, while drawing one
    // Text fields of the input-taking panel in drawing order, the one being edited, and
    // the one that asked for the keyboard.
    std::vector<ui::Widget*> fields_;   // text fields, drop-downs and sliders
    ui::InputField* editing_ = nullptr;
    ui::Widget* focusRequest_ = nullptr;
    ui::Widget* focused_ = nullptr;     // the field Tab moved to last

    DesktopState desk_;
    std::vector<std::string> freshTexts_;
};

} // namespace qm::sdl
