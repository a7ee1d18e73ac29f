// Resource sites: hourly extraction into the warehouse, exhaustion, the site screens and the
// extraction technology.
#include "TestGame.h"

#include "core/Random.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"

namespace qm::test {
namespace {

// Works on the game's global objects directly, so each test starts from a fresh game. The
// accessors look up the current instance at every call and return the live object, so a test sees
// changes at once.
class ResourceSiteTest : public GameTest {
protected:
    void SetUp() override
    {
        NewGame();
        // The queued random numbers sit in a shared object. They are dropped after the new game is
        // set up, so that an hour run by a test draws only the numbers that test queued.
        Random::Instance->ClearScript();
    }
    TuDiData& land() { return *TuDiData::Instance; }
    TuDiManager& manager() { return *TuDiManager::Instance; }
    ShengChanData& items() { return *ShengChanData::Instance; }
    const auto& dialogs() { return game().screen().Canvas().Dialogs(); }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    // A site of the company, extracting, with `left` units of type `type`.
    int Site(int type, int64_t left, bool extracting = true, int owner = 16)
    {
        // The new site is read back from the end of the list, which relies on sites being
        // appended. The default owner 16 is the company; a site of any other owner is not
        // extracted.
        land().新增资源地(type, left, owner);
        land().资源地列表.back().状态 = extracting;
        return land().资源地列表.back().序号;
    }
};

TEST_F(ResourceSiteTest, AnExhaustedSiteYieldsWhatIsLeftLeavesTheListAndTheWalkGoesOn)
{
    const int gold = Site(1, 150);   // item 76
    const int coal = Site(7, 5000);  // item 81
    const int goldBefore = items().获取物品数量(76), coalBefore = items().获取物品数量(81);
    GameUIManager::Instance->设置日志内容("");
    // The sites draw in list order. Gold draws 180 but holds 150, so 150 reach the warehouse and
    // the site is removed. Coal must still draw its 120 in the same walk, which leaves 5000 - 120
    // = 4880.
    Random::Instance->ScriptInts({180, 120});
    manager().资源地采集逻辑();

    EXPECT_EQ(items().获取物品数量(76), goldBefore + 150);
    EXPECT_EQ(items().获取物品数量(81), coalBefore + 120);
    EXPECT_EQ(land().查找资源地(gold), nullptr);
    EXPECT_EQ(land().获取资源地资源量(coal), 4880);
    EXPECT_EQ(land().获取资源地开采量(coal), 120);
    // The log was emptied before the hour, so the whole text can be compared: one notice, with its
    // leading line break, and none for the coal site.
    EXPECT_EQ(Log(), "\r\n资源地通知：序号<color=blue>1</color>(<color=blue>金</color>)资源地现已全部采集完成！");
}

TEST_F(ResourceSiteTest, IdleSitesAndSitesOfOthersYieldNothingAndDrawNothing)
{
    const int idle = Site(2, 1000, false);
    const int rival = Site(3, 1000, true, 5);
    // The 33 is a marker. If any of the five hours drew a number it would be used up, and the last
    // check would not get it back.
    Random::Instance->ScriptInts({33});
    for (int h = 0; h < 5; ++h) manager().资源地采集逻辑();
    EXPECT_EQ(land().获取资源地资源量(idle), 1000);
    EXPECT_EQ(land().获取资源地资源量(rival), 1000);
    EXPECT_EQ(Random::Instance->Range(0, 100), 33);
}

TEST_F(ResourceSiteTest, YieldsStayWithinTheTechnologyRangeAndALoadedNegativeQuantityIsTakenAsEmpty)
{
    const int site = Site(4, 5000000);
    // Level 5 yields 800 to 1000 an hour, so 50 hours must take between 40000 and 50000. The stock
    // of 5000000 is far larger, so the site cannot run out and cut the total short.
    player().设置公司科技等级(5);
    for (int h = 0; h < 50; ++h) manager().资源地采集逻辑();
    const int64_t taken = land().获取资源地开采量(site);
    EXPECT_GE(taken, 50 * 800);
    EXPECT_LE(taken, 50 * 1000);
    // Extracted and remaining amounts must still add up to the starting quantity.
    EXPECT_EQ(land().获取资源地资源量(site), 5000000 - taken);

    // A damaged save: a negative quantity yields nothing and the site is done.
    const int broken = Site(5, -40);
    // The stock is noted just before the hour because the negative quantity must not be booked:
    // neither a normal yield nor a change of -40 may show. The first site is still extracting, but
    // into another item.
    const int silicon = items().获取物品数量(80);
    manager().资源地采集逻辑();
    EXPECT_EQ(land().查找资源地(broken), nullptr);
    EXPECT_EQ(items().获取物品数量(80), silicon);
}

TEST_F(ResourceSiteTest, SiteListDetailAndSwitch)
{
    const int site = Site(9, 3000000, false);
    Run("call TuDiManager.控制资源地界面显示");
    EXPECT_EQ(Run("rows TuDiManager.资源地列表父物体"), "1\t1\t钻石\t3000000\t0\t未采集\n");
    Run("row TuDiManager.资源地列表父物体 " + std::to_string(site));
    EXPECT_EQ(Run("text TuDiManager.资源地详情界面_内容显示"),
              "序号:<color=blue>1</color>\\r\\n资源类型:<color=blue>钻石</color>\\r\\n剩余资源量:<color=blue>3000000</color>"
              "\\r\\n已采集资源量:<color=blue>0</color>\\r\\n状态:<color=blue>未采集</color>\n");
    Run("call TuDiManager.资源地详情界面_切换状态");
    // Reading the popups also empties them, so each check sees just the messages since the
    // previous one.
    EXPECT_EQ(Popups(), std::vector<std::string>{"开始采集！"});
    EXPECT_TRUE(land().获取资源地状态(site));
    Run("call TuDiManager.资源地详情界面_切换状态");
    EXPECT_EQ(Popups(), std::vector<std::string>{"停止采集！"});
    Run("call TuDiManager.控制资源地详情界面显示");
    // The state was switched twice, so the row must read as it did at first, with nothing
    // extracted because no hour was run in between.
    EXPECT_EQ(Run("rows TuDiManager.资源地列表父物体"), "1\t1\t钻石\t3000000\t0\t未采集\n");
    // Effect 1 belongs to opening a panel and 2 to closing one: list opened, detail opened, detail
    // closed. The two switches add no sound.
    EXPECT_EQ(driver().audio().TakeEffects(), (std::vector<int>{1, 1, 2}));
}

TEST_F(ResourceSiteTest, AnOpenDetailClosesWhenItsSiteIsExhausted)
{
    // At level 1 an hour yields at least 100, so a site of 100 is used up in one hour whatever
    // number is drawn, and no script is needed.
    const int site = Site(6, 100);
    Run("call TuDiManager.控制资源地界面显示\nrow TuDiManager.资源地列表父物体 " + std::to_string(site));
    manager().资源地采集逻辑();
    EXPECT_EQ(Run("shown TuDiManager.资源地详情界面"), "0\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"采集完成！"});
    EXPECT_EQ(Run("rows TuDiManager.资源地列表父物体"), "");
}

TEST_F(ResourceSiteTest, TechnologyUpgradeChargesTenMillionAsProductionExpense)
{
    // Exactly the price of one upgrade, so the first leaves 0 and the second must be refused.
    player().公司().资金 = 10000000;
    Run("call TuDiManager.控制资源地界面显示\ncall TuDiManager.控制资源地科技界面显示");
    EXPECT_EQ(Run("text TuDiManager.资源地科技界面_内容显示"),
              "科技等级\\r\\n<color=blue>1</color>\\r\\n资源采集效率\\r\\n<color=blue>100</color>-<color=blue>200</color>/时\n");
    Run("call TuDiManager.资源地科技界面_升级");
    EXPECT_EQ(dialogs().back().question, "您确定要花费<color=blue>￥1000万</color>提升科技等级吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"升级完成！"});
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(player().获取月生产支出(), Decimal(10000000));
    EXPECT_EQ(player().获取公司科技等级(), 2);
    EXPECT_NE(Log().find("资源地通知：科技已提升至<color=blue>2</color>级！"), std::string::npos);

    Run("call TuDiManager.资源地科技界面_升级");   // refused at the button
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    EXPECT_EQ(player().获取公司科技等级(), 2);
}

TEST_F(ResourceSiteTest, TwoStackedUpgradeQuestionsRaiseOneStepAndNeverPassLevelFive)
{
    player().公司().资金 = 100000000;
    player().设置公司科技等级(4);
    // Both questions are asked at level 4, when each is still allowed. The money would cover both,
    // so only a second look at the level on confirming can stop the later one.
    Run("call TuDiManager.资源地科技界面_升级\ncall TuDiManager.资源地科技界面_升级");
    ASSERT_EQ(dialogs().size(), 2u);
    Run("confirm\nconfirm");
    EXPECT_EQ(player().获取公司科技等级(), 5);
    // Charged once: 100000000 - 10000000. The second answer takes no money and shows no message.
    EXPECT_EQ(player().获取公司资金(), 90000000);
    EXPECT_EQ(Popups(), std::vector<std::string>{"升级完成！"});

    Run("call TuDiManager.资源地科技界面_升级");
    EXPECT_EQ(Popups(), std::vector<std::string>{"科技等级已达到上限！"});
    EXPECT_TRUE(dialogs().empty());
}

} // namespace
} // namespace qm::test
