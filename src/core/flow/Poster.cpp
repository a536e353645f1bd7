/*
 * Reads a Poster from its JSON record, which must be an object before its three keys are read.
 */
#include "core/flow/Poster.h"

namespace quelvar {

void from_json(const platform::json::Json& record, Poster& poster) {
    platform::json::RequireObject(record, "Poster");
    platform::json::ReadField(record, "_posterImage", poster.PosterImage);
    platform::json::ReadField(record, "_topText", poster.TopText);
    platform::json::ReadField(record, "_bottomText", poster.BottomText);
}

} // namespace quelvar
