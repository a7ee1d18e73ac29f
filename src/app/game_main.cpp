// quillmont [--font PATH [--font-index N]] [--size WxH] [--software]
#include "platform/sdl/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: quillmont [--font PATH [--font-index N]] [--size WxH] [--software]\n");
    return 2;
}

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
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseInt(text.substr(0, x).c_str(), w) && ParseInt(text.substr(x + 1).c_str(), h) && w >= 100 && h >= 100;
}

} // namespace

int main(int argc, char** argv)
{
    qm::sdl::WindowOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--font" && hasValue) {
            options.fontPath = argv[++i];
        } else if (a == "--font-index" && hasValue) {
            if (!ParseInt(argv[++i], options.fontIndex)) return Usage();
        } else if (a == "--size" && hasValue) {
            if (!ParseSize(argv[++i], options.width, options.height)) return Usage();
            options.scaleForDpi = false;
            options.sizeGiven = true;
        } else if (a == "--software") {
            options.softwareRenderer = true;
        } else {
            return Usage();
        }
    }

    std::string error;
    bool noDisplay = false;
    auto app = qm::sdl::GameApp::Start(options, &error, &noDisplay);
    if (!app) {
        std::fprintf(stderr, noDisplay ? "no display available: %s\n" : "cannot start: %s\n", error.c_str());
        return 1;
    }
    app->Run();
    return 0;
}
