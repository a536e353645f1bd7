#pragma once

namespace quelvar {

template <typename T1, typename T2, typename T3> class EventFilters;

// A handler whose events a filter component may test first.
template <typename T1, typename T2, typename T3> class IOnEventHandler {
public:
    virtual ~IOnEventHandler() = default;

    virtual EventFilters<T1, T2, T3>* Filter() const = 0;
    virtual void SetFilter(EventFilters<T1, T2, T3>* filter) = 0;
};

} // namespace quelvar
