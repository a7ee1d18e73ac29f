#include "platform/sdl/SdlServices.h"

#include "BuildConfig.h"

#include <SDL.h>

namespace qm::sdl {

std::string SdlAppInfo::ProductName() const { return build::kProductName; }
std::string SdlAppInfo::Version() const { return build::kVersion; }

void SdlAppInfo::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void SdlAppInfo::DebugLog(const std::string& line) { SDL_Log("%s", line.c_str()); }

void StandInLogin::Login(std::function<void(bool, const std::string&)> done)
{
    account_ = "local-player";
    if (done) done(true, "");
}

void StandInLogin::CheckCompliance(std::function<void(int, const std::string&)> done)
{
    if (done) done(0, "");
}

} // namespace qm::sdl
