#pragma once

#include "platform/json/JsonRecord.h"

#include <string>

namespace quelvar {

// One loading-screen poster: a picture from the loaded atlases and two
// localisation terms, each possibly unset.
struct Poster {
    std::string PosterImage;
    std::string TopText;
    std::string BottomText;
};

// {"_posterImage": sprite name, "_topText": term, "_bottomText": term}; absent keys stay unset.
void from_json(const platform::json::Json& record, Poster& poster);

} // namespace quelvar
