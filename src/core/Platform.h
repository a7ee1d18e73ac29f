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

// Advertising mediation service with a fallback network for rewarded advertisements.
class IAds {
public:
    struct RewardedCallbacks {
        std::function<void()> onReward;   // watched to the end
        std::function<void()> onClose;    // closed (after or without the reward)
        std::function<void()> onFail;     // could not be shown
    };
    virtual ~IAds() = default;
    virtual void Initialise() = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(RewardedCallbacks callbacks) = 0;
    virtual void ShowFallbackRewarded(RewardedCallbacks callbacks) = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBanner() = 0;
    virtual void RemoveBanner() = 0;
};

// Game-store account login with the minor-protection compliance check.
class ILogin {
public:
    virtual ~ILogin() = default;
    virtual void Login(std::function<void(bool ok, const std::string& message)> done) = 0;
    virtual void Logout() = 0;
    virtual std::string CurrentAccount() const = 0;   // empty when logged out
    virtual void CheckCompliance(std::function<void(int code, const std::string& message)> done) = 0;
};

struct PlatformServices {
    IAudio* audio = nullptr;
    IFiles* files = nullptr;
    IAppInfo* app = nullptr;
    IAds* ads = nullptr;
    ILogin* login = nullptr;
};

} // namespace qm
