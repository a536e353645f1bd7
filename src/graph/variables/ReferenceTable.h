#pragma once

#include "core/save/ObjectsReferenceList.h"
#include "platform/assets/AssetReader.h"
#include "platform/log/Log.h"

#include <map>
#include <string>
#include <vector>

namespace quelvar {

// An identifier table over an authored list of assets of one kind, built when
// the table is enabled and again whenever a save file that uses it is read.
template <typename Asset> class ReferenceTable : public ObjectsReferenceList {
public:
    void OnEnable() override { Build(); }

    // A fresh table: empty entries are warned of and skipped, and a key
    // already taken keeps its first asset, with an error.
    void Build() override {
        _objects.clear();
        for (Asset* entry : _entries) {
            if (!entry) {
                platform::Log::Warning(NullEntryWarning());
                continue;
            }
            const auto [stored, added] = _objects.try_emplace(KeyOf(*entry), entry);
            if (!added)
                platform::Log::Error("Duplicate ID. Object in dictionary: {0}.", stored->second->Name());
        }
    }
    void Destroy() override { _objects.clear(); }

    platform::DataAsset* FindReferenceObjectByGUID(const std::string& id) override {
        if (Asset* found = Find(id)) return found;
        return FindAlias(id);
    }

protected:
    void LoadEntries(platform::AssetReader& reader, std::string_view field) {
        reader.ReferenceList(field, _entries);
    }

    Asset* Find(const std::string& key) const {
        const auto found = _objects.find(key);
        return found == _objects.end() ? nullptr : found->second;
    }

    virtual std::string KeyOf(const Asset& asset) const = 0;
    virtual std::string NullEntryWarning() const = 0;
    // A fixed second name some saves use for an entry; none by default.
    virtual Asset* FindAlias(const std::string&) const { return nullptr; }

private:
    std::vector<Asset*> _entries;
    std::map<std::string, Asset*> _objects;
};

} // namespace quelvar
