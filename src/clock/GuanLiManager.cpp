#include "clock/GuanLiManager.h"

#include "clock/GameUIManager.h"
#include "company/PlayerManager.h"
#include "core/Context.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
struct NavEntry {
    const char* caption;
    const char* handler;
};

// The management menu, in the order shown. Entries whose handler is planned are left out.
// Screens of one plot (lines, businesses, housing) open from the plot, not from here.
const NavEntry kManagementMenu[] = {
    {"企业", "GroupManager.控制企业界面显示"},
    {"城市", "TuDiManager.控制城市界面显示"},
    {"生产", "ShengChanManager.控制生产线中控界面显示"},
    {"仓库", "CangKuManager.控制仓库界面显示"},
    {"采购", "CaiGouManager.控制采购界面显示"},
    {"订单", "DingDanManager.控制订单界面显示"},
    {"市场", "ShiChangManager.控制市场界面显示"},
    {"管制", "CaiGouManager.控制资源管制界面显示"},
    {"产品", "ShengChanManager.控制生产线生产介绍界面显示"},
    {"银行", "BankManager.控制银行界面显示"},
    {"股市", "GuShiManager.控制股市界面显示"},
    {"基金", "JiJinManager.控制基金界面显示"},
    {"资源地", "TuDiManager.控制资源地界面显示"},
    {"竞拍", "TuDiManager.控制资源地竞拍界面显示"},
    {"成就", "ChengJiuManager.控制成就界面显示"},
};

// The main screen's own menu (no sound when it opens).
const NavEntry kMainMenu[] = {
    {"保存游戏", "CunDangManager.游戏中存档"},
    {"选择存档位", "CunDangManager.控制存档界面显示"},
    {"读取存档", "CunDangManager.控制读档界面显示"},
    {"礼包码", "PlayerManager.控制礼包兑换界面显示"},
    {"设置", "SheZhiManager.控制设置界面显示"},
};

// Extra buttons of the start screen. The settings edit the company record, so they open
// only in a game.
const NavEntry kStartMenu[] = {
    {"读取存档", "CunDangManager.控制读档界面显示"},
};

// Shortcuts on the main screen's navigation bar.
const NavEntry kNavigationBar[] = {
    {"管理", "GuanLiManager.控制管理界面显示"},
    {"菜单", "PlayerManager.控制管理界面显示"},
    {"每月礼包", "PlayerManager.游戏主界面_领取广告奖励"},
};
} // namespace

GuanLiManager::GuanLiManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "GuanLiManager")
{
    管理界面 = ui_.Screen("管理界面", "管理", QM_HANDLER(控制管理界面显示));
}

void GuanLiManager::控制管理界面显示() { 切换界面显示(管理界面); }

void GuanLiManager::生成导航()
{
    auto add = [this](ui::Panel* panel, const auto& entries) {
        for (const NavEntry& e : entries)
            if (!game_.registry().IsPlanned(e.handler)) ui_.ButtonTo(panel, e.caption, e.handler);
    };
    add(管理界面, kManagementMenu);
    add(PlayerManager::Instance->管理界面, kMainMenu);
    add(GameUIManager::Instance->游戏主界面_导航, kNavigationBar);
    add(GameUIManager::Instance->开始界面_按钮区, kStartMenu);
}

} // namespace qm
