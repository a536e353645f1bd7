#include "platform/log/Log.h"

int main() {
    quelvar::platform::Log::Info("Quelvar!");
    return 0;
}
