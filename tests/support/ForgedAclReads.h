#pragma once
// Reads of a file's access ACL that show what a test chose, as a FUSE file system may show what
// it likes while its server decides who gets in. The test program's own fgetxattr takes the
// place of the C library's (ForgedAclReads.cpp): while a forgery is set, reads of the
// "system.posix_acl_access" attribute of an open file (of one file only, where one is named)
// get it; any other read goes to the kernel. Set in a child process that the test forks, or
// undone by Stop before the test ends.
#include <string>
#include <sys/types.h>

namespace ForgedAclReads {

// Every read shows Bytes.
void Show(const std::string& bytes);

// The read of the size fails with SizeError where it is not 0; else the size is that of Bytes
// and the read of the bytes fails with ReadError (ERANGE: the ACL grows between every two reads).
void Answer(int sizeError, const std::string& bytes = {}, int readError = 0);

// Only reads of the file Device and Inode name are forged from here on.
void OnlyFor(dev_t device, ino_t inode);

// The kernel answers every read again.
void Stop();

// How many reads were forged since the forgery was set.
int ForgedReads();

}  // namespace ForgedAclReads
