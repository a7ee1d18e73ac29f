// The window's journal and crash report, through the real window (GameApp) on SDL's
// offscreen driver: what the player clicks and types is replayed headless to the same game,
// and a fault in a handler leaves a report folder.
#include "platform/headless/Driver.h"
#include "platform/headless/Replay.h"
#include "platform/sdl/GameApp.h"
#include "save/SaveCheck.h"
#include "save/SaveJson.h"
#include "save/SaveMembers.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::test {

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class WindowSession : public ::testing::Test {
protected:
    WindowSession()
    {
        data_ = fs::temp_directory_path() / ("qm-session-" + std::to_string(::getpid()));
        fs::remove_all(data_);
        fs::create_directories(data_);
    }
    ~WindowSession() override
    {
        app_.reset();
        ::unsetenv("QUILLMONT_TEST_FAULT");
        fs::remove_all(data_);
    }

    void Start()
    {
        // SDL_Quit forgets hints: set for every window.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        sdl::WindowOptions options;
        options.softwareRenderer = true;
        options.vsync = false;
        options.scaleForDpi = false;
        sdl::AppOptions app;
        app.dataDirectory = data_.string();
        std::string error;
        app_ = sdl::GameApp::Start(options, &error, nullptr, app);
        ASSERT_TRUE(app_) << error;
        Steps(3, 0);
    }
    // Frames of `seconds` of game time each, through the window's own frame.
    bool Steps(int count, float seconds = 1.0f / 60)
    {
        for (int i = 0; i < count; ++i)
            if (!app_->Step(seconds)) return false;
        return true;
    }
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    void ClickAt(ImVec2 p)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(p.x);
        e.motion.y = static_cast<int>(p.y);
        Push(e);
        Steps(1);
        e = {};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        e.type = SDL_MOUSEBUTTONDOWN;
        Push(e);
        e.type = SDL_MOUSEBUTTONUP;
        Push(e);
        Steps(4);
    }
    void Click(const ui::Widget* w)
    {
        const auto& drawn = app_->frontEnd().Renderer().Drawn().widgets;
        auto it = drawn.find(w);
        ASSERT_NE(it, drawn.end()) << (w ? w->Name() : "no widget") << " was not drawn";
        ClickAt(it->second.Centre());
    }
    // The drawn button that calls `handler` (with `arg` when it takes one).
    void ClickButton(const std::string& handler, int arg = 0)
    {
        const auto& drawn = app_->frontEnd().Renderer().Drawn().widgets;
        std::function<const ui::Button*(const ui::Panel&)> find = [&](const ui::Panel& p) -> const ui::Button* {
            for (const auto& child : p.Children()) {
                if (auto* b = dynamic_cast<const ui::Button*>(child.get());
                    b && drawn.count(b) && b->handler == handler && (!b->hasArg || b->arg == arg))
                    return b;
                if (auto* sub = dynamic_cast<const ui::Panel*>(child.get()))
                    if (const ui::Button* b = find(*sub)) return b;
            }
            return nullptr;
        };
        for (const auto& p : app_->game().screen().Panels())
            if (p->Shown())
                if (const ui::Button* b = find(*p)) return Click(b);
        ADD_FAILURE() << "no drawn button calls " << handler;
    }
    void Key(SDL_Keycode key)
    {
        SDL_Event e{};
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.type = SDL_KEYDOWN;
        Push(e);
        e.type = SDL_KEYUP;
        Push(e);
        Steps(3);
    }
    void Type(const std::string& utf8)
    {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        utf8.copy(e.text.text, sizeof e.text.text - 1);
        Push(e);
        Steps(3);
    }
    // Opens the drop-down and clicks its option `index`.
    void Choose(const std::string& name, int index)
    {
        auto* dropdown = app_->game().registry().Find<ui::Dropdown>(name);
        ASSERT_NE(dropdown, nullptr);
        Click(dropdown);
        ImGuiWindow* list = ImGui::FindWindowByName("##Combo_00");
        ASSERT_TRUE(list && list->Active) << "the drop-down list did not open";
        const float spacing = ImGui::GetStyle().ItemSpacing.y;
        const float stride = (list->ContentSize.y + spacing) / static_cast<float>(dropdown->options.size());
        ClickAt(ImVec2(list->Pos.x + list->Size.x / 2,
                       list->Pos.y + list->WindowPadding.y - list->Scroll.y + stride * index + (stride - spacing) / 2));
        ASSERT_EQ(dropdown->value, index);
    }
    // The player founds a company through the start screen's buttons and closes what opens.
    void FoundCompany()
    {
        ClickButton("GameUIManager.控制角色创建界面显示");
        Click(app_->game().registry().FindWidget("GameUIManager.角色创建_企业名称输入框"));
        Type("星辰");
        Choose("GameUIManager.角色创建_企业资金选择框", 1);
        ClickButton("GameUIManager.角色创建_完成");
        Key(SDLK_RETURN);   // founds it
        Key(SDLK_RETURN);   // closes the starting notice
    }
    void CloseCards()
    {
        for (int i = 0; i < 4 && !app_->game().screen().Topmost()->fullScreen; ++i) Key(SDLK_ESCAPE);
    }
    std::string Dump() { return SaveRecordToJson(绑定存档成员()) + "\n"; }

    fs::path data_;
    std::unique_ptr<sdl::GameApp> app_;
};

