#include "clock/GameUIManager.h"

#include "clock/PlayerManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "BuildConfig.h"
#include "core/Context.h"
#include "save/CunDangManager.h"
#include "services/ChapingAd.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"
#include "services/SoundManager.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"

#include <algorithm>

namespace qm {

namespace {
const char* const kStartNotice =
    "欢迎您体验《Quillmont》，请您认真阅读以下必看内容！\r\n在游戏中，您可以通过买地、生产、投资等壮大您的企业，您可以通过仓库界面将货物售卖，售卖定价需贴近市场参考价格，此外您也可在订单界面以更高的价格交付，生产所需原材料可在采购界面定量或无限采购，在此建议您早期通过生产积累资金，中后期若追求稳定在开设经营产业或其他，请注意，您需及时缴纳税款，随着企业的不断发展，您可参与资源地竞拍，竞拍成功可拥有大量资源的资源地进行开采，利润会大幅提高，当您在资金急缺时可以考虑在城市界面将地皮抵押以获得资金，适当运用贷款可以更好的扩张您的企业，现在开始吧！";

const char* const kAboutText =
    "《Quillmont》是一款单机商业经营模拟游戏。\r\n从一家小公司起步：买地、建生产线、雇佣员工、生产并出售货物，"
    "进而经营产业、开发房产、投资股市与基金、参与资源地竞拍，把企业发展成大型集团。\r\n"
    "游戏时间每秒流逝一小时，按时纳税，避免资金长期为负。祝您游戏愉快！";
} // namespace

GameUIManager::GameUIManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "GameUIManager")
{
    const std::string version = game.services().app ? game.services().app->Version() : build::kVersion;
    const std::string product = game.services().app ? game.services().app->ProductName() : build::kProductName;

    // Start screen.
    开始界面 = ui_.Screen("开始界面", product, "", true);
    ui_.Label(开始界面, "", "《" + product + "》")->heading = true;
    开始界面版本显示 = ui_.Label(开始界面, "开始界面版本显示", "版本号:<color=blue>" + version + "</color>(测试版)");
    开始界面_按钮区 = ui_.Area(开始界面, "开始界面_按钮区");
    ui_.ButtonTo(开始界面_按钮区, "创建企业", QM_HANDLER(控制角色创建界面显示));
    // The store login binds this button when the build requires a login.
    开始界面_登录按钮显示 = ui_.ButtonTo(开始界面_按钮区, "登录", "", "开始界面_登录按钮显示");
    开始界面_登录按钮显示->visible = false;
    ui_.ButtonTo(开始界面_按钮区, "关于游戏", QM_HANDLER(控制关于游戏界面显示));
    ui_.ButtonTo(开始界面_按钮区, "加入官方群", QM_HANDLER(控制加群界面显示));
    ui_.ButtonTo(开始界面_按钮区, "退出游戏", QM_HANDLER(退出游戏));

    角色创建界面 = ui_.Screen("角色创建界面", "创建企业", QM_HANDLER(控制角色创建界面显示));
    ui_.Label(角色创建界面, "", "企业名称");
    角色创建_企业名称输入框 = ui_.Input(角色创建界面, "角色创建_企业名称输入框", "请输入企业名称");
    ui_.Label(角色创建界面, "", "企业资金");
    角色创建_企业资金选择框 = ui_.Choice(角色创建界面, "角色创建_企业资金选择框",
                                         {"请选择企业资金", "普通开局(￥200万)", "资金补助开局(￥250万，需观看5s广告)"});
    ui_.ButtonTo(角色创建界面, "创建", QM_HANDLER(角色创建_完成));

    关于游戏界面 = ui_.Screen("关于游戏界面", "关于游戏", QM_HANDLER(控制关于游戏界面显示));
    ui_.Label(关于游戏界面, "", kAboutText);

    加群界面 = ui_.Screen("加群界面", "加入官方群", QM_HANDLER(控制加群界面显示));
    ui_.Label(加群界面, "", "选择一个官方群，将在浏览器中打开加群链接。");
    加群界面_官方群选择框 = ui_.Choice(加群界面, "加群界面_官方群选择框",
                                       {"请选择官方群", "官方1群", "官方2群", "官方3群", "官方4群"});
    ui_.ButtonTo(加群界面, "加入", QM_HANDLER(加群));

    // Main game screen: header, log, navigation.
    游戏主界面 = ui_.Screen("游戏主界面", product, "", true);
    游戏主界面_头部 = ui_.Area(游戏主界面, "游戏主界面_头部");
    游戏主界面_头部->header = true;
    游戏界面_日志内容显示 = ui_.Label(游戏主界面, "游戏界面_日志内容显示", 主界面日志默认内容);
    游戏界面_日志滑动条 = ui_.Scroll(游戏主界面, "游戏界面_日志滑动条", 游戏界面_日志内容显示);
    游戏主界面_导航 = ui_.Area(游戏主界面, "游戏主界面_导航");
    ui_.ButtonTo(游戏主界面_导航, "日志", QM_HANDLER(控制日志历史界面显示));
    游戏界面版本显示 = ui_.Label(游戏主界面, "游戏界面版本显示",
                                 "《<color=blue>" + product + "</color>》版本号:<color=blue>" + version +
                                     "</color>(测试版)");


    // The earlier days' logs of the running game, a day a page.
    日志历史界面 = ui_.Screen("日志历史界面", "日志历史", QM_HANDLER(控制日志历史界面显示));
    日志历史_页码显示 = ui_.Label(日志历史界面, "日志历史_页码显示");
    日志历史_内容显示 = ui_.Label(日志历史界面, "日志历史_内容显示");
    日志历史_滑动条 = ui_.Scroll(日志历史界面, "日志历史_滑动条", 日志历史_内容显示);
    ui::Panel* pages = ui_.Area(日志历史界面, "日志历史_翻页");
    ui_.ButtonTo(pages, "前一天", QM_HANDLER(日志历史_前一天));
    ui_.ButtonTo(pages, "后一天", QM_HANDLER(日志历史_后一天));

    game.screen().onRowSelected = [this](int id) { 统一序号 = id; };
    开始界面->Show();
}

