#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

/// While it lives, permissions bind this process even when it is root's.
class OrdinaryUser {
public:
    OrdinaryUser() { EXPECT_EQ(seteuid(user_ == 0 ? kNobody : user_), 0); }
    ~OrdinaryUser() { EXPECT_EQ(seteuid(user_), 0); }

private:
    static constexpr uid_t kNobody = 65534;
    const uid_t user_ = geteuid();
};
