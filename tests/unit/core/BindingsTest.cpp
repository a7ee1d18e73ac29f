// Every binding of the screens resolves: buttons, close controls and navigation entries name a
// registered handler, or a planned one.
#include "TestGame.h"

#include <stdexcept>

namespace qm::test {
namespace {

class BindingsTest : public GameTest {
protected:
    std::string Unresolved()
    {
        const std::string out = Run("bindings");
        return out.substr(0, out.find("planned:\n"));
    }
};

TEST_F(BindingsTest, NothingResolvesToNothingOnTheStartScreenNorInAGame)
{
    EXPECT_EQ(Unresolved(), "");
    NewGame();
    Run("hours 30");
    EXPECT_EQ(Unresolved(), "");
}

TEST_F(BindingsTest, PlannedNamesAreListedAndBuiltOnesLeaveTheTable)
{
    game().registry().AddPlanned("Test.控制未建界面显示");
    const std::string out = Run("bindings");
    EXPECT_NE(out.find("\nTest.控制未建界面显示\n", out.find("planned:\n")), std::string::npos);

    // A planned name that gets registered is reported until it leaves the table.
    game().registry().AddHandler("Test.控制未建界面显示", [] {});
    EXPECT_EQ(Unresolved(), "built but planned\t\tTest.控制未建界面显示\n");
}

TEST_F(BindingsTest, ADeadButtonIsReportedAndFailsLoudlyWhenClicked)
{
    auto& ui = game().screen();
    ui::Builder builder(game().registry(), ui, "Test");
    ui::Panel* card = builder.Screen("卡片", "卡片", "不存在的关闭");
    ui::Button* dead = builder.ButtonTo(card, "按钮", "不存在的处理");
    builder.ButtonWithArg(card, "参数", "Test.不存在的处理", 3);

    EXPECT_EQ(Unresolved(), "close control\tTest.卡片\tTest.不存在的关闭\n"
                            "button\tTest.卡片\tTest.不存在的处理\n"
                            "button\tTest.卡片\tTest.不存在的处理\n");
    EXPECT_THROW(dead->Click(), std::logic_error);

    // Outside the strict test driver the game goes on and reports once.
    game().registry().strict = false;
    testing::internal::CaptureStderr();
    dead->Click();
    dead->Click();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "unresolved button: Test.不存在的处理\n");
}

TEST_F(BindingsTest, ShownTellsWhetherAnyWidgetIsVisible)
{
    EXPECT_EQ(Run("shown GameUIManager.开始界面\nshown GameUIManager.开始界面_按钮区"), "1\n1\n");
    NewGame();
    EXPECT_EQ(Run("shown GameUIManager.开始界面_按钮区\nshown GameUIManager.游戏界面_日志内容显示"), "0\n1\n");
}

} // namespace
} // namespace qm::test
