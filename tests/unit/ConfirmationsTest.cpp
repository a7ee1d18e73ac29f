// Every question acts on what it asked: after it opens, the player selects another record and
// edits the fields; the answer changes only what the question named.
#include "production/ProductionTestSupport.h"

#include "bank/BankData.h"
#include "bank/BankManager.h"
#include "clock/GameUIManager.h"
#include "company/PlayerManager.h"
#include "estate/FangChanData.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingData.h"
#include "estate/JingYingManager.h"
#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinData.h"
#include "invest/JiJinManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/DingDanManager.h"

#include <cctype>
#include <functional>

namespace qm::test {
namespace {

// Case needs the name of the fixture and the fixture returns a list of Case, so one of them has to
// be declared ahead.
class ConfirmationsTest;

// One question with its three steps, run in this order with the answer given between disturb and
// check. The steps receive the fixture as an argument because the table is built before any
// fixture exists.
struct Case {
    const char* name;
    std::function<void(ConfirmationsTest&)> ask;       // opens the question
    std::function<void(ConfirmationsTest&)> disturb;   // another selection, other field texts
    std::function<void(ConfirmationsTest&)> check;     // only what was asked changed
};

// The parameter is an index into Cases(), not the case itself, so the table can stay in one place.
// The list is public because the test registration outside the class reads it.
class ConfirmationsTest : public ProductionTest, public ::testing::WithParamInterface<size_t> {
public:
    static const std::vector<Case>& Cases();

protected:
    ConfirmationsTest()
    {
        // Many checks write the expected balance as this amount less the charge, so changing it
        // here means changing them too. It also covers the larger amounts typed by the disturbing
        // steps.
        SetFunds(2000000000);
        // Two production plots of the company in 北武, a farm line on the first and a ranch
        // line on the second.
        TuDiData& land = *TuDiData::Instance;
        // Both plots are owned and set to production use before lines are added to them.
        for (int plot : {1, 2}) {
            land.设置土地归属序号(plot, PlayerData::kPlayerEnterprise);
            land.设置土地类型序号(plot, TuDiData::生产);
        }
        farm = AddLine(生产类型序号::农场, 1);
        ranch = AddLine(生产类型序号::牧场, 2);
    }

    // The first item of a production type.
    int ItemOfType(int type)
    {
        // Returns the first match in list order, or 0 if the type has no item. 0 is also what a
        // line without a product reports, so a missing item would make the product checks
        // meaningless.
        for (const auto& item : data().物品列表)
            if (item.物品类型 == type) return item.序号;
        return 0;
    }
    // This one selection is shared between screens, which is why a question must remember the
    // record it was opened for.
    void Select(int id) { GameUIManager::Instance->统一序号 = id; }
    // Plot `plot` of 北武 is the company's with the use type, level 7, and the current plot.
    void OwnPlot(int plot, int use)
    {
        // Moving the current plot is part of the job: the disturbing steps call this to make a
        // second plot just as usable and to select it at once.
        TuDiData& land = *TuDiData::Instance;
        land.设置土地归属序号(plot, PlayerData::kPlayerEnterprise);
        land.设置土地类型序号(plot, use);
        land.查找土地(plot)->等级 = 7;
        TuDiManager::Instance->预操作土地号 = plot;
    }
    static JingYingData& venues() { return *JingYingData::Instance; }
    static FangChanData& housing() { return *FangChanData::Instance; }
    static BankData& bank() { return *BankData::Instance; }
    // Two venues, two completed projects (or under construction) and two loans to choose between.
    void TwoVenues()
    {
        // The cases address these as 1 and 2, which relies on the list being empty before.
        venues().新增经营("一号", 3, 1, 3);
        venues().新增经营("二号", 4, 1, 3);
    }
    void TwoProjects(bool completed)
    {
        for (const char* name : {"一号楼", "二号楼"}) {
            housing().新增房产(name, 1, 4, 180);
            // back() is the project just added, so it has to be completed before the next one is
            // appended.
            if (completed) FangChanData::设置房产竣工(housing().房产列表.back());
        }
    }
    void TwoLoans()
    {
        // The amounts differ, so repaying the wrong loan shows in the balance as well as in the
        // list.
        bank().新增贷款(1, 500000, 0.1, 1, 90);
        bank().新增贷款(2, 600000, 0.1, 1, 90);
    }
    void Answer()
    {
        // Popups is called to take the resulting messages away; their text is not checked here.
        Run("confirm");
        Popups();
    }

    // Two auction lots of a level-5 company: A (3000000 gold at 1000000), B (4000000 silver).
    void AddLots()
    {
        // The lots' numbers are given out by the data class, so each is read from the end of the
        // list right after it is added.
        player().设置公司等级(5);
        TuDiData::Instance->新增资源地竞拍(1, 3000000, 2, 1000000, 30);
        lotA = TuDiData::Instance->资源地竞拍列表.back().序号;
        TuDiData::Instance->新增资源地竞拍(2, 4000000, 3, 8000000, 30);
        lotB = TuDiData::Instance->资源地竞拍列表.back().序号;
    }

