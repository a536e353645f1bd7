#pragma once

namespace quelvar {

// A yes/no value that outlives scenes (a saved variable of the graphs); lower layers read and set
// it through this without knowing the asset's kind.
class IBoolFlag {
public:
    virtual ~IBoolFlag() = default;
    virtual bool Get() const = 0;
    virtual void Set(bool value) = 0;
};

} // namespace quelvar