void GameUIManager::新增日志(const std::string& txt)
{
    游戏界面_日志内容显示->text += "\r\n" + txt;
    游戏界面_日志滑动条->ScrollTo(1.0f);
}

void GameUIManager::设置日志内容(const std::string& txt)
{
    // The day's log that the new text replaces goes into the history.
    日志历史.push_front(游戏界面_日志内容显示->text);
    if (日志历史.size() > 日志历史天数) 日志历史.pop_back();
    游戏界面_日志内容显示->text = txt;
    游戏界面_日志滑动条->ScrollTo(1.0f);
    if (日志历史界面->Shown()) 刷新日志历史界面();
}

void GameUIManager::控制日志历史界面显示()
{
    日志历史页 = 0;
    刷新日志历史界面();
    切换界面显示(日志历史界面);
}

void GameUIManager::日志历史_前一天()
{
    if (日志历史页 + 1 < static_cast<int>(日志历史.size())) ++日志历史页;
    刷新日志历史界面();
}

void GameUIManager::日志历史_后一天()
{
    if (日志历史页 > 0) --日志历史页;
    刷新日志历史界面();
}

void GameUIManager::刷新日志历史界面()
{
    日志历史页 = std::clamp(日志历史页, 0, std::max(0, static_cast<int>(日志历史.size()) - 1));
    if (日志历史.empty()) {
        日志历史_页码显示->text = "暂无更早的日志";
        日志历史_内容显示->text = "";
    } else {
        日志历史_页码显示->text = "<color=blue>" + std::to_string(日志历史页 + 1) + "</color>天前的日志（共<color=blue>" +
                                  std::to_string(日志历史.size()) + "</color>天）";
        日志历史_内容显示->text = 日志历史[日志历史页];
    }
    日志历史_滑动条->ScrollTo(0.0f);
}

void GameUIManager::重置日志内容()
{
    std::string text = 主界面日志默认内容;
    const std::string running = game_.services().app ? game_.services().app->Version() : build::kVersion;
    if (PlayerData::Instance->获取存档版本号() != running) text += 版本更新提示;
    设置日志内容(text);
    日志历史.clear();   // the history belongs to the game that was running
    刷新日志历史界面();
}

bool GameUIManager::是否拒绝(const 拒绝原因& 原因)
{
    if (!原因) return false;
    if (!原因->empty()) 弹出提示(*原因);
    return true;
}

