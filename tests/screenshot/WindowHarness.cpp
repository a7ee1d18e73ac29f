/*
 * Lets a test act as the player: the mouse, text and key helpers hand SDL events to the front end,
 * and Frames advances the game and then draws, so that the events show their effect. Positions
 * come from what the renderer recorded while drawing, so a frame must follow a layout change
 * before RectOf is asked. Screenshots hold four bytes per pixel, row after row without padding,
 * and the free functions count or compare pixels of them. The rectangles these take are clipped to
 * the image.
 */
#include "WindowHarness.h"

#include <stb_image_write.h>

#include <cstring>
#include <set>

#include <map>

namespace qm::test {

PixelCount CountDark(const sdl::Screenshot& shot, const sdl::ScreenRect& rect)
{
    PixelCount count;
    // The rectangle may reach past the image. The upper bounds are exclusive, and one wholly
    // outside gives empty loops and a total of 0.
    const int x0 = std::max(0, static_cast<int>(rect.min.x)), x1 = std::min(shot.width, static_cast<int>(rect.max.x));
    const int y0 = std::max(0, static_cast<int>(rect.min.y)), y1 = std::min(shot.height, static_cast<int>(rect.max.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &shot.rgba[(static_cast<size_t>(y) * shot.width + x) * 4];
            // The weights add up to 1000, so luma stays within 0 to 255. Pure blue gives 29 and
            // pure red 76, which both count as dark, while pure green gives 149.
            const int luma = (p[0] * 299 + p[1] * 587 + p[2] * 114) / 1000;
            count.dark += luma < 110;
            ++count.total;
        }
    return count;
}

void ExpectCellsInsideColumns(const sdl::Screenshot& shot, const sdl::DrawnItems& drawn)
{
    // The last drawn column of each list must be known before any cell is judged, hence the two
    // passes.
    std::map<const ui::ListContainer*, int> lastColumn;
    for (const sdl::DrawnCell& cell : drawn.cells) lastColumn[cell.list] = std::max(lastColumn[cell.list], cell.column);
    for (const sdl::DrawnCell& cell : drawn.cells) {
        if (cell.header || cell.column == lastColumn[cell.list]) continue;
        // The strip is two pixels wide, just right of the cell, and stays two pixels clear of its
        // top and bottom edges.
        const sdl::ScreenRect strip{ImVec2(cell.box.max.x + 1, cell.box.min.y + 2), ImVec2(cell.box.max.x + 3, cell.box.max.y - 2)};
        EXPECT_EQ(CountDark(shot, strip).dark, 0) << cell.list->Name() << " column " << cell.column << " runs into the next";
    }
}

int DifferentPixels(const sdl::Screenshot& a, const sdl::Screenshot& b, const sdl::ScreenRect& rect)
{
    // Screenshots of different sizes count as wholly different.
    if (a.width != b.width || a.height != b.height) return a.width * a.height;
    int differ = 0;
    const int x0 = std::max(0, static_cast<int>(rect.min.x)), x1 = std::min(a.width, static_cast<int>(rect.max.x));
    const int y0 = std::max(0, static_cast<int>(rect.min.y)), y1 = std::min(a.height, static_cast<int>(rect.max.y));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (static_cast<size_t>(y) * a.width + x) * 4;
            // Three bytes are compared, so a difference in alpha alone does not count.
            differ += std::memcmp(&a.rgba[i], &b.rgba[i], 3) != 0;
        }
    return differ;
}

int DistinctColours(const sdl::Screenshot& shot, int cap)
{
    std::set<uint32_t> colours;
    // Each pixel adds at most one colour, so the scan stops exactly at the cap and the result
    // never exceeds it.
    for (size_t i = 0; i + 3 < shot.rgba.size() && static_cast<int>(colours.size()) < cap; i += 4)
        colours.insert(shot.rgba[i] | (shot.rgba[i + 1] << 8) | (shot.rgba[i + 2] << 16));
    return static_cast<int>(colours.size());
}

void WritePng(const std::string& name, const sdl::Screenshot& shot)
{
    const std::filesystem::path folder = QM_SCREENSHOT_DIR;
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    ASSERT_FALSE(shot.rgba.empty());
    // A failed ASSERT leaves this function only; Shot still returns its picture.
    ASSERT_NE(stbi_write_png(path.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4), 0) << path;
}

WindowTest::WindowTest(bool loginRequired)
{
    // SDL reads this hint when its video part starts, so it has to be set before the window opens.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The process id separates test programs running side by side, the counter the fixtures within
    // one process.
    static int counter = 0;
    dataDir_ = std::filesystem::temp_directory_path() /
               ("qm-window-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dataDir_);
    driver_ = std::make_unique<headless::Driver>(dataDir_.string(), 1, loginRequired);

    sdl::WindowOptions options;
    options.softwareRenderer = true;
    options.vsync = false;
    options.scaleForDpi = false;
    std::string error;
    front_ = sdl::FrontEnd::Open(options, &error, nullptr);
    // The ASSERT macros return from their function, which a constructor does not allow, so the
    // failure is thrown.
    if (!front_) throw std::runtime_error("cannot open the offscreen window: " + error);
    front_->Attach(driver_->game(), nullptr);
}

WindowTest::~WindowTest()
{
    // The front end is attached to the driver's game and must go first; the folder given to the
    // driver goes last. The error_code form keeps a failed removal from throwing in a destructor.
    front_.reset();
    driver_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::string WindowTest::Run(const std::string& script)
{
    std::istringstream in(script);
    std::ostringstream out;
    std::string line;
    while (std::getline(in, line)) driver_->Execute(line, out);
    return out.str();
}

void WindowTest::NewGame(const std::string& name)
{
    // The name becomes part of a script line, so a line break in it would start another command.
    Run("set GameUIManager.角色创建_企业名称输入框 " + name +
        "\nset GameUIManager.角色创建_企业资金选择框 1\ncall GameUIManager.角色创建_完成\nconfirm");
}

void WindowTest::Frames(int count, float seconds)
{
    for (int i = 0; i < count; ++i) {
        game().Frame(seconds);
        front_->DrawFrame();
    }
}

sdl::Screenshot WindowTest::Shot(const std::string& name)
{
    sdl::Screenshot shot;
    // This draws without advancing the game, so the picture shows the state the last game frame
    // left.
    front_->DrawFrame(&shot);
    WritePng(name, shot);
    return shot;
}

void WindowTest::MoveTo(ImVec2 p)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<int>(p.x);
    e.motion.y = static_cast<int>(p.y);
    Send(e);
}

SDL_Event LeftButton(Uint32 type, ImVec2 p)
{
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    return e;
}

void WindowTest::Click(ImVec2 p)
{
    // The pointer arrives one frame before the press, so the front end already knows what lies
    // under it.
    MoveTo(p);
    Frames(1);
    Send(LeftButton(SDL_MOUSEBUTTONDOWN, p));
    Send(LeftButton(SDL_MOUSEBUTTONUP, p));
    Frames(4);   // press, release and its action, then a panel it opened sizes itself and shows
}

void WindowTest::Type(const std::string& utf8)
{
    // One event per character, as an input method commits them.
    size_t i = 0;
    while (i < utf8.size()) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character: 木 is E6 9C A8, so n becomes 3.
        size_t n = 1;
        while (i + n < utf8.size() && (static_cast<unsigned char>(utf8[i + n]) & 0xC0) == 0x80) ++n;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event was zeroed and one byte is held back, so the text stays terminated.
        utf8.copy(e.text.text, std::min(n, sizeof e.text.text - 1), i);
        Send(e);
        i += n;
    }
}

void WindowTest::Key(SDL_Keycode key, bool down)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    Send(e);
}

