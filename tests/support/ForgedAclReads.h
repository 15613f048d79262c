#pragma once
// Reads of a file's access ACL that show bytes a test chose, as a FUSE file system may show what
// it likes while its server decides who gets in. The test program's own fgetxattr takes the
// place of the C library's (ForgedAclReads.cpp): while bytes are shown, every read of the
// "system.posix_acl_access" attribute of an open file gets them; any other read goes to the
// kernel. Set only in a child process that the test forks.
#include <string>

namespace ForgedAclReads {

void Show(const std::string& bytes);

}  // namespace ForgedAclReads
