#pragma once

#include "core/framework/BasicFSM.h"
#include "core/framework/IStateMachine.h"
#include "platform/lifetime/Weak.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace quelvar::framework {

// Fronts a BasicFSM component for a controller, with typed named values.
class BasicStateMachine : public IStateMachine {
public:
    void Start() override { _active = true; }
    void Stop() override { _active = false; }
    void Restart() override { _active = true; }
    void Update() override {}
    void SetActive(bool active) { _active = active; }
    bool Active() const override { return _active; }

    // Keeps the component when it is a BasicFSM, none otherwise.
    void AssignMachine(platform::Component* machine) override { _machine = dynamic_cast<BasicFSM*>(machine); }
    BasicFSM* Machine() const { return _machine.Get(); }

    IState* CurrentState() const {
        const auto* machine = Machine();
        return machine ? machine->CurrentState() : nullptr;
    }
    std::optional<std::string> CurrentStateName() const override {
        const auto* machine = Machine();
        return machine ? machine->ActiveStateName() : std::nullopt;
    }
    VariableDictionary* Values() const {
        const auto* machine = Machine();
        return machine ? machine->Values() : nullptr;
    }

    // Texts, ints and floats come from the machine's values (none, "" or 0
    // when absent); any other type reads as its default.
    template <typename V> V GetValue(std::string_view key) const {
        auto* values = Values();
        if constexpr (std::is_same_v<V, std::optional<std::string>>) {
            return values ? values->GetString(key) : std::nullopt;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return GetValue<std::optional<std::string>>(key).value_or(std::string());
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            return values ? values->GetInt(key) : 0;
        } else if constexpr (std::is_same_v<V, float>) {
            return values ? values->GetFloat(key) : 0.0f;
        } else {
            return V{};
        }
    }

    // Stores texts (a literal or any other string-like value too), ints and
    // floats; refuses any other type.
    template <typename V> bool SetValue(std::string key, const V& value) {
        auto* values = Values();
        if (!values) return false;
        if constexpr (std::is_convertible_v<const V&, std::string_view>) {
            if constexpr (std::is_pointer_v<V>)
                if (!value) return false;
            values->SetString(std::move(key), std::string(std::string_view(value)));
        } else if constexpr (std::is_same_v<V, std::int32_t>) {
            values->SetInt(std::move(key), value);
        } else if constexpr (std::is_same_v<V, float>) {
            values->SetFloat(std::move(key), value);
        } else {
            return false;
        }
        return true;
    }

private:
    platform::Weak<BasicFSM> _machine;
    bool _active = false;
};

} // namespace quelvar::framework
