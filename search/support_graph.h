#pragma once

#include <vector>

// A leg of a fractional solution with its value, between 0 and 1: how much of it the solution
// uses. The legs with value 0 are left out.
struct SupportEdge
{
    int a = 0;
    int b = 0;
    double value = 0;
};