TEST_F(WindowSession, AJournalOfClicksAndKeysReplaysHeadlessToTheSameGame)
{
    Start();
    FoundCompany();
    ClickButton("CunDangManager.保存手动存档", 2);
    ASSERT_TRUE(Steps(30, 0.25f));
    Key(SDLK_SPACE);    // pause
    Steps(8, 0.25f);
    Key(SDLK_SPACE);
    Steps(16, 0.3f);
    CloseCards();   // the game offers a gift code card by itself in time
    ClickButton("PlayerManager.控制管理界面显示");   // 菜单
    ClickButton("CunDangManager.控制读档界面显示");
    ClickButton("CunDangManager.读取存档", 2);
    Key(SDLK_RETURN);   // the load question: a new journal starts from slot 2's game
    ASSERT_TRUE(Steps(40, 1.0f / 7));
    const std::string window = Dump();
    ASSERT_NE(window.find("星辰"), std::string::npos);
    app_.reset();

    // Three journals: from the start (the clicks that found the company), from the new game
    // (its founding's commands first) to the load, and from the load.
    const fs::path journal = data_ / "journal";
    const std::string launch = ReadText(journal / "journal.2.txt");
    for (const char* line : {"call GameUIManager.控制角色创建界面显示\n", "set GameUIManager.角色创建_企业名称输入框 星辰\n",
                             "set GameUIManager.角色创建_企业资金选择框 1\n", "call GameUIManager.角色创建_完成\n", "confirm\n"})
        EXPECT_NE(launch.find(line), std::string::npos) << line << "in\n" << launch;
    const std::string founded = ReadText(journal / "journal.1.txt");
    for (const char* line : {"close-notice\n", "call CunDangManager.保存手动存档 2\n", "call TimeManager.控制时间流逝状态\n",
                             "frame 0.25 30\n", "call PlayerManager.控制管理界面显示\n", "call CunDangManager.读取存档 2\n"})
        EXPECT_NE(founded.find(line), std::string::npos) << line << "in\n" << founded;
    EXPECT_NE(ReadText(journal / "journal.txt").find("load 2\n"), std::string::npos);

    // The journal since the load replays to the window's game.
    std::ostringstream replayed;
    EXPECT_EQ(headless::ReplayJournal(journal.string(), replayed), std::nullopt);
    EXPECT_EQ(replayed.str(), window);
    // The new game's ends with the load of the slot it saved itself: the start save.
    auto replay = [&](const char* name) {
        const fs::path folder = data_ / name;
        fs::create_directories(folder);
        fs::copy_file(journal / name, folder / "journal.txt");
        std::ostringstream out;
        EXPECT_EQ(headless::ReplayJournal(folder.string(), out), std::nullopt) << name;
        return out.str();
    };
    const std::string fromNewGame = replay("journal.1.txt");
    EXPECT_NE(replay("journal.2.txt").find("星辰"), std::string::npos);
    headless::Driver decoder((data_ / "decoder").string(), 0);
    const std::string bytes = ReadText(journal / "start.save");
    SaveRecordView start = 绑定存档成员().NewEmpty();
    ASSERT_EQ(读取存档记录(std::vector<uint8_t>(bytes.begin(), bytes.end()), start), std::nullopt);
    EXPECT_EQ(fromNewGame, SaveRecordToJson(start) + "\n");
}