    // Numbers of the two lines and the two lots. The lots stay 0 until AddLots runs, so a case
    // about auctions must call it first.
    int farm = 0, ranch = 0;
    int lotA = 0, lotB = 0;
};

const std::vector<Case>& ConfirmationsTest::Cases()
{
    // Built once, on first use, so references into it stay valid for the whole run. The
    // registration below already asks for it during static initialization, when no game exists
    // yet; the entries may therefore touch the game's instances inside their lambdas but not while
    // the table is being built. Being written in a member function, the lambdas can reach the
    // fixture's protected members.
    static const std::vector<Case> cases = {
    {"product of a line",
     [](ConfirmationsTest& t) {
         // Both the current line and the selected item move to the ranch afterwards; the farm must
         // get the farm item and the ranch stay without a product.
         t.manager().预操作生产线序号 = t.farm;
         t.Select(t.ItemOfType(生产类型序号::农场));
         t.manager().生产线生产管理界面_完成();
     },
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.ranch;
         t.Select(t.ItemOfType(生产类型序号::牧场));
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(t.data().获取生产线生产物品序号(t.farm), t.ItemOfType(生产类型序号::农场));
         EXPECT_EQ(t.data().获取生产线生产物品序号(t.ranch), 0);
     }},
    {"central adjustment of a type",
     [](ConfirmationsTest& t) {
         t.Run("set ShengChanManager.生产线中控类型选择框 0");   // farms
         t.Select(t.ItemOfType(生产类型序号::农场));
         t.manager().生产线中控调整_完成();
     },
     [](ConfirmationsTest& t) {
         // If the answer read the box again, it would set the ranch instead of the farm.
         t.Run("set ShengChanManager.生产线中控类型选择框 1");   // ranches
         t.Select(t.ItemOfType(生产类型序号::牧场));
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(t.data().获取生产线生产物品序号(t.farm), t.ItemOfType(生产类型序号::农场));
         EXPECT_EQ(t.data().获取生产线生产物品序号(t.ranch), 0);
     }},
    {"warehouse sale",
     [](ConfirmationsTest& t) {
         // Item 1 is offered as 50 at 11, then item 2 is selected with 7 at 99. No value is
         // shared, so a mix of old and new ones would show up in the check.
         CangKuManager::Instance->预操作仓库号 = 1;
         t.Run("set CangKuManager.仓库详情界面_出售数量输入框 50\nset CangKuManager.仓库详情界面_出售价格输入框 11\n"
               "call CangKuManager.仓库详情界面_开始出售");
     },
     [](ConfirmationsTest& t) {
         CangKuManager::Instance->预操作仓库号 = 2;
         t.Run("set CangKuManager.仓库详情界面_出售数量输入框 7\nset CangKuManager.仓库详情界面_出售价格输入框 99");
     },
     [](ConfirmationsTest& t) {
         const auto& asked = *首条记录(t.data().物品列表, 1);
         EXPECT_TRUE(asked.出售状态);
         EXPECT_EQ(asked.出售数量, 50);
         EXPECT_EQ(asked.出售出价, 11);
         EXPECT_FALSE(首条记录(t.data().物品列表, 2)->出售状态);
     }},
    {"purchase order",
     [](ConfirmationsTest& t) {
         // The buying side of the case before, with the same numbers but another record list.
         CaiGouManager::Instance->预操作采购号 = 1;
         t.Run("set CaiGouManager.采购详情界面_采购数量输入框 50\nset CaiGouManager.采购详情界面_采购价格输入框 11\n"
               "call CaiGouManager.采购详情界面_开始采购");
     },
     [](ConfirmationsTest& t) {
         CaiGouManager::Instance->预操作采购号 = 2;
         t.Run("set CaiGouManager.采购详情界面_采购数量输入框 7\nset CaiGouManager.采购详情界面_采购价格输入框 99");
     },
     [](ConfirmationsTest& t) {
         const auto& asked = *CaiGouData::Instance->查找采购(1);
         EXPECT_TRUE(asked.采购状态);
         EXPECT_EQ(asked.采购数量, 50);
         EXPECT_EQ(asked.采购出价, 11);
         EXPECT_FALSE(CaiGouData::Instance->查找采购(2)->采购状态);
     }},
    {"city donation",
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作城市号 = 1;
         t.Run("set TuDiManager.城市捐献界面_数额输入框 12000000\ncall TuDiManager.城市捐献界面_捐献");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作城市号 = 2;
         // The second amount is also within the company's funds, so an answer that read the field
         // again would go through and take 300000000 instead of 12000000.
         t.Run("set TuDiManager.城市捐献界面_数额输入框 300000000");
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 - 12000000);
         EXPECT_EQ(t.player().获取月其他支出(), Decimal(12000000));
     }},
    {"city rename",
     [](ConfirmationsTest& t) {
         t.player().设置公司等级(10);
         TuDiManager::Instance->预操作城市号 = 1;
         t.Run("set TuDiManager.城市更名界面_更名输入框 新城\ncall TuDiManager.城市更名界面_更名");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作城市号 = 2;
         t.Run("set TuDiManager.城市更名界面_更名输入框 别城");
     },
     [](ConfirmationsTest& t) {
         // City 2 must keep its present name 安合, so the check catches a rename of the wrong city
         // as well as the wrong text.
         EXPECT_EQ(TuDiData::Instance->获取城市名称(1), "新城");
         EXPECT_EQ(TuDiData::Instance->获取城市名称(2), "安合");
     }},
    {"plot rename",
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作土地号 = 1;
         t.Run("set TuDiManager.地皮更名界面_更名输入框 一号\ncall TuDiManager.地皮更名界面_更名");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作土地号 = 2;
         t.Run("set TuDiManager.地皮更名界面_更名输入框 二号");
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(TuDiData::Instance->获取土地名称(1), "一号");
         // The plot's present name is not spelled out; it is enough that the later text did not
         // reach it.
         EXPECT_NE(TuDiData::Instance->获取土地名称(2), "二号");
     }},
    {"line rename",
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.farm;
         t.Run("set ShengChanManager.生产线更名界面_更名输入框 稻田\ncall ShengChanManager.生产线更名界面_更名");
     },
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.ranch;
         t.Run("set ShengChanManager.生产线更名界面_更名输入框 马场");
     },
     [](ConfirmationsTest& t) {
         // The ranch keeps the name it had from the start, neither 稻田 nor 马场.
         EXPECT_EQ(t.data().获取生产线名称(t.farm), "稻田");
         EXPECT_EQ(t.data().获取生产线名称(t.ranch), "牧场");
     }},
    {"hire into a post",
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.farm;
         // The box counts one above the post: choice 2 is post 1, and choice 1, set afterwards, is
         // post 0. The check therefore wants post 1 filled, post 0 empty and a single person
         // hired.
         t.Run("set ShengChanManager.生产线人员管理界面_人员选择框 2\ncall ShengChanManager.生产线人员管理界面_雇佣");
     },
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.ranch;
         t.Run("set ShengChanManager.生产线人员管理界面_人员选择框 1");
     },
     [](ConfirmationsTest& t) {
         EXPECT_NE(t.data().获取生产线岗位人员(t.farm, 1), 0);
         EXPECT_EQ(t.data().获取生产线岗位人员(t.farm, 0), 0);
         EXPECT_EQ(t.data().人员列表.size(), 1u);
     }},
    {"fire from a post",
     [](ConfirmationsTest& t) {
         // The same post is filled on both lines and the choice stays at 2, so only the current
         // line can lead the answer astray.
         t.Staff(t.farm, 1, 2);
         t.Staff(t.ranch, 1, 2);
         t.manager().预操作生产线序号 = t.farm;
         t.Run("set ShengChanManager.生产线人员管理界面_人员选择框 2\ncall ShengChanManager.生产线人员管理界面_解雇");
     },
     [](ConfirmationsTest& t) { t.manager().预操作生产线序号 = t.ranch; },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(t.data().获取生产线岗位人员(t.farm, 1), 0);
         EXPECT_NE(t.data().获取生产线岗位人员(t.ranch, 1), 0);
     }},
    {"fill every post",
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.farm;
         t.manager().生产线人员管理界面_一键招募();
     },
     [](ConfirmationsTest& t) { t.manager().预操作生产线序号 = t.ranch; },
     [](ConfirmationsTest& t) {
         // The farm line has 6 posts for workers and managers together, and one answer fills them.
         // The ranch must gain nobody.
         EXPECT_EQ(t.data().获取生产线工作人员数量(t.farm) + t.data().获取生产线管理人员数量(t.farm), 6);
         EXPECT_EQ(t.data().获取生产线工作人员数量(t.ranch) + t.data().获取生产线管理人员数量(t.ranch), 0);
     }},
    {"new line",
     [](ConfirmationsTest& t) {
         // The plot's level limits how many lines it holds, so it is raised to leave room beside
         // the farm line.
         TuDiData::Instance->查找土地(1)->等级 = 5;
         TuDiManager::Instance->预操作土地号 = 1;
         t.Run("set ShengChanManager.新增生产线界面_类型选择框 3\nset ShengChanManager.新增生产线界面_名称输入框 三号\n"
               "call ShengChanManager.新增生产线_完成");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作土地号 = 2;
         t.Run("set ShengChanManager.新增生产线界面_类型选择框 1\nset ShengChanManager.新增生产线界面_名称输入框 别的");
     },
     [](ConfirmationsTest& t) {
         // A new line is appended, so it is the last one. The three lines are the farm, the ranch
         // and this one.
         const 生产线属性& line = t.data().生产线列表.back();
         EXPECT_EQ(t.data().生产线列表.size(), 3u);
         EXPECT_EQ(line.所在地序号, 1);
         EXPECT_EQ(line.类型, 3);
         EXPECT_EQ(line.名称, "三号");
     }},
    {"line sale",
     [](ConfirmationsTest& t) {
         t.manager().预操作生产线序号 = t.farm;
         // Only the current line changes after asking, since a sale has no field to fill in.
         t.manager().生产线详情界面_出售();
     },
     [](ConfirmationsTest& t) { t.manager().预操作生产线序号 = t.ranch; },
     [](ConfirmationsTest& t) {
         EXPECT_FALSE(t.data().存在生产线(t.farm));
         EXPECT_TRUE(t.data().存在生产线(t.ranch));
     }},
    {"order acceptance",
     [](ConfirmationsTest& t) {
         // Both orders ask for 5 and 5 of each item are in stock, so either could be delivered.
         // Accepting the wrong one would succeed and be seen only in the check.
         DingDanData::Instance->新增订单(1, 5, 20, 30);
         DingDanData::Instance->新增订单(2, 5, 20, 30);
         t.data().增加物品(1, 5);
         t.data().增加物品(2, 5);
         DingDanManager::Instance->预操作订单号 = DingDanData::Instance->订单列表[0].序号;
         DingDanManager::Instance->订单详情界面_同意();
     },
     [](ConfirmationsTest& t) {
         (void)t;
         DingDanManager::Instance->预操作订单号 = DingDanData::Instance->订单列表[1].序号;
     },
     [](ConfirmationsTest& t) {
         // The accepted order leaves the list, so the second order moves to the front. The size is
         // asserted first because the next lines index into the list.
         ASSERT_EQ(DingDanData::Instance->订单列表.size(), 1u);
         EXPECT_EQ(DingDanData::Instance->订单列表[0].物品序号, 2);
         EXPECT_EQ(t.Stock(1), 0);
         EXPECT_EQ(t.Stock(2), 5);
     }},
    {"stock purchase",
     [](ConfirmationsTest& t) {
         // The account must be open before shares can be bought; otherwise the button would not
         // lead to the question under test.
         t.player().设置公司股市开户状态(true);
         GuShiManager::Instance->预操作股市号 = 1;
         t.Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_购买");
     },
     [](ConfirmationsTest& t) {
         GuShiManager::Instance->预操作股市号 = 2;
         // A negative count would turn a purchase round if the field were read again when the
         // answer comes.
         t.Run("set GuShiManager.股市详情界面_股票输入框 -5000");
     },
     [](ConfirmationsTest& t) {
         (void)t;
         EXPECT_EQ(GuShiData::Instance->获取股市持仓数(1), 100);
         EXPECT_EQ(GuShiData::Instance->获取股市持仓数(2), 0);
     }},
    {"stock sale",
     [](ConfirmationsTest& t) {
         t.player().设置公司股市开户状态(true);
         // Both holdings are 300, and the later text 300 is a valid sale of the second stock. A
         // wrong answer would leave it at 0 instead of 300.
         for (int id : {1, 2}) GuShiData::Instance->设置股市持仓数(id, 300);
         GuShiManager::Instance->预操作股市号 = 1;
         t.Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_抛售");
     },
     [](ConfirmationsTest& t) {
         GuShiManager::Instance->预操作股市号 = 2;
         t.Run("set GuShiManager.股市详情界面_股票输入框 300");
     },
     [](ConfirmationsTest& t) {
         (void)t;
         EXPECT_EQ(GuShiData::Instance->获取股市持仓数(1), 200);
         EXPECT_EQ(GuShiData::Instance->获取股市持仓数(2), 300);
     }},
    {"fund purchase",
     [](ConfirmationsTest& t) {
         t.player().设置公司基金开户状态(true);
         JiJinManager::Instance->预操作基金号 = 1;
         t.Run("set JiJinManager.基金详情界面_基金输入框 100\ncall JiJinManager.基金详情_购买");
     },
     [](ConfirmationsTest& t) {
         JiJinManager::Instance->预操作基金号 = 2;
         // The largest 32-bit signed number, far beyond the 100 asked for; neither fund may show a
         // trace of it.
         t.Run("set JiJinManager.基金详情界面_基金输入框 2147483647");
     },
     [](ConfirmationsTest& t) {
         (void)t;
         EXPECT_EQ(JiJinData::Instance->获取基金持仓数(1), 100);
         EXPECT_EQ(JiJinData::Instance->获取基金持仓数(2), 0);
     }},
    {"fund sale",
     [](ConfirmationsTest& t) {
         t.player().设置公司基金开户状态(true);
         // Both funds hold 300, so selling 100 of the first must leave 200, and the later -300
         // must change nothing.
         for (int id : {1, 2}) JiJinData::Instance->查找基金(id)->持仓数 = 300;
         JiJinManager::Instance->预操作基金号 = 1;
         t.Run("set JiJinManager.基金详情界面_基金输入框 100\ncall JiJinManager.基金详情_抛售");
     },
     [](ConfirmationsTest& t) {
         JiJinManager::Instance->预操作基金号 = 2;
         t.Run("set JiJinManager.基金详情界面_基金输入框 -300");
     },
     [](ConfirmationsTest& t) {
         (void)t;
         EXPECT_EQ(JiJinData::Instance->获取基金持仓数(1), 200);
         EXPECT_EQ(JiJinData::Instance->获取基金持仓数(2), 300);
     }},
    {"company rename",
     [](ConfirmationsTest& t) {
         t.Run("set GroupManager.企业更名界面_名称输入框 新名\ncall GroupManager.企业更名界面_更名");
     },
     [](ConfirmationsTest& t) { t.Run("set GroupManager.企业更名界面_名称输入框 别名"); },
     [](ConfirmationsTest& t) {
         // The name gets the suffix 集团. It is kept both for the company and in the list of
         // enterprises, and the two must agree.
         EXPECT_EQ(t.player().获取公司名称(), "新名集团");
         EXPECT_EQ(t.player().获取企业名称(PlayerData::kPlayerEnterprise), "新名集团");
     }},
    {"free company rename",
     [](ConfirmationsTest& t) {
         t.Run("set GroupManager.企业更名界面_名称输入框 新名\ncall GroupManager.企业更名界面_免费更名");
     },
     [](ConfirmationsTest& t) { t.Run("set GroupManager.企业更名界面_名称输入框 别名"); },
     [](ConfirmationsTest& t) {
         // The free rename takes effect only once the advertisement pays out, after the answer.
         // The field is emptied just before that, so the name must have been kept through both
         // steps.
         t.Run("set GroupManager.企业更名界面_名称输入框 \nad reward");
         EXPECT_EQ(t.player().获取公司名称(), "新名集团");
     }},
    {"joining an auction lot",
     [](ConfirmationsTest& t) {
         t.AddLots();
         t.Select(t.lotA);
         TuDiManager::Instance->资源地竞拍界面_参加竞拍();
     },
     [](ConfirmationsTest& t) {
         // Both the shared selection and the current lot are moved, because joining could take its
         // lot from either.
         t.Select(t.lotB);
         TuDiManager::Instance->预操作资源地竞拍号 = t.lotB;
     },
     [](ConfirmationsTest& t) {
         // The answer must bring the current lot back to A, and the detail text must show A's
         // 3000000 rather than B's 4000000.
         EXPECT_EQ(TuDiManager::Instance->预操作资源地竞拍号, t.lotA);
         EXPECT_NE(t.Run("text TuDiManager.资源地竞拍详情界面_内容显示").find("资源量:<color=blue>3000000<"),
                   std::string::npos);
     }},
    {"auction offer",
     [](ConfirmationsTest& t) {
         t.AddLots();
         TuDiManager::Instance->预操作资源地竞拍号 = t.lotA;
         // With no rival rounds left, the first offer wins at once, and the result can be checked
         // without further turns.
         TuDiManager::Instance->临时变量_AI出价回合数 = 0;
         t.Run("set TuDiManager.资源地竞拍详情界面_数额输入框 1100000\ncall TuDiManager.资源地竞拍详情界面_出价");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作资源地竞拍号 = t.lotB;
         // 9000000 lies above lot B's price of 8000000, so it would be a valid offer there and a
         // mix-up would not be refused.
         t.Run("set TuDiManager.资源地竞拍详情界面_数额输入框 9000000");
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(TuDiData::Instance->查找资源地竞拍(t.lotA), nullptr);
         EXPECT_NE(TuDiData::Instance->查找资源地竞拍(t.lotB), nullptr);
         // The winner pays the offer of 1100000, not the starting price of 1000000, and the lot
         // becomes a site with the same amount of resource.
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 - 1100000);
         ASSERT_EQ(TuDiData::Instance->资源地列表.size(), 1u);
         EXPECT_EQ(TuDiData::Instance->资源地列表[0].资源量, 3000000);
     }},
    {"abandoning an auction lot",
     [](ConfirmationsTest& t) {
         t.AddLots();
         // The detail screen works on the current lot, so no shared selection is needed here.
         TuDiManager::Instance->预操作资源地竞拍号 = t.lotA;
         TuDiManager::Instance->资源地竞拍详情界面_放弃();
     },
     [](ConfirmationsTest& t) { TuDiManager::Instance->预操作资源地竞拍号 = t.lotB; },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(TuDiData::Instance->查找资源地竞拍(t.lotA), nullptr);
         EXPECT_NE(TuDiData::Instance->查找资源地竞拍(t.lotB), nullptr);
     }},
    {"company creation",
     [](ConfirmationsTest& t) {
         t.Run("set GameUIManager.角色创建_企业名称输入框 甲\nset GameUIManager.角色创建_企业资金选择框 1\n"
               "call GameUIManager.角色创建_完成");
     },
     [](ConfirmationsTest& t) {
         t.Run("set GameUIManager.角色创建_企业名称输入框 乙\nset GameUIManager.角色创建_企业资金选择框 2");
     },
     [](ConfirmationsTest& t) {
         EXPECT_EQ(t.player().获取公司名称(), "甲集团");
         // Funds choice 1 starts the company with 2000000, which replaces the large balance set by
         // the fixture.
         EXPECT_EQ(t.player().获取公司资金(), 2000000);
     }},
    {"new venue",
     [](ConfirmationsTest& t) {
         t.OwnPlot(3, TuDiData::经营);
         t.Run("set JingYingManager.新增经营界面_类型选择框 3\nset JingYingManager.新增经营界面_名称输入框 甲\n"
               "call JingYingManager.新增经营_完成");
     },
     [](ConfirmationsTest& t) {
         // Plot 6 is made as suitable as plot 3, so a venue built in the wrong place would not be
         // refused.
         t.OwnPlot(6, TuDiData::经营);
         t.Run("set JingYingManager.新增经营界面_类型选择框 1\nset JingYingManager.新增经营界面_名称输入框 乙");
     },
     [](ConfirmationsTest& t) {
         ASSERT_EQ(venues().经营列表.size(), 1u);
         EXPECT_EQ(venues().经营列表[0].所在地序号, 3);
         EXPECT_EQ(venues().经营列表[0].类型, 3);
         EXPECT_EQ(venues().经营列表[0].名称, "甲");
         // A venue of type 3 costs 100000000.
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 - 100000000);
     }},
    {"venue sale",
     [](ConfirmationsTest& t) {
         t.TwoVenues();
         JingYingManager::Instance->预操作经营号 = 1;
         JingYingManager::Instance->经营详情界面_出售();
     },
     [](ConfirmationsTest&) { JingYingManager::Instance->预操作经营号 = 2; },
     [](ConfirmationsTest& t) {
         // The sold venue is gone and the other remains; the sale of the first pays 30000000.
         EXPECT_FALSE(venues().查找经营(1));
         EXPECT_TRUE(venues().查找经营(2));
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 + 30000000);
     }},
    {"venue rename",
     [](ConfirmationsTest& t) {
         t.TwoVenues();
         JingYingManager::Instance->预操作经营号 = 1;
         t.Run("set JingYingManager.经营更名界面_更名输入框 新名\ncall JingYingManager.经营更名界面_更名");
     },
     [](ConfirmationsTest& t) {
         JingYingManager::Instance->预操作经营号 = 2;
         t.Run("set JingYingManager.经营更名界面_更名输入框 别名");
     },
     [](ConfirmationsTest&) {
         EXPECT_EQ(venues().获取经营名称(1), "新名");
         // The second venue keeps the name TwoVenues gave it.
         EXPECT_EQ(venues().获取经营名称(2), "二号");
     }},
    {"new project",
     [](ConfirmationsTest& t) {
         // A project uses up materials as well as money, so a large stock of the three items is
         // laid in before asking.
         for (int item : {27, 28, 29}) t.data().增加物品(item, 100000);
         t.OwnPlot(4, TuDiData::建筑);
         t.Run("set FangChanManager.新增房产界面_类型选择框 1\nset FangChanManager.新增房产界面_名称输入框 甲\n"
               "call FangChanManager.新增房产界面_新增");
     },
     [](ConfirmationsTest& t) {
         t.OwnPlot(6, TuDiData::建筑);
         t.Run("set FangChanManager.新增房产界面_类型选择框 3\nset FangChanManager.新增房产界面_名称输入框 乙");
     },
     [](ConfirmationsTest& t) {
         ASSERT_EQ(housing().房产列表.size(), 1u);
         EXPECT_EQ(housing().房产列表[0].所在地序号, 4);
         EXPECT_EQ(housing().房产列表[0].类型, 1);
         EXPECT_EQ(housing().房产列表[0].名称, "甲");
         // A project of type 1 takes 20000 of item 27; type 3, chosen afterwards, must not decide
         // the amount.
         EXPECT_EQ(t.Stock(27), 100000 - 20000);
     }},
    {"project price",
     [](ConfirmationsTest& t) {
         // Prices are set on completed projects, so here both are finished; the rename and instant
         // completion cases leave them under construction.
         t.TwoProjects(true);
         FangChanManager::Instance->预操作房产号 = 1;
         t.Run("set FangChanManager.房产详情界面_价格输入框 100\ncall FangChanManager.房产详情界面_定价");
     },
     [](ConfirmationsTest& t) {
         FangChanManager::Instance->预操作房产号 = 2;
         t.Run("set FangChanManager.房产详情界面_价格输入框 999");
     },
     [](ConfirmationsTest&) {
         EXPECT_EQ(housing().获取房产出售价格(1), 100);
         // A project without a price reports 0, so the 999 typed later must not have reached it.
         EXPECT_EQ(housing().获取房产出售价格(2), 0);
     }},
    {"project rename",
     [](ConfirmationsTest& t) {
         t.TwoProjects(false);
         FangChanManager::Instance->预操作房产号 = 1;
         t.Run("set FangChanManager.房产更名界面_更名输入框 新楼\ncall FangChanManager.房产更名界面_更名");
     },
     [](ConfirmationsTest& t) {
         FangChanManager::Instance->预操作房产号 = 2;
         t.Run("set FangChanManager.房产更名界面_更名输入框 别楼");
     },
     [](ConfirmationsTest&) {
         EXPECT_EQ(housing().获取房产名称(1), "新楼");
         EXPECT_EQ(housing().获取房产名称(2), "二号楼");
     }},
    {"instant completion",
     [](ConfirmationsTest& t) {
         t.TwoProjects(false);
         FangChanManager::Instance->预操作房产号 = 1;
         FangChanManager::Instance->房产详情界面_立即竣工();
     },
     [](ConfirmationsTest&) { FangChanManager::Instance->预操作房产号 = 2; },
     [](ConfirmationsTest& t) {
         // The answer starts an advertisement and the completion waits for its reward, so the
         // project asked about has to outlast the change of selection until then.
         t.Run("ad reward");
         EXPECT_TRUE(housing().获取房产竣工状态(1));
         EXPECT_FALSE(housing().获取房产竣工状态(2));
     }},
    {"deposit",
     [](ConfirmationsTest& t) { t.Run("set BankManager.存取款界面_数额输入框 600\ncall BankManager.存取款界面_存款"); },
     [](ConfirmationsTest& t) { t.Run("set BankManager.存取款界面_数额输入框 900"); },
     [](ConfirmationsTest& t) {
         // There is no record to select here, only the amount: 600 moves from the funds to the
         // bank, and 900 must not.
         EXPECT_EQ(bank().获取银行存款(), 600);
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 - 600);
     }},
    {"withdrawal",
     [](ConfirmationsTest& t) {
         bank().增加银行存款(1000);
         t.Run("set BankManager.存取款界面_数额输入框 300\ncall BankManager.存取款界面_取款");
     },
     [](ConfirmationsTest& t) { t.Run("set BankManager.存取款界面_数额输入框 800"); },
     [](ConfirmationsTest&) { EXPECT_EQ(bank().获取银行存款(), 700); }},
    {"mortgage",
     [](ConfirmationsTest& t) {
         // Plot 5 is owned and idle. Afterwards the current plot, the amount and the term all
         // change, and each has its own check on the new loan.
         t.OwnPlot(5, TuDiData::闲置);
         t.Run("set TuDiManager.土地抵押界面_金额输入框 400000\nset TuDiManager.土地抵押界面_期限选择框 1\n"
               "call TuDiManager.土地抵押界面_抵押");
     },
     [](ConfirmationsTest& t) {
         TuDiManager::Instance->预操作土地号 = 1;
         t.Run("set TuDiManager.土地抵押界面_金额输入框 300000\nset TuDiManager.土地抵押界面_期限选择框 3");
     },
     [](ConfirmationsTest&) {
         ASSERT_EQ(bank().贷款列表.size(), 1u);
         const 贷款属性& loan = bank().贷款列表[0];
         EXPECT_EQ(loan.抵押土地序号, 5);
         EXPECT_EQ(loan.金额, 400000);
         EXPECT_EQ(loan.类型序号, 1);
         // Term choice 1 runs for 90 days.
         EXPECT_EQ(loan.剩余天数, 90);
     }},
    {"part repayment",
     [](ConfirmationsTest& t) {
         t.TwoLoans();
         BankManager::Instance->预操作贷款号 = 1;
         t.Run("set BankManager.贷款详情界面_金额输入框 1000\ncall BankManager.贷款详情界面_还款");
     },
     [](ConfirmationsTest& t) {
         BankManager::Instance->预操作贷款号 = 2;
         t.Run("set BankManager.贷款详情界面_金额输入框 5000");
     },
     [](ConfirmationsTest&) {
         // 500000 less 1000 is 499000. Paying the later 5000 on the second loan would have left it
         // at 595000.
         EXPECT_EQ(bank().获取贷款金额(1), 499000);
         EXPECT_EQ(bank().获取贷款金额(2), 600000);
     }},
    {"repay a loan",
     [](ConfirmationsTest& t) {
         t.TwoLoans();
         BankManager::Instance->预操作贷款号 = 1;
         BankManager::Instance->贷款详情界面_一键还款();
     },
     [](ConfirmationsTest&) { BankManager::Instance->预操作贷款号 = 2; },
     [](ConfirmationsTest& t) {
         EXPECT_FALSE(bank().查找贷款(1));
         EXPECT_TRUE(bank().查找贷款(2));
         // Repaying the whole loan costs its present amount of 500000 and takes it off the list,
         // with the second loan still there.
         EXPECT_EQ(t.player().获取公司资金(), 2000000000 - 500000);
     }},
    };
    return cases;
}

