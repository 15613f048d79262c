#pragma once
// Reads of a file's extended attributes by path that change between every two calls, as when
// another program adds and removes attributes while a save reads them. The test program's own
// listxattr and getxattr take the place of the C library's (ForgedAttributeLists.cpp): while a
// forgery is set, the reads of the file named get it; any other read goes to the kernel. Set in
// a child process that the test forks, or undone by Stop before the test ends.
#include <string>

namespace ForgedAttributeLists {

enum class Change {
    ListGrows,            // every list is longer than the size asked for just before
    ListGrowsFromEmpty,   // the size asked is always 0, the list then is not
    ValueGrows,           // every value of Name is longer than the size asked for just before
    ValueGrowsFromEmpty,  // the size of Name's value is 0 the first time asked, then Value's
    ValueGone,            // Name is listed, but its value is gone (ENODATA)
};

// Reads of File's attributes change as Change says; Name and Value for the value changes.
void Set(const std::string& file, Change change, const std::string& name = {}, const std::string& value = {});

void Stop();

// How many forged calls were answered since the forgery was set.
int ForgedCalls();

}  // namespace ForgedAttributeLists
