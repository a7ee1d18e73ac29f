#pragma once
// The stand-in store login both front ends use.
#include "core/Platform.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The stand-in store login: it remembers the signed-in account in the data folder between
// runs and forgets it at logout. Logins and age checks stay pending until answered
// (AnswerLogin / AnswerCompliance); the current-account lookup answers at once.
class StandInLogin : public ILogin {
public:
    static constexpr const char* kAccountFile = "/login_account";
    explicit StandInLogin(IFiles* files);

    void Initialise(const std::string&, const std::string&) override { initialised_ = true; }
    void SetComplianceCallback(std::function<void(int, const std::string&)> callback) override
    {
        compliance_ = std::move(callback);
    }
    void GetCurrentAccount(AccountDone done) override;
    void Login(const std::vector<std::string>& scopes, AccountDone done) override;
    void Logout() override;
    void StartCompliance(const std::string& unionId) override;

    bool LoginPending() const { return static_cast<bool>(pendingLogin_); }
    bool CompliancePending() const { return compliancePending_; }
    bool Initialised() const { return initialised_; }
    // Answers the pending login with an account of this name; false when none is pending.
    bool AnswerLogin(const std::string& name);
    bool CancelLogin() { return EndLogin("cancelled"); }
    bool FailLogin() { return EndLogin("login failed"); }
    bool AnswerCompliance(int code);

private:
    void Remember(const std::optional<Account>& account);
    bool EndLogin(const std::string& error);

    IFiles* files_;
    std::optional<Account> account_;
    AccountDone pendingLogin_;
    std::function<void(int, const std::string&)> compliance_;
    bool compliancePending_ = false;
    bool initialised_ = false;
};

} // namespace qm
