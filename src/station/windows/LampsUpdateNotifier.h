#pragma once

namespace quelvar {

// What a window needs of the shared lamps list: a close refreshes every lamp listener. The
// lamps list asset implements it.
class LampsUpdateNotifier {
public:
    virtual void NotifyOnLampsUpdate() = 0;

protected:
    ~LampsUpdateNotifier() = default;
};

} // namespace quelvar
