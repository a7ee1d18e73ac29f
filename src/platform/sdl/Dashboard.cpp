// The company dashboard behind the cards at desktop sizes: figures of the game's state,
// read (never changed) when they may have changed, each opening the screen it comes from.
#include "platform/sdl/ScreenRenderer.h"

#include "platform/sdl/ChartViews.h"

#include "bank/BankData.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Saturating.h"
#include "invest/GuShiData.h"
#include "invest/JiJinData.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "platform/sdl/Theme.h"
#include "trade/DingDanData.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

// Rows beyond a tile's fixed totals, so long lists cannot stretch it without bound.
constexpr size_t kMostListed = 5;   // goods, orders and loans named in their tiles

std::string Blue(const std::string& s) { return "<color=blue>" + s + "</color>"; }

// Profit red, loss green, as the game colours them.
std::string ByGain(int64_t gain, const std::string& text)
{
    // The amount decides the colour and the text is wrapped as given: 1 and above red, below 0
    // green, and 0 blue.
    return gain >= 1 ? "<color=red>" + text + "</color>" : gain < 0 ? "<color=green>" + text + "</color>" : Blue(text);
}

// Reads PlayerData::Instance unchecked; ReadDashboard tests it before building any tile.
std::string Money(int64_t v) { return Blue("￥" + PlayerData::Instance->返回资金简写(v)); }
std::string Count(int64_t n) { return Blue(std::to_string(n)); }
std::string Days(int n) { return "剩余" + Blue(std::to_string(n)) + "天"; }

// What a holding would bring if sold now, after the 3 % fee, less what it cost.
template <class Holding>
double EstimatedGain(const Holding& h, double price)
{
    // 100 held at a cost of 9 and a price of 10 give 970 - 900 = 70. At an unchanged price of 9
    // the fee alone makes it -27.
    return price * h.持仓数 * 0.97 - h.持仓均价.ToDouble() * h.持仓数;
}

// The first records of `list` by `key` (ascending), as many as a tile names.
template <class Record, class Key>
std::vector<const Record*> FirstBy(const std::vector<Record>& list, Key key)
{
    // Sorts pointers, so the game's list keeps its order and no record is copied. They point into
    // `list` and hold only until it changes, which is why callers use them at once.
    std::vector<const Record*> out;
    for (const Record& r : list) out.push_back(&r);
    // Stable, so records with equal keys keep the list's order and do not swap places between
    // readings.
    std::stable_sort(out.begin(), out.end(), [&](const Record* a, const Record* b) { return key(*a) < key(*b); });
    if (out.size() > kMostListed) out.resize(kMostListed);
    return out;
}

DashboardSection Funds(const PlayerData& p)
{
    const char* company = "GroupManager.控制企业界面显示";
    return {"资金", {{"企业资金", Money(p.获取公司资金()), company}, {"净资产", Money(p.获取公司净资产()), company}}};
}

DashboardSection Books(const PlayerData& p, bool year)
{
    const char* reports = "GroupManager.控制企业财报界面显示";
    auto m = [](const Decimal& d) { return Money(d.ToInt64()); };
    // Each kind's figure of the month and of the year.
    struct Kind {
        // Pointers to members pair each label with its monthly and yearly field, so one table and
        // one loop serve both tiles.
        const char* label;
        Decimal 公司属性::*month;
        Decimal 公司属性::*yearly;
    };
    static const Kind income[] = {{"生产收入", &公司属性::月生产收入, &公司属性::年生产收入},
                                  {"投资收入", &公司属性::月投资收入, &公司属性::年投资收入},
                                  {"经营收入", &公司属性::月经营收入, &公司属性::年经营收入},
                                  {"其他收入", &公司属性::月其他收入, &公司属性::年其他收入}};
    static const Kind expenses[] = {{"生产支出", &公司属性::月生产支出, &公司属性::年生产支出},
                                    {"人员支出", &公司属性::月人员支出, &公司属性::年人员支出},
                                    {"投资支出", &公司属性::月投资支出, &公司属性::年投资支出},
                                    {"其他支出", &公司属性::月其他支出, &公司属性::年其他支出}};
    const 公司属性& c = p.公司();
    DashboardSection section{year ? "本年收支" : "本月收支", {}};
    // The tables are taken as arrays of exactly four, so adding a kind means changing this size.
    // The total comes from PlayerData's own getters and is not summed from the rows below it.
    auto add = [&](const char* total, const Decimal& sum, const Kind (&kinds)[4]) {
        section.figures.push_back({total, m(sum), reports});
        for (const Kind& k : kinds) section.figures.push_back({k.label, m(c.*(year ? k.yearly : k.month)), reports});
    };
    add("收入合计", year ? p.获取年收入() : p.获取月收入(), income);
    add("支出合计", year ? p.获取年支出() : p.获取月支出(), expenses);
    return section;
}

