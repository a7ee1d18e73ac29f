#include "platform/sdl/FrontEnd.h"

#include "BuildConfig.h"
#include "game/Game.h"
#include "platform/sdl/ModelText.h"
#include "platform/sdl/Theme.h"
#include "platform/sdl/Utf8.h"
#include "platform/sdl/WindowPlacement.h"

#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <string_view>

namespace qm::sdl {

namespace {

constexpr float kMinLayoutScale = 0.75f;   // body text no smaller than 15 px at UI scale 1
constexpr float kMaxLayoutScale = 3.0f;    // keeps the atlas within texture limits
// The most a UI scale may grow the layout: a card and the header still fit this size.
constexpr float kRoomWidth = 400, kRoomHeight = 540;

// ImGui reports the caret of the active text field; the input method's candidate window
// is placed just below it.
void PlaceImeCandidates(int x, int y)
{
    SDL_Rect caret{x, y, 1, std::max(1, static_cast<int>(ImGui::GetFontSize()))};
    SDL_SetTextInputRect(&caret);
}

// The window at the options' size, grown for a high-DPI display that does not scale windows
// itself, and shrunk to fit the display.
void SizeForDisplay(SDL_Window* window, SDL_Renderer* renderer, const WindowOptions& options)
{
    // Example: at 192 dpi the scale starts at 2, but 540 by 960 in a usable area of 1920 by 1080
    // is held to 1080 * 0.92 / 960 = 1.035, so the window becomes about 558 by 993.
    if (!options.scaleForDpi) return;
    float scale = 1;
    float dpi = 0;
    int w = 0, outW = 0, h = 0, outH = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    // An output larger than the window means the system already scales it. Multiplying by the DPI
    // as well would enlarge it twice, so the scale stays at 1 and can then only shrink.
    const bool systemScales = w > 0 && outW > w;
    if (!systemScales && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        scale = std::clamp(dpi / 96.0f, 1.0f, 4.0f);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
        scale = std::min({scale, usable.w * 0.95f / options.width, usable.h * 0.92f / options.height});
    // A change of under one percent is not worth a resize and a move.
    if (std::abs(scale - 1) < 0.01f) return;
    SDL_SetWindowSize(window, std::max(1, static_cast<int>(options.width * scale)),
                      std::max(1, static_cast<int>(options.height * scale)));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

// SDL falls back to drivers without a screen when no display can be opened; those count as
// a display only when asked for by name (SDL_VIDEODRIVER), as the screenshot tests do.
bool HasDisplay()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return requested && name == requested;
}

// What a frame draws: every vertex, index and command of its draw lists, and the display.
uint64_t DrawDataHash(const ImDrawData& data)
{
    auto bytes = [](const void* p, size_t n) { return std::hash<std::string_view>{}({static_cast<const char*>(p), n}); };
    uint64_t h = bytes(&data.DisplaySize, sizeof data.DisplaySize) ^ bytes(&data.FramebufferScale, sizeof data.FramebufferScale);
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; };
    for (int i = 0; i < data.CmdListsCount; ++i) {
        const ImDrawList& list = *data.CmdLists[i];
        mix(bytes(list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert)));
        mix(bytes(list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx)));
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            mix(bytes(&cmd.ClipRect, sizeof cmd.ClipRect));
            mix(reinterpret_cast<uintptr_t>(cmd.TextureId));
            mix((uint64_t{cmd.VtxOffset} << 32) ^ cmd.IdxOffset ^ (uint64_t{cmd.ElemCount} << 16));
        }
    }
    return h == 0 ? 1 : h;
}

// CPU time of the calling thread, so time spent blocked, as when waiting for vsync, is not
// counted.
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

} // namespace

UiScale::UiScale(std::string file) : file_(std::move(file))
{
    if (const std::optional<float> v = SettingsFile(file_).Number("ui_scale")) value_ = std::clamp(*v, kMin, kMax);
}

void UiScale::Set(float value)
{
    value_ = std::clamp(std::round(value * 10) / 10, kMin, kMax);
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", value_);
    SettingsFile(file_).Set({{"ui_scale", text}});
}

