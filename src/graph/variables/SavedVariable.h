#pragma once

#include "core/save/ISaveable.h"
#include "core/save/SaveEvent.h"
#include "graph/events/QuelvarEvent.h"
#include "graph/runtime/RunStateNode.h"
#include "graph/variables/Variable.h"
#include "platform/log/Log.h"

#include <string>
#include <string_view>

namespace quelvar {

// A variable that joins its save event's file when enabled, unless it is
// static or names no save event (which it logs). Joining resets it to its
// initial value, as every new game does; unloading resets it and leaves. A
// reset or a read also drops the nodes' run state: both mean another run.
template <typename Codec> class SavedVariable : public TypedVariable<typename Codec::Type>, public ISaveable {
public:
    std::string TypeConnection() const override { return Codec::TYPE_CONNECTION; }
    const std::type_info& GetVariableType() const override { return Codec::VariableType(); }

    std::string Serialize() const override { return Codec::Write(this->Value); }
    void Deserialize(const std::string& jsonData) override {
        RunStateNode::ResetAll();
        Codec::Read(jsonData, this->Value, this->VariableSaveEvent());
    }
    void Register() override {
        if (this->IsStatic()) return;
        if (SaveEvent* saveEvent = this->VariableSaveEvent()) {
            saveEvent->RegisterListener(*this);
        } else {
            platform::Log::Info(MissingSaveEventMessage(), this->Name());
        }
    }
    void Unregister() override {
        if (this->IsStatic()) return;
        if (SaveEvent* saveEvent = this->VariableSaveEvent()) saveEvent->UnregisterListener(*this);
    }
    std::string ID() const override { return this->Guid(); }
    void ResetData() override {
        this->Value = this->InitialCopy();
        RunStateNode::ResetAll();
    }

    void OnEnable() override { Register(); }
    void OnDisable() override {
        TypedVariable<typename Codec::Type>::OnDisable();
        Unregister();
    }

protected:
    // Logged at information level, with the asset's name, by a variable that names no save event.
    virtual std::string_view MissingSaveEventMessage() const = 0;
};

// A variable owned by one event; saved, reset and registered like its global twin.
template <typename Codec> class LocalVariable : public SavedVariable<Codec> {
public:
    QuelvarEvent* OwningEvent() const { return _quelvarEvent; }

    void Load(platform::AssetReader& reader) override {
        SavedVariable<Codec>::Load(reader);
        reader.Reference("_quelvarEvent", _quelvarEvent);
    }

private:
    QuelvarEvent* _quelvarEvent = nullptr;
};

} // namespace quelvar
