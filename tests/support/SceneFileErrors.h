#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quelvar::testing {

// The errors of a run whose database holds the flow's types only: the game's assets that the
// scene files name (the menu's, the flags and missions of start-up and the loading screens)
// are absent there, and that is all those reports say.
inline std::vector<std::string> WithoutMissingSceneAssets(std::vector<std::string> errors) {
    std::erase_if(errors, [](const std::string& error) {
        bool sceneFile = false;
        for (std::string_view file : {"Menu.json: ", "Startup.json: ", "Opening.json: ", "Loading.json: "})
            sceneFile = sceneFile || error.find(file) != std::string::npos;
        return sceneFile && error.find("there is no such asset") != std::string::npos;
    });
    return errors;
}

} // namespace quelvar::testing
