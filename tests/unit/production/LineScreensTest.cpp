/*
 * Plays the production line screens by named commands and compares what they show with the stored
 * lines, staff, funds and sounds. A test usually puts lines or money into the data, opens a
 * screen, calls a button's handler and answers the question it raises. Many tests change the data
 * between question and answer, because the answer must check the conditions again. The handlers
 * that open a panel also close it when called a second time, so the number of calls matters.
 * Popups are emptied when read, so each check covers only the latest steps.
 */
#include "ProductionTestSupport.h"

#include "services/MinganciManager.h"

namespace qm::test {
namespace {

// The helpers only shorten commands to the production screens. Widgets and panels are addressed by
// their field names, so renaming a field breaks the tests at run time and not when compiling.
class LineScreensTest : public ProductionTest {
protected:
    std::string Call(const std::string& handler)
    {
        Run("call ShengChanManager." + handler);
        // Takes all waiting popups and returns the last, or an empty string if there was none.
        // Messages left from earlier steps are lost here, so check those first.
        const auto p = Popups();
        return p.empty() ? "" : p.back();
    }
    std::string Text(const std::string& widget) { return Run("text ShengChanManager." + widget); }
    std::string Shown(const std::string& panel) { return Run("shown ShengChanManager." + panel); }
    size_t Rows(ui::ListContainer* list) { return list->rows.size(); }
    // Keeps the order of the rows, so comparing the result also tests how the list is sorted.
    std::vector<int> RowIds(ui::ListContainer* list)
    {
        std::vector<int> ids;
        for (const auto& r : list->rows) ids.push_back(r.id);
        return ids;
    }
    // The line list of a production plot of `level`, with the new-line panel open.
    int OpenNewLine(int level)
    {
        const int plot = ProductionPlot(level);
        Run("call ShengChanManager.控制生产线界面显示\ncall ShengChanManager.控制新增生产线界面显示");
        // Drops the opening sounds so that a later sound check hears only what the test itself
        // does.
        driver().audio().TakeEffects();
        return plot;
    }
    void Build(int type, const std::string& name = "")
    {
        // Fills in the form and presses the button, no more. If the input is accepted a question
        // is left open, and the test must confirm it before a line exists.
        Run("set ShengChanManager.新增生产线界面_名称输入框 " + name + "\nset ShengChanManager.新增生产线界面_类型选择框 " +
            std::to_string(type) + "\ncall ShengChanManager.新增生产线_完成");
    }
    void OpenDetail(int line)
    {
        // The detail screen takes its line from this shared number, so it must be set before the
        // handler is called.
        GameUIManager::Instance->统一序号 = line;
        Run("call ShengChanManager.控制生产线详情界面显示");
        driver().audio().TakeEffects();
    }
};

// Covers the whole purchase: question, payment, expense record, new record and redrawn list. The
// name is left empty first, so the line must be called after its type.
TEST_F(LineScreensTest, ALineIsBoughtOnThePlotForThreeHundredThousand)
{
    const int plot = OpenNewLine(8);
    EXPECT_EQ(Text("生产线界面_土地使用状况显示"), "0/8\n");
    Build(生产类型序号::电子类);
    EXPECT_EQ(Question(), "您确定要花费<color=blue>￥30万</color>新增生产线吗？");
    // Read while the question is open, so the difference checked below is what the confirmation
    // itself charged.
    const int64_t funds = player().获取公司资金();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"新增完成！资金-30万"});
    EXPECT_EQ(player().获取公司资金(), funds - 300000);
    EXPECT_EQ(player().获取月生产支出(), Decimal(300000));
    ASSERT_EQ(data().生产线列表.size(), 1u);
    const 生产线属性& line = data().生产线列表[0];
    EXPECT_EQ(line.名称, "电子类");
    EXPECT_EQ(line.所在地序号, plot);
    EXPECT_EQ(line.类型, 生产类型序号::电子类);
    // A new line starts stopped, with no product and an output of 0 an hour, as the row below also
    // shows.
    EXPECT_FALSE(line.状态);
    EXPECT_EQ(Shown("新增生产线界面"), "0\n");
    EXPECT_EQ(Run("sounds"), "\n");   // hidden without a sound
    EXPECT_EQ(Text("生产线界面_土地使用状况显示"), "1/8\n");
    EXPECT_EQ(Run("rows ShengChanManager.生产线列表父物体"),
              "1\t电子类\t电子类\t0\t无\\r\\n<color=blue>0</color>/时\t停产中\n");

