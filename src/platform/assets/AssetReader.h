#pragma once

#include "platform/assets/DataAsset.h"
#include "platform/json/FlatJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace quelvar::platform {

// What an asset's Load sees: its JSON record, typed field reads that report a
// missing or mistyped field with file, guid and field, and deferred references.
class AssetReader {
public:
    virtual ~AssetReader() = default;

    virtual const nlohmann::ordered_json& Record() const = 0;
    virtual const std::string& File() const = 0;
    virtual const std::string& Guid() const = 0;

    // Reports a content error on this asset's field; loading goes on.
    virtual void Error(std::string_view field, std::string_view message) = 0;
    // Reports a doubtful field that still loads.
    virtual void Warning(std::string_view field, std::string_view message) = 0;
    // Errors reported so far by this asset's readers, nested ones included.
    virtual size_t ErrorCount() const = 0;

    // The raw field, or none when absent. Marks the field as read.
    virtual const nlohmann::ordered_json* Field(std::string_view field) = 0;
    // The same field read in place, without building its tree: for large records (node graphs).
    virtual std::optional<json::FlatValue> Member(std::string_view field) = 0;

    // A reader over an object field whose reports name "field.key". An absent
    // field reads as an empty object; a field of another kind is reported and
    // reads as empty too, so the caller never has to check for none.
    virtual std::unique_ptr<AssetReader> Nested(std::string_view field) = 0;
    // One reader per entry of a list of objects, in authored order, named
    // "field[i].key"; entries that are not objects are reported and read as empty.
    virtual std::vector<std::unique_ptr<AssetReader>> NestedList(std::string_view field) = 0;

    // "field[index]", the name reports give to one entry of a list.
    static std::string IndexedField(std::string_view field, size_t index) {
        return std::string(field) + "[" + std::to_string(index) + "]";
    }

    // A mandatory field: absent or of the wrong type reports an error and
    // returns the fallback.
    template <typename T> T Required(std::string_view field, T fallback = T{}) {
        return Read<T>(field, std::move(fallback), true);
    }
    // An optional field: absent gives the fallback; of the wrong type reports.
    template <typename T> T Optional(std::string_view field, T fallback = T{}) {
        return Read<T>(field, std::move(fallback), false);
    }

    // A reference written as the target asset's guid; set once all assets
    // exist. An unknown guid or an asset of another type is reported. The
    // target is bound later, so it must not move until then.
    template <typename A> void Reference(std::string_view field, A*& target, bool required = false) {
        Reference(field, target, &DynamicCast<A>, required);
    }
    // The same for a type this code only declares: `cast` finds whether an asset is one.
    template <typename A>
    void Reference(std::string_view field, A*& target, A* (*cast)(DataAsset*), bool required = false) {
        const auto* value = Field(field);
        if (!value || value->is_null() || (value->is_string() && value->get<std::string>().empty())) {
            if (required) Error(field, "missing mandatory reference");
            return;
        }
        if (!value->is_string()) {
            Error(field, "reference must be a guid string");
            return;
        }
        Defer(field, value->get<std::string>(), [&target, cast](DataAsset* asset) {
            target = cast ? cast(asset) : nullptr;
            return target != nullptr;
        });
    }

    // A list of references, kept in authored order.
    template <typename A>
    void ReferenceList(std::string_view field, std::vector<A*>& target, bool required = false) {
        const auto* value = Field(field);
        if (!value) {
            if (required) Error(field, "missing mandatory field");
            return;
        }
        if (!value->is_array()) {
            Error(field, "must be a list of guids");
            return;
        }
        target.assign(value->size(), nullptr);
        for (size_t i = 0; i < value->size(); ++i) {
            const auto& entry = (*value)[i];
            if (!entry.is_string()) {
                Error(IndexedField(field, i), "must be a guid string");
                continue;
            }
            Defer(IndexedField(field, i), entry.get<std::string>(), [&target, i](DataAsset* asset) {
                target[i] = dynamic_cast<A*>(asset);
                return target[i] != nullptr;
            });
        }
    }

protected:
    friend class RecordingAssetReader;

    // Queues a reference; the binder returns false when the asset is of the wrong type.
    virtual void Defer(std::string_view field, std::string guid, std::function<bool(DataAsset*)> bind) = 0;

private:
    template <typename A> static A* DynamicCast(DataAsset* asset) { return dynamic_cast<A*>(asset); }
    template <typename T> static bool FitsIn(const nlohmann::ordered_json& value) {
        if (value.is_number_unsigned())
            return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        const auto number = value.get<int64_t>();
        return number >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
               (std::is_unsigned_v<T> || number <= static_cast<int64_t>(std::numeric_limits<T>::max()));
    }

    template <typename T> T Read(std::string_view field, T fallback, bool required) {
        const auto* value = Field(field);
        if (!value) {
            if (required) Error(field, "missing mandatory field");
            return fallback;
        }
        // The JSON library would turn 1.5 into 1 and -1 into a huge count without a word.
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (std::is_unsigned_v<T> ? !value->is_number_unsigned() : !value->is_number_integer()) {
                Error(field, "has the wrong type");
                return fallback;
            }
            // ...and 2147483648 into a negative int.
            if (!FitsIn<T>(*value)) {
                Error(field, "is out of range");
                return fallback;
            }
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (value->is_number() && !std::isfinite(static_cast<T>(value->get<double>()))) {
                Error(field, "is out of range");
                return fallback;
            }
        }
        try {
            return value->get<T>();
        } catch (const nlohmann::json::exception&) {
            Error(field, "has the wrong type");
            return fallback;
        }
    }
};

} // namespace quelvar::platform
