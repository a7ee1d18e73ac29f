#include "platform/sdl/Icons.h"

#include <string_view>

namespace qm::sdl {

namespace {

struct HandlerIcon {
    const char* handler;
    uint32_t icon;
};

const HandlerIcon kButtonIcons[] = {
    {"TimeManager.切换时间速度", 0xF04E},               // forward
    {"GuanLiManager.控制管理界面显示", 0xF0B1},         // briefcase
    {"PlayerManager.控制管理界面显示", 0xF0C9},         // bars
    {"GroupManager.控制企业界面显示", 0xF1AD},          // building
    {"TuDiManager.控制城市界面显示", 0xF279},           // map
    {"ShengChanManager.控制生产线中控界面显示", 0xF275}, // industry
    {"CangKuManager.控制仓库界面显示", 0xF187},         // archive
    {"CaiGouManager.控制采购界面显示", 0xF07A},         // shopping cart
    {"DingDanManager.控制订单界面显示", 0xF15C},        // file text
    {"ShiChangManager.控制市场界面显示", 0xF201},       // line chart
    {"CaiGouManager.控制资源管制界面显示", 0xF023},     // lock
    {"ShengChanManager.控制生产线生产介绍界面显示", 0xF1B2},   // cube
    {"CunDangManager.游戏中存档", 0xF0C7},              // floppy
    {"CunDangManager.控制存档界面显示", 0xF0A0},        // drive
    {"CunDangManager.控制读档界面显示", 0xF07C},        // open folder
    {"GameUIManager.控制角色创建界面显示", 0xF067},     // plus
    {"GameUIManager.控制关于游戏界面显示", 0xF05A},     // info
    {"GameUIManager.控制加群界面显示", 0xF0C0},         // users
    {"GameUIManager.退出游戏", 0xF08B},                 // sign out
    {"GameUIManager.控制日志历史界面显示", 0xF1DA},     // history
    {"PlayerManager.游戏主界面_领取广告奖励", 0xF06B},  // gift
    {"PlayerManager.控制礼包兑换界面显示", 0xF02B},     // tag
    {"SheZhiManager.控制设置界面显示", 0xF013},         // cog
    {"ChengJiuManager.控制成就界面显示", 0xF091},       // trophy
    {"BankManager.控制银行界面显示", 0xF19C},           // university (a bank's front)
    {"GuShiManager.控制股市界面显示", 0xF080},          // bar chart
    {"JiJinManager.控制基金界面显示", 0xF200},          // pie chart
    {"TuDiManager.控制资源地界面显示", 0xF219},         // diamond
    {"TuDiManager.控制资源地竞拍界面显示", 0xF0E3},     // gavel
};

bool Has(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

} // namespace

uint32_t IconForButton(const std::string& handler, const std::string& caption)
{
    if (handler == "TimeManager.控制时间流逝状态") return caption == "暂停" ? icon::kPause : icon::kPlay;
    for (const HandlerIcon& h : kButtonIcons)
        if (handler == h.handler) return h.icon;
    return 0;
}

uint32_t IconForPopup(const std::string& text)
{
    for (const char* word : {"失败", "不足", "无法", "不能", "没有", "请", "超过", "已达", "不可", "错误", "敏感词"})
        if (Has(text, word)) return icon::kWarning;
    for (const char* word : {"成功", "获得", "获取", "完成"})
        if (Has(text, word)) return icon::kSuccess;
    return icon::kNotice;
}

std::string Utf8(uint32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::vector<std::string> IconTexts()
{
    std::vector<std::string> out = {Utf8(icon::kPause), Utf8(icon::kPlay), Utf8(icon::kClose), Utf8(icon::kSearch), Utf8(icon::kBack), Utf8(icon::kQuestion),
                                    Utf8(icon::kNotice), Utf8(icon::kSuccess), Utf8(icon::kWarning)};
    for (const HandlerIcon& h : kButtonIcons) out.push_back(Utf8(h.icon));
    return out;
}

} // namespace qm::sdl