bool ImeEnterFilter::Pass(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_TEXTEDITING:
    case SDL_TEXTINPUT: {
        // The composition ends with its commit or with an empty preedit, in either order.
        const bool composingNow = e.type == SDL_TEXTEDITING && e.edit.text[0] != '\0';
        // Remembers the commit until EndFrame, so an Enter that comes after it in the same batch
        // of events is still recognised as the confirming key.
        if (composing_ && !composingNow) committed_ = true;
        composing_ = composingNow;
        return true;
    }
    case SDL_KEYDOWN: {
        const SDL_Keycode key = e.key.keysym.sym;
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (composing_ || committed_)) {
            // The release of this key must be dropped too, or ImGui would see a key go up that it
            // never saw go down.
            swallowed_ = key;
            return false;
        }
        return true;
    }
    case SDL_KEYUP:
        if (swallowed_ != SDLK_UNKNOWN && e.key.keysym.sym == swallowed_) {
            swallowed_ = SDLK_UNKNOWN;
            return false;
        }
        return true;
    default: return true;
    }
}

void Pointer::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEMOTION:
        x_ = static_cast<float>(e.motion.x);
        y_ = static_cast<float>(e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        x_ = static_cast<float>(e.button.x);
        y_ = static_cast<float>(e.button.y);
        // A second press in the same frame cancels the waiting release, so press, release, press
        // ends with the button held.
        down_ = pressedThisFrame_ = true;
        releasePending_ = false;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        x_ = static_cast<float>(e.button.x);
        y_ = static_cast<float>(e.button.y);
        // A release in the frame of its press is only noted. Clearing down_ here would hide the
        // whole click from ImGui, which samples the button once a frame.
        if (pressedThisFrame_)
            releasePending_ = true;
        else
            down_ = false;
        break;
    case SDL_WINDOWEVENT:
        // -FLT_MAX is ImGui's mark for no mouse position. With the button held the last position
        // stays, so a drag is not cut off at the window's edge.
        if (e.window.event == SDL_WINDOWEVENT_LEAVE && !down_) x_ = y_ = -FLT_MAX;
        break;
    default: break;
    }
}

void Pointer::Apply(float& x, float& y, bool& down)
{
    x = x_;
    y = y_;
    // The button is reported before a waiting release is carried out: a click within one frame
    // reads as down in this call and as up in the next.
    down = down_;
    pressedThisFrame_ = false;
    if (releasePending_) {
        down_ = false;
        releasePending_ = false;
    }
}

std::unique_ptr<FrontEnd> FrontEnd::Open(const WindowOptions& options, std::string* error, bool* noDisplay)
{
    std::unique_ptr<FrontEnd> front(new FrontEnd());
    if (noDisplay) *noDisplay = false;
    // When Init fails, front's destructor releases whatever was already created. The error text is
    // copied into the caller's string before SDL_Quit runs there.
    if (!front->Init(options, error, noDisplay)) return nullptr;
    return front;
}

bool FrontEnd::Init(const WindowOptions& options, std::string* error, bool* noDisplay)
{
    auto fail = [&](const std::string& why, bool display) {
        if (error) *error = why;
        if (noDisplay) *noDisplay = display;
        return false;
    };
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");   // a signal ends the process; closing the window asks
    // Without WAYLAND_DISPLAY, libwayland only prints an error of its own before SDL moves on.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail(SDL_GetError(), true);
    if (!HasDisplay()) return fail(std::string("only SDL's '") + SDL_GetCurrentVideoDriver() + "' video driver is available", true);
    window_ = SDL_CreateWindow(build::kProductName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail(SDL_GetError(), true);
    uiScale_ = UiScale(options.settingsFile);

    Uint32 flags = options.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    // A software renderer draws straight into the window's surface, not through a GL texture.
    if (options.softwareRenderer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_ && !options.softwareRenderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) return fail(std::string("cannot create a renderer: ") + SDL_GetError(), false);
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    settingsFile_ = options.settingsFile;
    placementsFile_ = options.placementsFile;
    if (options.sizeGiven || settingsFile_.empty())
        SizeForDisplay(window_, renderer_, options);
    else
        PlaceWindow(options);
    // After the renderer: an OpenGL renderer re-creates the window, dropping its size hints.
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    NoteWindowPlace();

    std::string why;
    if (!fonts_.Open(options.fontPath, options.fontIndex, &why)) {
        if (options.fontPath.empty()) return fail("no usable font: " + why, false);
        SDL_Log("font not used: %s", why.c_str());
        if (!fonts_.Open("", 0, &why)) return fail("no usable font: " + why, false);
    }

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    imguiReady_ = true;
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;   // Enter and the arrows work in a focused drop-down
    io.LogFilename = nullptr;
    io.ImeSetInputScreenPosFn = PlaceImeCandidates;
    ImGui_ImplSDL2_InitForSDLRenderer(window_);
    ImGui_ImplSDLRenderer_Init(renderer_);
    images_ = std::make_unique<ImageCache>(renderer_);
    UpdateScale();
    return true;
}

void FrontEnd::PlaceWindow(const WindowOptions& options)
{
    const std::optional<WindowGeometry> saved = SavedGeometry(SettingsFile(options.settingsFile));
    SDL_Rect usable{0, 0, options.width, options.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    WindowGeometry g = saved ? *saved : FirstStartGeometry(usable.x, usable.y, usable.w, usable.h);
    g.width = std::max(g.width, kMinWidth);
    g.height = std::max(g.height, kMinHeight);
    // A place on a display that is gone is given up for the middle of the first display.
    bool seen = false;
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds;
        const SDL_Rect window{g.x, g.y, g.width, g.height};
        if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_HasIntersection(&bounds, &window)) seen = true;
    }
    SDL_SetWindowSize(window_, g.width, g.height);
    if (seen)
        SDL_SetWindowPosition(window_, g.x, g.y);
    else
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (g.maximised) SDL_MaximizeWindow(window_);
}

