#pragma once
// Services of the platform the game runs on. The core only sees these interfaces;
// src/platform holds the implementations (SDL window, headless recorder).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class IAudio {
public:
    virtual ~IAudio() = default;
    // Plays effect clip `clip` on the effect channel, cutting off the one playing.
    virtual void PlayEffect(int clip) = 0;
    virtual void SetMusicVolume(float volume) = 0;    // 0..1
    virtual void SetEffectVolume(float volume) = 0;   // 0..1
    virtual float MusicVolume() const = 0;
    virtual float EffectVolume() const = 0;
};

class IFiles {
public:
    virtual ~IFiles() = default;
    virtual std::string DataDirectory() const = 0;   // per-user persistent data directory
    virtual bool Exists(const std::string& path) const = 0;
    virtual bool DirectoryExists(const std::string& path) const = 0;
    virtual bool CreateDirectory(const std::string& path) = 0;
    // Whole file, or nothing if it cannot be read or is larger than maxBytes.
    virtual std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, size_t maxBytes) const = 0;
    // Writes a temporary file beside `path`, flushes it and renames it over `path`, then
    // flushes the folder: the old file stays whole until the new one is complete.
    virtual bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    // Adds `bytes` at the end of the existing file at `path` and flushes it; false when the
    // file is missing or any byte may not have reached the disk.
    virtual bool AppendFile(const std::string& path, const std::vector<uint8_t>& bytes) = 0;
    virtual bool Delete(const std::string& path) = 0;
};

class IAppInfo {
public:
    virtual ~IAppInfo() = default;
    virtual std::string ProductName() const = 0;
    virtual std::string Version() const = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void DebugLog(const std::string& line) = 0;
};

// The advertising mediation service (banner, interstitial and rewarded placements) and the
// fallback network that serves rewarded advertisements when the mediation has none ready.
// Events arrive on the thread that runs the screens.
class IAds {
public:
    enum class Placement { Banner, Interstitial, Rewarded };
    // Handlers of one placement's events; the game acts only on these.
    struct Events {
        std::function<void()> onClose;      // closed by the player (the banner's close button)
        std::function<void()> onVideoEnd;   // an interstitial's video ran to its end
        std::function<void()> onReward;     // a rewarded video was watched to the end
    };
    virtual ~IAds() = default;

    // Mediation network.
    virtual void Initialise(const std::string& appId, const std::string& appKey) = 0;
    virtual void Subscribe(Placement kind, Events events) = 0;
    virtual void LoadBanner(const std::string& placementId, int width, int height) = 0;
    virtual void ShowBannerAtBottom(const std::string& placementId) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    virtual void HideBanner(const std::string& placementId) = 0;
    virtual void RemoveBanner(const std::string& placementId) = 0;
    virtual bool IsReady(Placement kind, const std::string& placementId) const = 0;
    virtual void Load(Placement kind, const std::string& placementId) = 0;   // interstitial or rewarded
    virtual void Show(Placement kind, const std::string& placementId) = 0;   // nothing when none is loaded

    // Fallback network: one rewarded ad unit. The show-complete notice carries the unit id
    // and whether the advertisement was watched to its end.
    virtual void InitialiseFallback(const std::string& gameId, bool testMode) = 0;
    virtual void SubscribeFallback(std::function<void(const std::string& unitId, bool completed)> onShowComplete) = 0;
    virtual void LoadFallback(const std::string& unitId) = 0;
    virtual void ShowFallback(const std::string& unitId) = 0;
};

// The game store's account login with its minor-protection (age) check. Every request is
// answered later, on the thread that runs the screens.
class ILogin {
public:
    struct Account {
        std::string name;
        std::string unionId;   // the store's cross-game user id
    };
    // An account, or none with the reason (cancelled, failed, nobody remembered).
    using AccountDone = std::function<void(std::optional<Account> account, const std::string& error)>;

    virtual ~ILogin() = default;
    virtual void Initialise(const std::string& clientId, const std::string& clientToken) = 0;
    virtual void SetComplianceCallback(std::function<void(int code, const std::string& message)> callback) = 0;
    virtual void GetCurrentAccount(AccountDone done) = 0;
    virtual void Login(const std::vector<std::string>& scopes, AccountDone done) = 0;
    virtual void Logout() = 0;
    // Answered through the compliance callback.
    virtual void StartCompliance(const std::string& unionId) = 0;
};

struct PlatformServices {
    IAudio* audio = nullptr;
    IFiles* files = nullptr;
    IAppInfo* app = nullptr;
    IAds* ads = nullptr;
    ILogin* login = nullptr;
    bool loginRequired = false;   // the build's (or the command line's) login switch
};

} // namespace qm
