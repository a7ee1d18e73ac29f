#include "TestGame.h"

#include "clock/GuanLiManager.h"

namespace qm::test {
namespace {

class NavigationTest : public GameTest {};

// Screens of later subsystems register their toggles; the menus then offer them.
TEST_F(NavigationTest, MenusOfferScreensUnderTheirManagersNames)
{
    for (const char* handler : {"CaiGouManager.控制资源管制界面显示"}) {
        game().registry().RemovePlanned(handler);
        game().registry().AddHandler(handler, [] {});
    }
    GuanLiManager::Instance->生成导航();
    const std::string layout = Run("layout");

    const std::pair<const char*, bool> cases[] = {
        {"PlayerManager.管理界面\t设置\tSheZhiManager.控制设置界面显示\n", true},
        {"GuanLiManager.管理界面\t管制\tCaiGouManager.控制资源管制界面显示\n", true},
        {"GameUIManager.开始界面\t读取存档\tCunDangManager.控制读档界面显示\n", true},
        {"GuanLiManager.管理界面\t银行\tBankManager.控制银行界面显示\n", true},
        // The settings edit the company record: not on the start screen, before any company.
        {"GameUIManager.开始界面\t设置\t", false},
    };
    for (const auto& [line, present] : cases) EXPECT_EQ(layout.find(line) != std::string::npos, present) << line;
    // A plot's own screens open from that plot, never from a menu: only their close controls
    // name them.
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);)
        for (const char* screen : {"JingYingManager.控制经营界面显示", "FangChanManager.控制房产界面显示"})
            if (line.ends_with(std::string("\t") + screen)) EXPECT_TRUE(line.find("\t关闭\t") != std::string::npos) << line;
}

} // namespace
} // namespace qm::test
