#pragma once

#include "platform/input/IInput.h"

#include <vector>

namespace quelvar::testing {

// Input whose pointer presses and releases the test hands in, a frame at a time.
class TapFeed : public platform::IInput {
public:
    std::vector<platform::PointerChange> Next;

protected:
    void CollectEvents() override {
        for (const auto& change : Next) {
            if (change.Pressed) {
                PressPointer(change.Position);
            } else {
                ReleasePointer(change.Position);
            }
        }
        Next.clear();
    }
};

} // namespace quelvar::testing