DashboardSection Production(const ShengChanData& s)
{
    const char* lines = "ShengChanManager.控制生产线中控界面显示";
    // Counted once; the stopped lines are the rest of the list, so the two figures always add up
    // to all lines.
    const auto running = std::count_if(s.生产线列表.begin(), s.生产线列表.end(), [](const auto& l) { return l.状态; });
    DashboardSection out{"生产",
                         {{"运行的生产线", Count(running), lines},
                          {"停止的生产线", Count(static_cast<int64_t>(s.生产线列表.size()) - running), lines},
                          {"员工", Count(static_cast<int64_t>(s.人员列表.size())), lines}}};
    for (const 生产线属性& line : s.生产线列表) {   // running lines short of an input, as the line list marks them
        const std::optional<LineShortage> shortage = ShortageOf(line);
        if (!shortage) continue;
        // The three fixed figures come first, so this stops at 8 in all, which is five shortages.
        if (out.figures.size() >= 3 + kMostListed) break;
        out.figures.push_back({line.名称,
                               "<color=red>缺" + shortage->item + " 库存" + std::to_string(shortage->have) + "/需" +
                                   std::to_string(shortage->need) + "</color>",
                               lines});
    }
    return out;
}

DashboardSection Plots(const TuDiData& t)
{
    const char* cities = "TuDiManager.控制城市界面显示";
    // Indexed by land type; the test in the loop keeps other types from writing outside the array.
    // The player's plots alone are counted.
    int byUse[4] = {};
    for (const auto& plot : t.土地列表)
        if (plot.归属序号 == PlayerData::kPlayerEnterprise && plot.土地类型 >= 0 && plot.土地类型 < 4) ++byUse[plot.土地类型];
    DashboardSection out{"地皮", {}};
    for (int use = 0; use < 4; ++use) out.figures.push_back({TuDiData::返回土地类型名称(use), Count(byUse[use]), cities});
    return out;
}

DashboardSection Warehouse(const ShengChanData& s)
{
    const char* warehouse = "CangKuManager.控制仓库界面显示";
    int64_t kinds = 0, units = 0, onSale = 0;
    for (const auto& item : s.物品列表) {
        // The comparison adds 1 or 0. Quantities of 3, 0 and 5 give 2 kinds and 8 units, and a
        // negative quantity adds nothing to either.
        kinds += item.数量 > 0;
        units += std::max(item.数量, 0);
        onSale += item.出售状态;
    }
    DashboardSection out{"仓库",
                         {{"库存物品", Count(kinds) + "种 " + Count(units) + "件", warehouse},
                          {"出售中", Count(onSale) + "种", warehouse}}};
    // The negated key turns the ascending sort into most first, widened so that the lowest int can
    // be negated. Empty items sort behind stocked ones, so cutting to five before dropping them
    // loses no stocked item.
    for (const 物品属性* item : FirstBy(s.物品列表, [](const 物品属性& i) { return -int64_t{i.数量}; }))   // the most stocked
        if (item->数量 > 0) out.figures.push_back({item->名称, Count(item->数量) + "件", warehouse});
    return out;
}

DashboardSection Orders(const DingDanData& d, const ShengChanData& s)
{
    const char* orders = "DingDanManager.控制订单界面显示";
    DashboardSection out{"订单", {{"订单", Count(static_cast<int64_t>(d.订单列表.size())), orders}}};
    // An order holds the goods' number, and the name comes from the production data, hence the
    // second parameter.
    for (const 订单属性* o : FirstBy(d.订单列表, [](const 订单属性& o) { return o.剩余期限; }))   // due first
        out.figures.push_back({s.获取物品名称(o->物品序号) + "×" + std::to_string(o->数量), Days(o->剩余期限), orders});
    return out;
}