    // The purchase closed the panel, so this call opens it again.
    Run("call ShengChanManager.控制新增生产线界面显示");
    Build(生产类型序号::农场, "一号农场");
    Run("confirm");
    EXPECT_EQ(data().生产线列表.back().名称, "一号农场");
}

TEST_F(LineScreensTest, AFullPlotIsRefusedBeforeTheMoneyIsLookedAt)
{
    const int plot = OpenNewLine(2);
    data().新增生产线(plot, 生产类型序号::农场);
    data().新增生产线(plot, 生产类型序号::农场);
    data().新增生产线(plot + 1, 生产类型序号::农场);   // another plot's line does not count
    // The lines were put straight into the data. Closing and reopening the panel comes before the
    // count is read, which is 2 of 2 and leaves out the line on the next plot.
    Run("call ShengChanManager.控制新增生产线界面显示\ncall ShengChanManager.控制新增生产线界面显示");
    EXPECT_EQ(Text("生产线界面_土地使用状况显示"), "2/2\n");
    // With no money and no room both refusals would apply; the message shows which is tested
    // first.
    SetFunds(0);
    Build(生产类型序号::农场);
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已达到上限！"});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(LineScreensTest, TwoOpenQuestionsCannotOverfillAPlot)
{
    const int plot = OpenNewLine(1);
    Build(生产类型序号::农场);
    Build(生产类型序号::农场);
    // Both questions were asked while the plot had 0 of 1 lines. The first answer fills it, so the
    // second must count again, refuse and charge nothing.
    Run("confirm\nconfirm");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"新增完成！资金-30万", "此地皮已达到上限！"}));
    EXPECT_EQ(TuDiData::Instance->获取土地已使用数量(plot, TuDiData::生产), 1);
    EXPECT_EQ(player().获取月生产支出(), Decimal(300000));
}

TEST_F(LineScreensTest, TheLineGoesOnTheAskedPlotOnlyWhileItIsStillAProductionPlot)
{
    const int plot = OpenNewLine(8);
    Build(生产类型序号::农场);
    // Another plot's row is clicked while the question is open: the asked plot still counts.
    TuDiManager::Instance->预操作土地号 = TuDiData::Instance->土地列表.back().序号;
    Run("confirm");
    ASSERT_EQ(data().生产线列表.size(), 1u);
    EXPECT_EQ(data().生产线列表[0].所在地序号, plot);

    // The plot is sold (owner 0) while the next question is open: nothing is built or paid.
    Build(生产类型序号::农场);
    const int64_t funds = player().获取公司资金();
    // The plot under test is the first in the list. The line already built on it stays, so the
    // count below remains 1.
    TuDiData::Instance->土地列表.front().归属序号 = 0;
    Run("confirm");
    EXPECT_EQ(data().生产线列表.size(), 1u);
    EXPECT_EQ(player().获取公司资金(), funds);
}

