/*
 * Keeps at most one signed-in account in memory and mirrors it to a small text file in the data
 * folder, the name on the first line and the union id on the second. The constructor loads that
 * file, and Remember rewrites or deletes it whenever a login is answered or the user logs out.
 * Login only stores its callback; AnswerLogin or EndLogin later takes it out and calls it once.
 */
#include "platform/local/StandInLogin.h"

namespace qm {

StandInLogin::StandInLogin(IFiles* files) : files_(files)
{
    if (!files_) return;
    auto bytes = files_->ReadFile(files_->DataDirectory() + kAccountFile, 4096);
    if (!bytes) return;
    const std::string text(bytes->begin(), bytes->end());
    const size_t nl = text.find('\n');
    // Without a line break, or with an empty name before it, the account stays unset.
    if (nl == std::string::npos || nl == 0) return;
    std::string unionId = text.substr(nl + 1);
    while (!unionId.empty() && (unionId.back() == '\n' || unionId.back() == '\r')) unionId.pop_back();
    if (!unionId.empty()) account_ = Account{text.substr(0, nl), unionId};
}

void StandInLogin::Remember(const std::optional<Account>& account)
{
    if (!files_) return;
    const std::string path = files_->DataDirectory() + kAccountFile;
    if (!account) {
        if (files_->Exists(path)) files_->Delete(path);
        return;
    }
    const std::string text = account->name + "\n" + account->unionId + "\n";
    files_->WriteFileAtomic(path, std::vector<uint8_t>(text.begin(), text.end()));
}

void StandInLogin::GetCurrentAccount(AccountDone done)
{
    if (done) done(account_, "");
}

void StandInLogin::Login(const std::vector<std::string>&, AccountDone done) { pendingLogin_ = std::move(done); }

void StandInLogin::Logout()
{
    account_.reset();
    compliancePending_ = false;
    Remember(account_);
}

void StandInLogin::StartCompliance(const std::string&) { compliancePending_ = true; }

bool StandInLogin::AnswerLogin(const std::string& name)
{
    // The constructor splits the file at its first line break, so one inside the name would cut
    // the name short.
    if (!pendingLogin_ || name.empty() || name.find('\n') != std::string::npos) return false;
    // The member is emptied before done runs, so done may start another login without losing its
    // callback.
    AccountDone done = std::move(pendingLogin_);
    pendingLogin_ = nullptr;
    account_ = Account{name, "union-" + name};
    Remember(account_);
    done(account_, "");
    return true;
}

bool StandInLogin::EndLogin(const std::string& error)
{
    if (!pendingLogin_) return false;
    AccountDone done = std::move(pendingLogin_);
    pendingLogin_ = nullptr;
    done(std::nullopt, error);
    return true;
}

bool StandInLogin::AnswerCompliance(int code)
{
    if (!compliancePending_) return false;
    compliancePending_ = false;
    if (auto callback = compliance_) callback(code, "");
    return true;
}

} // namespace qm
