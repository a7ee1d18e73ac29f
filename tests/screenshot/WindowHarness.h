#pragma once
// The real window front end over a headless driver's game, drawn by SDL's offscreen video
// driver with the software renderer; input arrives as SDL events, results as pixels.
#include "game/Game.h"
#include "platform/headless/Driver.h"
#include "platform/sdl/FrontEnd.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace qm::test {

struct PixelCount {
    int dark = 0;    // text-dark pixels
    int total = 0;
};

// Dark pixels (luma below 110) inside `rect` of a screenshot.
PixelCount CountDark(const sdl::Screenshot& shot, const sdl::ScreenRect& rect);
// No list cell's text reaches past its column: the strip right of each cell (all but the
// last column) is free of ink, and a cell wider than its column is cut.
void ExpectCellsInsideColumns(const sdl::Screenshot& shot, const sdl::DrawnItems& drawn);
// Pixels inside `rect` that differ between two screenshots of the same size.
int DifferentPixels(const sdl::Screenshot& a, const sdl::Screenshot& b, const sdl::ScreenRect& rect);
// Number of distinct colours in the whole screenshot (capped at `cap`).
int DistinctColours(const sdl::Screenshot& shot, int cap = 64);
void WritePng(const std::string& name, const sdl::Screenshot& shot);
// A left-button press (SDL_MOUSEBUTTONDOWN) or release (SDL_MOUSEBUTTONUP) at `p`.
SDL_Event LeftButton(Uint32 type, ImVec2 p);

class WindowTest : public ::testing::Test {
protected:
    explicit WindowTest(bool loginRequired = false);   // the build's login switch
    ~WindowTest() override;

    std::string Run(const std::string& script);   // driver lines; returns what they print
    void NewGame(const std::string& name = "星辰");
    void Frames(int count, float seconds = 0);     // game frames of `seconds`, each drawn
    sdl::Screenshot Shot(const std::string& name); // draws a frame and keeps it as a PNG

    void MoveTo(ImVec2 p);
    void Click(ImVec2 p);                           // press and release, then frames to show the result
    void Send(const SDL_Event& e) { front_->HandleEvent(e); }
    void Type(const std::string& utf8);
    void Key(SDL_Keycode key, bool down);
    void Resize(int width, int height);

    const sdl::DrawnItems& Drawn() { return front_->Renderer().Drawn(); }
    sdl::ScreenRect RectOf(const ui::Widget* w);
    // The visible button of `panel` (or of its areas) with `caption`, or null.
    static ui::Button* ButtonOf(const ui::Panel* panel, const std::string& caption);
    Game& game() { return driver_->game(); }
    headless::Driver& driver() { return *driver_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    // The button of `panel` (or a panel inside it) with that caption, or null.
    ui::Button* ButtonIn(const ui::Panel* panel, const std::string& caption);
    void ClickButton(const ui::Panel* panel, const std::string& caption);
    sdl::FrontEnd& front() { return *front_; }
    template <class W>
    W* Find(const std::string& name)
    {
        return game().registry().Find<W>(name);
    }

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<headless::Driver> driver_;
    std::unique_ptr<sdl::FrontEnd> front_;
};

} // namespace qm::test
