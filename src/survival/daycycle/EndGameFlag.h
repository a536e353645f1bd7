#pragma once

namespace quelvar {

// Whether the run ends tonight, as the run's end-game record knows it: the
// calendar then starts no new day and the autosave keeps the ending.
class IEndGameFlag {
public:
    virtual bool ShouldEndGame() const = 0;

protected:
    ~IEndGameFlag() = default;
};

} // namespace quelvar