TEST_F(LineScreensTest, OneYuanShortIsRefusedAtTheButtonAndAgainAtTheAnswer)
{
    OpenNewLine(8);
    // One below the price of 300000: the button must refuse without raising a question.
    SetFunds(299999);
    Build(生产类型序号::农场);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    // Exactly the price is enough for the button. The money is then lowered by one before the
    // answer, so the refusal can come only from the second check.
    SetFunds(300000);
    Build(生产类型序号::农场);
    ASSERT_EQ(dialogs().size(), 1u);
    SetFunds(299999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    // The refused purchase must leave the funds untouched, not below zero.
    EXPECT_EQ(player().获取公司资金(), 299999);
    EXPECT_TRUE(data().生产线列表.empty());
}

TEST_F(LineScreensTest, ATypeMustBeChosen)
{
    OpenNewLine(8);
    // Types run from 1 to 11, and 0 is the entry with nothing chosen. A valid name is entered each
    // time, so the type is the only reason for the refusal.
    for (const int bad : {0, 12, -1}) {
        Run("set ShengChanManager.新增生产线界面_名称输入框 x");
        manager().新增生产线界面_类型选择框->value = bad;   // 12 and -1 cannot be picked on the screen
        EXPECT_EQ(Call("新增生产线_完成"), "请选择类型！") << bad;
        EXPECT_TRUE(dialogs().empty());
    }
    // The question builds the type it asked about, whatever the drop-down shows at the answer.
    Build(生产类型序号::农场);
    Run("set ShengChanManager.新增生产线界面_类型选择框 0\nconfirm");
    ASSERT_EQ(data().生产线列表.size(), 1u);
    EXPECT_EQ(data().生产线列表[0].类型, 生产类型序号::农场);
}

TEST_F(LineScreensTest, DetailTextShowsStaffOutputAndEfficiencies)
{
    // A level 4 manager and two level 4 workers, with three posts left empty, so the text shows
    // both filled and empty posts.
    const int line = Producing(物品序号::纸张, 生产类型序号::印刷类, 4, {4, 4, 0, 0, 0});
    data().设置生产线名称(line, "纸厂");
    // The first staff record is the manager. A name and wage of his own prove that the right
    // record appears in the right row.
    data().人员列表[0].姓名 = "钱礼";
    data().人员列表[0].工资 = 9999;
    OpenDetail(line);
    EXPECT_EQ(Text("生产线详情界面_内容显示"),
              "序号：<color=blue>1</color>\\r\\n生产线名称：<color=blue>纸厂</color>\\r\\n生产线类型：<color=blue>印刷类</"
              "color>\\r\\n管理人员：<color=blue>钱礼</color> 等级:<color=blue>资深</color> 薪资:<color=blue>￥9999</"
              "color>\\r\\n工作人员1：<color=blue>测试</color> 等级:<color=blue>资深</color> 薪资:<color=blue>￥2500</"
              "color>\\r\\n工作人员2：<color=blue>测试</color> 等级:<color=blue>资深</color> 薪资:<color=blue>￥2500</"
              "color>\\r\\n工作人员3：<color=blue>无</color>\\r\\n工作人员4：<color=blue>无</color>\\r\\n工作人员5：<color="
              "blue>无</color>\\r\\n生产物品：<color=blue>纸张</color>\\r\\n生产线效率：<color=blue>40</color>/时(生产上限:<"
              "color=blue>100</color>/时)\\r\\n效率详情：<color=blue>2.6</color>/(效率上限:<color=blue>5</"
              "color>)\\r\\n生产线状态：<color=blue>生产中</color>\n");
    // Opening the detail stores the line for the handlers that follow, such as rename, sale and
    // product choice.
    EXPECT_EQ(manager().预操作生产线序号, line);
}

TEST_F(LineScreensTest, SwitchingProductionFlipsTheStateWithoutStaffOrProduct)
{
    const int line = AddLine(生产类型序号::农场);
    OpenDetail(line);
    // Neither staff nor product is needed to start. The switch only flips the state, which the
    // detail text must show at once.
    EXPECT_EQ(Call("生产线详情界面_控制生产状态"), "开始生产！");
    EXPECT_TRUE(data().获取生产线状态(line));
    EXPECT_NE(Text("生产线详情界面_内容显示").find("生产线状态：<color=blue>生产中</color>"), std::string::npos);
    EXPECT_EQ(Call("生产线详情界面_控制生产状态"), "停止生产！");
    EXPECT_FALSE(data().获取生产线状态(line));
}

TEST_F(LineScreensTest, ProductChoiceListsTheLineTypesItemsAndKeepsTheState)
{
    const int line = AddLine(生产类型序号::化工类);
    OpenDetail(line);
    Run("call ShengChanManager.控制生产线生产管理界面显示");
    // Only the items of the line's own type are offered: type 11 gives items 70 to 74.
    EXPECT_EQ(RowIds(manager().生产线生产管理列表父物体), (std::vector<int>{70, 71, 72, 73, 74}));
    const std::string rows = Run("rows ShengChanManager.生产线生产管理列表父物体");
    // Cuts out the first row, line break included: id, name, materials with their amounts, and the
    // hourly figure.
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1), "70\t化妆品\t化学物*2 玻璃*1\t10\n");
    Run("row ShengChanManager.生产线生产管理列表父物体 72");
    EXPECT_EQ(Question(), "您确定要选择生产<color=blue>塑胶</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"选择完成！"});
    EXPECT_EQ(data().获取生产线生产物品序号(line), 物品序号::塑胶);
    // Choosing a product must not start a stopped line.
    EXPECT_FALSE(data().获取生产线状态(line));
    EXPECT_EQ(Shown("生产线生产管理界面"), "0\n");
    // Confirming closes the panel and also empties its list, so no old rows wait for the next
    // opening.
    EXPECT_EQ(Rows(manager().生产线生产管理列表父物体), 0u);
    EXPECT_NE(Text("生产线详情界面_内容显示").find("生产物品：<color=blue>塑胶</color>"), std::string::npos);
    EXPECT_EQ(Run("sounds"), "1 2\n");
}

