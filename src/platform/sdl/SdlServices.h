#pragma once
// Application information and the stand-in store login of the window build.
#include "core/Platform.h"
#include "platform/local/StandInLogin.h"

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

// The store login of the window: the player logs in at once as the local player, who
// passes the age check; the account is remembered in the data folder until logout.
class StandInLogin : public qm::StandInLogin {
public:
    static constexpr const char* kLocalPlayer = "本地玩家";
    explicit StandInLogin(IFiles* files) : qm::StandInLogin(files) {}
    void Login(const std::vector<std::string>& scopes, AccountDone done) override;
    void StartCompliance(const std::string& unionId) override;
};

} // namespace qm::sdl
