/*
 * Serves localized text, either the authored one or that of an input picked at random.
 */
#include "graph/nodes/TextNodes.h"

#include "platform/assets/AssetReader.h"
#include "platform/random/Random.h"

namespace quelvar {

NodeValue GetTextNode::GetValue(int32_t outputIndex, NodeCanvas&) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    return _text;
}

void GetTextNode::LoadFields(platform::AssetReader& reader) {
    _text = reader.Optional<LocalizedString>("_text");
}

NodeValue GetRandomTextNode::GetValue(int32_t outputIndex, NodeCanvas& canvas) {
    if (outputIndex != OUTPUT_INDEX) throw NotExistingOutputException(GetID(), outputIndex);
    const auto inputCount = static_cast<int32_t>(Inputs().size());
    if (inputCount == 0) throw MissingValueException(GetID(), "a term input to draw from");
    // Range leaves out its upper bound, so three inputs draw 0 or 1. A single input skips the
    // call, which would otherwise get the empty range 0 to 0.
    const int32_t drawn = inputCount == 1 ? 0 : platform::Random::Range(0, inputCount - 1);
    // The temporary cannot bind to the field overload's T&, so this call selects the fallback
    // read.
    return GetInputValue(Input(drawn), LocalizedString{}, canvas);
}

void GetRandomTextNode::LoadFields(platform::AssetReader& reader) {
    // The authoring tool's count of the inputs it has added.
    reader.Field("_inputsCounter");
}

} // namespace quelvar