void FrontEnd::NoteWindowPlace()
{
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowPosition(window_, &normalX_, &normalY_);
    SDL_GetWindowSize(window_, &normalWidth_, &normalHeight_);
}

void FrontEnd::SaveWindowPlace()
{
    if (settingsFile_.empty() || !window_ || normalWidth_ <= 0) return;
    SettingsFile settings(settingsFile_);
    const bool maximised = SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED;
    SaveGeometry(settings, {normalX_, normalY_, normalWidth_, normalHeight_, maximised});
}

FrontEnd::~FrontEnd()
{
    SaveWindowPlace();
    screenRenderer_.reset();
    images_.reset();
    if (imguiReady_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void FrontEnd::Attach(Game& game, StandInAds* ads)
{
    game_ = &game;
    screenRenderer_ = std::make_unique<ScreenRenderer>(game.screen(), game.registry(), *images_, ads);
    screenRenderer_->RememberPlacementsIn(placementsFile_);
    for (const std::string& text : ScreenRenderer::OwnTexts()) fonts_.AddText(text);
    // Every string of the model once, hidden panels too; then only what changes or shows.
    ForEachModelString(game.screen(), [this](std::string_view text) { fonts_.AddText(text); });
    atlasDirty_ = true;
}

void FrontEnd::HandleEvent(const SDL_Event& e)
{
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) return RequestClose();
    if (e.type == SDL_WINDOWEVENT) lastDrawn_ = 0;   // exposed, resized, restored: draw it whole again
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        NoteWindowPlace();
    pointer_.Handle(e);
    if (!ime_.Pass(e)) return;
    pending_.push_back(e);
}

void FrontEnd::FeedEvents()
{
    // ImGui sees key state once a frame: a press and its release in one frame would be
    // lost, so a second change of the same key waits for the next frame, and everything
    // after it too, to keep the order of keys and typed text.
    std::vector<SDL_Scancode> changed;
    while (!pending_.empty()) {
        const SDL_Event e = pending_.front();
        if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            const SDL_Scancode key = e.key.keysym.scancode;
            const bool repeat = e.type == SDL_KEYDOWN && e.key.repeat;
            // Two quick taps of one key (down, up, down, up) are spread over four frames. An
            // auto-repeat does not stop the loop, but it is recorded, so a release right behind it
            // waits a frame.
            if (!repeat && std::find(changed.begin(), changed.end(), key) != changed.end()) break;
            changed.push_back(key);
            pending_.pop_front();
            if (e.type == SDL_KEYDOWN && Shortcut(e.key)) continue;
        } else {
            pending_.pop_front();
        }
        ImGui_ImplSDL2_ProcessEvent(&e);
    }
}

