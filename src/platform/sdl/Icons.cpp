/*
 * Turns what the screen model declares or says into icon font glyphs: a button's icon through a
 * fixed table, a pop-up's by the words in its text. Both lookups give bare code points; Utf8
 * encodes such a code point as text, and IconTexts does so for the table and the named icons
 * together, so that the atlas can hold them.
 */
#include "platform/sdl/Icons.h"

#include <string_view>

namespace qm::sdl {

namespace {

struct ButtonIcon {
    ui::Icon icon;
    uint32_t glyph;
};

// A glyph added here also reaches IconTexts; a named icon outside this table has to be listed
// there by hand.
const ButtonIcon kButtonIcons[] = {
    {ui::Icon::Forward, icon::kForward}, {ui::Icon::Pause, icon::kPause},  {ui::Icon::Play, icon::kPlay},
    {ui::Icon::Briefcase, 0xF0B1},       {ui::Icon::Bars, 0xF0C9},         {ui::Icon::Building, 0xF1AD},
    {ui::Icon::Map, 0xF279},             {ui::Icon::Industry, 0xF275},     {ui::Icon::Archive, 0xF187},
    {ui::Icon::Cart, 0xF07A},            {ui::Icon::FileText, 0xF15C},     {ui::Icon::LineChart, 0xF201},
    {ui::Icon::Lock, 0xF023},            {ui::Icon::Cube, 0xF1B2},         {ui::Icon::Floppy, 0xF0C7},
    {ui::Icon::Drive, 0xF0A0},           {ui::Icon::OpenFolder, 0xF07C},   {ui::Icon::Plus, 0xF067},
    {ui::Icon::Info, 0xF05A},            {ui::Icon::Users, 0xF0C0},        {ui::Icon::SignOut, 0xF08B},
    {ui::Icon::History, 0xF1DA},         {ui::Icon::Gift, 0xF06B},         {ui::Icon::Tag, 0xF02B},
    {ui::Icon::Cog, 0xF013},             {ui::Icon::Trophy, 0xF091},       {ui::Icon::Bank, 0xF19C},
    {ui::Icon::BarChart, 0xF080},        {ui::Icon::PieChart, 0xF200},     {ui::Icon::Diamond, 0xF219},
    {ui::Icon::Gavel, 0xF0E3},
};

bool Has(const std::string& text, std::string_view word) { return text.find(word) != std::string::npos; }

} // namespace

uint32_t IconForButton(const ui::Button& button)
{
    for (const auto& [icon, glyph] : kButtonIcons)
        if (icon == button.icon) return glyph;
    return 0;
}

uint32_t IconForPopup(const std::string& text)
{
    // Refusals are tested first, since a message can hold words of both lists: "获取失败" has 获取 as
    // well as 失败 and gets the warning.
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
        // Three bytes carry 16 bits, so code points must stay below 0x10000. kPause, 0xF04C,
        // splits into 0xF, 0x01 and 0x0C and becomes EF 81 8C.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::vector<std::string> IconTexts()
{
    // kForward is not named here because the table brings it.
    std::vector<std::string> out = {Utf8(icon::kPause), Utf8(icon::kPlay), Utf8(icon::kClose), Utf8(icon::kSearch), Utf8(icon::kBack), Utf8(icon::kQuestion),
                                    Utf8(icon::kNotice), Utf8(icon::kSuccess), Utf8(icon::kWarning)};
    for (const ButtonIcon& b : kButtonIcons) out.push_back(Utf8(b.glyph));
    return out;
}

} // namespace qm::sdl
