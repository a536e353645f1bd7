/*
 * Answers achievement requests from a list kept in memory or in a JSON file, and owns the one
 * service pointer of the process. A request works on the list as it stands at the call, then posts
 * its answer to the main thread instead of calling back directly. File storage caches nothing: a
 * report reads the whole list and, if it changes something, writes the whole list back. Swapping
 * the pointer destroys the service it held, unless that was moved out first as the scoped helper
 * does.
 */
#include "platform/achievements/AchievementService.h"

#include "platform/files/DataFolders.h"
#include "platform/files/Files.h"
#include "platform/json/JsonRecord.h"
#include "platform/log/Log.h"
#include "platform/threading/MainThread.h"

#include <algorithm>

namespace quelvar::platform {

namespace {

struct StoredAchievement {
    std::string Id;
    bool Completed = false;

    QUELVAR_JSON_RECORD(StoredAchievement, Id, Completed)
};

struct StoredAchievements {
    std::vector<StoredAchievement> Achievements;

    QUELVAR_JSON_RECORD(StoredAchievements, Achievements)
};

std::filesystem::path FilePath() {
    return files::WritableDataFolder() / LocalAchievementService::FILE_NAME;
}

// A missing file is the normal first start, so it gives an empty list without a log line, while an
// unreadable or damaged one logs an error.
std::vector<ServiceAchievement> ReadFileList() {
    const auto path = FilePath();
    if (!files::Exists(path)) return {};
    std::string error;
    const auto text = files::ReadFile(path, error);
    if (!text) {
        Log::Error("The achievements file {0} can't be read ({1}); it counts as empty", path.string(), error);
        return {};
    }
    try {
        std::vector<ServiceAchievement> list;
        for (auto& stored : json::FromJson<StoredAchievements>(*text).Achievements)
            list.push_back({std::move(stored.Id), stored.Completed});
        return list;
    } catch (const std::exception& damage) {
        Log::Error("The achievements file {0} is damaged ({1}); it counts as empty", path.string(),
                   damage.what());
        return {};
    }
}

// Built on first use, so callers don't depend on the order in which statics are initialised. The
// reference is to the pointer itself, which lets callers replace the service.
std::unique_ptr<IAchievementService>& CurrentService() {
    static std::unique_ptr<IAchievementService> service =
        std::make_unique<LocalAchievementService>(LocalAchievementService::Storage::Memory);
    return service;
}

} // namespace

void LocalAchievementService::Record(AchievementServiceCall call) {
    if (_storage == Storage::Memory) _calls.push_back(std::move(call));
}

std::vector<ServiceAchievement> LocalAchievementService::List() const {
    return _storage == Storage::Memory ? _memory : ReadFileList();
}

void LocalAchievementService::SetList(std::vector<ServiceAchievement> list) {
    if (_storage == Storage::Memory) {
        _memory = std::move(list);
        return;
    }
    StoredAchievements stored;
    for (auto& achievement : list)
        stored.Achievements.push_back({std::move(achievement.Id), achievement.Completed});
    files::WriteFileReplacing(FilePath(), json::ToJson(stored));
}

void LocalAchievementService::LoadAchievements(
    std::function<void(std::vector<ServiceAchievement>)> onLoaded) {
    // Recorded before the sign-in check, so calls made while signed out show up too.
    Record({AchievementServiceCall::Kind::LoadAchievements, {}, 0});
    auto list = _signedIn ? List() : std::vector<ServiceAchievement>{};
    // The lambda owns its copy of the list, so reports made before it runs don't alter this
    // answer.
    main_thread::Post([onLoaded = std::move(onLoaded), list = std::move(list)] { onLoaded(list); });
}

void LocalAchievementService::ReportProgress(const std::string& id, float progress,
                                             std::function<void(bool)> onReported) {
    Record({AchievementServiceCall::Kind::ReportProgress, id, progress});
    // Stays false only while signed out. Reporting an already completed identifier answers true
    // without writing again, and a new one is stored as completed even at progress 50.
    bool reported = false;
    if (_signedIn) {
        auto list = List();
        auto known =
            std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Id == id; });
        if (known == list.end()) {
            list.push_back({id, true});
            SetList(std::move(list));
        } else if (!known->Completed) {
            known->Completed = true;
            SetList(std::move(list));
        }
        reported = true;
    }
    main_thread::Post([onReported = std::move(onReported), reported] { onReported(reported); });
}

IAchievementService& AchievementServices::Current() {
    return *CurrentService();
}

void AchievementServices::SetHeadless(bool headless) {
    // The new service starts signed in, and the old one goes with its list and recorded calls.
    // References obtained from Current() before this dangle.
    CurrentService() = std::make_unique<LocalAchievementService>(
        headless ? LocalAchievementService::Storage::Memory
                 : LocalAchievementService::Storage::DataFolderFile);
}

void AchievementServices::SetCurrent(std::unique_ptr<IAchievementService> service) {
    CurrentService() = std::move(service);
}

ScopedAchievementService::ScopedAchievementService() {
    auto service = std::make_unique<LocalAchievementService>(LocalAchievementService::Storage::Memory);
    // Taken before ownership moves to the current pointer. It stays valid only while this service
    // is the current one.
    _service = service.get();
    _previous = std::move(CurrentService());
    CurrentService() = std::move(service);
}

// Scopes must end in the reverse order of their start, or an outer one puts back the wrong
// service.
ScopedAchievementService::~ScopedAchievementService() {
    CurrentService() = std::move(_previous);
}

} // namespace quelvar::platform