DashboardSection Bank(const BankData& b)
{
    const char* bank = "BankManager.控制银行界面显示";
    DashboardSection out{"银行", {{"存款", Money(b.获取银行存款()), bank}, {"贷款合计", Money(b.获取贷款总金额()), bank}}};
    for (const 贷款属性* loan : FirstBy(b.贷款列表, [](const 贷款属性& l) { return l.剩余天数; }))   // due first
        out.figures.push_back({"贷款" + PlayerData::Instance->返回资金简写(loan->金额), Days(loan->剩余天数), bank});
    return out;
}

DashboardSection Investments(const GuShiData& g, const JiJinData& j)
{
    int64_t stocks = 0, funds = 0;
    double stockGain = 0, fundGain = 0;
    // Shares no longer held stay out of both the count and the gain.
    for (const auto& s : g.股市列表)
        if (s.持仓数 > 0) {
            ++stocks;
            stockGain += EstimatedGain(s, s.价格);
        }
    for (const auto& f : j.基金列表)
        if (f.持仓数 > 0) {
            ++funds;
            fundGain += EstimatedGain(f, f.净值);
        }
    // Rounds before choosing the colour, so the two agree: a loss of 0.4 becomes 0 and shows blue,
    // not a green zero.
    auto gain = [](double g) {
        const int64_t whole = 饱和截断(std::round(g));
        return ByGain(whole, "￥" + std::to_string(whole));
    };
    return {"投资",
            {{"股票持仓", Count(stocks) + "只", "GuShiManager.控制股市界面显示"},
             {"股票预估收益", gain(stockGain), "GuShiManager.控制股市界面显示"},
             {"基金持仓", Count(funds) + "只", "JiJinManager.控制基金界面显示"},
             {"基金预估收益", gain(fundGain), "JiJinManager.控制基金界面显示"}}};
}

DashboardSection Tax(const PlayerData& p)
{
    const char* tax = "GroupManager.控制企业税务界面显示";
    return {"税务", {{"待缴税额", Money(p.获取公司待缴税额()), tax}, {"缴纳期限", Days(p.获取公司待缴期限()), tax}}};
}

} // namespace

// Gives each tile's column, in order. `columns` must be at least 1, as with 0 no limit ever
// succeeds. Three tiles of 100 with gap 10, two columns and `tall` 150: the limit starts at 150
// and needs three columns, then rises by 330 / 64 a step until it passes 210, where the result is
// 0, 0, 1.
std::vector<int> PackTiles(const std::vector<float>& heights, int columns, float tall, float gap)
{
    // In order, each column taking tiles until the next would pass `limit`; the limit is
    // the columns' height, raised (the dashboard then scrolls) until all tiles find a column.
    auto pack = [&](float limit, std::vector<int>& out) {
        out.assign(heights.size(), 0);
        int column = 0;
        float used = 0;
        for (size_t i = 0; i < heights.size(); ++i) {
            // An empty column takes its tile whatever the height, so one taller than the limit
            // gets a column and never leaves an empty one before it.
            if (used > 0 && used + heights[i] > limit) ++column, used = 0;
            out[i] = column;
            used += heights[i] + gap;
        }
        return column < columns;
    };
    std::vector<int> out;
    float total = 0;
    for (float h : heights) total += h + gap;
    // A column as tall as all the tiles holds them all, so this ends.
    for (float limit = tall; !pack(limit, out); limit += std::max(1.0f, total / 64)) {
    }
    return out;
}

std::vector<DashboardSection> ReadDashboard()
{
    // The builders below rely on this test. Other data that is not there leaves its tile out
    // instead of showing zeros.
    if (!PlayerData::Instance || !PlayerData::Instance->有公司()) return {};
    const PlayerData& p = *PlayerData::Instance;
    // The glance first: money, production, stock, orders, tax; then the books.
    std::vector<DashboardSection> out = {Funds(p)};
    if (ShengChanData::Instance) {
        out.push_back(Production(*ShengChanData::Instance));
        out.push_back(Warehouse(*ShengChanData::Instance));
        // Inside the production branch because the orders need its names for their goods.
        if (DingDanData::Instance) out.push_back(Orders(*DingDanData::Instance, *ShengChanData::Instance));
    }
    out.push_back(Tax(p));
    if (BankData::Instance) out.push_back(Bank(*BankData::Instance));
    if (GuShiData::Instance && JiJinData::Instance) out.push_back(Investments(*GuShiData::Instance, *JiJinData::Instance));
    if (TuDiData::Instance) out.push_back(Plots(*TuDiData::Instance));
    out.push_back(Books(p, false));
    out.push_back(Books(p, true));
    return out;
}

