/*
 * Stands in for listxattr and getxattr on one path so that the attribute list or a value changes
 * from one call to the next. Set fills one shared record with the path, the kind of change, a name
 * and a value. Each forged call advances growth, so a length asked for first no longer fits the
 * read that follows. Stop sends every call back to the kernel.
 */
#include "ForgedAttributeLists.h"

#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using ForgedAttributeLists::Change;

struct Forgery {
    bool set = false;
    std::string file;
    Change change = Change::ListGrows;
    std::string name;
    std::string value;
    int calls = 0;
    std::size_t growth = 0;  // how much longer each answer is
};

Forgery forgery;

ssize_t Failing(int error) {
    errno = error;
    return -1;
}

// A list of Count names "user.a0", "user.a1", ... each ended by a zero.
std::string ListOf(std::size_t count) {
    std::string list;
    // For example, ListOf(2) gives "user.a0\0user.a1\0", 16 bytes.
    for (std::size_t i = 0; i < count; ++i) list += "user.a" + std::to_string(i) + '\0';
    return list;
}

ssize_t Answer(const std::string& bytes, void* buffer, size_t size) {
    // A zero size asks for the length only. A buffer shorter than the bytes gets ERANGE, as from
    // the kernel.
    if (size == 0) return static_cast<ssize_t>(bytes.size());
    if (size < bytes.size()) return Failing(ERANGE);
    std::memcpy(buffer, bytes.data(), bytes.size());
    return static_cast<ssize_t>(bytes.size());
}

}  // namespace

namespace ForgedAttributeLists {

void Set(const std::string& file, Change change, const std::string& name, const std::string& value) {
    forgery = Forgery{true, file, change, name, value};
}

void Stop() { forgery = Forgery{}; }

int ForgedCalls() { return forgery.calls; }

}  // namespace ForgedAttributeLists

extern "C" ssize_t listxattr(const char* path, char* list, size_t size) noexcept {
    if (!forgery.set || forgery.file != path) return ::syscall(SYS_listxattr, path, list, size);
    ++forgery.calls;
    switch (forgery.change) {
    // The first call answers 8 bytes (one name). A read given those 8 then meets 16 bytes and gets
    // ERANGE.
    case Change::ListGrows: return Answer(ListOf(++forgery.growth), list, size);
    case Change::ListGrowsFromEmpty:
        // The size is asked with no room: 0 the first time, more every time after.
        return size == 0 && forgery.growth++ % 2 == 0 ? 0 : Answer(ListOf(1), list, size);
    // Any other change answers a list of just the set name, so the caller goes on to read that
    // name with getxattr.
    default: return Answer(forgery.name + '\0', list, size);
    }
}

extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    // Only reads of the set name on the set path are forged.
    if (!forgery.set || forgery.file != path || forgery.name != name) return ::syscall(SYS_getxattr, path, name, value, size);
    ++forgery.calls;
    switch (forgery.change) {
    // The value is 'v' repeated once, then twice, and so on, one byte longer on each call.
    case Change::ValueGrows: return Answer(std::string(++forgery.growth, 'v'), value, size);
    // The first call answers an empty value and every later one the set value.
    case Change::ValueGrowsFromEmpty: return Answer(forgery.growth++ == 0 ? std::string() : forgery.value, value, size);
    // The name is still listed, but reading it fails as if the attribute were gone.
    case Change::ValueGone: return Failing(ENODATA);
    default: return ::syscall(SYS_getxattr, path, name, value, size);
    }
}
