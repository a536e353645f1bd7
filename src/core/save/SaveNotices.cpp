/*
 * Holds the posted notices in one function-local list for the whole process; taking them swaps in
 * an empty list.
 */
#include "core/save/SaveNotices.h"

#include <utility>

namespace quelvar::SaveNotices {

namespace {

std::vector<SaveNotice>& Pending() {
    static std::vector<SaveNotice> pending;
    return pending;
}

} // namespace

void Post(SaveNotice notice) {
    Pending().push_back(std::move(notice));
}

std::vector<SaveNotice> TakeAll() {
    return std::exchange(Pending(), {});
}

} // namespace quelvar::SaveNotices
