#include "services/SheZhiManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "save/CunDangManager.h"
#include "services/ChapingAd.h"
#include "core/SoundManager.h"

#include <cmath>
#include <sstream>

namespace qm {

namespace {
// The option a drop-down of `count` options shows for `value`; `other` for values it has no
// option for (autosave: any other value is never; abbreviation: any other is full digits).
int 可显示选项(int value, int count, int other) { return value >= 0 && value < count ? value : other; }

// Accepts a finite number from 0 to 1 and otherwise leaves `out` untouched: " 0.5" is taken, "1.5"
// and "abc" are refused.
bool 读音量(const std::string& text, float& out)
{
    std::istringstream in(text);
    float v = 0;
    if (!(in >> v) || !std::isfinite(v) || v < 0 || v > 1) return false;
    out = v;
    return true;
}
} // namespace

SheZhiManager::SheZhiManager(GameContext& game)
    : 音乐播放器(game.services().audio), 音效播放器(game.services().audio), game_(game), files_(game.services().files),
      ui_(game.registry(), game.screen(), "SheZhiManager")
{
    设置界面 = ui_.Screen("设置界面", "设置", QM_HANDLER(控制设置界面显示));
    ui_.MenuEntry(ui::菜单::主菜单, 50, "设置", "控制设置界面显示", ui::Icon::Cog);
    ui_.Label(设置界面, "", "音乐音量");
    设置界面_音乐音量滑动条 = ui_.Range(设置界面, "设置界面_音乐音量滑动条", 0, 1);
    ui_.Label(设置界面, "", "音效音量");
    设置界面_音效音量滑动条 = ui_.Range(设置界面, "设置界面_音效音量滑动条", 0, 1);
    ui_.Label(设置界面, "", "自动存档");
    自动存档选择框 = ui_.Choice(设置界面, "自动存档选择框", {"从不", "每天", "每月"});
    ui_.Label(设置界面, "", "资金显示");
    资金简写选择框 = ui_.Choice(设置界面, "资金简写选择框", {"完整数字", "简写(万/亿/万亿)"});
    ui_.ButtonTo(设置界面, "S/L返回开始界面", QM_HANDLER(设置界面_我要SL));

    ui_.Handler(QM_HANDLER(音量调整逻辑));
    自动存档选择框->onChange.push_back([this] { 应用选项(); });
    资金简写选择框->onChange.push_back([this] { 应用选项(); });
    设置界面_音乐音量滑动条->onChange.push_back([this] { 音量调整逻辑(); });
    设置界面_音效音量滑动条->onChange.push_back([this] { 音量调整逻辑(); });
    读取音量();
}

void SheZhiManager::控制设置界面显示()
{
    if (!设置界面->Shown()) {
        SoundManager::Instance->播放音效(1);
        // Without a company there is no record to read, so the drop-downs are left alone and only
        // the volumes are refreshed.
        if (PlayerData::Instance->有公司()) {
            const PlayerData& p = *PlayerData::Instance;
            显示的自动存档状态_ = 可显示选项(p.获取自动存档状态(), 3, 0);
            显示的资金简写状态_ = 可显示选项(p.获取资金简写状态(), 2, 0);
            自动存档选择框->value = 显示的自动存档状态_;
            资金简写选择框->value = 显示的资金简写状态_;
        }
        if (音乐播放器) 设置界面_音乐音量滑动条->value = 音乐播放器->MusicVolume();
        if (音效播放器) 设置界面_音效音量滑动条->value = 音效播放器->EffectVolume();
        return 设置界面->Show();
    }
    SoundManager::Instance->播放音效(2);
    设置界面->Hide();
    保存设置();
}

void SheZhiManager::保存设置()
{
    if (PlayerData::Instance->有公司()) {
        PlayerData& p = *PlayerData::Instance;
        // A stored value of 5 is shown as option 0. If the player leaves it there, 0 equals the
        // remembered 0 and the record keeps its 5; picking option 2 writes 2.
        if (自动存档选择框->value != 显示的自动存档状态_) p.设置自动存档状态(自动存档选择框->value);
        if (资金简写选择框->value != 显示的资金简写状态_) p.设置资金简写状态(资金简写选择框->value);
    }
    保存音量();
}

// A choice takes effect as it is made, not only when the card closes.
void SheZhiManager::应用选项()
{
    if (!PlayerData::Instance->有公司()) return;
    保存设置();
    显示的自动存档状态_ = 自动存档选择框->value;
    显示的资金简写状态_ = 资金简写选择框->value;
}

void SheZhiManager::音量调整逻辑()
{
    if (音乐播放器) 音乐播放器->SetMusicVolume(设置界面_音乐音量滑动条->value);
    if (音效播放器) 音效播放器->SetEffectVolume(设置界面_音效音量滑动条->value);
}

// Dereferences files_, so callers test it first.
std::string SheZhiManager::音量文件() const { return files_->DataDirectory() + 音量文件名; }

// "music VOLUME" and "effect VOLUME" lines; a missing or unreadable value keeps the channel's.
void SheZhiManager::读取音量()
{
    // Both player pointers come from the same audio service, so testing one covers the other.
    if (!files_ || !音乐播放器) return;
    auto bytes = files_->ReadFile(音量文件(), 4096);
    if (!bytes) return;
    std::istringstream in(std::string(bytes->begin(), bytes->end()));
    std::string key, value;
    // The key is read up to white space and the rest of the line is its value: "music 0.5" gives
    // "music" and " 0.5". A bad value skips just its own line.
    while (in >> key && std::getline(in, value)) {
        float v = 0;
        if (!读音量(value, v)) continue;
        if (key == "music") 音乐播放器->SetMusicVolume(v);
        if (key == "effect") 音效播放器->SetEffectVolume(v);
    }
}

void SheZhiManager::保存音量()
{
    if (!files_ || !音乐播放器) return;
    std::ostringstream out;
    // The keys and the line layout must match what 读取音量 parses.
    out << "music " << 音乐播放器->MusicVolume() << "\neffect " << 音效播放器->EffectVolume() << "\n";
    const std::string text = out.str();
    files_->WriteFileAtomic(音量文件(), std::vector<uint8_t>(text.begin(), text.end()));
}

void SheZhiManager::设置界面_我要SL()
{
    const 玩家操作 操作([] { return GameUIManager::Instance->游戏主界面->Shown() ? 可以 : 拒绝(); });
    if (!操作) return;
    // Returning drops the running game as loading and quitting do, and warns as they do.
    const bool unsaved = CunDangManager::Instance && CunDangManager::Instance->有未保存进度();
    const std::string warning = unsaved ? "<color=red>当前游戏有未保存的进度。</color>" : "";
    操作.询问(warning + "您确定要进行S/L返回吗？这将观看一段过场广告！", [this] { 设置界面_我要SL逻辑(); });
}

// Nothing is saved or reset. A second question answered after the first acts no more.
void SheZhiManager::设置界面_我要SL逻辑()
{
    GameUIManager& ui = *GameUIManager::Instance;
    TimeManager::Instance->暂停时间流逝();
    ChapingAd::Instance->showchaping();
    if (设置界面->Shown()) 保存设置();
    // No card or question of the game left behind acts from the start screen.
    ui.关闭全部界面();
    ui.开始界面->Show();
    ui.游戏主界面->Hide();
    ui.弹出提示("返回完成！");
}

} // namespace qm
