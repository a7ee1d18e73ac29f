#include "clock/TimeManager.h"

#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/SoundManager.h"
#include "services/RewardManager.h"


namespace qm {

TimeManager::TimeManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "TimeManager")
{
    ui::Panel* header = GameUIManager::Instance->游戏主界面_头部;
    // The controls come first so that they keep their place while the date text grows.
    游戏主界面_时间流逝速度显示 = ui_.ButtonTo(header, "2.0X", QM_HANDLER(切换时间速度), "游戏主界面_时间流逝速度显示");
    游戏主界面_时间流逝速度显示->icon = ui::Icon::Forward;
    游戏主界面_时间流逝状态图案显示 = ui_.Picture(header, "游戏主界面_时间流逝状态图案显示", 16, 16);
    游戏主界面_时间流逝状态显示 = ui_.ButtonTo(header, "暂停", QM_HANDLER(控制时间流逝状态), "游戏主界面_时间流逝状态显示");
    游戏主界面_时间流逝状态显示->icon = ui::Icon::Pause;
    游戏主界面_日期显示 = ui_.Label(header, "PlayerManager.游戏主界面_日期显示");

    ui_.Handler(QM_HANDLER(暂停时间流逝));
    ui_.Handler(QM_HANDLER(恢复时间流逝));

    // A second question, or a second advertisement, grants the permission once.
    RewardManager::Instance->注册奖励效果(2, [this] {
        if (PlayerData::Instance->获取时间流逝速度权限()) return;
        PlayerData::Instance->设置时间流逝速度权限(true);
        切换时间速度();
        GameUIManager::Instance->弹出提示("您获取了倍速权限！");
    });
}

bool TimeManager::是否冻结() const
{
    for (const auto& p : game_.screen().Panels())
        if (p->stopsClock && p->Shown()) return true;
    return false;
}

bool TimeManager::时间流逝逻辑(float 帧时间)
{
    if (是否暂停状态 || 是否冻结()) return false;
    计时器 += 帧时间;
    const float threshold = 是否两倍速状态 ? 0.5f : 1.0f;
    if (计时器 < threshold) return false;
    计时器 = 0;
    TimeData::Instance->前进一小时();
    return true;
}

void TimeManager::控制时间流逝状态()
{
    // Chosen from the state before the flip: sound 1 when resuming, 2 when pausing.
    SoundManager::Instance->播放音效(是否暂停状态 ? 1 : 2);
    是否暂停状态 = !是否暂停状态;
}

void TimeManager::切换时间速度()
{
    if (!PlayerData::Instance->有公司()) return;   // the permission belongs to a company
    if (!PlayerData::Instance->获取时间流逝速度权限()) {
        const 玩家操作 操作([] { return PlayerData::Instance->获取时间流逝速度权限() ? 拒绝() : 可以; });
        操作.询问("您当前未获取倍速权限，您确定要观看广告获取倍速权限吗？", [this] { 获取时间流逝速度权限逻辑(); });
        return;
    }
    SoundManager::Instance->播放音效(1);
    是否两倍速状态 = !是否两倍速状态;
}

void TimeManager::获取时间流逝速度权限逻辑()
{
    RewardManager::Instance->SetID(2);
}

void TimeManager::刷新日期显示()
{
    const auto& d = TimeData::Instance->日期数据.at(0);
    auto blue = [](const std::string& s) { return "<color=blue>" + s + "</color>"; };
    游戏主界面_日期显示->text = blue(std::to_string(d.年)) + "/" + blue(std::to_string(d.月)) + "/" +
                                blue(std::to_string(d.日)) + " " + blue(std::to_string(d.时)) + ":" + blue("00") +
                                "(" + blue(获取倍速名称内容(是否两倍速状态)) + ")";
    游戏主界面_时间流逝速度显示->caption = 是否两倍速状态 ? "1.0X" : "2.0X";
    游戏主界面_时间流逝状态图案显示->picture =
        是否暂停状态 ? 游戏主界面_时间流逝状态流逝素材 : 游戏主界面_时间流逝状态暂停素材;
    游戏主界面_时间流逝状态显示->caption = 是否暂停状态 ? "继续" : "暂停";
    游戏主界面_时间流逝状态显示->icon = 是否暂停状态 ? ui::Icon::Play : ui::Icon::Pause;
}

} // namespace qm
