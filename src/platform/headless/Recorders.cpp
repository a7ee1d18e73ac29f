/*
 * Stands in for the advertising and login services by keeping their state in memory and noting
 * advertisement events as text. A rewarded show, a login or an age check stays pending until a
 * second call, such as Reward or AnswerLogin, takes it and runs the stored callback. The pending
 * state is cleared before that callback runs, so the game may start a new request from inside it.
 * The login also writes its account through IFiles and reads it back when constructed.
 */
#include "platform/headless/Recorders.h"

#include "BuildConfig.h"

namespace qm::headless {

RecordingAppInfo::RecordingAppInfo() : version(build::kVersion) {}

std::string RecordingAppInfo::ProductName() const { return build::kProductName; }

void RecordingAds::ShowBanner(const std::string&)
{
    if (!bannerLoaded_ || bannerShown_) return;
    bannerShown_ = true;
    events.push_back("banner shown");
}

void RecordingAds::HideBanner(const std::string&)
{
    if (!bannerShown_) return;
    bannerShown_ = false;
    events.push_back("banner hidden");
}

void RecordingAds::RemoveBanner(const std::string&)
{
    if (!bannerLoaded_) return;
    bannerLoaded_ = bannerShown_ = false;
    events.push_back("banner removed");
}

// bannerShown_ stays true here. It changes only when HideBanner or RemoveBanner is called, for
// instance from inside onClose.
void RecordingAds::CloseBanner()
{
    if (!bannerShown_) return;
    if (auto onClose = Of(Placement::Banner).onClose) onClose();
}

bool RecordingAds::IsReady(Placement kind, const std::string&) const
{
    if (kind == Placement::Interstitial) return interstitialLoaded_;
    if (kind == Placement::Rewarded) return rewardedReady;
    return bannerLoaded_;
}

void RecordingAds::Load(Placement kind, const std::string&)
{
    if (kind == Placement::Interstitial) interstitialLoaded_ = true;
}

void RecordingAds::Show(Placement kind, const std::string&)
{
    if (kind == Placement::Interstitial) {
        if (!interstitialLoaded_) return;   // nothing loaded: nothing shows
        // Cleared before onClose runs, so a Load made inside the callback is kept for the next
        // show.
        interstitialLoaded_ = false;
        events.push_back("interstitial");
        if (auto onClose = Of(Placement::Interstitial).onClose) onClose();
    } else if (kind == Placement::Rewarded) {
        if (!rewardedReady) return;
        events.push_back("rewarded");
        pending_ = Pending::Mediation;
    }
}

// Unlike Show, this checks no loaded state. The unit reported later is the one last given to
// LoadFallback, not this argument.
void RecordingAds::ShowFallback(const std::string&)
{
    events.push_back("fallback rewarded");
    pending_ = Pending::Fallback;
}

// Reads and clears in one step, so a show is answered once, whichever of Reward, Close and Fail
// comes first.
RecordingAds::Pending RecordingAds::TakePending()
{
    const Pending p = pending_;
    pending_ = Pending::None;
    return p;
}

bool RecordingAds::Reward()
{
    const Pending p = TakePending();
    if (p == Pending::None) return false;
    events.push_back("rewarded earned");
    if (p == Pending::Fallback) {
        if (auto done = fallbackDone_) done(fallbackUnit_, true);
        return true;
    }
    // A copy of both callbacks, so a Subscribe made inside onReward does not change which onClose
    // follows.
    const Events e = Of(Placement::Rewarded);
    if (e.onReward) e.onReward();
    if (e.onClose) e.onClose();
    return true;
}

bool RecordingAds::Close()
{
    const Pending p = TakePending();
    if (p == Pending::None) return false;
    events.push_back("rewarded closed");
    if (p == Pending::Fallback) {
        if (auto done = fallbackDone_) done(fallbackUnit_, false);
    } else if (auto onClose = Of(Placement::Rewarded).onClose) {
        onClose();
    }
    return true;
}

// A failed show is not a close: neither network reports anything the game acts on.
bool RecordingAds::Fail()
{
    if (TakePending() == Pending::None) return false;
    events.push_back("rewarded failed");
    return true;
}

StandInLogin::StandInLogin(IFiles* files) : files_(files)
{
    if (!files_) return;
    auto bytes = files_->ReadFile(files_->DataDirectory() + kAccountFile, 4096);
    if (!bytes) return;
    const std::string text(bytes->begin(), bytes->end());
    const size_t nl = text.find('\n');
    // The name is the first line and the union id follows: "Bo\nunion-Bo\n" breaks at 2 and gives
    // Bo and union-Bo. Without a break, a name or an id, nobody is signed in.
    if (nl == std::string::npos || nl == 0) return;
    std::string unionId = text.substr(nl + 1);
    while (!unionId.empty() && (unionId.back() == '\n' || unionId.back() == '\r')) unionId.pop_back();
    if (!unionId.empty()) account_ = Account{text.substr(0, nl), unionId};
}

// Makes the file match the account: no account deletes it, otherwise it is replaced. With null
// files_ the account lives in memory only.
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
    // A line break in the name would shift the fields when the constructor reads the file back.
    if (!pendingLogin_ || name.empty() || name.find('\n') != std::string::npos) return false;
    AccountDone done = std::move(pendingLogin_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly;
    // LoginPending depends on that.
    pendingLogin_ = nullptr;
    account_ = Account{name, "union-" + name};
    Remember(account_);
    done(account_, "");
    return true;
}

// Ends the pending login without an account. An account signed in earlier stays in account_ and in
// the file.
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

} // namespace qm::headless
