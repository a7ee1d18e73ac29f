/*
 * Answers application queries from the build constants and SDL, and completes login and age check
 * within the call that starts them. Both login overrides hand the request to the base class first
 * and answer it next; the action log gets a line just when that answer returns true.
 */
#include "platform/sdl/SdlServices.h"

#include "BuildConfig.h"
#include "core/ActionLog.h"

#include <SDL.h>

namespace qm::sdl {

std::string SdlAppInfo::ProductName() const { return build::kProductName; }
std::string SdlAppInfo::Version() const { return build::kVersion; }

void SdlAppInfo::OpenUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) SDL_Log("cannot open %s: %s", url.c_str(), SDL_GetError());
}

void SdlAppInfo::DebugLog(const std::string& line) { SDL_Log("%s", line.c_str()); }

void StandInLogin::Login(const std::vector<std::string>& scopes, AccountDone done)
{
    qm::StandInLogin::Login(scopes, std::move(done));
    if (AnswerLogin(kLocalPlayer)) ActionLog::Answer(std::string("login ") + kLocalPlayer);
}

void StandInLogin::StartCompliance(const std::string& unionId)
{
    qm::StandInLogin::StartCompliance(unionId);
    if (AnswerCompliance(500)) ActionLog::Answer("compliance 500");   // the local player is an adult
}

} // namespace qm::sdl
