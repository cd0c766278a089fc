#pragma once
// The users, groups and stored levels of the access-level tests, and the levels they must give:
// one table for the procedure and for the managers, so the two rules cannot drift apart.
#include "AccessFixture.h"

#include <vector>

struct TLevelCase {
    int User, Right, Level;
};

// anna (301): group 2 at level 8 and group 310 at level 9 for weighings; bert (302): in no
// group; carl (303): the administrators' group (1) without stored levels.
inline void AddAccessLevelRows(TConnectionFb& c)
{
    AddUser(c, 301, "anna");
    AddUser(c, 302, "bert");
    AddUser(c, 303, "carl");
    AddGroup(c, 310, "Weighers");
    AddMember(c, 320, 301, 2);
    AddMember(c, 321, 301, 310);
    AddMember(c, 322, 303, 1);
    SetLevel(c, 330, 2, 43, 8);
    SetLevel(c, 331, 310, 43, 9);
}

inline const std::vector<TLevelCase>& AccessLevelCases()
{
    static const std::vector<TLevelCase> cases = {
        {1, 43, 10},   // the built-in administrator, whatever the groups say
        {1, 3, 10},    //
        {301, 43, 9},  // best of 8 and 9
        {301, 44, 7},  // a right neither group stores
        {302, 43, 7},  // in no group
        {303, 47, 10}, // group 1 defaults to full access
        {999, 43, 7},  // no such user
    };
    return cases;
}
