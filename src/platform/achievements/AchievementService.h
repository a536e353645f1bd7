#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar::platform {

// One achievement as the service knows it.
struct ServiceAchievement {
    std::string Id;
    bool Completed = false;

    bool operator==(const ServiceAchievement&) const = default;
};

// The store's achievement service, as far as the game uses it. Answers come on
// the main thread in a later frame, never inside the call that asked.
class IAchievementService {
public:
    virtual ~IAchievementService() = default;

    virtual bool IsActive() const = 0;
    virtual bool HasLocalUser() const = 0;
    // Whether the local user is signed in.
    virtual bool IsAuthenticated() const = 0;
    virtual void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> onLoaded) = 0;
    virtual void ReportProgress(const std::string& id, float progress,
                                std::function<void(bool)> onReported) = 0;
};

// A call the headless service received.
struct AchievementServiceCall {
    enum class Kind { LoadAchievements, ReportProgress };
    Kind CallKind = Kind::LoadAchievements;
    std::string Id;
    float Progress = 0;
};

// Our own service: always active, with one local user who is signed in until
// told otherwise. A report completes its identifier once, whatever the
// progress (the game reports only on completion). The list lives in the data
// folder's "achievements" file, or in memory for headless runs, which also
// record every call.
class LocalAchievementService final : public IAchievementService {
public:
    static constexpr std::string_view FILE_NAME = "achievements";

    enum class Storage { DataFolderFile, Memory };
    explicit LocalAchievementService(Storage storage) : _storage(storage) {}

    bool IsActive() const override { return true; }
    bool HasLocalUser() const override { return true; }
    bool IsAuthenticated() const override { return _signedIn; }
    void LoadAchievements(std::function<void(std::vector<ServiceAchievement>)> onLoaded) override;
    void ReportProgress(const std::string& id, float progress, std::function<void(bool)> onReported) override;

    void SetSignedIn(bool signedIn) { _signedIn = signedIn; }
    // The stored list: the file's (a damaged one is logged and reads as empty) or the memory's.
    std::vector<ServiceAchievement> List() const;
    void SetList(std::vector<ServiceAchievement> list);
    // Recorded in memory storage only, oldest first.
    const std::vector<AchievementServiceCall>& Calls() const { return _calls; }

private:
    void Record(AchievementServiceCall call);

    Storage _storage;
    bool _signedIn = true;
    std::vector<ServiceAchievement> _memory;
    std::vector<AchievementServiceCall> _calls;
};

// The process's achievement service. Headless (the default, so no test ever
// writes the file) keeps its list in memory; main turns that off for a
// window run.
class AchievementServices {
public:
    static IAchievementService& Current();
    static void SetHeadless(bool headless);
    // Replaces the service; tests put in services of their own.
    static void SetCurrent(std::unique_ptr<IAchievementService> service);
};

// A fresh in-memory local service for the scope, then the one before it again.
class ScopedAchievementService {
public:
    ScopedAchievementService();
    ~ScopedAchievementService();
    ScopedAchievementService(const ScopedAchievementService&) = delete;
    ScopedAchievementService& operator=(const ScopedAchievementService&) = delete;

    LocalAchievementService& Service() { return *_service; }
    const LocalAchievementService& Service() const { return *_service; }

private:
    LocalAchievementService* _service;
    std::unique_ptr<IAchievementService> _previous;
};

} // namespace quelvar::platform