TEST_F(LineScreensTest, RenameRefusesEmptyAndBannedNames)
{
    // Taken from the game's own word list, so the test does not depend on a particular word.
    const std::string banned = MinganciManager::Instance->词库().front();
    const int line = AddLine(生产类型序号::农场);
    OpenDetail(line);
    // Leaves text in the field beforehand; without it the check for an empty field would prove
    // nothing.
    Run("set ShengChanManager.生产线更名界面_更名输入框 old");
    Run("call ShengChanManager.控制生产线更名界面显示");
    EXPECT_EQ(Text("生产线更名界面_更名输入框"), "\n");   // opening clears the field
    const std::pair<std::string, std::string> refused[] = {{"", "请输入生产线名称！"}, {banned, "包含敏感词！"}};
    for (const auto& [name, message] : refused) {
        Run("set ShengChanManager.生产线更名界面_更名输入框 " + name);
        EXPECT_EQ(Call("生产线更名界面_更名"), message) << name;
        EXPECT_TRUE(dialogs().empty());
    }
    // The question renames to the name it asked about: a banned word typed meanwhile is not used.
    Run("set ShengChanManager.生产线更名界面_更名输入框 新名字\ncall ShengChanManager.生产线更名界面_更名");
    EXPECT_EQ(Question(), "您确定要将生产线名称更改为<color=blue>新名字</color>吗？");
    Run("set ShengChanManager.生产线更名界面_更名输入框 " + banned + "\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(data().获取生产线名称(line), "新名字");
    // The successful rename closed the panel, so this opens it again for the next case.
    Run("call ShengChanManager.控制生产线更名界面显示");

    // A banned word with a letter added is accepted, because the whole name is compared with the
    // list and not searched for the word.
    Run("set ShengChanManager.生产线更名界面_更名输入框 " + banned + "x\ncall ShengChanManager.生产线更名界面_更名\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(data().获取生产线名称(line), banned + "x");
    EXPECT_EQ(Shown("生产线更名界面"), "0\n");
    EXPECT_NE(Text("生产线详情界面_内容显示").find("生产线名称：<color=blue>" + banned + "x</color>"), std::string::npos);
}

TEST_F(LineScreensTest, OnlyAStoppedLineWithoutStaffIsSold)
{
    const int withManager = StaffedLine(生产类型序号::农场, 1);
    const int withWorker = StaffedLine(生产类型序号::农场, 0, {0, 0, 1, 0, 0});
    const int running = AddLine(生产类型序号::农场);
    data().设置生产线状态(running, true);
    // One case for each reason to refuse: a manager, a worker, a running line, and the number 99,
    // which belongs to no line but gets the same message.
    for (const int line : {withManager, withWorker, running, 99}) {
        OpenDetail(line);
        EXPECT_EQ(Call("生产线详情界面_出售"), "请先解雇此生产线所有人员并停止生产！") << line;
        EXPECT_TRUE(dialogs().empty());
        // Closes the detail again. Without this the next round's call would close the panel
        // instead of opening it for the next line.
        Run("call ShengChanManager.控制生产线详情界面显示");
    }
    EXPECT_EQ(data().生产线列表.size(), 3u);
}

TEST_F(LineScreensTest, SellingALinePaysOneHundredThousandOnce)
{
    const int line = AddLine(生产类型序号::农场);
    OpenDetail(line);
    Run("call ShengChanManager.生产线详情界面_出售");
    EXPECT_EQ(Question(), "您确定要出售此生产线吗？您将获得<color=blue>￥10万</color>！");
    // Asks a second time while the first question is open, so two sales of the same line wait for
    // an answer.
    Run("call ShengChanManager.生产线详情界面_出售");
    const int64_t funds = player().获取公司资金();
    Run("confirm\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"出售完成！"});   // the second finds no line: nothing
    EXPECT_TRUE(data().生产线列表.empty());
    // The line is gone after the first answer, so 100000 is paid and booked as other income once,
    // not twice.
    EXPECT_EQ(player().获取公司资金(), funds + 100000);
    EXPECT_EQ(player().获取月其他收入(), Decimal(100000));
    EXPECT_EQ(Shown("生产线详情界面"), "0\n");
}

TEST_F(LineScreensTest, SaleIsRefusedWhenStaffWasHiredWhileTheQuestionWasOpen)
{
    const int line = AddLine(生产类型序号::农场);
    OpenDetail(line);
    Run("call ShengChanManager.生产线详情界面_出售");
    // The line had no staff when the button was pressed. Hiring a manager now means that only a
    // check at the answer can stop the sale.
    Staff(line, 0, 1);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"请先解雇此生产线所有人员并停止生产！"});
    EXPECT_EQ(data().生产线列表.size(), 1u);
}

TEST_F(LineScreensTest, ClosingTheDetailRebuildsTheListBehindIt)
{
    const int plot = ProductionPlot(8);
    const int line = AddLine(生产类型序号::农场, plot);
    Run("call ShengChanManager.控制生产线界面显示\nrow ShengChanManager.生产线列表父物体 " + std::to_string(line));
    EXPECT_EQ(Shown("生产线详情界面"), "1\n");
    Run("call ShengChanManager.生产线详情界面_控制生产状态\ncall ShengChanManager.控制生产线详情界面显示");
    // Cell 4 is the state column. The switch was made in the detail, so the new text shows that
    // closing it rebuilt the list.
    EXPECT_EQ(manager().生产线列表父物体->rows.at(0).cells.at(4), "生产中");

    // The first call closes the line list, so that the detail is next opened from the central
    // screen and that list is the one to be rebuilt.
    Run("call ShengChanManager.控制生产线界面显示\ncall ShengChanManager.控制生产线中控界面显示");
    Run("row ShengChanManager.生产线中控列表父物体 " + std::to_string(line));
    Run("call ShengChanManager.生产线详情界面_控制生产状态\ncall ShengChanManager.控制生产线详情界面显示");
    // The second switch stopped the line that the first had started.
    EXPECT_EQ(manager().生产线中控列表父物体->rows.at(0).cells.at(4), "停产中");
}

TEST_F(LineScreensTest, ClosingTheLineListRebuildsThePlotList)
{
    ProductionPlot(8);
    // The plot list shows one city, so a city must be chosen before it can be rebuilt; city 1
    // gives 10 rows.
    TuDiManager::Instance->预操作城市号 = 1;
    Run("call ShengChanManager.控制生产线界面显示\ncall ShengChanManager.控制生产线界面显示");
    EXPECT_EQ(TuDiManager::Instance->地皮管理列表父物体->rows.size(), 10u);
    EXPECT_EQ(Rows(manager().生产线列表父物体), 0u);
    EXPECT_EQ(Run("sounds"), "1 2\n");
}

TEST_F(LineScreensTest, CentralStartAndStopActOnEveryLineOfTheTypeOnEveryPlot)
{
    const int farmA = AddLine(生产类型序号::农场, 1);
    const int ranch = AddLine(生产类型序号::牧场, 1);
    const int farmB = AddLine(生产类型序号::农场, 2);
    Run("call ShengChanManager.控制生产线中控界面显示");
    // The screen starts on the first type, so both farms appear although they stand on different
    // plots, and the ranch does not.
    EXPECT_EQ(RowIds(manager().生产线中控列表父物体), (std::vector<int>{farmA, farmB}));
    EXPECT_EQ(Call("生产线中控界面_开始生产"), "调整完成！");
    EXPECT_TRUE(data().获取生产线状态(farmA));
    EXPECT_TRUE(data().获取生产线状态(farmB));
    EXPECT_FALSE(data().获取生产线状态(ranch));
    EXPECT_EQ(manager().生产线中控列表父物体->rows.at(1).cells.at(4), "生产中");
    // This drop-down counts from 0 while types count from 1, so the value 1 selects type 2, the
    // ranch.
    Run("set ShengChanManager.生产线中控类型选择框 1");
    EXPECT_EQ(RowIds(manager().生产线中控列表父物体), std::vector<int>{ranch});
    Call("生产线中控界面_开始生产");
    Run("set ShengChanManager.生产线中控类型选择框 0");
    Call("生产线中控界面_暂停生产");
    EXPECT_FALSE(data().获取生产线状态(farmA));
    EXPECT_FALSE(data().获取生产线状态(farmB));
    // Stopping the farms must leave the ranch running, although it shares plot 1 with one of them.
    EXPECT_TRUE(data().获取生产线状态(ranch));
}

TEST_F(LineScreensTest, CentralAdjustmentSetsTheProductOfEveryLineOfTheType)
{
    const int here = AddLine(生产类型序号::家居类, 1);
    const int there = AddLine(生产类型序号::家居类, 5);
    const int other = AddLine(生产类型序号::电子类, 1);
    // Value 8 stands for type 9, one higher, whose items are 48 to 58.
    Run("call ShengChanManager.控制生产线中控界面显示\nset ShengChanManager.生产线中控类型选择框 8");
    Run("call ShengChanManager.控制生产线中控调整界面显示");
    EXPECT_EQ(Rows(manager().生产线中控调整列表父物体), 11u);   // items 48 to 58
    Run("row ShengChanManager.生产线中控调整列表父物体 58");
    EXPECT_EQ(Question(), "您确定要将此类型生产线生产物品调整为<color=blue>马达</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"调整完成！"});
    EXPECT_EQ(data().获取生产线生产物品序号(here), 物品序号::马达);
    EXPECT_EQ(data().获取生产线生产物品序号(there), 物品序号::马达);
    // The line of another type on the same plot keeps 0, no product.
    EXPECT_EQ(data().获取生产线生产物品序号(other), 0);
    EXPECT_EQ(Shown("生产线中控调整界面"), "0\n");
    EXPECT_EQ(manager().生产线中控列表父物体->rows.at(0).cells.at(3), "马达\r\n<color=blue>0</color>/时");

    Run("set ShengChanManager.生产线中控类型选择框 0");   // no 农场 line
    // With no line of the chosen type there is nothing to adjust, so the panel stays shut and only
    // the message appears.
    EXPECT_EQ(Call("控制生产线中控调整界面显示"), "当前生产线无需调整！");
    EXPECT_EQ(Shown("生产线中控调整界面"), "0\n");
}

TEST_F(LineScreensTest, TheCentralScreenStopsTheClock)
{
    // Two long frames pass with the screen open and the hour stays at 0. Once it is closed, a
    // single short frame is enough to move the clock to hour 1.
    Run("call ShengChanManager.控制生产线中控界面显示\nframe 5\nframe 5");
    EXPECT_EQ(date().时, 0);
    Run("call ShengChanManager.控制生产线中控界面显示\nframe 1");
    EXPECT_EQ(date().时, 1);
}

TEST_F(LineScreensTest, CatalogueListsAllProducibleItemsOrOneType)
{
    Run("call ShengChanManager.控制生产线生产介绍界面显示");
    // Items 1 to 74 can be produced; the raw materials from 75 up are left out.
    EXPECT_EQ(Rows(manager().生产线生产介绍列表父物体), 74u);
    EXPECT_EQ(manager().生产线生产介绍列表父物体->rows.back().id, 74);
    // Here the value is the type number itself, so 11 means type 11. The central screen's
    // drop-down is one lower than the type.
    Run("set ShengChanManager.生产线生产介绍界面_生产类型选择框 11");
    EXPECT_EQ(RowIds(manager().生产线生产介绍列表父物体), (std::vector<int>{70, 71, 72, 73, 74}));
    Run("row ShengChanManager.生产线生产介绍列表父物体 71");
    // Clicking a catalogue row only stores the item's number; there is nothing to choose, so no
    // question follows.
    EXPECT_EQ(GameUIManager::Instance->统一序号, 71);
    EXPECT_TRUE(dialogs().empty());
    Run("call ShengChanManager.控制生产线生产介绍界面显示");
    EXPECT_EQ(Rows(manager().生产线生产介绍列表父物体), 0u);
    EXPECT_EQ(Run("sounds"), "1 2\n");
}

TEST_F(LineScreensTest, ProductionScreensAreReachableFromTheMenus)
{
    const std::string layout = Run("layout");
    // Each entry is panel, button text and handler joined by tabs. The last two start at the
    // button text, so they do not fix the panel the button sits on.
    for (const char* entry : {"GuanLiManager.管理界面\t生产\tShengChanManager.控制生产线中控界面显示",
                              "GuanLiManager.管理界面\t产品\tShengChanManager.控制生产线生产介绍界面显示",
                              "ShengChanManager.生产线界面\t新增生产线\tShengChanManager.控制新增生产线界面显示",
                              "\t人员管理\tShengChanManager.控制生产线人员管理界面显示",
                              "\t调整生产物品\tShengChanManager.控制生产线中控调整界面显示"})
        EXPECT_NE(layout.find(entry), std::string::npos) << entry;
}

TEST_F(LineScreensTest, RowActionsAreHandlersCalledByName)
{
    OpenDetail(AddLine(生产类型序号::家居类));
    // Does by hand what a click on a row does: the handlers read the chosen item from this shared
    // number.
    GameUIManager::Instance->统一序号 = 物品序号::马达;
    Run("call ShengChanManager.生产线生产管理界面_完成");
    EXPECT_EQ(Question(), "您确定要选择生产<color=blue>马达</color>吗？");
    // Cancelling leaves the shared number as it was, so the second handler still asks about the
    // same item, this time for all lines of type 9.
    Run("cancel\nset ShengChanManager.生产线中控类型选择框 8\ncall ShengChanManager.生产线中控调整_完成");
    EXPECT_EQ(Question(), "您确定要将此类型生产线生产物品调整为<color=blue>马达</color>吗？");
}

TEST_F(LineScreensTest, OutOfRangeChoicesOnTheCentralAndCatalogueScreensDoNothing)
{
    const int farm = AddLine(生产类型序号::农场);
    Run("call ShengChanManager.控制生产线中控界面显示\ncall ShengChanManager.控制生产线生产介绍界面显示");
    // The values are set on the widgets directly, so the lists are rebuilt by hand below. They
    // held rows before, so finding them empty shows that an unknown type also clears the old rows.
    manager().生产线中控类型选择框->value = 11;   // type 12 does not exist
    manager().生产线生产介绍界面_生产类型选择框->value = 12;
    Run("call ShengChanManager.生产线中控界面_开始生产");
    manager().生成生产线中控列表();
    manager().生成生产线生产介绍列表();
    EXPECT_FALSE(data().获取生产线状态(farm));
    EXPECT_TRUE(manager().生产线中控列表父物体->rows.empty());
    EXPECT_TRUE(manager().生产线生产介绍列表父物体->rows.empty());
    Run("call ShengChanManager.控制生产线中控调整界面显示");
    // Starting still reports completion although no line matched and the farm stayed stopped; the
    // adjustment panel then finds nothing to adjust.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"调整完成！", "当前生产线无需调整！"}));
}

} // namespace
} // namespace qm::test