ui::Button* WindowTest::ButtonIn(const ui::Panel* panel, const std::string& caption)
{
    // Searches depth first and, unlike ButtonOf, also finds hidden buttons.
    for (const auto& child : panel->Children()) {
        if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == caption) return b;
        if (auto* sub = dynamic_cast<const ui::Panel*>(child.get()))
            if (ui::Button* b = ButtonIn(sub, caption)) return b;
    }
    return nullptr;
}

void WindowTest::ClickButton(const ui::Panel* panel, const std::string& caption)
{
    ui::Button* b = ButtonIn(panel, caption);
    ASSERT_NE(b, nullptr) << caption;
    Frames(2);   // drawn where it stands now
    Click(RectOf(b).Centre());
}

void WindowTest::Resize(int width, int height)
{
    SDL_SetWindowSize(front_->Window(), width, height);
    Frames(2);
}

ui::Button* WindowTest::ButtonOf(const ui::Panel* panel, const std::string& caption)
{
    for (const auto& child : panel->Children()) {
        // A hidden child is skipped with everything inside it.
        if (!child->visible) continue;
        if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == caption) return b;
        if (auto* sub = dynamic_cast<const ui::Panel*>(child.get()))
            if (ui::Button* b = ButtonOf(sub, caption)) return b;
    }
    return nullptr;
}

sdl::ScreenRect WindowTest::RectOf(const ui::Widget* w)
{
    auto it = Drawn().widgets.find(w);
    if (it == Drawn().widgets.end()) {
        // The failure does not stop the test; the caller goes on with an empty rectangle.
        ADD_FAILURE() << "widget '" << (w ? w->Name() : "null") << "' was not drawn";
        return {};
    }
    return it->second;
}

} // namespace qm::test
