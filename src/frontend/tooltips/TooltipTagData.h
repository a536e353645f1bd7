#pragma once

#include "core/base/TZAsset.h"
#include "platform/lifetime/Delegate.h"

#include <string_view>
#include <vector>

namespace quelvar {

class TooltipTag;

// The tags whose tooltips are hidden now. Shared by every trigger for the whole process;
// listeners hear of every change, and of every reset or clear even when nothing changed.
class TooltipTagData : public TZAsset {
public:
    using Listener = platform::Delegate<void()>;

    void Load(platform::AssetReader& reader) override;

    void AddTag(std::string_view tagId) { AddTag(GetTagById(tagId)); }
    void AddTag(const TooltipTag* tag);
    void RemoveTag(std::string_view tagId) { RemoveTag(GetTagById(tagId)); }
    void RemoveTag(const TooltipTag* tag);
    void ResetTags();
    void ClearTags();
    TooltipTag* GetTagById(std::string_view tagId) const;
    bool IsFiltered(const TooltipTag& tag) const;

    // A listener registered twice is called twice.
    void Register(Listener listener) { _listeners.push_back(std::move(listener)); }
    void Unregister(const Listener& listener);

    const std::vector<const TooltipTag*>& CurrentFilteredTags() const { return _currentFilteredTags; }
    const std::vector<TooltipTag*>& AllTags() const { return _allTags; }

private:
    void Notify() const;

    std::vector<Listener> _listeners;
    std::vector<TooltipTag*> _allTags;
    std::vector<TooltipTag*> _startingFilteredTags;
    std::vector<const TooltipTag*> _currentFilteredTags;
};

} // namespace quelvar
