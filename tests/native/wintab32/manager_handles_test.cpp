// Manager handles: a few per process, each closed once; the default contexts' own handles.
#include <gtest/gtest.h>

#include "manager_handles.h"

namespace {

using namespace wt32;

// With every slot taken, one more Open yields 0; after handles[1] is closed its slot is the only
// free one, so the next Open must return that same value.
TEST(ManagerTable, OpensUpToTheLimitAndGivesAClosedNumberAgain) {
    ManagerTable table;
    uintptr_t handles[kMaxManagers];
    for (uint32_t n = 0; n < kMaxManagers; ++n) {
        handles[n] = table.Open();
        EXPECT_NE(handles[n], 0u);
        EXPECT_TRUE(table.IsOpen(handles[n]));
    }
    EXPECT_EQ(table.Count(), kMaxManagers);
    EXPECT_EQ(table.Open(), 0u) << "beyond the limit";
    EXPECT_TRUE(table.Close(handles[1]));
    // A second Close of the same handle fails and leaves the count at kMaxManagers - 1.
    EXPECT_FALSE(table.Close(handles[1])) << "closed twice";
    EXPECT_FALSE(table.IsOpen(handles[1]));
    EXPECT_EQ(table.Count(), kMaxManagers - 1);
    EXPECT_EQ(table.Open(), handles[1]);
}

TEST(ManagerTable, RefusesHandlesItNeverGave) {
    ManagerTable table;
    // None of these was handed out by Open on this fresh table, so each is refused, and a default
    // context handle is never taken for a manager handle.
    for (uintptr_t handle : {uintptr_t{0}, uintptr_t{1}, uintptr_t{kMaxManagers + 1}, DefaultContextHandle(true)}) {
        EXPECT_FALSE(table.IsOpen(handle)) << handle;
        EXPECT_FALSE(table.Close(handle)) << handle;
    }
}

TEST(DefaultContextHandles, TellTheSystemContextFromTheDigitizingOne) {
    bool system = false;
    EXPECT_TRUE(IsDefaultContextHandle(DefaultContextHandle(true), &system));
    EXPECT_TRUE(system);
    EXPECT_TRUE(IsDefaultContextHandle(DefaultContextHandle(false), &system));
    EXPECT_FALSE(system);
    EXPECT_NE(DefaultContextHandle(true), DefaultContextHandle(false));
    // A null out-pointer is allowed here, and the value one above the system context's handle must
    // not match either default handle.
    for (uintptr_t other : {uintptr_t{0}, uintptr_t{1}, DefaultContextHandle(true) + 1})
        EXPECT_FALSE(IsDefaultContextHandle(other, nullptr)) << other;
}

}  // namespace
