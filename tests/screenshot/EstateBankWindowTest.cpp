// The bank, mortgage, business and housing screens in the real window, at a narrow and a
// wide size: reached by clicks from the menus and the plot list, drawn whole with their
// text, and used by clicks (a deposit, a venue, a project, a loan's collateral).
#include "WindowHarness.h"

#include "bank/BankData.h"
#include "bank/BankManager.h"
#include "clock/GameUIManager.h"
#include "clock/GuanLiManager.h"
#include "company/PlayerData.h"
#include "estate/FangChanData.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingData.h"
#include "estate/JingYingManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"

#include <functional>

namespace qm::test {
namespace {

// Plays the bank, land, venue and housing screens much as a player would, checking both what is
// drawn and what the data then holds. The constructor sets up the common start at the window size
// given by the parameter: a new game, a rich company and three plots in different uses. The tests
// then click at positions taken from what was drawn, so a widget must be on screen before it can
// be pressed. Cards pile up as they open and are closed from the top down before one beneath is
// used again.
class EstateBankWindowTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    EstateBankWindowTest()
    {
        Resize(GetParam().first, GetParam().second);
        NewGame();
        Run("close-notice\ncall CunDangManager.控制存档界面显示");
        PlayerData& p = *PlayerData::Instance;
        p.设置公司等级(6);
        p.增加公司资金(2000000000, 其他收入);
        for (int item : {27, 28, 29}) ShengChanData::Instance->增加物品(item, 100000);
        TuDiData& land = *TuDiData::Instance;
        // The plot numbers are the row ids pressed in the plot list later: 3 opens the use choice,
        // 1 leads to the venues and 2 to housing. Changing a use here breaks those steps.
        for (auto [plot, use] : {std::pair{1, TuDiData::经营}, {2, TuDiData::建筑}, {3, TuDiData::闲置}}) {
            land.设置土地归属序号(plot, PlayerData::kPlayerEnterprise);
            land.设置土地类型序号(plot, use);
        }
        Frames(2);
    }
    std::string Size() const { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }

