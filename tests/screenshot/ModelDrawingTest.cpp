// Everything the screen model holds can be drawn, and the window follows what the game
// changes: images, scroll positions, pop-ups, the window size.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "core/ui/Builder.h"

#include <functional>

namespace qm::test {
namespace {

// Changes the screen model directly, runs frames, and compares the result with the window's record
// in Drawn() or with the pixels of a screenshot. Some tests walk the game's own panels one at a
// time, others build a small panel of their own or use the log, the pop-ups and the fonts. The
// model and the picture meet only when a frame is drawn, so a check follows Frames, Resize or a
// new Shot.
class ModelDrawingTest : public WindowTest {
protected:
    // Calls Show directly instead of the panel's handler, so the panel is drawn with whatever
    // content it already holds. Hiding the others first keeps their widgets out of Drawn().
    void ShowOnly(ui::Panel* panel)
    {
        for (const auto& p : game().screen().Panels()) p->Hide();
        panel->Show();
        Frames(3);
    }
    // Every visible widget under `panel`.
    std::vector<const ui::Widget*> VisibleWidgets(const ui::Panel& panel)
    {
        // Parents come before their children, and `panel` itself is not in the result. A hidden
        // sub-panel cuts off its whole branch.
        std::vector<const ui::Widget*> out;
        std::function<void(const ui::Panel&)> walk = [&](const ui::Panel& p) {
            for (const auto& child : p.Children()) {
                if (!child->visible) continue;
                out.push_back(child.get());
                if (child->Kind() == ui::WidgetKind::Panel) walk(static_cast<const ui::Panel&>(*child));
            }
        };
        walk(panel);
        return out;
    }
    ui::Panel* TestPanel()
    {
        ui::Builder build(game().registry(), game().screen(), "ModelDrawingTest");
        return build.Screen("测试界面", "测试");
    }
};

TEST_F(ModelDrawingTest, EveryPanelAndEveryButtonTheLayoutListsIsDrawn)
{
    NewGame();
    Run("close-notice");
    // The layout is read once, before ShowOnly starts changing which panels are shown, and parsed
    // after the first loop.
    std::istringstream layout(Run("layout"));
    for (const auto& panel : game().screen().Panels()) {
        const std::string panelName = panel->Name().empty() ? panel->title : panel->Name();
        SCOPED_TRACE(panelName);
        ShowOnly(panel.get());
        if (std::getenv("QM_PANEL_SHOTS")) Shot("panel_" + panelName);   // a PNG of every panel, to look at
        for (const ui::Widget* w : VisibleWidgets(*panel)) EXPECT_TRUE(Drawn().widgets.count(w)) << w->Name();
        // Checked both ways: a closable panel must have a close control, and any other must have
        // none.
        EXPECT_EQ(Drawn().closeControls.count(panel.get()), panel->closable ? 1u : 0u);
    }
    // Each line of the driver's layout is a drawn button (or a drawn close control).
    std::string line;
    int lines = 0;
    while (std::getline(layout, line)) {
        std::istringstream fields(line);
        std::string panelName, caption, handler;
        std::getline(fields, panelName, '\t');
        std::getline(fields, caption, '\t');
        std::getline(fields, handler, '\t');
        auto* panel = Find<ui::Panel>(panelName);
        ASSERT_NE(panel, nullptr) << line;
        ShowOnly(panel);
        // A close control is not a button widget, so its line is matched by the caption 关闭 and the
        // panel's close handler. For other lines the loop below accepts one drawn button with the
        // same caption and handler.
        bool drawn = panel->closable && caption == "关闭" && handler == panel->closeHandler && Drawn().closeControls.count(panel);
        for (const ui::Widget* w : VisibleWidgets(*panel))
            if (auto* b = dynamic_cast<const ui::Button*>(w); b && b->caption == caption && b->handler == handler)
                drawn = drawn || Drawn().widgets.count(w);
        EXPECT_TRUE(drawn) << line;
        ++lines;
    }
    // Without this an empty layout would pass, since the loop would check nothing.
    EXPECT_GT(lines, 10);
}

TEST_F(ModelDrawingTest, ImagesFollowTheirRevisionAndPicturesAreIcons)
{
    ui::Panel* panel = TestPanel();
    ui::Builder build(game().registry(), game().screen(), "ModelDrawingTest");
    ui::Image* chart = build.Picture(panel, "图表", 40, 20);
    ui::Image* icon = build.Picture(panel, "图标", 16, 16);
    icon->picture = "暂停素材";
    // Pixels are packed as 0xRRGGBBAA, so this is opaque red; centreColour drops the alpha and
    // returns 0xFF0000.
    for (uint32_t& p : chart->pixels) p = 0xFF0000FFu;
    ++chart->revision;
    panel->Show();
    Frames(3);
    auto centreColour = [&](const ui::Widget* w) {
        const sdl::Screenshot shot = Shot("image");
        const ImVec2 c = RectOf(w).Centre();
        // Four bytes per pixel, row by row: in a shot 540 wide, the point (100, 50) starts at byte
        // (50 * 540 + 100) * 4 = 108400.
        const uint8_t* p = &shot.rgba[(static_cast<size_t>(c.y) * shot.width + static_cast<size_t>(c.x)) * 4];
        return (uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
    };
    EXPECT_EQ(centreColour(chart), 0xFF0000u);
    // The picture on screen must stay red until the revision goes up, so code that writes pixels
    // has to raise the revision to have them shown.
    for (uint32_t& p : chart->pixels) p = 0x00FF00FFu;
    EXPECT_EQ(centreColour(chart), 0xFF0000u) << "pixels changed without a new revision";
    ++chart->revision;
    EXPECT_EQ(centreColour(chart), 0x00FF00u);
    EXPECT_GT(CountDark(Shot("icon"), RectOf(icon)).dark, 20);
}

TEST_F(ModelDrawingTest, TheLogFollowsItsScrollbar)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示");
    GameUIManager& ui = *GameUIManager::Instance;
    for (int i = 0; i < 60; ++i) ui.新增日志("系统通知：第<color=blue>" + std::to_string(i) + "</color>条消息");
    Frames(8);   // the view settles, then reports its position back
    EXPECT_FLOAT_EQ(ui.游戏界面_日志滑动条->value, 1.0f);
    Shot("log_bottom");
    // The bar's value runs from 0 at the top to 1 at the bottom, where new messages had left it.
    ui.游戏界面_日志滑动条->ScrollTo(0);
    Frames(8);
    EXPECT_FLOAT_EQ(ui.游戏界面_日志滑动条->value, 0.0f);
    Shot("log_top");
}

TEST_F(ModelDrawingTest, PopupsShowTogetherAndLeaveAfterTwoSeconds)
{
    GameUIManager& ui = *GameUIManager::Instance;
    for (const char* text : {"资金不足！", "请输入企业名称！", "<color=red>包含敏感词！</color>"}) ui.弹出提示(text);
    Frames(6, 0.05f);
    Shot("popups");
    ASSERT_EQ(Drawn().popups.size(), 3u);
    // Starting at 0 also checks that the first pop-up is not above the window's top edge.
    float bottom = 0;
    for (const auto& popup : game().screen().Canvas().Popups()) {
        const sdl::ScreenRect r = Drawn().popups.at(popup.id);
        EXPECT_GE(r.min.y, bottom);   // stacked, not on top of each other
        bottom = r.max.y;
    }
    // The 6 earlier frames took 0.3 s and these take 1.8 s, so 2.1 s have passed, just over the
    // two seconds.
    Frames(36, 0.05f);
    EXPECT_TRUE(Drawn().popups.empty());
}

TEST_F(ModelDrawingTest, FontsAreRasterisedForTheWindowSize)
{
    // The first three sizes fit 20 px times the smaller of width / 540 and height / 960: 1080 x
    // 960 gives min(2, 1) = 1, so 20. By that rule 1000 x 560 would get about 11.7, but 15 is
    // expected.
    const struct {
        int width, height;
        float bodyPixels;
    } cases[] = {{540, 960, 20}, {1080, 1920, 40}, {1080, 960, 20}, {1000, 560, 15},
                 // below the minimum window size the window keeps 420 × 560
                 {270, 480, 15}, {200, 200, 15}};
    for (const auto& c : cases) {
        Resize(c.width, c.height);
        EXPECT_EQ(front().BodyPixels(), c.bodyPixels) << c.width << "x" << c.height;
        EXPECT_EQ(ImGui::GetIO().Fonts->Fonts[0]->FontSize, c.bodyPixels);
    }
    // The loop ends at the smallest size, so the window is enlarged again before the shot.
    Resize(1080, 1920);
    const sdl::Screenshot shot = Shot("start_screen_large");
    EXPECT_EQ(shot.width, 1080);
    EXPECT_GT(CountDark(shot, RectOf(Find<ui::Text>("GameUIManager.开始界面版本显示"))).dark, 200);
}

} // namespace
} // namespace qm::test