bool FrontEnd::Shortcut(const SDL_KeyboardEvent& key)
{
    const SDL_Keycode sym = key.keysym.sym;
    if (key.keysym.mod & KMOD_CTRL) {
        if (key.repeat) return sym == SDLK_EQUALS || sym == SDLK_PLUS || sym == SDLK_KP_PLUS;
        switch (sym) {
        case SDLK_EQUALS:
        case SDLK_PLUS:
        case SDLK_KP_PLUS: uiScale_.Grow(); return true;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: uiScale_.Shrink(); return true;
        case SDLK_0:
        case SDLK_KP_0: uiScale_.Reset(); return true;
        default: return false;
        }
    }
    if (!screenRenderer_ || key.repeat) return false;
    // An open drop-down list takes Escape (it closes) and the keys that move in it; the
    // game's other shortcuts keep working.
    if (ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) {
        if (sym == SDLK_ESCAPE) {
            closePopups_ = true;
            return true;
        }
        if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER || sym == SDLK_TAB) return false;
    }
    const bool typing = TextFieldActive();
    const bool shift = key.keysym.mod & KMOD_SHIFT;
    switch (sym) {
    case SDLK_ESCAPE: return screenRenderer_->Run(Command::Back);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return screenRenderer_->Run(Command::Accept);
    case SDLK_TAB: return screenRenderer_->Run(shift ? Command::PreviousField : Command::NextField);
    case SDLK_SPACE: return !typing && screenRenderer_->Run(Command::Pause);
    case SDLK_1:
    case SDLK_KP_1: return !typing && screenRenderer_->Run(Command::Speed1);
    case SDLK_2:
    case SDLK_KP_2: return !typing && screenRenderer_->Run(Command::Speed2);
    case SDLK_3:
    case SDLK_KP_3: return !typing && screenRenderer_->Run(Command::Speed3);
    default: return false;
    }
}

// GameApp::FrameInterval keeps the full frame rate while this is true. Queued events count because
// they need further frames to be delivered.
bool FrontEnd::Busy() const
{
    return !pending_.empty() || (screenRenderer_ && screenRenderer_->Animating()) || ime_.Composing() ||
           TextFieldActive();
}

void FrontEnd::RequestClose()
{
    // A running game is not dropped silently: the game asks its quit question, and its
    // confirmation quits. One question at a time.
    if (!game_) {
        closeRequested_ = true;
        return;
    }
    auto& canvas = game_->screen().Canvas();
    for (const auto& d : canvas.Dialogs())
        if (d.id == quitDialog_) return;
    // The call does not say whether it opened a question, so the dialogs are counted before and
    // after. If none was added, or the call failed, the window closes without asking.
    const size_t before = canvas.Dialogs().size();
    const bool asked = game_->registry().Call("GameUIManager.退出游戏");
    if (asked && canvas.Dialogs().size() > before)
        quitDialog_ = canvas.Dialogs().back().id;
    else
        closeRequested_ = true;
}

bool FrontEnd::Minimised() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void FrontEnd::UpdateScale()
{
    int w = 0, h = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // Device pixels per window unit: a 540 wide window with a 1080 wide output gives 2. Sizes of
    // zero fall back to 1, which also avoids dividing by zero.
    const float framebuffer = w > 0 && outW > 0 ? std::clamp(static_cast<float>(outW) / w, 1.0f, 4.0f) : 1.0f;
    // The portrait design size sets the scale, never below a readable size, then the player's
    // UI scale, as far as a card still fits.
    const float fit = std::max(kMinLayoutScale, std::min(w / Theme::kDesignWidth, h / Theme::kDesignHeight));
    // Example: a 600 by 810 window has room for 1.5, so a fit times UI scale of 1.8 is cut to 1.5.
    // At the low end, 0.75 * 0.8 gives 0.6.
    const float room = std::max(kMinLayoutScale, std::min(w / kRoomWidth, h / kRoomHeight));
    const float layout = std::clamp(std::min(fit * uiScale_.Value(), room), 0.5f, kMaxLayoutScale);
    // Fonts are rasterised at the size they are shown in device pixels, never stretched.
    const float body = std::max(6.0f, std::round(Theme::kBodyPixels * layout * framebuffer));
    const float heading = std::max(8.0f, std::round(Theme::kHeadingPixels * layout * framebuffer));
    // Sizes are whole pixels, so many small steps of a window resize end here without a costly
    // atlas rebuild.
    if (body == bodyPixels_ && heading == headingPixels_ && framebuffer == framebufferScale_) return;
    bodyPixels_ = body;
    headingPixels_ = heading;
    framebufferScale_ = framebuffer;
    // Derived back from the rounded font size instead of layout, so spacing matches the text as
    // drawn. DrawFrame passes the screen renderer the same ratio.
    ApplyTheme(body / (Theme::kBodyPixels * framebuffer));
    atlasDirty_ = true;
}

