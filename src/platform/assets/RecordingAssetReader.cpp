/*
 * Passes reads on to another reader and wraps each nested reader and each reference's bind
 * callback, so that assets found at any depth are noted in one shared map.
 */
#include "platform/assets/RecordingAssetReader.h"

#include <utility>

namespace quelvar::platform {

class RecordingAssetReader::Owning : public RecordingAssetReader {
public:
    // The base takes its reference before the pointer moves into _owned; the move leaves the
    // reader itself where it was.
    Owning(std::unique_ptr<AssetReader> inner, std::shared_ptr<BoundReferences> bound)
        : RecordingAssetReader(*inner, std::move(bound)), _owned(std::move(inner)) {}

private:
    std::unique_ptr<AssetReader> _owned;
};

std::unique_ptr<AssetReader> RecordingAssetReader::Nested(std::string_view field) {
    return std::make_unique<Owning>(_inner.Nested(field), _bound);
}

std::vector<std::unique_ptr<AssetReader>> RecordingAssetReader::NestedList(std::string_view field) {
    auto entries = _inner.NestedList(field);
    for (auto& entry : entries)
        entry = std::make_unique<Owning>(std::move(entry), _bound);
    return entries;
}

void RecordingAssetReader::Defer(std::string_view field, std::string guid,
                                 std::function<bool(DataAsset*)> bind) {
    // The callback holds its own share of the map and a copy of the guid, so it can run after this
    // reader is gone.
    _inner.Defer(field, guid, [bound = _bound, guid, bind = std::move(bind)](DataAsset* asset) {
        (*bound)[guid] = asset;
        return bind(asset);
    });
}

} // namespace quelvar::platform
