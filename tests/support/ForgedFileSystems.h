#pragma once
// The kind of file system the program is told it works on, as fstatfs answers it: the test
// program's own fstatfs takes the place of the C library's (ForgedFileSystems.cpp). While a
// kind is shown, every fstatfs answers it (or fails); otherwise the kernel answers. Set in a
// child process that the test forks, or undone by Stop before the test ends.

namespace ForgedFileSystems {

// Every fstatfs tells of a file system of the kind Type (a statfs f_type).
void Show(unsigned long type);

// Every fstatfs fails with Error.
void Fail(int error);

void Stop();

}  // namespace ForgedFileSystems
