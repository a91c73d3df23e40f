/*
 * Checks ProcessShares, which limits how many places each process id holds. Admit counts one more
 * and fails once the limit passed to the constructor is reached, without counting the refusal.
 * Release frees one place and never drops a count below zero.
 */
#include "process_shares.h"

#include <gtest/gtest.h>

namespace {

using ktpen::ProcessShares;

TEST(ProcessShares, AProcessGetsItsShareAndNoMoreWhileOthersStillGetTheirs) {
    ProcessShares shares(3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(shares.Admit(100)) << i;
    EXPECT_FALSE(shares.Admit(100)) << "beyond its share";
    EXPECT_EQ(shares.Held(100), 3u) << "a refusal counts nothing";
    EXPECT_TRUE(shares.Admit(200)) << "another process";
    shares.Release(100);
    EXPECT_TRUE(shares.Admit(100)) << "a connection that ended frees its place";
    EXPECT_FALSE(shares.Admit(100));
}

TEST(ProcessShares, ReleasingWhatWasNeverAdmittedChangesNothing) {
    ProcessShares shares(2);
    shares.Release(7);
    EXPECT_EQ(shares.Held(7), 0u);
    EXPECT_TRUE(shares.Admit(7));
    shares.Release(7);
    shares.Release(7);
    EXPECT_EQ(shares.Held(7), 0u);
    EXPECT_TRUE(shares.Admit(7));
    EXPECT_TRUE(shares.Admit(7));
    EXPECT_FALSE(shares.Admit(7));
}

}  // namespace
