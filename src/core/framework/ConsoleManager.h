/*
 * Passes log calls on to the ConsoleData in its slot. Logging does not test the active flag:
 * DebugManager asks Active() first and turns to the platform log when it is false. The flag starts
 * off and is turned on in CustomAwake.
 */
#pragma once

#include "core/base/TZBehaviourSingleton.h"
#include "core/framework/ConsoleData.h"
#include "core/framework/DataSlot.h"
#include "core/framework/IManager.h"
#include "platform/errors/EngineException.h"

namespace quelvar::framework {

// The in-house console: keeps what the debug manager logs while it is active.
class ConsoleManager : public TZBehaviourSingleton<ConsoleManager>,
                       public IManager,
                       public IDataOwner<ConsoleData> {
public:
    // The context comes before the format here, while ConsoleData takes them the other way round.
    void Log(std::string_view text, const platform::Component* context, std::string_view format,
             const LogArguments& arguments) {
        _data.Get().LogInfo(text, format, context, arguments);
    }
    void LogWarning(std::string_view text, const platform::Component* context, std::string_view format,
                    const LogArguments& arguments) {
        _data.Get().LogWarning(text, format, context, arguments);
    }
    void LogError(std::string_view text, const platform::Component* context, std::string_view format,
                  const LogArguments& arguments) {
        _data.Get().LogError(text, format, context, arguments);
    }

    // Nothing exports the console; asking for it is an error.
    void ExportLog() const { throw platform::EngineException("ConsoleManager.ExportLog is not implemented"); }
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    ConsoleData& Data() { return _data.Get(); }
    // Null sends later entries to the slot's own data. Text already logged stays in the object
    // that received it.
    void SetData(ConsoleData* data) override { _data.Set(data); }
    // Clears the object in use now; when data was given, the slot's own object keeps its text.
    void ResetData() override { _data.Get().ResetData(); }

protected:
    void CustomAwake() override { _active = true; }

private:
    bool _active = false;
    // Given data is held by plain pointer, so it must outlive its use here or be replaced first.
    DataSlot<ConsoleData> _data;
};

} // namespace quelvar::framework
