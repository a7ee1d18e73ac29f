// Tooltips the window adds: header figures in full, and controls that show only an icon.
#include "platform/sdl/ScreenRenderer.h"

#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "platform/sdl/Money.h"

#include <string>

namespace qm::sdl {

namespace {

constexpr const char* kFunds = "PlayerManager.游戏主界面_企业资金显示";
constexpr const char* kLevel = "PlayerManager.游戏主界面_企业等级显示";
constexpr const char* kDate = "PlayerManager.游戏主界面_日期显示";
constexpr const char* kClockPicture = "TimeManager.游戏主界面_时间流逝状态图案显示";

// An empty result means no tooltip. Figures whose data is not there yet (no player, no company, no
// date) fall through to the later checks and end up empty.
std::string TooltipFor(const ui::Widget& w)
{
    const std::string& name = w.Name();
    const PlayerData* p = PlayerData::Instance;
    const bool company = p && p->有公司();
    if (name == kFunds && company) return "企业资金：" + FormatMoney(p->获取公司资金());
    if (name == kLevel && company)
        return "企业等级：" + std::to_string(p->获取公司等级()) + "\n升级费用：" +
               FormatMoney(PlayerData::获取企业升级费用(p->获取公司等级()));
    if (name == kDate && TimeData::Instance && !TimeData::Instance->日期数据.empty()) {
        const 日期属性& d = TimeData::Instance->日期数据.front();
        return "游戏时间：" + std::to_string(d.年) + "年" + std::to_string(d.月) + "月" + std::to_string(d.日) + "日" +
               std::to_string(d.时) + "时";
    }
    // For a button the answer ends here, even when it is empty: a button that is not refused gets
    // no tooltip.
    if (w.Kind() == ui::WidgetKind::Button) return ButtonRefusal(static_cast<const ui::Button&>(w));
    if (name == kClockPicture && TimeManager::Instance)
        return TimeManager::Instance->是否暂停状态 ? "时间已暂停（空格键继续）" : "时间流逝中（空格键暂停）";
    return "";
}

} // namespace

void ScreenRenderer::TooltipOf(const ui::Widget& w)
{
    // Tests the last item submitted to ImGui, so this must be called straight after the widget is
    // drawn, before another item takes its place.
    if (!ImGui::IsItemHovered()) return;
    const std::string text = TooltipFor(w);
    if (text.empty()) return;
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(text.c_str());
    ImGui::EndTooltip();
    drawn_.tooltip = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    drawn_.tooltipText = text;
}

void ScreenRenderer::CloseTooltip()
{
    // As with TooltipOf, the close control must be the last item submitted when this is called.
    if (!ImGui::IsItemHovered()) return;
    ImGui::SetTooltip("%s", "关闭（Esc）");
    drawn_.tooltipText = "关闭（Esc）";
}

std::vector<std::string> TooltipTexts()
{
    // Repeats by hand the fixed wording of TooltipFor and CloseTooltip, with the date's units
    // joined into one entry; a caption changed above has to be changed here too. Button refusals
    // are not among them.
    return {"企业资金：", "企业等级：", "升级费用：", "游戏时间：年月日时", "时间已暂停（空格键继续）",
            "时间流逝中（空格键暂停）", "关闭（Esc）"};
}

} // namespace qm::sdl
