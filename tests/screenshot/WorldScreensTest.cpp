// The company's level, rename and ranking screens, the resource-site and auction screens and
// the two bankruptcy screens in the window, narrow and wide: each drawn whole inside the
// window with readable text and every button in reach.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "company/PlayerManager.h"
#include "company/PlayerData.h"
#include "land/TuDiData.h"

#include <functional>

namespace qm::test {
namespace {

// One screen of the table. The test runs prepare after ResourceWorld, so it can replace the funds
// set there, and then opens the management menu before running the script.
struct ScreenCase {
    const char* shot;
    const char* panel;     // the panel on top
    const char* content;   // a widget of it that must show text
    const char* script;                  // driver lines that open it
    std::function<void()> prepare = {};  // data set before the script
};

class WorldScreensTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Touching the window's edge is allowed. The last check rejects an empty rectangle, which is
    // also what RectOf returns for a widget that was not drawn.
    void ExpectInside(const sdl::ScreenRect& r, const sdl::Screenshot& shot, const std::string& what)
    {
        EXPECT_GE(r.min.x, 0) << what;
        EXPECT_GE(r.min.y, 0) << what;
        EXPECT_LE(r.max.x, shot.width) << what;
        EXPECT_LE(r.max.y, shot.height) << what;
        EXPECT_GT(r.max.x - r.min.x, 0) << what;
    }
    // Too little ink means the text is missing; ink over half of the area means a dark block
    // rather than text on a lighter ground.
    void ExpectText(const sdl::Screenshot& shot, const ui::Widget* w, int minDark = 40)
    {
        const PixelCount text = CountDark(shot, RectOf(w));
        EXPECT_GT(text.dark, minDark) << w->Name();
        EXPECT_LT(text.dark, text.total / 2) << w->Name();
    }
};

// A level-5 company with two sites and two lots, the management menu open.
void ResourceWorld()
{
    PlayerData::Instance->设置公司等级(5);
    PlayerData::Instance->公司().资金 = 500000000;
    TuDiData::Instance->新增资源地(1, 3000000, 16);
    TuDiData::Instance->新增资源地(7, 2450000, 16);
    // back() is the site just added, so the flag goes to the second site and not to the first.
    TuDiData::Instance->资源地列表.back().状态 = true;
    TuDiData::Instance->新增资源地竞拍(9, 4200000, 3, 336000000, 21);
    TuDiData::Instance->新增资源地竞拍(2, 2500000, 11, 100000000, 6);
}

// A script first opens the parent screen and then the one under test. The auction detail also
// needs a row chosen and the question about joining confirmed, and it fills in an offer.
const ScreenCase kScreens[] = {
    {"level", "GroupManager.企业等级界面", "GroupManager.企业等级界面_内容显示",
     "call GroupManager.控制企业界面显示\ncall GroupManager.控制企业等级界面显示"},
    {"rename", "GroupManager.企业更名界面", "GroupManager.企业更名界面_名称输入框",
     "call GroupManager.控制企业界面显示\ncall GroupManager.控制企业更名界面显示\nset GroupManager.企业更名界面_名称输入框 远山"},
    {"ranking", "GroupManager.企业排行界面", "GroupManager.企业排行列表父物体",
     "call GroupManager.控制企业界面显示\ncall GroupManager.控制企业排行界面显示"},
    {"resource_sites", "TuDiManager.资源地界面", "TuDiManager.资源地列表父物体",
     "call TuDiManager.控制资源地界面显示"},
    {"resource_site_detail", "TuDiManager.资源地详情界面", "TuDiManager.资源地详情界面_内容显示",
     "call TuDiManager.控制资源地界面显示\nrow TuDiManager.资源地列表父物体 2"},
    {"technology", "TuDiManager.资源地科技界面", "TuDiManager.资源地科技界面_内容显示",
     "call TuDiManager.控制资源地界面显示\ncall TuDiManager.控制资源地科技界面显示"},
    {"auction", "TuDiManager.资源地竞拍界面", "TuDiManager.资源地竞拍列表父物体",
     "call TuDiManager.控制资源地竞拍界面显示"},
    {"auction_detail", "TuDiManager.资源地竞拍详情界面", "TuDiManager.资源地竞拍详情界面_内容显示",
     "call TuDiManager.控制资源地竞拍界面显示\nrow TuDiManager.资源地竞拍列表父物体 1\nconfirm\n"
     "set TuDiManager.资源地竞拍详情界面_数额输入框 360000000"},
    {"near_bankruptcy", "PlayerManager.濒临破产界面", "PlayerManager.濒临破产界面",
     "hours 24", [] { PlayerData::Instance->公司().资金 = -20000; }},
    {"bankruptcy", "PlayerManager.破产界面", "PlayerManager.破产界面",
     "hours 24",
     [] {
         // With the bankruptcy state already set and the remaining term at 1, the same 24 hours
         // must lead to this panel instead of the near-bankruptcy one.
         PlayerData::Instance->公司().资金 = -20000;
         PlayerData::Instance->设置公司破产状态(true);
         PlayerData::Instance->设置公司破产剩余期限(1);
     }},
};

TEST_P(WorldScreensTest, EachScreenIsWholeReadableAndInReach)
{
    const auto [width, height] = GetParam();
    for (const ScreenCase& c : kScreens) {
        SCOPED_TRACE(c.shot);
        // Each screen starts from a company of its own, so funds or states prepared for one case
        // do not decide the next.
        NewGame();
        Run("close-notice\ncall CunDangManager.控制存档界面显示");
        Resize(width, height);
        ResourceWorld();
        if (c.prepare) c.prepare();
        Run("call GuanLiManager.控制管理界面显示\n" + std::string(c.script));
        ui::Panel* panel = Find<ui::Panel>(c.panel);
        ASSERT_NE(panel, nullptr);
        // Another panel on top would cover the one to be measured. A failed ASSERT ends the test
        // for this window size, and the screens after it are not checked.
        ASSERT_EQ(game().screen().Topmost(), panel);
        // The panel gets a few frames to settle into its size before the picture is taken.
        Frames(3);
        const sdl::Screenshot shot = Shot(std::string(c.shot) + "_" + std::to_string(width) + "x" + std::to_string(height));
        // A character the font lacks may still leave ink, so counting dark pixels would not reveal
        // it.
        EXPECT_TRUE(front().MissingGlyphs().empty());
        ExpectInside(RectOf(panel), shot, c.panel);
        ExpectText(shot, Find<ui::Widget>(c.content));

        // A std::function is used because the lambda has to call itself for nested panels. Hidden
        // children are passed over with their contents, as they have no drawn rectangle to look
        // up.
        std::function<void(const ui::Panel&)> buttons = [&](const ui::Panel& p) {
            for (const auto& child : p.Children()) {
                if (!child->visible) continue;
                if (child->Kind() == ui::WidgetKind::Button) {
                    ExpectInside(RectOf(child.get()), shot, static_cast<const ui::Button&>(*child).caption);
                    // A caption can be as short as two characters, so buttons need less ink than
                    // the content does.
                    ExpectText(shot, child.get(), 20);
                }
                if (auto* sub = dynamic_cast<const ui::Panel*>(child.get())) buttons(*sub);
            }
        };
        buttons(*panel);
        // Closes what this case opened, so that the next one does not find it on top.
        GameUIManager::Instance->关闭全部界面();
    }
}

// One upright and one wide window. The generator names the tests after the size, for example
// 540x960, which also ends the picture names, as in level_540x960.png.
INSTANTIATE_TEST_SUITE_P(Sizes, WorldScreensTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

} // namespace
} // namespace qm::test
