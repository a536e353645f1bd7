#pragma once

#include "core/base/TZBehaviourSingleton.h"

namespace quelvar {

class GlobalIntVariable;

// The main story's progress: the act and the stage, read and written by the graphs.
class Director : public TZBehaviourSingleton<Director> {
public:
    Director(GlobalIntVariable* currentMainStoryActVariable, GlobalIntVariable* currentMainStoryStageVariable)
        : _currentMainStoryActVariable(currentMainStoryActVariable),
          _currentMainStoryStageVariable(currentMainStoryStageVariable) {}

    GlobalIntVariable* CurrentMainStoryActVariable() const { return _currentMainStoryActVariable; }
    GlobalIntVariable* CurrentMainStoryStageVariable() const { return _currentMainStoryStageVariable; }

private:
    GlobalIntVariable* _currentMainStoryActVariable;
    GlobalIntVariable* _currentMainStoryStageVariable;
};

} // namespace quelvar
