#pragma once
// The failures of reads and saves as results with the program's error numbers and a message
// naming the file. For the files room's own use.
#include <cstddef>
#include <string>

#include "files/FileIO.h"

namespace FileIO::Detail {

// The failure an errno stands for; Reading tells a missing file (53) from a missing folder (76).
// A loop of symbolic links says so.
Result Failure(int error, bool reading, const std::string& path);

// A file the program will not read or write, with the reason in the message (error 75).
Result Refused(const std::string& path, const std::string& reason);

// A read's or a write's result that carries Failure.
template <typename Outcome>
Outcome Failed(const Result& failure) {
    Outcome outcome;
    static_cast<Result&>(outcome) = failure;
    return outcome;
}

Result NotRegular(const std::string& path);
Result TooLarge(const std::string& path, std::size_t limit);
Result TooLargeToWrite(const std::string& path, std::size_t size, std::size_t limit);

}  // namespace FileIO::Detail
