#pragma once
// The window: SDL video, an SDL_Renderer, ImGui with the game's fonts and theme, and the
// screen renderer of one game. Scales with the window size and the display's DPI.
#include "platform/sdl/Fonts.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/ModelText.h"
#include "platform/sdl/ScreenRenderer.h"

#include <SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace qm {
class Game;
}

namespace qm::sdl {

class StandInAds;

struct WindowOptions {
    int width = 540;          // before the display's DPI scale
    int height = 960;
    bool scaleForDpi = true;  // grow for a high-DPI display and shrink to fit the display
    bool softwareRenderer = false;
    bool vsync = true;
    std::string fontPath;     // empty: ask fontconfig
    int fontIndex = 0;
    std::string settingsFile; // where the UI scale and the window's place are remembered; empty: not remembered
    bool sizeGiven = false;   // the size was asked for: it wins over the remembered one
    std::string placementsFile;   // where the cards' places are remembered; empty: not remembered
};

// The player's UI scale (Ctrl+= / Ctrl+- / Ctrl+0), kept in a one-line settings file.
class UiScale {
public:
    static constexpr float kMin = 0.8f, kMax = 2.0f, kStep = 0.1f;
    explicit UiScale(std::string file = "");
    float Value() const { return value_; }
    void Grow() { Set(value_ + kStep); }
    void Shrink() { Set(value_ - kStep); }
    void Reset() { Set(1.0f); }

private:
    void Set(float value);
    std::string file_;
    float value_ = 1.0f;
};

// Thread CPU time of the last frame: building it (ImGui and the player's actions), and
// rasterising and presenting it (on the GPU with an accelerated renderer).
struct FrameTimes {
    double buildMs = 0;
    double drawMs = 0;
};

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // row-major, 4 bytes per pixel
};

// Keeps the Enter key that confirms an input method's candidate away from the text field.
class ImeEnterFilter {
public:
    bool Pass(const SDL_Event& e);   // false: the event belongs to the input method
    void EndFrame() { committed_ = false; }
    bool Composing() const { return composing_; }

private:
    bool composing_ = false;
    bool committed_ = false;   // a composition ended in this frame's events
    SDL_Keycode swallowed_ = SDLK_UNKNOWN;
};

// The mouse (and touch, which SDL turns into mouse events) as ImGui sees it. A press and
// release within one frame still give ImGui a frame with the button down.
class Pointer {
public:
    void Handle(const SDL_Event& e);
    void Apply(float& x, float& y, bool& down);   // once per frame

private:
    float x_ = -FLT_MAX, y_ = -FLT_MAX;
    bool down_ = false, pressedThisFrame_ = false, releasePending_ = false;
};

class FrontEnd {
public:
    // Opens the window; null with the reason in `error`. `noDisplay` tells whether the reason
    // is that there is no display to open a window on.
    static std::unique_ptr<FrontEnd> Open(const WindowOptions& options, std::string* error, bool* noDisplay);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    void Attach(Game& game, StandInAds* ads);
    // Input for the next frame. Closing the window asks the game's quit question.
    void HandleEvent(const SDL_Event& e);
    // Draws one frame of the screen model, applies what the player did, and presents it.
    void DrawFrame(Screenshot* capture = nullptr);

    bool CloseRequested() const { return closeRequested_; }
    bool Vsync() const { return vsync_; }
    // Whether the last frame went to the window (a frame drawing what it already shows does not).
    bool Presented() const { return presented_; }
    bool Minimised() const;
    SDL_Window* Window() const { return window_; }
    SDL_Renderer* SdlRenderer() const { return renderer_; }
    ScreenRenderer& Renderer() { return *screenRenderer_; }
    float BodyPixels() const { return bodyPixels_; }
    float FramebufferScale() const { return framebufferScale_; }
    // Characters of the shown widgets that the atlas has no glyph for.
    std::vector<uint32_t> MissingGlyphs() const;
    bool HasGlyph(uint32_t codepoint) const;
    bool TextFieldActive() const;
    const FrameTimes& LastFrameTimes() const { return times_; }
    float Scale() const { return uiScale_.Value(); }
    // Input waits to be drawn, or what is shown moves by itself.
    bool Busy() const;
    // The smallest window the layout holds together in (window coordinates).
    static constexpr int kMinWidth = 420, kMinHeight = 560;

private:
    FrontEnd() = default;
    bool Init(const WindowOptions& options, std::string* error, bool* noDisplay);
    void RequestClose();
    void PlaceWindow(const WindowOptions& options);   // the remembered place, or the first start's
    void NoteWindowPlace();
    void SaveWindowPlace();
    void UpdateScale();
    void CollectGlyphs();
    void RebuildAtlas();
    void UpdateTextInput();
    void FeedEvents();
    bool Shortcut(const SDL_KeyboardEvent& key);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool imguiReady_ = false;
    bool vsync_ = false;
    FontSet fonts_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<ScreenRenderer> screenRenderer_;
    Game* game_ = nullptr;
    ChangedModelText changedText_;
    ImeEnterFilter ime_;
    Pointer pointer_;
    float bodyPixels_ = 0, headingPixels_ = 0, framebufferScale_ = 1;
    bool atlasDirty_ = true;
    uint64_t lastDrawn_ = 0;   // what the window shows (0: nothing known)
    bool presented_ = false;
    bool closeRequested_ = false;
    bool closePopups_ = false;   // Escape asked to close an open drop-down list
    uint64_t quitDialog_ = 0;
    FrameTimes times_;
    UiScale uiScale_;
    std::string settingsFile_, placementsFile_;
    int normalX_ = 0, normalY_ = 0, normalWidth_ = 0, normalHeight_ = 0;   // when not maximised
    // Events for ImGui, fed one key change per key and frame so quick taps all count.
    std::deque<SDL_Event> pending_;
};

} // namespace qm::sdl
