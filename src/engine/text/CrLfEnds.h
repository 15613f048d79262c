#pragma once
// Line ends made CR LF at the speed of a copy: a description of millions of lines ending in a
// lone CR or LF is written out without a step per byte.
#include <cstddef>

namespace CrLfEnds {

// Writes the Length bytes at In to Out with each lone CR and each lone LF made a CR LF (a CR
// LF stays as it is) and returns the bytes written, eight bytes at a time. Before is the byte before In and After the
// byte after it, '\0' where there is none: a CR before joins an LF that In starts with, an LF
// after joins a CR that In ends with. Out holds Length bytes and one more for each lone end.
std::size_t Copy(const char* in, std::size_t length, char before, char after, char* out);

// The same a byte at a time: what Copy must give, and the way it takes a few bytes.
std::size_t CopyByBytes(const char* in, std::size_t length, char before, char after, char* out);
}  // namespace CrLfEnds
