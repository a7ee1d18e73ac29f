// A returning player in the window at a phone's and two desktop sizes: the start screen with
// saves of every kind in the folder, the load screen through its button, an hour of play with
// screens open, back to the start screen through the settings, then a new game.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "core/ui/Builder.h"

#include <fstream>

namespace qm::test {
namespace {

namespace fs = std::filesystem;

class ReturningPlayerWindowTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // Slot 1 a sound save, 2 the older build's, 3 damaged, 4 empty; slot 0 missing.
    void SavesOfEveryKind()
    {
        const fs::path tests = QM_TEST_SOURCE;
        const fs::path config = DataDir() / "Config";
        fs::create_directories(config);
        fs::copy_file(tests / "scenarios/returning_player.slot1.save", config / "save_1");
        fs::copy_file(tests / "fixtures/saves/early_game_v1.save", config / "save_2");
        fs::copy_file(tests / "scenarios/returning_player.slot3.save", config / "save_3");
        fs::resize_file(config / "save_3", 300);
        std::ofstream(config / "save_4").close();
    }
    ui::Panel* Panel(const std::string& name) { return Find<ui::Panel>(name); }
    std::string Name() { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
    void ExpectInside(const ui::Widget* w)
    {
        const sdl::ScreenRect r = RectOf(w);
        int width = 0, height = 0;
        SDL_GetWindowSize(front().Window(), &width, &height);
        EXPECT_GE(r.min.x, 0) << w->Name();
        EXPECT_GE(r.min.y, 0) << w->Name();
        EXPECT_LE(r.max.x, width) << w->Name();
        EXPECT_LE(r.max.y, height) << w->Name();
    }
};

TEST_P(ReturningPlayerWindowTest, LoadsPlaysReturnsAndStartsAgain)
{
    SavesOfEveryKind();
    Resize(GetParam().first, GetParam().second);
    Frames(3);
    Shot("returning-" + Name() + "-1-start");

    ClickButton(Panel("GameUIManager.开始界面"), "读取存档");
    ui::Panel* load = Panel("CunDangManager.读档界面");
    ASSERT_TRUE(load->Shown());
    for (const char* slot : {"存档1", "存档2", "存档3", "存档4"}) ExpectInside(ButtonIn(load, slot));
    Shot("returning-" + Name() + "-2-load");

    ClickButton(load, "存档3");   // damaged: refused, the start screen stays
    EXPECT_TRUE(Panel("GameUIManager.开始界面")->Shown());
    ClickButton(load, "存档2");   // the older build's save
    Frames(3);
    EXPECT_TRUE(Panel("GameUIManager.游戏主界面")->Shown());
    EXPECT_EQ(PlayerData::Instance->获取公司名称(), "旧档公司集团");

    Frames(60, 1.0f);   // an hour of play, with screens open
    Run("call CangKuManager.控制仓库界面显示\ncall ShiChangManager.控制市场界面显示\ncall GroupManager.控制企业界面显示");
    Frames(3);
    Shot("returning-" + Name() + "-3-playing");

    game().screen().HideCards();
    Run("call PlayerManager.控制管理界面显示\ncall SheZhiManager.控制设置界面显示");
    Frames(2);
    ClickButton(Panel("SheZhiManager.设置界面"), "S/L返回开始界面");
    Run("confirm");
    Frames(3);
    EXPECT_TRUE(Panel("GameUIManager.开始界面")->Shown());
    Shot("returning-" + Name() + "-4-back");

    ClickButton(Panel("GameUIManager.开始界面"), "创建企业");
    NewGame("新来者");
    Frames(3);
    Shot("returning-" + Name() + "-5-new");
    EXPECT_EQ(PlayerData::Instance->获取公司名称(), "新来者集团");
    Run("close-notice");
    Frames(3);
    ui::Panel* save = Panel("CunDangManager.存档界面");   // a new game opens the save screen
    ASSERT_TRUE(save->Shown());
    for (const char* slot : {"存档1", "存档2", "存档3", "存档4"}) ExpectInside(ButtonIn(save, slot));
    Shot("returning-" + Name() + "-6-save");
    // Every slot row alike, whatever its summary: its two buttons on one line, the second at
    // the same place in each row.
    std::vector<sdl::ScreenRect> current;
    for (int slot = 1; slot <= 4; ++slot) {
        const ui::Panel* row = Panel("CunDangManager.写档_档位" + std::to_string(slot));
        const sdl::ScreenRect save = RectOf(ButtonIn(row, "存档" + std::to_string(slot)));
        current.push_back(RectOf(ButtonIn(row, "设为当前档位")));
        EXPECT_NEAR(current.back().Centre().y, save.Centre().y, 1.0f) << "slot " << slot << " takes two lines";
        EXPECT_NEAR(current.back().min.x, current.front().min.x, 1.0f) << "slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReturningPlayerWindowTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{1366, 768}, std::pair{1920, 1080}));

} // namespace
} // namespace qm::test