void FrontEnd::CollectGlyphs()
{
    if (!game_) return;
    for (const std::string& text : screenRenderer_->TakeFreshTexts())
        if (fonts_.AddText(text)) atlasDirty_ = true;
    changedText_.Collect(game_->screen(), [this](std::string_view text) {
        if (fonts_.AddText(text)) atlasDirty_ = true;
    });
}

void FrontEnd::RebuildAtlas()
{
    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_DestroyFontsTexture();
    fonts_.Build(*io.Fonts, bodyPixels_, headingPixels_);
    ImGui_ImplSDLRenderer_CreateFontsTexture();
    lastDrawn_ = 0;
    io.FontDefault = fonts_.Body();
    io.FontGlobalScale = 1.0f / framebufferScale_;
    atlasDirty_ = false;
}

void FrontEnd::UpdateTextInput()
{
    const bool wanted = ImGui::GetIO().WantTextInput;
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void FrontEnd::DrawFrame(Screenshot* capture)
{
    const double started = ThreadCpuMs();
    // Between frames: new window size or UI scale, new characters in the model.
    FeedEvents();
    UpdateScale();
    CollectGlyphs();
    if (atlasDirty_) RebuildAtlas();

    ImGuiIO& io = ImGui::GetIO();
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    io.DisplayFramebufferScale = ImVec2(framebufferScale_, framebufferScale_);
    pointer_.Apply(io.MousePos.x, io.MousePos.y, io.MouseDown[0]);
    ImGui::NewFrame();
    if (closePopups_) ImGui::ClosePopupToLevel(0, true);
    closePopups_ = false;
    if (screenRenderer_)
        screenRenderer_->Draw(io.DisplaySize, bodyPixels_ / (Theme::kBodyPixels * framebufferScale_), fonts_.Body(),
                              fonts_.Heading());
    ImGui::Render();
    UpdateTextInput();
    if (screenRenderer_) screenRenderer_->RunActions();
    const double built = ThreadCpuMs();

    // A frame that would draw exactly what the window shows is not drawn again: without a
    // GPU, rasterising a whole window costs far more than building it.
    const uint64_t drawn = DrawDataHash(*ImGui::GetDrawData());
    presented_ = capture || drawn != lastDrawn_;
    if (!presented_) {
        ime_.EndFrame();
        times_ = {built - started, ThreadCpuMs() - built};
        return;
    }
    lastDrawn_ = drawn;
    const ImU32 bg = Theme::ScreenBackground();
    SDL_SetRenderDrawColor(renderer_, bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF, 0xFF);
    SDL_RenderClear(renderer_);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    if (capture) {
        SDL_GetRendererOutputSize(renderer_, &capture->width, &capture->height);
        capture->rgba.assign(static_cast<size_t>(capture->width) * capture->height * 4, 0);
        // ABGR8888 is R, G, B, A in memory on a little-endian machine.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, capture->rgba.data(), capture->width * 4) != 0)
            capture->rgba.clear();
    }
    SDL_RenderPresent(renderer_);
    ime_.EndFrame();
    times_ = {built - started, ThreadCpuMs() - built};
}

bool FrontEnd::HasGlyph(uint32_t codepoint) const
{
    const ImFont* font = fonts_.Body();
    // ImWchar has 16 bits by default, so without the range check U+1F600 would be looked up as
    // U+F600. False for everything until the first atlas is built.
    return font && codepoint <= 0xFFFF && font->FindGlyphNoFallback(static_cast<ImWchar>(codepoint)) != nullptr;
}

std::vector<uint32_t> FrontEnd::MissingGlyphs() const
{
    std::vector<uint32_t> missing;
    auto check = [&](std::string_view text) {
        ForEachCodepoint(text, [&](uint32_t c) {
            if (c >= 0x20 && !HasGlyph(c) && std::find(missing.begin(), missing.end(), c) == missing.end())
                missing.push_back(c);
        });
    };
    if (game_) ForEachModelString(game_->screen(), check, true);
    for (const std::string& text : ScreenRenderer::OwnTexts()) check(text);
    return missing;
}

bool FrontEnd::TextFieldActive() const { return ImGui::GetIO().WantTextInput; }

} // namespace qm::sdl
