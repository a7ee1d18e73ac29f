// quillmont [--font PATH [--font-index N]] [--size WxH] [--software] [--load N]
#include "app/CommandLine.h"
#include "platform/sdl/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: quillmont [--size WxH] [--software] [--font PATH [--font-index N]] [--load N]\n"
    "The Quillmont business tycoon game.\n"
    "  --size WxH        window size in pixels (each at least 100), not scaled for the display\n"
    "  --software        draw with the software renderer\n"
    "  --font PATH       font file for the Chinese text (default: asked of fontconfig)\n"
    "  --font-index N    face number within that font file\n"
    "  --load N          start straight into the game saved in slot N (1-4)\n";

// Accepts whole numbers from 0 to 100000 and writes `out` only on success. Text after the digits,
// as in "12a", fails because strtol stops before its end; a number too large for long comes back
// as the largest long and fails the upper limit.
bool ParseInt(const char* text, int& out)
{
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (!end || *end || v < 0 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseSize(const std::string& text, int& w, int& h)
{
    // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" leaves "600x2",
    // which ParseInt refuses. On failure `w` may already be set, so the caller must not go on with
    // it.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x).c_str(), w) && ParseInt(text.substr(x + 1).c_str(), h) && w >= 100 && h >= 100;
}

} // namespace

int main(int argc, char** argv)
{
    qm::sdl::WindowOptions options;
    qm::sdl::AppOptions app;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option that ends the line without its value matches none of the branches that need
        // one and ends in the last branch, whose message covers both cases.
        const bool hasValue = i + 1 < argc;
        if (a == "--font" && hasValue) {
            options.fontPath = argv[++i];
        } else if (a == "--font-index" && hasValue) {
            // The increment comes first, so argv[i] in the message is already the value.
            if (!ParseInt(argv[++i], options.fontIndex))
                return qm::app::UsageError(kUsage, std::string("--font-index takes a face number, got: ") + argv[i]);
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(argv[++i], options.width, options.height))
                return qm::app::UsageError(kUsage, std::string("--size takes WxH, each at least 100, got: ") + argv[i]);
            options.scaleForDpi = false;
            options.sizeGiven = true;
        } else if (a == "--load" && hasValue) {
            if (!ParseInt(argv[++i], app.loadSlot) || app.loadSlot < 1 || app.loadSlot > 4)
                return qm::app::UsageError(kUsage, std::string("--load takes a slot from 1 to 4, got: ") + argv[i]);
        } else if (a == "--software") {
            options.softwareRenderer = true;
        } else if (auto status = qm::app::StandardOption(a, kUsage)) {
            return *status;
        } else {
            return qm::app::UsageError(kUsage, "unknown option or missing value: " + a);
        }
    }

    std::string error;
    bool noDisplay = false;
    auto game = qm::sdl::GameApp::Start(options, &error, &noDisplay, app);
    if (!game) {
        // Either text takes exactly one string, the error.
        std::fprintf(stderr, noDisplay ? "no display available: %s\n" : "cannot start: %s\n", error.c_str());
        return 1;
    }
    game->Run();
    // A crash folder left by the run becomes exit status 1, even though Run itself returned.
    return game->CrashFolder().empty() ? 0 : 1;
}
