/*
 * Drives the trade panels through console commands and checks their sounds, visibility and live
 * text. Both tests walk a table of cases against one running game, so each pass has to close the
 * panels it opened and undo its stock changes before the next begins. List panels open by a toggle
 * call, detail panels by picking a row in an open list.
 */
#include "TradeTest.h"

#include "trade/ShiChangManager.h"

namespace qm::test {
namespace {

class TradeScreensTest : public TradeTest {};

TEST_F(TradeScreensTest, EveryToggleSoundsOneWhenItShowsAndTwoWhenItHides)
{
    struct Case {
        const char* prepare;   // opens what the panel is reached from
        const char* open;
        const char* close;
        const char* panel;
    };
    const Case cases[] = {
        {"", "call CangKuManager.控制仓库界面显示", "call CangKuManager.控制仓库界面显示", "CangKuManager.仓库界面"},
        {"call CangKuManager.控制仓库界面显示", "row CangKuManager.仓库列表父物体 1",
         "call CangKuManager.控制仓库详情界面显示", "CangKuManager.仓库详情界面"},
        {"", "call CaiGouManager.控制采购界面显示", "call CaiGouManager.控制采购界面显示", "CaiGouManager.采购界面"},
        {"call CaiGouManager.控制采购界面显示", "row CaiGouManager.采购列表父物体 1",
         "call CaiGouManager.控制采购详情界面显示", "CaiGouManager.采购详情界面"},
        {"", "call CaiGouManager.控制资源管制界面显示", "call CaiGouManager.控制资源管制界面显示",
         "CaiGouManager.资源管制界面"},
        {"", "call DingDanManager.控制订单界面显示", "call DingDanManager.控制订单界面显示", "DingDanManager.订单界面"},
        {"call DingDanManager.控制订单界面显示", "row DingDanManager.订单列表父物体 1",
         "call DingDanManager.控制订单详情界面显示", "DingDanManager.订单详情界面"},
        {"", "call ShiChangManager.控制市场界面显示", "call ShiChangManager.控制市场界面显示", "ShiChangManager.市场界面"},
    };
    // Gives the order list a row 1, which the order detail case has to click.
    DingDanData::Instance->新增订单(物品序号::水稻, 5000, 12, 60);
    for (const Case& c : cases) {
        Run(c.prepare);
        // Reading the sounds also empties them, so this drops the one made by the prepare step and
        // leaves only the sound of the toggle under test.
        Run("sounds");
        Run(c.open);
        EXPECT_EQ(Run(std::string("sounds\nshown ") + c.panel), "1\n1\n") << c.open;
        Run(c.close);
        EXPECT_EQ(Run(std::string("sounds\nshown ") + c.panel), "2\n0\n") << c.close;
        if (*c.prepare) Run(c.prepare);   // the same toggle closes what it opened
    }
}

TEST_F(TradeScreensTest, TheTwoDetailPanelsFollowTheStockEveryFrameWhileShown)
{
    struct Case {
        const char* list;
        const char* open;
        const char* detail;
        const char* text;
        int item;
    };
    const Case cases[] = {
        {"call CangKuManager.控制仓库界面显示", "row CangKuManager.仓库列表父物体 81",
         "call CangKuManager.控制仓库详情界面显示", "text CangKuManager.仓库详情界面_内容显示", 物品序号::煤炭},
        {"call CaiGouManager.控制采购界面显示", "row CaiGouManager.采购列表父物体 1",
         "call CaiGouManager.控制采购详情界面显示", "text CaiGouManager.采购详情界面_内容显示", 物品序号::煤炭},
    };
    for (const Case& c : cases) {
        Run(std::string(c.list) + "\n" + c.open);
        items().增加物品(c.item, 7);
        // Read after the stock has changed but before a frame runs, so the panel must still show
        // the old amount.
        const std::string before = Run(c.text);
        Run("frame 0.1");   // no game hour passes
        const std::string live = Run(c.text);
        EXPECT_EQ(before.find("物品数量:<color=blue>7</color>"), std::string::npos) << c.open;
        EXPECT_NE(live.find("物品数量:<color=blue>7</color>"), std::string::npos) << c.open;

        // With the detail hidden, stock goes from 7 to 8, yet the text must keep the 7 it last
        // showed.
        Run(c.detail);
        items().增加物品(c.item, 1);
        Run("frame 0.1");
        EXPECT_EQ(Run(c.text), live) << "hidden: " << c.open;
        Run(c.list);
        // Takes back the 7 and the 1 added above, because both cases use the same item and expect
        // to reach exactly 7.
        items().扣除物品(c.item, 8);
    }
}

} // namespace
} // namespace qm::test
