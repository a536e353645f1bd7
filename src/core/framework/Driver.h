#pragma once

#include "core/base/TZBehaviour.h"

namespace quelvar::framework {

// A component that turns an input into an output.
template <typename IN, typename OUT> class Driver : public TZBehaviour {
public:
    const IN& Input() const { return _input; }
    void SetInput(IN input) { _input = std::move(input); }
    const OUT& Output() const { return _output; }
    void SetOutput(OUT output) { _output = std::move(output); }

private:
    IN _input{};
    OUT _output{};
};

// A driver from the data shown to the view that shows it.
template <typename DATA, typename VIEW> class PresentationDriver : public Driver<DATA, VIEW> {};

} // namespace quelvar::framework
