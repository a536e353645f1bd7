#pragma once

#include "core/base/TZAsset.h"
#include "core/framework/BasicFSMData.h"
#include "core/framework/IState.h"
#include "platform/lifetime/Weak.h"

#include <string>

namespace quelvar::framework {

class BasicFSM;

// A state asset with the defaults of the library: it never asks to run and
// can always stop. Kinds give it its conditions and its work.
class BasicState : public TZAsset, public IState, public IDataOwner<BasicStateData> {
public:
    void Init() override {}
    void Start() override { _active = true; }
    void Stop() override { _active = false; }
    void Update() override {}
    bool CanRun() const override { return false; }
    bool CanStop() const override { return true; }
    bool Active() const override { return _active; }
    const std::string& Name() const override { return _stateId; }

    BasicFSM* Parent() const { return _parent.Get(); }
    void SetParent(BasicFSM* parent);

    BasicStateData* Data() const { return _data; }
    void SetData(BasicStateData* data) override { _data = data; }
    void ResetData() override {
        if (_data) _data->ResetData();
    }

    // "_stateId" defaults to the state's type name, as a new state asset is named.
    void Load(platform::AssetReader& reader) override;

private:
    std::string _stateId;
    BasicStateData* _data = nullptr;
    platform::Weak<BasicFSM> _parent;
    bool _active = false;
};

} // namespace quelvar::framework
