#pragma once

#include <algorithm>
#include <vector>

// The middle of the measured times (the upper one of an even count); 0
// without any.
inline double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
