#pragma once

#include "core/base/TZAsset.h"
#include "graph/values/NodeList.h"
#include "graph/values/NodeValue.h"
#include "graph/values/StrictCast.h"
#include "platform/assets/AssetReader.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace quelvar {

class SaveEvent;

// One typed value that graphs read and write through the variable nodes and
// scene components through the value itself. There is one instance per
// asset, so a variable also carries a value from one scene to the next. A
// variable that is not static and names a save event is saved in that file.
class Variable : public TZAsset {
public:
    // The port type of the value.
    virtual std::string TypeConnection() const = 0;
    // A strict write: the value must be of the variable's type (below); the
    // variable keeps its value when it is not.
    virtual void SetValue(const NodeValue& value) = 0;
    // The current value, boxed.
    virtual NodeValue GetValue() const = 0;
    // The value's run-time type.
    virtual const std::type_info& GetVariableType() const = 0;

    bool IsStatic() const { return _isStatic; }

    void Load(platform::AssetReader& reader) override;

protected:
    SaveEvent* VariableSaveEvent() const { return _saveEvent; }

private:
    SaveEvent* _saveEvent = nullptr;
    bool _isStatic = false;
};

template <typename T> struct IsListValue : std::false_type {};
template <> struct IsListValue<std::shared_ptr<ObjectList>> : std::true_type {};

// A variable of one value type: the authored initial value of a new game and
// the current value. A plain type (bool, int, float, localized string) takes
// only a present value of exactly its type; a reference type (text, crew
// member, item, list) takes none as empty, or a value of its type or of one
// derived from it.
template <NodeReadable T> class TypedVariable : public Variable {
public:
    // Components read and write it directly; graph nodes go through SetValue.
    T Value{};

    void SetValue(const NodeValue& value) override { Value = StrictCast<T>(value); }
    // The same check as a graph's write.
    void SetValue(const T& value) { SetValue(NodeValue(value)); }
    NodeValue GetValue() const override { return NodeValue(Value); }

    const T& InitialValue() const { return _initialValue; }

    void Load(platform::AssetReader& reader) override {
        Variable::Load(reader);
        if constexpr (IsListValue<T>::value) {
            // No list is authored: every new game starts with an empty one.
            _initialValue = std::make_shared<ObjectList>();
            Value = InitialCopy();
        } else if constexpr (std::is_pointer_v<T>) {
            reader.Reference("_initialValue", _initialValue);
            reader.Reference("Value", Value);
        } else {
            _initialValue = reader.Optional<T>("_initialValue");
            Value = reader.Optional<T>("Value");
        }
    }

    // The destroy hook: an unloaded variable returns to its initial value.
    void OnDisable() override { Value = InitialCopy(); }

protected:
    // The initial value as a new current value: a list is copied, so that
    // play never changes the initial list.
    T InitialCopy() const {
        if constexpr (IsListValue<T>::value) {
            return std::make_shared<ObjectList>(_initialValue->Elements);
        } else {
            return _initialValue;
        }
    }

private:
    T _initialValue{};
};

} // namespace quelvar
