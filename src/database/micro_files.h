#pragma once
// The ".mic" files of micro databases and ".vat" files of variable tables
// that field objects are kept in. Lines end in CR LF; numbers are in print
// form (a blank before a number that is not negative, one after it); a text
// item is its length plus 2 on a line, then the text on the next.

#include "database/micro_base.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace database {

// A number line: rounded to 15 decimal places, in print form.
std::string printNumber(double value);

// Micro databases first + 1 to count of bases (index 0 unused), with the
// single-base flag.
std::string microBasesBytes(int flag, int first, int count, const std::vector<MicroBase>& bases);
struct MicroBasesFile {
    int flag = 0, first = 0, count = 0;
    std::vector<MicroBase> bases; // in file order
};
// Nothing when the flag is above 1 (a file of another kind). A file that
// ends early gives the bases and items read before its end.
std::optional<MicroBasesFile> readMicroBases(const std::string& bytes);

// One array: kind 2 (texts) or 3 (numbers), the count, the elements 1 to count.
std::string textArrayBytes(const std::vector<std::string>& elements);
std::string numberArrayBytes(const std::vector<double>& elements);
struct MicroArrayFile {
    int kind = 0;
    std::vector<std::string> texts;  // element 0 empty, then 1 to count
    std::vector<double> numbers;
};
MicroArrayFile readMicroArray(const std::string& bytes);

// A variable table's elements, one a line; and its lines read back.
std::string varTableBytes(const std::vector<std::string>& elements);
std::vector<std::string> readVarTable(const std::string& bytes);

}
