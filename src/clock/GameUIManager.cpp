/*
 * Builds the start screen, the main game screen and their side panels, and carries the messages
 * that other managers show. The day's log lives in the text of its label; replacing it moves the
 * old text to the front of 日志历史, which the history panel shows a page at a time. Pop-ups and
 * notices go straight to the canvas, and 是否拒绝 turns a refused check into a pop-up. The screen's
 * row selection is kept in 统一序号, from which the detail panels of other managers learn which record
 * was clicked.
 */
#include "clock/GameUIManager.h"

#include "BuildConfig.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/SoundManager.h"
#include "core/ui/PanelToggle.h"
#include "save/CunDangManager.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"

#include <algorithm>

namespace qm {

namespace {
const char* const kAboutText =
    "《Quillmont》是一款单机商业经营模拟游戏。\r\n从一家小公司起步：买地、建生产线、雇佣员工、生产并出售货物，"
    "进而经营产业、开发房产、投资股市与基金、参与资源地竞拍，把企业发展成大型集团。\r\n"
    "游戏时间每秒流逝一小时，按时纳税，避免资金长期为负。祝您游戏愉快！";
} // namespace

GameUIManager::GameUIManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "GameUIManager")
{
    // Without an app service the name and version come from the build constants.
    const std::string version = game.services().app ? game.services().app->Version() : build::kVersion;
    const std::string product = game.services().app ? game.services().app->ProductName() : build::kProductName;

    // Start screen.
    开始界面 = ui_.Screen("开始界面", product, "", true);
    ui_.Label(开始界面, "", "《" + product + "》")->heading = true;
    开始界面版本显示 = ui_.Label(开始界面, "开始界面版本显示", "版本号:<color=blue>" + version + "</color>(测试版)");
    开始界面_按钮区 = ui_.Area(开始界面, "开始界面_按钮区");
    // Names this area as the place for entries of the start menu; the navigation area below is set
    // the same way for its own menu.
    game.screen().设置菜单界面(ui::菜单::开始, 开始界面_按钮区);
    ui_.ButtonTo(开始界面_按钮区, "创建企业", QM_HANDLER(控制角色创建界面显示))->icon = ui::Icon::Plus;
    // The store login binds this button when the build requires a login.
    开始界面_登录按钮显示 = ui_.ButtonTo(开始界面_按钮区, "登录", "", "开始界面_登录按钮显示");
    开始界面_登录按钮显示->visible = false;
    ui_.ButtonTo(开始界面_按钮区, "关于游戏", QM_HANDLER(控制关于游戏界面显示))->icon = ui::Icon::Info;
    ui_.ButtonTo(开始界面_按钮区, "加入官方群", QM_HANDLER(控制加群界面显示))->icon = ui::Icon::Users;
    ui_.ButtonTo(开始界面_按钮区, "退出游戏", QM_HANDLER(退出游戏))->icon = ui::Icon::SignOut;

    角色创建界面 = ui_.Screen("角色创建界面", "创建企业", QM_HANDLER(控制角色创建界面显示));
    ui_.Label(角色创建界面, "", "企业名称");
    角色创建_企业名称输入框 = ui_.Input(角色创建界面, "角色创建_企业名称输入框", "请输入企业名称");
    ui_.Label(角色创建界面, "", "企业资金");
    // The position of an option is its meaning: 0 is the prompt, and 角色创建检查 accepts 1 and 2 only.
    // Reordering the texts would change what the player gets.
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
    game.screen().设置菜单界面(ui::菜单::导航, 游戏主界面_导航);
    ui_.ButtonTo(游戏主界面_导航, "日志", QM_HANDLER(控制日志历史界面显示))->icon = ui::Icon::History;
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

    // The callback keeps a pointer to this manager, so the manager must live as long as the screen
    // can report a selection.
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
    // Holds at most 30 days: the 31st entry pushes out the oldest one at the back.
    if (日志历史.size() > 日志历史天数) 日志历史.pop_back();
    游戏界面_日志内容显示->text = txt;
    游戏界面_日志滑动条->ScrollTo(1.0f);
    // An open history keeps its page number while the entries shift by one, so page 2 now shows
    // the text that was on page 1.
    if (日志历史界面->Shown()) 刷新日志历史界面();
}

void GameUIManager::控制日志历史界面显示()
{
    // Runs on opening and closing alike, so the panel opens at the newest day.
    日志历史页 = 0;
    刷新日志历史界面();
    切换界面显示(日志历史界面);
}

void GameUIManager::日志历史_前一天()
{
    // With 5 entries the last page is 4, and a further step back changes nothing.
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
    // The size is cast before 1 is subtracted, since an unsigned 0 - 1 would wrap. For an empty
    // history the upper bound is then max(0, -1) = 0, which keeps the clamp's bounds in order.
    日志历史页 = std::clamp(日志历史页, 0, std::max(0, static_cast<int>(日志历史.size()) - 1));
    if (日志历史.empty()) {
        日志历史_页码显示->text = "暂无更早的日志";
        日志历史_内容显示->text = "";
    } else {
        // Pages count from 0 and days from 1, so page 0 reads as one day ago.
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
    // Compares the version stored with the game against the running one, so PlayerData must
    // already hold the new or loaded game.
    if (PlayerData::Instance->获取存档版本号() != running) text += 版本更新提示;
    // This pushes the replaced log into the history, so the clearing has to come after it, and the
    // redraw after both.
    设置日志内容(text);
    日志历史.clear();   // the history belongs to the game that was running
    刷新日志历史界面();
}

bool GameUIManager::是否拒绝(const 拒绝原因& 原因)
{
    // There are three outcomes: no reason lets the action go on, a reason with text refuses with a
    // pop-up, and an empty text refuses silently.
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
    // The first failing test decides the message, so an empty name is reported before the word
    // filter sees it.
    if (企业名称.empty()) return 拒绝("请输入企业名称！");
    if (MinganciManager::Instance->是否为敏感词(企业名称)) return 拒绝("包含敏感词！");
    if (资金选项 != 1 && 资金选项 != 2) return 拒绝("请选择企业资金！");
    return 可以;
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
    // Option 0 is the prompt. Options 1 to 4 map to links 0 to 3, so this range test also keeps
    // the index below inside the table.
    if (option < 1 || option > 4) return 弹出提示("请选择欲加入的官方群！");
    if (game_.services().app) game_.services().app->OpenUrl(build::kGroupLinks[option - 1]);
}

void GameUIManager::退出游戏()
{
    SoundManager::Instance->播放音效(1);
    // Progress no save holds is named in the question (once: the question is the warning).
    const bool unsaved = CunDangManager::Instance && CunDangManager::Instance->有未保存进度();
    玩家操作().询问(unsaved ? "<color=red>当前游戏有未保存的进度。</color>您确定要退出游戏吗？" : "您确定要退出游戏吗？",
                    [this] { 退出游戏逻辑(); });
}

void GameUIManager::退出游戏逻辑()
{
    // Without an app service a confirmed exit does nothing.
    if (game_.services().app) game_.services().app->Quit();
}

} // namespace qm
