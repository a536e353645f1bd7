/*
 * Compares the names used by the content with the tables that should hold them, and adds a finding
 * for a name without a match. The term and sound passes walk the raw JSON under the assets and
 * scenes folders, so they see a string whatever type of asset it belongs to. The picture pass
 * works on a list collected beforehand, and the registry pass on the loaded database. No pass uses
 * the result of another, so their order only sets the order of the findings.
 */
#include "NamesCheck.h"

#include "TermLanguagesCheck.h"

#include "graph/events/EventTag.h"
#include "graph/events/ExpeditionEvent.h"
#include "graph/events/SingleGraphEvents.h"
#include "graph/events/SurvivalEvent.h"
#include "outcomes/goals/Goal.h"
#include "outcomes/missions/Mission.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/ContentReport.h"
#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/l10n/TermTable.h"
#include "station/registry/SurvivalReferenceList.h"
#include "station/visuals/VisualId.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/decks/Deck.h"
#include "survival/expeditions/ExpeditionDestination.h"
#include "survival/expeditions/ExpeditionThreat.h"
#include "survival/items/IItem.h"
#include "survival/items/ItemList.h"
#include "survival/items/Resource.h"
#include "survival/systems/ShipSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <set>

namespace quelvar {

namespace {

namespace fs = std::filesystem;
using platform::json::Json;

constexpr std::string_view EVENT_PREFIX = "event:/";
constexpr std::string_view BUS_PREFIX = "bus:/";
// The key of a term record.
constexpr std::string_view TERM_KEY = "mTerm";

void CheckPictures(const GameFiles& files, const std::vector<PictureRead>& pictures,
                   ContentCheckReport& report) {
    // The list is by read, not by picture: a missing picture read by three fields gives three
    // findings, each with its own place.
    for (const auto& picture : pictures) {
        if (files.SpriteNames.contains(picture.Name)) continue;
        report.Error(
            fmt::format("{0}: asset {1}: {2}: the picture \"{3}\" is in no atlas, so a placeholder shows",
                        picture.File, picture.Guid, picture.Field, picture.Name));
    }
}

using StringVisitor =
    std::function<void(const fs::path& file, const std::string& key, const std::string& value)>;

// Every string of the JSON files under the folders, with the key it stands under.
void ForEachString(const std::vector<fs::path>& folders, const StringVisitor& visitor) {
    // Paths are gathered and sorted before any file is opened, because directory iteration
    // promises no order. The findings then come out in the same order on each run.
    std::vector<fs::path> jsonFiles;
    for (const auto& folder : folders) {
        std::error_code ignored;
        // With an error code, a missing folder answers false here instead of throwing, and the
        // other folders are still walked.
        if (!fs::is_directory(folder, ignored)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(folder, ignored)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                jsonFiles.push_back(entry.path());
        }
    }
    std::sort(jsonFiles.begin(), jsonFiles.end());
    for (const auto& file : jsonFiles) {
        std::string error;
        const auto text = platform::files::ReadFile(file, error);
        const auto root = text ? platform::json::TryParse(*text, error) : std::nullopt;
        // A file that cannot be read or parsed is passed over, and its error text is dropped.
        if (!root) continue;
        // A lambda cannot name itself, so it gets itself as the first argument to recurse. An
        // object gives each child its own key, while an array hands its key down: in {"mTerm":
        // ["a", "b"]} both strings are visited under "mTerm".
        const auto visit = [&](const auto& self, const Json& value, const std::string& key) -> void {
            if (value.is_object()) {
                for (const auto& [child, item] : value.items())
                    self(self, item, child);
            } else if (value.is_array()) {
                for (const auto& item : value)
                    self(self, item, key);
            } else if (value.is_string()) {
                visitor(file, key, value.get_ref<const std::string&>());
            }
        };
        // The root has no key, so a string directly in a root array is visited with an empty one.
        visit(visit, *root, "");
    }
}

// Each term has a text in every language with the same marks, and each term record of the content ("mTerm")
// is a term.
void CheckTerms(const fs::path& file, const std::vector<fs::path>& folders, ContentCheckReport& report) {
    std::string error;
    const auto text = platform::files::ReadFile(file, error);
    if (!text) return; // the load has reported it
    platform::ContentReport parsed;
    // What the parse itself reports lands in a local report that is not read. Only the comparisons
    // below add to the caller's.
    const auto table = platform::TermTable::Parse(*text, file.string(), parsed);
    const auto terms = table.Terms();
    CheckTermLanguages(table, file.string(), report);
    ForEachString(folders, [&](const fs::path& source, const std::string& key, const std::string& value) {
        // An empty value names no term and is skipped. The binary search needs Terms() in sorted
        // order; otherwise terms that exist would be reported as missing.
        if (key != TERM_KEY || value.empty() || std::binary_search(terms.begin(), terms.end(), value)) return;
        report.Error(fmt::format("{0}: the term {1} is not in {2}, so the term itself shows", source.string(),
                                 value, file.string()));
    });
}

// Every string naming a sound event or a bus.
void CheckSoundNames(const std::vector<fs::path>& folders, const platform::SoundTable& sounds,
                     ContentCheckReport& report) {
    // The prefix alone decides what counts as a sound name; the key is only for the message. A
    // value "event:/door" is looked up whole, prefix included, whereas "door" is ignored in any
    // field.
    ForEachString(folders, [&](const fs::path& file, const std::string& key, const std::string& name) {
        if (name.starts_with(EVENT_PREFIX) && !sounds.FindEvent(name)) {
            report.Warning(fmt::format("{0}: {1}: the sound event \"{2}\" is not in the sound table",
                                       file.string(), key, name));
        } else if (name.starts_with(BUS_PREFIX) && !sounds.HasBus(name)) {
            report.Warning(
                fmt::format("{0}: {1}: the bus \"{2}\" is not in the sound table", file.string(), key, name));
        }
    });
}

// Each asset of a kind the registries hold is in one of them: a saved record names it there, and
// a save naming an asset no registry holds loses that record (a calendar, a crew member).
class RegistryCheck {
public:
    // All registries go into one set, so an asset counts as registered when any of them lists it.
    RegistryCheck(const platform::AssetDatabase& database, ContentCheckReport& report)
        : _database(database), _report(report), _registries(database.All<SurvivalReferenceList>()) {
        for (const auto* registry : _registries) {
            // Lists walked in one braced loop must share a single type, since the loop runs over
            // pointers to them. A list of another type needs its own loop or a call to Insert.
            for (const auto* list :
                 {&registry->SurvivalEvents, &registry->ReportEvents, &registry->SystemEvents,
                  &registry->ExpeditionEvents, &registry->SystemStatusEvents}) {
                _listed.insert(list->begin(), list->end());
            }
            for (const auto* list :
                 {&registry->ExpeditionDestinations, &registry->VisualIds, &registry->ExpeditionThreats,
                  &registry->Goals, &registry->ShipSystems, &registry->Missions}) {
                _listed.insert(list->begin(), list->end());
            }
            Insert(registry->CharacterStatuses);
            Insert(registry->Decks);
            Insert(registry->Characters);
            Insert(registry->Items);
            Insert(registry->Tags);
            Insert(registry->Resources);
        }
    }

