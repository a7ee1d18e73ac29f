// The stock and fund screens in the window, at the default portrait size and a wide one:
// reached from the management menu by clicks, the account opened by a click, a stock's
// detail with its chart drawn, the fund list.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "clock/GuanLiManager.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinManager.h"

namespace qm::test {
namespace {

class InvestScreensTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void ClickRow(const ui::ListContainer* list, int id)
    {
        Frames(2);
        Click(Drawn().rows.at({list, id}).Centre());
    }
    void ExpectOnScreen(const sdl::Screenshot& shot, const ui::Widget* w)
    {
        const sdl::ScreenRect r = RectOf(w);
        EXPECT_GE(r.min.x, 0) << w->Name();
        EXPECT_LE(r.max.x, shot.width) << w->Name();
        EXPECT_GT(CountDark(shot, r).dark, 40) << w->Name();
    }
    std::string Size() { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
};

TEST_P(InvestScreensTest, StockListDetailWithChartAndFundList)
{
    Resize(GetParam().first, GetParam().second);
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示");
    Frames(8);   // the main screen's layout settles once the new game's texts are in the atlas
    GuShiManager& stocks = *GuShiManager::Instance;
    ClickButton(GameUIManager::Instance->游戏主界面_导航, "管理");
    ClickButton(GuanLiManager::Instance->管理界面, "股市");
    ASSERT_TRUE(stocks.股市界面->Shown());
    Frames(2);
    ExpectOnScreen(Shot("stock_list_account_" + Size()), stocks.股市开户界面);

    ClickButton(stocks.股市界面, "开户");
    ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
    Frames(2);
    Click(Drawn().confirmButtons.at(game().screen().Canvas().Dialogs().back().id).Centre());
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    Frames(2);
    EXPECT_FALSE(stocks.股市开户界面->visible);
    const sdl::Screenshot list = Shot("stock_list_" + Size());
    ExpectOnScreen(list, stocks.股市列表父物体);
    EXPECT_TRUE(front().MissingGlyphs().empty());

    ClickRow(stocks.股市列表父物体, 1);
    ASSERT_TRUE(stocks.股市详情界面->Shown());
    Frames(2);
    const sdl::Screenshot detail = Shot("stock_detail_" + Size());
    ExpectOnScreen(detail, stocks.股市详情界面_内容显示);
    // The chart: white with the black dots and line, within the card.
    const sdl::ScreenRect chart = RectOf(stocks.股市详情界面折线框);
    EXPECT_GT(chart.max.x - chart.min.x, 100);
    const PixelCount ink = CountDark(detail, chart);
    EXPECT_GT(ink.dark, 30);
    EXPECT_LT(ink.dark, ink.total / 4);
    EXPECT_NE(ButtonIn(stocks.股市详情界面, "买入"), nullptr);
    ExpectOnScreen(detail, ButtonIn(stocks.股市详情界面, "买入"));

    // The close controls take the detail, then the list away; the fund list opens from the menu.
    Click(Drawn().closeControls.at(stocks.股市详情界面).Centre());
    Click(Drawn().closeControls.at(stocks.股市界面).Centre());
    ClickButton(GuanLiManager::Instance->管理界面, "基金");
    ASSERT_TRUE(JiJinManager::Instance->基金界面->Shown());
    Frames(2);
    const sdl::Screenshot funds = Shot("fund_list_" + Size());
    ExpectOnScreen(funds, JiJinManager::Instance->基金列表父物体);
    ExpectOnScreen(funds, JiJinManager::Instance->基金开户界面);
    EXPECT_TRUE(front().MissingGlyphs().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, InvestScreensTest,
                         ::testing::Values(std::pair<int, int>{540, 960}, std::pair<int, int>{1280, 720}));

} // namespace
} // namespace qm::test
