// Between sessions: the start screen with saves in the folder, returning to it, loading again.
#include "TestGame.h"

#include "save/CunDangManager.h"

namespace qm::test {
namespace {

class SessionsTest : public GameTest {
protected:
    std::string Labels(const char* screen)
    {
        std::string out;
        for (int n = 1; n <= 4; ++n) out += Run(std::string("text CunDangManager.") + screen + std::to_string(n));
        return out;
    }
};

// The slot summary shows each slot's figures in its own company's form, with no company
// running (the first start) and with another one running.
TEST_F(SessionsTest, TheStartScreenLoadsASaveOfAnEarlierSession)
{
    NewGame("abc");
    Run("hours 30\nsave 1");
    player().设置资金简写状态(0);
    Run("save 2");
    Restart();
    ASSERT_FALSE(player().有公司());
    Run("call CunDangManager.控制读档界面显示");
    EXPECT_EQ(Labels("读档_存档"), "1990/1/2 abc集团 ￥200.0万\n1990/1/2 abc集团 ￥2000000\n无存档\n无存档\n");
    EXPECT_EQ(Run("load 1\nshown GameUIManager.游戏主界面\nshown CunDangManager.读档界面"), "1\n0\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取成功！"});
    player().设置资金简写状态(0);
    Run("call CunDangManager.控制读档界面显示");
    EXPECT_EQ(Labels("读档_存档"), "1990/1/2 abc集团 ￥200.0万\n1990/1/2 abc集团 ￥2000000\n无存档\n无存档\n");
}

} // namespace
} // namespace qm::test
