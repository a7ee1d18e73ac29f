// What the rules do silently, shown by the view: a running line whose inputs are short
// still reads "生产中" while it makes nothing; the line lists, the line detail and the
// dashboard mark it and name the missing input and the stock a batch needs.
#include "platform/sdl/ScreenRenderer.h"

#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"


namespace qm::sdl {

namespace {
constexpr const char* kLineLists[] = {"ShengChanManager.生产线列表父物体", "ShengChanManager.生产线中控列表父物体"};
constexpr const char* kLineDetail = "ShengChanManager.生产线详情界面_内容显示";
constexpr const char* kShort = "缺料";

const 生产线属性* FindLine(int lineId)
{
    for (const 生产线属性& l : ShengChanData::Instance->生产线列表)   // the first with the id, as the rules find it
        if (l.序号 == lineId) return &l;
    return nullptr;
}
} // namespace

std::optional<LineShortage> ShortageOf(const 生产线属性& line)
{
    const ShengChanData& data = *ShengChanData::Instance;
    if (!line.状态 || line.生产物品 == 0) return std::nullopt;
    for (const 配方投入& input : ShengChanManager::返回生产配方(line.生产物品)) {
        const int have = data.获取物品数量(input.物品序号);
        if (have < input.数量) return LineShortage{data.获取物品名称(input.物品序号), input.数量, have};
    }
    return std::nullopt;
}

std::string MissingInput(const 生产线属性& line)
{
    const std::optional<LineShortage> s = ShortageOf(line);
    return s ? "缺少" + s->item + "：每批需" + std::to_string(s->need) + "，库存" + std::to_string(s->have) : "";
}

std::string StarvingLineRows(const ui::Text& text)
{
    if (text.Name() != kLineDetail || !ShengChanData::Instance || !ShengChanManager::Instance) return "";
    const 生产线属性* line = FindLine(ShengChanManager::Instance->预操作生产线序号);
    const std::string missing = line ? MissingInput(*line) : "";
    return missing.empty() ? "" : std::string("\r\n") + kShort + "：<color=red>" + missing + "</color>";
}

static bool IsLineList(const ui::ListContainer& list)
{
    for (const char* name : kLineLists)
        if (list.Name() == name) return true;
    return false;
}

void ScreenRenderer::MarkStarvingLine(const ui::ListContainer& list, int lineId, ImVec2 rowMin, ImVec2 rowMax)
{
    if (!IsLineList(list) || !ShengChanData::Instance || !ShengChanManager::Instance) return;
    const 生产线属性* line = FindLine(lineId);
    const std::string missing = line ? MissingInput(*line) : "";
    if (missing.empty()) return;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 size = ImGui::CalcTextSize(kShort);
    const float pad = 4 * scale_;
    const ImVec2 at(rowMax.x - size.x - 2 * pad, rowMin.y + (rowMax.y - rowMin.y - size.y) / 2);
    dl->AddRectFilled(ImVec2(at.x - pad, at.y), ImVec2(at.x + size.x + pad, at.y + size.y), IM_COL32(0xC6, 0x28, 0x28, 0xFF),
                      ImGui::GetStyle().FrameRounding);
    dl->AddText(at, IM_COL32_WHITE, kShort);
    drawn_.starving[lineId] = missing;
    freshTexts_.push_back(missing);
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (mouse.x >= rowMin.x && mouse.x < rowMax.x && mouse.y >= rowMin.y && mouse.y < rowMax.y &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
        ImGui::SetTooltip("%s", missing.c_str());
        drawn_.tooltipText = missing;
    }
}

} // namespace qm::sdl
