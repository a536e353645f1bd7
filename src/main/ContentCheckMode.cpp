#include "ContentCheckMode.h"

#include "GameRegistration.h"

#include "graph/authoring/ContentCheck.h"
#include "platform/assets/AssetDatabase.h"

#include <ostream>

namespace quelvar {

ContentCheckReport CheckContentFolder(const std::filesystem::path& assetsFolder) {
    ContentCheckReport report;
    platform::AssetDatabase database;
    RegisterGameTypes(database);
    database.LoadFolder(assetsFolder);
    report.Errors = database.Errors();
    report.Warnings = database.Warnings();
    for (const auto& message : ContentCheck::CheckDatabase(database)) {
        auto& list = message.Level == EMessageType::ERROR     ? report.Errors
                     : message.Level == EMessageType::WARNING ? report.Warnings
                                                              : report.Infos;
        list.push_back(message.Describe());
    }
    database.Shutdown();
    return report;
}

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out) {
    const auto report = CheckContentFolder(contentDir / "assets");
    for (const auto& [label, lines] :
         {std::pair{"error", &report.Errors}, std::pair{"warning", &report.Warnings},
          std::pair{"info", &report.Infos}}) {
        for (const auto& line : *lines) {
            out << label << ": " << line << '\n';
        }
    }
    out << "content check: " << report.Errors.size() << " errors, " << report.Warnings.size()
        << " warnings\n";
    return report.Errors.empty() ? 0 : 1;
}

} // namespace quelvar