    void Press(const ui::Panel* panel, const std::string& caption)
    {
        // A failed ASSERT returns from this helper only; the calling test carries on with its next
        // step.
        ui::Button* b = ButtonOf(panel, caption);
        ASSERT_NE(b, nullptr) << caption;
        ASSERT_TRUE(Drawn().widgets.count(b)) << caption << " is not drawn";
        Click(RectOf(b).Centre());
    }
    void PressRow(const ui::ListContainer* list, int id)
    {
        // Rows are keyed by list and id together, so row 1 of the loans and row 1 of the
        // collateral stay distinct.
        ASSERT_TRUE(Drawn().rows.count({list, id})) << list->Name() << " row " << id;
        Click(Drawn().rows.at({list, id}).Centre());
    }
    void ConfirmDialog()
    {
        const auto& dialogs = game().screen().Canvas().Dialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        Click(Drawn().confirmButtons.at(dialogs[0].id).Centre());
    }
    void Close(const ui::Panel* panel)
    {
        ASSERT_TRUE(Drawn().closeControls.count(panel)) << panel->Name();
        Click(Drawn().closeControls.at(panel).Centre());
        // No Frames call comes between, so this relies on Click itself running the frames that
        // handle the press.
        EXPECT_FALSE(panel->Shown()) << panel->Name();
    }
    // The panel is on top, drawn within the window's width, every visible widget drawn, and
    // its labels carry readable text; a PNG of it is kept.
    void ExpectShownWhole(const ui::Panel* panel)
    {
        ASSERT_TRUE(panel->Shown()) << panel->Name();
        Frames(2);
        // The picture is named after the part behind the first dot: "A.B" at 360 by 640 gives
        // "B_360x640". Without a dot, find returns npos, npos + 1 wraps to 0 and the whole name is
        // kept.
        const sdl::Screenshot shot = Shot(panel->Name().substr(panel->Name().find('.') + 1) + "_" + Size());
        EXPECT_TRUE(front().MissingGlyphs().empty());
        const sdl::ScreenRect card = RectOf(panel);
        EXPECT_GE(card.min.x, 0) << panel->Name();
        EXPECT_LE(card.max.x, shot.width) << panel->Name();
        std::function<void(const ui::Panel&)> walk = [&](const ui::Panel& p) {
            for (const auto& child : p.Children()) {
                // A hidden child is skipped together with everything beneath it.
                if (!child->visible) continue;
                EXPECT_TRUE(Drawn().widgets.count(child.get())) << child->Name();
                if (auto* text = dynamic_cast<const ui::Text*>(child.get()); text && !text->text.empty()) {
                    EXPECT_GT(CountDark(shot, RectOf(text)).dark, 20) << text->Name();
                }
                if (auto* sub = dynamic_cast<const ui::Panel*>(child.get())) walk(*sub);
            }
        };
        walk(*panel);
    }
};

TEST_P(EstateBankWindowTest, BankFromTheManagementMenu)
{
    // Added straight to the data before any screen opens, so that the loan list has a row 1 to
    // press, with collateral to show.
    BankData::Instance->新增贷款(3, 500000, 0.15, 2, 180);
    Press(GameUIManager::Instance->游戏主界面_导航, "管理");
    Press(GuanLiManager::Instance->管理界面, "银行");
    BankManager& bank = *BankManager::Instance;
    ExpectShownWhole(bank.银行界面);

    Press(bank.银行界面, "存取款");
    ExpectShownWhole(bank.存取款界面);
    // The click gives the field the focus, without which the typed digits would not reach it.
    Click(RectOf(bank.存取款界面_数额输入框).Centre());
    Type("5000");
    Frames(2);
    EXPECT_EQ(bank.存取款界面_数额输入框->text, "5000");
    Press(bank.存取款界面, "存款");
    ConfirmDialog();
    // Equality with the typed amount also requires that a new game starts with nothing deposited.
    EXPECT_EQ(BankData::Instance->获取银行存款(), 5000);
    ExpectShownWhole(bank.存取款界面);
    Close(bank.存取款界面);

    Press(bank.银行界面, "贷款");
    ExpectShownWhole(bank.贷款界面);
    PressRow(bank.贷款列表父物体, 1);
    ExpectShownWhole(bank.贷款详情界面);
    Press(bank.贷款详情界面, "查看抵押");
    ExpectShownWhole(bank.查看抵押界面);
    EXPECT_TRUE(Drawn().rows.count({bank.查看抵押列表父物体, 1}));
}

TEST_P(EstateBankWindowTest, MortgageVenueAndProjectFromThePlotList)
{
    TuDiManager& land = *TuDiManager::Instance;
    Run("call TuDiManager.控制城市界面显示\nrow TuDiManager.城市列表父物体 1\ncall TuDiManager.控制地皮管理界面显示");
    Frames(2);

    PressRow(land.地皮管理列表父物体, 3);   // idle: the use choice, with the mortgage button
    Press(land.地皮用途选择界面, "抵押");
    ExpectShownWhole(land.土地抵押界面);
    Close(land.土地抵押界面);
    Close(land.地皮用途选择界面);

    PressRow(land.地皮管理列表父物体, 1);
    Press(land.地皮管理详情界面, "进入");
    JingYingManager& venues = *JingYingManager::Instance;
    ExpectShownWhole(venues.经营界面);
    Press(venues.经营界面, "新增经营");
    Run("set JingYingManager.新增经营界面_类型选择框 3");
    ExpectShownWhole(venues.新增经营界面);
    Press(venues.新增经营界面, "新增");
    ConfirmDialog();
    ASSERT_EQ(JingYingData::Instance->经营列表.size(), 1u);
    // The new venue's row has to be drawn before PressRow can find it.
    Frames(2);
    PressRow(venues.经营列表父物体, 1);
    ExpectShownWhole(venues.经营详情界面);
    Press(venues.经营详情界面, "更名");
    ExpectShownWhole(venues.经营更名界面);
    Close(venues.经营更名界面);
    Close(venues.经营详情界面);
    Close(venues.经营界面);

    PressRow(land.地皮管理列表父物体, 2);
    Press(land.地皮管理详情界面, "进入");
    FangChanManager& housing = *FangChanManager::Instance;
    ExpectShownWhole(housing.房产界面);
    Press(housing.房产界面, "新增建筑");
    Run("set FangChanManager.新增房产界面_类型选择框 1");
    ExpectShownWhole(housing.新增房产界面);
    Press(housing.新增房产界面, "建造");
    ConfirmDialog();
    // Stops the test on an empty list, which the row press and the index 0 below could not stand.
    ASSERT_EQ(FangChanData::Instance->房产列表.size(), 1u);
    Frames(2);
    PressRow(housing.房产列表父物体, 1);
    ExpectShownWhole(housing.房产详情界面);
    EXPECT_TRUE(ButtonOf(housing.房产详情界面, "立即竣工(观看广告)"));
    // Completion is set on the data directly instead of waiting for it, so the open card must be
    // refreshed by hand before its pricing button can be expected.
    FangChanData::设置房产竣工(FangChanData::Instance->房产列表[0]);
    Run("call FangChanManager.刷新房产详情界面UI显示");
    ExpectShownWhole(housing.房产详情界面);
    EXPECT_TRUE(ButtonOf(housing.房产详情界面, "定价"));
}

// Both tests run at each size, and the generator ends their names with, for example, "360x640"
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Sizes, EstateBankWindowTest,
                         ::testing::Values(std::pair{360, 640}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

} // namespace
} // namespace qm::test
