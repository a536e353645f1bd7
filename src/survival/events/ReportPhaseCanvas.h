#pragma once

namespace quelvar {

// A graph that runs at night, as the goals do: whatever it shows belongs to
// the day's report.
class ReportPhaseCanvas {
protected:
    ~ReportPhaseCanvas() = default;
};

} // namespace quelvar
