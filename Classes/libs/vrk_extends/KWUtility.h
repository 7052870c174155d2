#pragma once

#include <string>
#include <vector>

namespace namespaceKW {

/// Random numbers from the engine's one generator, the date, and the files of a folder.
class KWUtility {
public:
    /// From 0 to `n`, both included.
    static int getRandNum(int n);
    /// From `a` to `b`, both included; `a` when the range is empty.
    static int getRandNum(int a, int b);
    /// From `a` up to, but never, `b`; `a` when the range is empty.
    static double getRandNum(double a, double b);
    static double getNormalDistribution(double mean, double deviation);

    /// Whole seconds since 1970.
    static long getCurrentTimeSeconds();
    /// The local date of that moment, as in "12/31/2024"; empty when it lies beyond the calendar.
    static std::string getYMD(long seconds);

    /// Appends the names of the folder's regular files that end with the extension, in any case and in no set order.
    static void getFiles(const std::string& folder, const std::string& extension, std::vector<std::string>& list);

    static bool isOddNumber(int n) { return (n & 1) != 0; }
};

} // namespace namespaceKW