// Two questions asked one after the other, both answered yes: the second repeats the checks
// against what the first left, so together they never pass a cap nor pay or grant twice.
TEST_F(ConfirmationsTest, StackedQuestionsNeverPassACapNorPayTwice)
{
    // Opens both questions before either is answered, so each passed its first checks against the
    // same state. Returns the messages of the two answers in order, which also clears them for the
    // next step.
    auto askTwice = [&](const std::string& ask) {
        Run(ask + "\n" + ask);
        EXPECT_EQ(dialogs().size(), 2u) << Run("popups");
        Run("confirm\nconfirm");
        return Popups();
    };

    // A plot with room for one more line.
    TuDiData::Instance->查找土地(1)->等级 = 2;
    // At level 2 the plot holds two lines and the farm is one of them, so the first answer takes
    // the last place.
    TuDiManager::Instance->预操作土地号 = 1;
    Run("set ShengChanManager.新增生产线界面_类型选择框 1");
    EXPECT_EQ(askTwice("call ShengChanManager.新增生产线_完成"),
              (std::vector<std::string>{"新增完成！资金-30万", "此地皮已达到上限！"}));
    EXPECT_EQ(TuDiData::Instance->获取土地已使用数量(1, TuDiData::生产), 2);

    // One post, two hires.
    manager().预操作生产线序号 = farm;
    // Choice 1 is post 0, still empty on the farm line.
    Run("set ShengChanManager.生产线人员管理界面_人员选择框 1");
    EXPECT_EQ(askTwice("call ShengChanManager.生产线人员管理界面_雇佣"),
              (std::vector<std::string>{"雇佣完成！", "此岗位已经有人了！"}));

    // One premium hire left this month: the second button is refused, it asks nothing.
    player().设置高级雇佣次数(1);
    Run("set ShengChanManager.生产线人员管理界面_人员选择框 2");
    // This hire runs to its end, advertisement included, before the second attempt. The second one
    // picks another post, so the refusal comes from the used-up count and not from a filled post.
    Run("call ShengChanManager.生产线人员管理界面_高级雇佣\nconfirm\nad reward");
    Run("set ShengChanManager.生产线人员管理界面_人员选择框 3\ncall ShengChanManager.生产线人员管理界面_高级雇佣");
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(Popups(), (std::vector<std::string>{"高级雇佣完成！", "高级雇佣次数不足！"}));
    EXPECT_EQ(player().获取高级雇佣次数(), 0);

    // Tax due once, paid once.
    player().设置公司待缴税额(1000);
    // The hires and the new line have already cost money, so the checks from here on compare with
    // a balance taken just before each step.
    const int64_t funds = player().获取公司资金();
    EXPECT_EQ(askTwice("call GroupManager.企业税务界面_缴纳"),
              (std::vector<std::string>{"缴纳完成！", "当前无待缴税款！"}));
    EXPECT_EQ(player().获取公司资金(), funds - 1000);

    // Shares up to the cap, two purchases; a holding sold twice; the account opened twice.
    player().设置公司股市开户状态(true);
    GuShiManager::Instance->预操作股市号 = 3;
    // The cap is 2000000000. The first 100 bring the holding to 1999999950; the second would make
    // it 2000000050 and is refused.
    GuShiData::Instance->设置股市持仓数(3, 1999999850);
    Run("set GuShiManager.股市详情界面_股票输入框 100");
    EXPECT_EQ(askTwice("call GuShiManager.股市详情_购买"), (std::vector<std::string>{"买入完成！", "最多持有20亿股！"}));
    EXPECT_EQ(GuShiData::Instance->获取股市持仓数(3), 1999999950);
    player().设置公司基金开户状态(true);
    JiJinManager::Instance->预操作基金号 = 3;
    JiJinData::Instance->查找基金(3)->持仓数 = 100;
    Run("set JiJinManager.基金详情界面_基金输入框 100");
    // Only the second message is compared: the first sale took the whole holding of 100, so
    // nothing is left to sell.
    EXPECT_EQ(askTwice("call JiJinManager.基金详情_抛售").at(1), "持仓数不足！");
    EXPECT_EQ(JiJinData::Instance->获取基金持仓数(3), 0);
    // The account was opened for the purchases above and is closed again so that opening it can be
    // asked twice.
    player().设置公司股市开户状态(false);
    const int64_t beforeAccount = player().获取公司资金();
    EXPECT_EQ(askTwice("call GuShiManager.股市开户_开户"),
              (std::vector<std::string>{"开户成功！资金-￥100万！", "无需重复开户！"}));
    EXPECT_EQ(player().获取公司资金(), beforeAccount - 1000000);
    // One step asked twice: one step taken, one charge; the stale question is silent.
    const int64_t beforeUpgrades = player().获取公司资金();
    // Just one message is expected, because the second question asked for a step to level 2 that
    // is already taken and it ends without a word.
    EXPECT_EQ(askTwice("call GroupManager.企业等级界面_升级"), std::vector<std::string>{"企业升级完成！"});
    EXPECT_EQ(player().获取公司等级(), 2);
    EXPECT_EQ(askTwice("call TuDiManager.资源地科技界面_升级"), std::vector<std::string>{"升级完成！"});
    EXPECT_EQ(player().获取公司科技等级(), 2);
    // One company step for 1000000 and one technology step for 10000000; charging either twice
    // would show here.
    EXPECT_EQ(player().获取公司资金(), beforeUpgrades - 1000000 - 10000000);

    // The line sold once, paid once.
    manager().预操作生产线序号 = ranch;
    const int64_t before = player().获取公司资金();
    // The second answer finds the line gone and reports nothing, so there is one message and one
    // payment of 100000.
    EXPECT_EQ(askTwice("call ShengChanManager.生产线详情界面_出售").size(), 1u);
    EXPECT_EQ(player().获取公司资金(), before + 100000);

    // One monthly gift: two questions, the first one's advertisement pays it, the second
    // finds it claimed.
    Run("call PlayerManager.游戏主界面_领取广告奖励\ncall PlayerManager.游戏主界面_领取广告奖励\nconfirm\nad reward\nconfirm");
    const auto gift = Popups();
    ASSERT_EQ(gift.size(), 2u);
    // rfind with position 0 tests the beginning of the text, so the amount of the gift is left
    // open.
    EXPECT_EQ(gift[0].rfind("领取完成！资金+", 0), 0u);
    EXPECT_EQ(gift[1], "本月已领取，请下月再来！");

    // One start-up gift offer: two claims, one advertisement.
    PlayerManager::Instance->控制礼包推送界面显示();
    // Reading the list of advertisements here clears it, so that the reading after the claims
    // shows theirs alone.
    Run("ads");
    // No message may appear yet, since the gift is paid by the advertisement's reward and not by
    // the answer.
    EXPECT_TRUE(askTwice("call PlayerManager.游戏礼包推送_领取").empty());
    EXPECT_EQ(Run("ads"), "rewarded\n");
    Run("ad reward");
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_P(ConfirmationsTest, TheAnswerActsOnWhatTheQuestionAsked)
{
    const Case& c = Cases()[GetParam()];
    c.ask(*this);
    // If the question were refused, the rest would test nothing, so exactly one must be open. On
    // failure the messages shown instead are printed.
    ASSERT_EQ(dialogs().size(), 1u) << Run("popups");
    // The change has to come between asking and answering: earlier it would alter the question,
    // later it could no longer mislead the answer.
    c.disturb(*this);
    Answer();
    c.check(*this);
}

// The range follows the size of the table, so a new entry there becomes a test without any change
// here.
INSTANTIATE_TEST_SUITE_P(Questions, ConfirmationsTest, ::testing::Range<size_t>(0, ConfirmationsTest::Cases().size()),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in such names,
                             // so "product of a line" becomes product_of_a_line. Two entries must
                             // not become equal this way. The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string name = ConfirmationsTest::Cases()[info.param].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

} // namespace
} // namespace qm::test