// A cheap text compared each frame in place of rebuilding the tiles. The last part is the state of
// the money abbreviation: switching it changes how the amounts read though no amount has changed.
std::string DashboardSignature()
{
    if (!PlayerData::Instance || !PlayerData::Instance->有公司() || !TimeData::Instance || TimeData::Instance->日期数据.empty())
        return "";
    const auto& d = TimeData::Instance->日期数据.front();
    return std::to_string(d.年) + "/" + std::to_string(d.月) + "/" + std::to_string(d.日) + " " + std::to_string(d.时) +
           " " + std::to_string(PlayerData::Instance->获取公司资金()) + " " +
           std::to_string(PlayerData::Instance->获取资金简写状态());
}

void ScreenRenderer::DrawDashboard(bool input)
{
    // Read again only when the hour, the funds or the player's actions moved on.
    const std::string signature = DashboardSignature() + " " + std::to_string(actionsRun_);
    // A figure that changes while the hour, funds and action count stand still shows at the next
    // reading.
    if (signature != desk_.dashboardSignature) {
        desk_.dashboardSignature = signature;
        desk_.dashboard = ReadDashboard();
        ++desk_.dashboardRevision;
        for (const DashboardSection& section : desk_.dashboard) {
            freshTexts_.push_back(section.title);
            for (const DashboardFigure& f : section.figures) freshTexts_.push_back(f.caption + f.value);
        }
    }
    // The tiles fill the stretch beside the cards, in as many columns as fit there, in
    // reading order; what the columns cannot hold scrolls, so no figure is behind a card.
    ScreenRect band = DashboardBand();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float gap = 12 * scale_, pad = 10 * scale_;
    const float tileWidth = DashboardTileWidth();
    const float rowHeight = std::round(bodySize_ + 8 * scale_);
    std::vector<float> tiles;
    // Must add up to what the drawing loop below uses: padding, title, 6 scaled pixels, the rows,
    // padding. At scale 1 with 16 pixel text, rows are 24 high and four figures make 20 + 16 + 6 +
    // 96 = 138.
    for (const DashboardSection& section : desk_.dashboard)
        tiles.push_back(2 * pad + bodySize_ + 6 * scale_ + rowHeight * section.figures.size());
    const float tall = band.max.y - band.min.y - 2 * gap;
    // A tile counts with its gap: 900 pixels hold three tiles of 280 with gaps of 12. At least one
    // column is kept however narrow the band, as PackTiles needs.
    auto columnsFor = [&](float width) { return std::max(1, static_cast<int>(width / (tileWidth + gap))); };
    int columns = columnsFor(band.max.x - band.min.x - gap);
    std::vector<int> columnOf = PackTiles(tiles, columns, tall, gap);
    // Each tile adds a gap below it, so the last one is taken off again.
    auto tallest = [&](const std::vector<int>& placed) {
        std::vector<float> h(columns, 0);
        for (size_t s = 0; s < tiles.size(); ++s) h[placed[s]] += tiles[s] + gap;
        return h.empty() ? 0.0f : *std::max_element(h.begin(), h.end()) - gap;
    };
    const bool scrolls = tallest(columnOf) > tall;
    if (scrolls) {   // a scrollbar takes its width
        // Fewer columns may fit now, so the tiles are packed again; the old placing could name a
        // column past the end of `heights`.
        columns = columnsFor(band.max.x - band.min.x - gap - style.ScrollbarSize);
        columnOf = PackTiles(tiles, columns, tall, gap);
    }
    // The scrollbar beside the last column.
    band.max.x = std::min(band.max.x, band.min.x + gap + columns * (tileWidth + gap) + (scrolls ? style.ScrollbarSize : 0));
    BeginDock("##dashboard", band, input, Theme::ScreenBackground(), true);
    drawn_.dashboard = band;
    // The tiles' top is the cards' (their margin), so none peeks above a card.
    const ImVec2 origin(band.min.x + gap, band.min.y + gap - ImGui::GetScrollY());
    std::vector<float> heights(columns, 0);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (size_t s = 0; s < desk_.dashboard.size(); ++s) {
        const DashboardSection& section = desk_.dashboard[s];
        const float height = tiles[s];
        const int column = columnOf[s];
        const ImVec2 min(origin.x + column * (tileWidth + gap), origin.y + heights[column]);
        const ImVec2 max(min.x + tileWidth, min.y + height);
        // Drawn first, since the draw list paints in order: the card, then a row's highlight, then
        // its text on top.
        dl->AddRectFilled(min, max, Theme::CardBackground(), style.FrameRounding);
        dl->AddRect(min, max, Theme::Border(), style.FrameRounding);
        dl->AddText(body_, bodySize_, ImVec2(min.x + pad, min.y + pad), Theme::Accent(), section.title.c_str());
        float y = min.y + pad + bodySize_ + 6 * scale_;
        const float inner = tileWidth - 2 * pad;
        for (size_t f = 0; f < section.figures.size(); ++f) {
            const DashboardFigure& figure = section.figures[f];
            // The clickable row reaches half the padding beyond the text on both sides, while the
            // captions and values keep the full padding.
            ImGui::SetCursorScreenPos(ImVec2(min.x + pad / 2, y));
            // The rows share one label, so the number tells them apart; it stays unique while a
            // section has fewer than 1000 figures.
            ImGui::PushID(static_cast<int>(s * 1000 + f));
            if (ImGui::Selectable("##figure", false, 0, ImVec2(inner + pad, rowHeight))) OpenScreen(figure.handler);
            ImGui::PopID();
            // The rectangle is that of the last item submitted, so it is read before another item
            // follows.
            drawn_.dashboardFigures.push_back({figure.handler, {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}});
            const float textY = y + (rowHeight - bodySize_) / 2;
            dl->AddText(body_, bodySize_, ImVec2(min.x + pad, textY), Theme::MutedText(), figure.caption.c_str());
            const RichLayout& value = texts_.Get(&figure.value, figure.value, body_, bodySize_, FLT_MAX / 4);
            // Placed back from the right edge by the laid out width, so the values line up on the
            // right.
            DrawRichLayout(dl, body_, bodySize_, ImVec2(max.x - pad - value.size.x, textY), value, Theme::Text());
            y += rowHeight;
        }
        heights[column] += height + gap;
    }
    // The finance history two tiles wide, under the pair of columns that ends highest.
    const int span = std::min(columns, 2);
    int at = 0;
    // The lower end of the columns the charts would cover, so they clear both. With ends at 300,
    // 200 and 250, the pairs give 300 and 250, and the charts go under the second pair.
    auto bottom = [&](int c) { return *std::max_element(heights.begin() + c, heights.begin() + c + span); };
    // The strict comparison keeps the leftmost pair on a tie, and the loop's bound keeps the pair
    // inside `heights`.
    for (int c = 1; c + span <= columns; ++c)
        if (bottom(c) < bottom(at)) at = c;
    ImGui::SetCursorScreenPos(ImVec2(origin.x + at * (tileWidth + gap), origin.y + bottom(at)));
    ImGui::BeginGroup();
    // Each chart as tall as the room left below allows, within bounds.
    const float title = bodySize_ + 2 * style.ItemSpacing.y;
    // Two charts, each under a title, share the room. At scale 1 with a title of 24, 400 pixels
    // left give 176, cut to 150, and 200 left give 76, raised to 90, so the charts then run on
    // below the visible part.
    const float chartHeight = std::clamp((tall - bottom(at)) / 2 - title, 90 * scale_, 150 * scale_);
    drawn_.dashboardCharts = DrawFinanceHistory(span * tileWidth + (span - 1) * gap, chartHeight);
    ImGui::EndGroup();
    ImGui::SetCursorScreenPos(origin);
    // Cards painted on the draw list do not count as content. This item spans the tallest column,
    // so the scroll range reaches the bottom of its last card; the minimum of 1 covers a dashboard
    // without tiles, where the height would be negative.
    ImGui::Dummy(ImVec2(tileWidth, std::max(1.0f, *std::max_element(heights.begin(), heights.end()) - gap)));
    ImGui::End();
}

} // namespace qm::sdl