    void Run() {
        // Without a registry, each asset checked would count as unlisted, and the messages below
        // could not name one: they call front(), which needs at least one entry.
        if (_registries.empty()) return;
        CheckKind<SurvivalEvent>("survival event");
        CheckKind<ReportEvent>("report event");
        CheckKind<SystemEvent>("system event");
        CheckKind<ExpeditionEvent>("expedition event");
        CheckKind<SystemStatusEvent>("system status event");
        CheckKind<CharacterStatus>("status");
        CheckKind<Deck>("deck");
        CheckKind<Character>("crew member");
        CheckStationItems();
        CheckKind<EventTag>("tag");
        CheckKind<Goal>("goal");
        CheckKind<Resource>("resource");
        CheckKind<ShipSystem>("system");
        CheckKind<Mission>("mission");
        CheckKind<VisualId>("visual");
        CheckKind<ExpeditionThreat>("threat");
        CheckKind<ExpeditionDestination>("destination");
    }

private:
    // The hunt's own items never reach a survival save; the station's are those of its item lists.
    void CheckStationItems() {
        for (const auto* list : _database.All<ItemList>()) {
            for (const auto* item : list->Items) {
                // An empty slot in an item list is passed over. An unregistered item that stands
                // in two lists is reported once for each.
                if (!item || _listed.contains(item)) continue;
                _report.Error(
                    fmt::format("{0}: item {1} is in no registry ({2}), so a save naming it loses that "
                                "record",
                                item->SourceFile(), item->Name(), _registries.front()->Name()));
            }
        }
    }

    template <typename Asset> void Insert(const std::vector<Asset*>& list) {
        for (const auto* asset : list) {
            _listed.insert(asset);
        }
    }

    // The template argument picks the assets and the kind is only the word for the message. The
    // message names the first registry, although the set covers them all.
    template <typename Asset> void CheckKind(std::string_view kind) {
        for (const auto* asset : _database.All<Asset>()) {
            if (_listed.contains(asset)) continue;
            _report.Error(
                fmt::format("{0}: {1} {2} is in no registry ({3}), so a save naming it loses that record",
                            asset->SourceFile(), kind, asset->Name(), _registries.front()->Name()));
        }
    }

    // Both are held by reference, so this object must not outlive them; CheckNames uses it for a
    // single statement.
    const platform::AssetDatabase& _database;
    ContentCheckReport& _report;
    std::vector<SurvivalReferenceList*> _registries;
    // Holds addresses, not names, so two assets with the same name are told apart.
    std::set<const platform::DataAsset*> _listed;
};

} // namespace

void CheckNames(const fs::path& contentDir, const platform::AssetDatabase& database, const GameFiles& files,
                const std::vector<PictureRead>& pictures, ContentCheckReport& report) {
    CheckPictures(files, pictures, report);
    // Shared by the term and sound passes. The term file lies outside both folders, so its own
    // strings are not searched.
    const std::vector<fs::path> folders{contentDir / "assets", contentDir / "scenes"};
    CheckTerms(contentDir / "l10n" / "terms.json", folders, report);
    CheckSoundNames(folders, files.Sounds, report);
    RegistryCheck(database, report).Run();
}

} // namespace quelvar