TEST_F(WindowSession, AFaultInAHandlerEndsTheGameWithAReportFolder)
{
    ::setenv("QUILLMONT_TEST_FAULT", "TimeManager.控制时间流逝状态", 1);
    Start();
    FoundCompany();
    Key(SDLK_ESCAPE);   // closes the save screen
    ASSERT_TRUE(Steps(10, 0.5f));
    Key(SDLK_SPACE);    // the pause button's handler throws
    EXPECT_FALSE(Steps(1));
    const fs::path folder = app_->CrashFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.parent_path(), data_ / "crash");
    for (const char* name : {"crash.log", "crash.save", "journal.txt", "screenshot.png"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;

    const std::string log = ReadText(folder / "crash.log");
    for (const char* part : {"fault: exception: test fault in TimeManager.控制时间流逝状态", "version: ", "platform: Linux",
                             "backtrace:\n", "screen GameUIManager.游戏主界面", "journal (last 200 lines):\n",
                             "call TimeManager.控制时间流逝状态\n", "crash.save: written"})
        EXPECT_NE(log.find(part), std::string::npos) << part << " not in\n" << log;
    const std::string save = ReadText(folder / "crash.save");
    SaveRecordView record = 绑定存档成员().NewEmpty();
    EXPECT_EQ(读取存档记录(std::vector<uint8_t>(save.begin(), save.end()), record), std::nullopt);
    EXPECT_FALSE(fs::exists(data_ / "Config")) << "no slot is written";
    std::cout << "crash folder:";
    for (const auto& entry : fs::directory_iterator(folder)) std::cout << " " << entry.path().filename().string();
    std::cout << "\n" << log;
    app_.reset();

    // The journal of the crashed session plays headless (the fault is the window's switch).
    std::ostringstream replayed;
    EXPECT_EQ(headless::ReplayJournal(folder.string(), replayed), std::nullopt);
    EXPECT_NE(replayed.str().find("星辰"), std::string::npos);

    // The next start tells of it once.
    ::unsetenv("QUILLMONT_TEST_FAULT");
    ASSERT_TRUE(fs::exists(data_ / "crash" / "last-crash"));
    Start();
    EXPECT_FALSE(fs::exists(data_ / "crash" / "last-crash"));
    EXPECT_TRUE(fs::exists(folder / "crash.log"));
}

TEST(WindowMinimumSize, HoldsOnceTheRendererExists)
{
    for (bool software : {true, false}) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        sdl::WindowOptions options;
        options.softwareRenderer = software;
        options.scaleForDpi = false;
        std::string error;
        auto front = sdl::FrontEnd::Open(options, &error, nullptr);
        ASSERT_TRUE(front) << error;
        int w = 0, h = 0;
        SDL_GetWindowMinimumSize(front->Window(), &w, &h);
        EXPECT_EQ(w, sdl::FrontEnd::kMinWidth);
        EXPECT_EQ(h, sdl::FrontEnd::kMinHeight);
    }
}

} // namespace

} // namespace qm::test