void GameUIManager::弹出提示(const std::string& txt) { game_.screen().Canvas().AddPopup(txt); }

void GameUIManager::系统提示(const std::string& title, const std::string& txt)
{
    game_.screen().Canvas().AddNotice(title, txt);
}

void GameUIManager::控制角色创建界面显示() { 切换界面显示(角色创建界面); }
void GameUIManager::控制加群界面显示() { 切换界面显示(加群界面); }
void GameUIManager::控制关于游戏界面显示() { 切换界面显示(关于游戏界面); }

拒绝原因 GameUIManager::角色创建检查(const std::string& 企业名称, int 资金选项)
{
    if (企业名称.empty()) return 拒绝("请输入企业名称！");
    if (MinganciManager::Instance->是否为敏感词(企业名称)) return 拒绝("包含敏感词！");
    if (资金选项 != 1 && 资金选项 != 2) return 拒绝("请选择企业资金！");
    return 可以;
}

void GameUIManager::角色创建_完成()
{
    const std::string name = 角色创建_企业名称输入框->text;
    const int option = 角色创建_企业资金选择框->value;
    if (是否拒绝(角色创建检查(name, option))) return;

    std::string question = "您确定要创办<color=blue>" + name + "集团</color>吗？";
    if (option == 2) question += "您选择了资金补助，您将观看5s的过场广告。";
    TiShiManager::Instance->打开提示(question, [this, name, option] { 角色创建_完成逻辑(name, option); });
}

// Founds the company the question named, with the fund it named.
void GameUIManager::角色创建_完成逻辑(const std::string& 企业名称, int 资金选项)
{
    if (是否拒绝(角色创建检查(企业名称, 资金选项))) return;
    const std::string& name = 企业名称;
    const int option = 资金选项;

    关闭全部界面();
    CunDangManager::Instance->开始新游戏();
    PlayerManager::Instance->初始化全部数据(name);
    重置日志内容();
    PlayerManager::Instance->开局市场变动();
    TimeManager::Instance->是否两倍速状态 = false;
    TimeManager::Instance->是否暂停状态 = false;

    角色创建界面->Hide();
    显示游戏主界面();
    系统提示("开局必看", kStartNotice);
    game_.registry().CallReferenced("save screen", "CunDangManager.控制存档界面显示");
    if (option == 2) {
        ChapingAd::Instance->showchaping();
        PlayerData::Instance->增加公司资金(500000, 其他收入);
    }
    PlayerManager::Instance->刷新游戏界面UI显示();
}

void GameUIManager::关闭全部界面()
{
    game_.screen().HideCards();
    game_.screen().Canvas().ClearDialogs();
    RewardManager::Instance->取消请求效果();   // a gift asked for in that game is not paid into the next
}

void GameUIManager::显示游戏主界面()
{
    开始界面->Hide();
    游戏主界面->Show();
}

void GameUIManager::加群()
{
    const int option = 加群界面_官方群选择框->value;
    if (option < 1 || option > 4) return 弹出提示("请选择欲加入的官方群！");
    if (game_.services().app) game_.services().app->OpenUrl(build::kGroupLinks[option - 1]);
}

void GameUIManager::退出游戏()
{
    SoundManager::Instance->播放音效(1);
    // Progress no save holds is named in the question (once: the question is the warning).
    const bool unsaved = 未保存进度检测 && 未保存进度检测();
    TiShiManager::Instance->打开提示(unsaved ? "<color=red>当前游戏有未保存的进度。</color>您确定要退出游戏吗？"
                                            : "您确定要退出游戏吗？",
                                     [this] { 退出游戏逻辑(); });
}

void GameUIManager::退出游戏逻辑()
{
    if (game_.services().app) game_.services().app->Quit();
}

void GameUIManager::每帧逻辑(float 帧时间)
{
    // 帧时间 passed before this frame: pop-ups made by this frame's turn are not aged by it.
    game_.screen().Tick(帧时间);
    if (游戏主界面->Shown()) {
        TimeManager::Instance->时间流逝逻辑(帧时间);
        PlayerManager::Instance->刷新游戏界面UI显示();
        CangKuManager::Instance->实时刷新仓库详情界面UI显示();
        CaiGouManager::Instance->实时刷新采购详情界面UI显示();
    }
}

} // namespace qm
