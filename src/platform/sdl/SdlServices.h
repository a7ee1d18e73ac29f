#pragma once
// Application information and the stand-in store login of the window build.
#include "core/Platform.h"

#include <string>

namespace qm::sdl {

class SdlAppInfo : public IAppInfo {
public:
    std::string ProductName() const override;
    std::string Version() const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override { quitRequested_ = true; }
    void DebugLog(const std::string& line) override;
    bool QuitRequested() const { return quitRequested_; }

private:
    bool quitRequested_ = false;
};

// Logs in at once as a local player and passes the compliance check.
class StandInLogin : public ILogin {
public:
    void Login(std::function<void(bool ok, const std::string& message)> done) override;
    void Logout() override { account_.clear(); }
    std::string CurrentAccount() const override { return account_; }
    void CheckCompliance(std::function<void(int code, const std::string& message)> done) override;

private:
    std::string account_;
};

} // namespace qm::sdl
