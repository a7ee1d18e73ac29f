// Company level, net worth, rename and ranking on the enterprise screen.
#include "TestGame.h"

#include "company/GroupManager.h"
#include "core/Random.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "services/MinganciManager.h"

#include <algorithm>
#include <limits>

namespace qm::test {
namespace {

// Each test starts in a fresh game, with the company at level 1, called abc集团 and holding 2000000.
// Buttons are pressed through the text commands of Run, while funds, levels and plots are written
// straight to the data.
class LevelRenameTest : public GameTest {
protected:
    void SetUp() override { NewGame(); }
    const auto& dialogs() { return game().screen().Canvas().Dialogs(); }
    // Writes the field without booking anything, so the monthly expense checked later holds only
    // what the tested action spent.
    void SetFunds(int64_t v) { player().公司().资金 = v; }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    std::string Banned() { return MinganciManager::Instance->词库().front(); }
    void Rename(const std::string& name, const std::string& button)
    {
        Run("set GroupManager.企业更名界面_名称输入框 " + name + "\ncall GroupManager." + button);
    }
};

// The step from level 1 costs 1000000. One unit less is refused before a question opens; the exact
// price is accepted and leaves 0. The plot limit rises from 6 to 12 with the level.
TEST_F(LevelRenameTest, UpgradeCostsItsPriceAsOtherExpenseAndNeedsTheWholePrice)
{
    Run("call GroupManager.控制企业界面显示\ncall GroupManager.控制企业等级界面显示");
    EXPECT_EQ(Run("text GroupManager.企业等级界面_内容显示"),
              "企业等级\\r\\n<color=blue>1</color>\\r\\n企业等级地皮上限\\r\\n<color=blue>0</color>/<color=blue>6</color>\n");
    SetFunds(999999);
    Run("call GroupManager.企业等级界面_升级");
    EXPECT_TRUE(dialogs().empty());   // refused at the button
    // Popups hands out what was shown since the last call, so the next check of it sees only later
    // actions.
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(player().获取公司等级(), 1);

    SetFunds(1000000);
    Run("call GroupManager.企业等级界面_升级");
    EXPECT_EQ(dialogs().back().question, "您确定要花费<color=blue>￥1000000</color>提升企业等级吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"企业升级完成！"});
    EXPECT_EQ(player().获取公司等级(), 2);
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(player().获取月其他支出(), Decimal(1000000));
    EXPECT_NE(Log().find("企业通知：企业等级已提升至<color=blue>2</color>级！"), std::string::npos);
    EXPECT_EQ(Run("text GroupManager.企业等级界面_内容显示"),
              "企业等级\\r\\n<color=blue>2</color>\\r\\n企业等级地皮上限\\r\\n<color=blue>0</color>/<color=blue>12</color>\n");
}

TEST_F(LevelRenameTest, StackedUpgradeQuestionsTakeOneStepAndLevelTwentyIsTheTop)
{
    player().设置公司等级(19);
    SetFunds(100000000);
    // Both questions are asked at level 19, where a step costs 10000000. The second answer must
    // neither charge again nor pass level 20, so 90000000 is left and one popup appears.
    Run("call GroupManager.企业等级界面_升级\ncall GroupManager.企业等级界面_升级");
    ASSERT_EQ(dialogs().size(), 2u);
    Run("confirm\nconfirm");
    EXPECT_EQ(player().获取公司等级(), 20);
    EXPECT_EQ(player().获取公司资金(), 100000000 - 10000000);
    EXPECT_EQ(Popups(), std::vector<std::string>{"企业升级完成！"});

    Run("call GroupManager.企业等级界面_升级");
    EXPECT_EQ(Popups(), std::vector<std::string>{"企业等级已达到最高！"});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(LevelRenameTest, NetWorthSumsItsTerms)
{
    EXPECT_EQ(player().获取公司净资产(), 2000000);
    SetFunds(-500000);
    // A default production line adds 100000: -500000 + 100000 = -400000. Negative funds lower the
    // sum, which may itself be negative.
    ShengChanData::Instance->生产线列表.push_back({});
    EXPECT_EQ(player().获取公司净资产(), -400000);
    土地属性& plot = TuDiData::Instance->土地列表[0];
    plot.归属序号 = 16;
    EXPECT_EQ(player().获取公司净资产(), -400000 + plot.价格);
    // A rival's plot is not the company's.
    TuDiData::Instance->土地列表[1].归属序号 = 3;
    EXPECT_EQ(player().获取公司净资产(), -400000 + plot.价格);

    // Loaded extremes stop at the 64-bit limits.
    plot.价格 = std::numeric_limits<int64_t>::max();
    TuDiData::Instance->土地列表[2].归属序号 = 16;
    // Funds and one plot price are now both at the maximum, so a plain 64-bit sum would overflow;
    // the result must stay at the limit.
    SetFunds(std::numeric_limits<int64_t>::max());
    EXPECT_EQ(player().获取公司净资产(), std::numeric_limits<int64_t>::max());
}

TEST_F(LevelRenameTest, PaidRenameRenamesCompanyAndItsEnterpriseToTheNameTheQuestionShowed)
{
    Run("call GroupManager.控制企业界面显示\ncall GroupManager.控制企业更名界面显示");
    SetFunds(2999999);
    Rename("新名", "企业更名界面_更名");
    EXPECT_TRUE(dialogs().empty());   // refused at the button
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(player().获取公司名称(), "abc集团");

    SetFunds(3000000);
    Rename("新名", "企业更名界面_更名");
    EXPECT_EQ(dialogs().back().question, "您确定要花费<color=blue>￥300万</color>更名为<color=blue>新名集团</color>吗？");
    // Typed after the question: not what was asked.
    Run("set GroupManager.企业更名界面_名称输入框 " + Banned());
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(player().获取公司名称(), "新名集团");
    // The name is kept twice, in the company record and in enterprise 16, and both must change
    // together: the check in Invariants.cpp requires them to be equal.
    EXPECT_EQ(player().获取企业名称(16), "新名集团");
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(player().获取月其他支出(), Decimal(3000000));
    EXPECT_NE(Log().find("企业通知：<color=blue>abc集团</color>更名为<color=blue>新名集团</color>！"), std::string::npos);
    EXPECT_EQ(Run("shown GroupManager.企业更名界面\ntext GroupManager.企业界面_名称显示"), "0\n新名集团\n");
}

TEST_F(LevelRenameTest, NamesAreCheckedBeforeAskingAndAtTheAnswer)
{
    Run("call GroupManager.控制企业更名界面显示");
    // Both buttons refuse a bad name. The funds of 2000000 are below the paid price of 3000000,
    // yet the popup speaks of the name, so the name is checked before the money.
    for (const char* button : {"企业更名界面_更名", "企业更名界面_免费更名"}) {
        Rename("", button);
        EXPECT_EQ(Popups(), std::vector<std::string>{"请输入企业名称！"});
        Rename(Banned(), button);
        EXPECT_EQ(Popups(), std::vector<std::string>{"包含敏感词！"});
    }
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(LevelRenameTest, FreeRenameTakesTheAskedNameWhenTheAdvertisementPays)
{
    Run("call GroupManager.控制企业更名界面显示");
    Rename("广告名", "企业更名界面_免费更名");
    EXPECT_EQ(dialogs().back().question, "您确定要观看广告免费更名为<color=blue>广告名集团</color>吗？");
    Run("confirm");
    EXPECT_NE(Run("ads").find("rewarded\n"), std::string::npos);
    // The field changes and the panel closes while the advertisement plays.
    Run("set GroupManager.企业更名界面_名称输入框 \ncall GroupManager.控制企业更名界面显示");
    Run("ad reward");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(player().获取公司名称(), "广告名集团");
    EXPECT_EQ(player().获取企业名称(16), "广告名集团");
    EXPECT_EQ(player().获取公司资金(), 2000000);
    // The panel was already closed by hand. Finishing the rename must hide it, not toggle it, or
    // it would open again here.
    EXPECT_EQ(Run("shown GroupManager.企业更名界面"), "0\n");

    // A closed or failed advertisement renames nothing.
    Run("call GroupManager.控制企业更名界面显示");
    Rename("别名", "企业更名界面_免费更名");
    Run("confirm\nad close");
    EXPECT_EQ(player().获取公司名称(), "广告名集团");
    EXPECT_EQ(Run("shown GroupManager.企业更名界面"), "1\n");
}

TEST_F(LevelRenameTest, AFreeRenameAskedInAnotherGameRenamesNothing)
{
    Rename("旧局", "企业更名界面_免费更名");
    Run("confirm");
    // The reward arrives after a new game has replaced the one that asked. The old request must be
    // dropped, or the new company would become 旧局集团.
    NewGame("新局");
    Run("ad reward");
    EXPECT_EQ(player().获取公司名称(), "新局集团");
    EXPECT_TRUE(Popups().empty());
}

TEST_F(LevelRenameTest, TheNewNameIsTheOneLaterAuctionMessagesUse)
{
    SetFunds(1000000000);
    Rename("新名", "企业更名界面_更名");
    Run("confirm");
    player().设置公司等级(5);
    TuDiData::Instance->新增资源地竞拍(2, 2000000, 1, 1000, 30);
    Run("call TuDiManager.控制资源地竞拍界面显示\nrow TuDiManager.资源地竞拍列表父物体 1\nconfirm");
    // With the AI's round counter at 0 the bid of 2000 wins as soon as it is confirmed, with no
    // hours to run.
    TuDiManager::Instance->临时变量_AI出价回合数 = 0;
    Run("set TuDiManager.资源地竞拍详情界面_数额输入框 2000\ncall TuDiManager.资源地竞拍详情界面_出价\nconfirm");
    EXPECT_NE(Log().find("资源地通知：<color=blue>新名集团</color>以<color=blue>￥2000</color>的价格成功拍下一块(<color=blue>银</color>)资源地！"),
              std::string::npos);
}

TEST_F(LevelRenameTest, RankingListsTheEnterprisesByLevelWithTheCompanyAtItsLevel)
{
    auto& list = player().企业列表;
    // The loop also puts the player's own entry at 10, so the 15 in its row shows that the ranking
    // follows the level set on the company afterwards.
    for (企业属性& e : list) e.等级 = 10;
    list[5].等级 = 20;   // id 5
    player().设置公司等级(15);
    Run("call GroupManager.控制企业界面显示\ncall GroupManager.控制企业排行界面显示");
    const std::string rows = Run("rows GroupManager.企业排行列表父物体");
    // Cuts out the first two rows by finding the second line break. The columns are id, rank, name
    // and level.
    EXPECT_EQ(rows.substr(0, rows.find('\n', rows.find('\n') + 1) + 1), "5\t1\t锦彦集团\t20\n16\t2\tabc集团\t15\n");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 16);
}

} // namespace
} // namespace qm::test
