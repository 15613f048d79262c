#pragma once
// What the save tests do to a file and ask of it: a save or a kept copy in a child process, the
// names in a folder, an attribute's bytes, and the folder of kept copies pointed elsewhere.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MadeUpUsers.h"
#include "files/FileIO.h"
#include "files/KeptCopy.h"

namespace SaveProbes {

namespace fs = std::filesystem;

inline std::string Attribute(const fs::path& file, const char* name) {
    std::string value(4096, '\0');
    const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return value;
}

// Points XDG_STATE_HOME, and so the folder of kept copies, at Folder for as long as it lives.
class StateHome {
public:
    explicit StateHome(const fs::path& folder) {
        const char* old = std::getenv("XDG_STATE_HOME");
        hadOne_ = old != nullptr;
        if (old) old_ = old;
        ::setenv("XDG_STATE_HOME", folder.c_str(), 1);
    }
    ~StateHome() {
        if (hadOne_)
            ::setenv("XDG_STATE_HOME", old_.c_str(), 1);
        else
            ::unsetenv("XDG_STATE_HOME");
    }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;

private:
    bool hadOne_ = false;
    std::string old_;
};

// A save in place that stops once its copy of the old content is made, as a kill would stop it.
// The copy is made from the file open for reading only, as a save makes it.
inline std::function<bool()> KeepACopy(const fs::path& file) {
    return [file] {
        const int fd = ::open(file.c_str(), O_RDONLY);
        struct stat st {};
        auto* kept = new FileIO::Detail::KeptCopy;  // never destroyed: the copy stays
        return fd >= 0 && ::fstat(fd, &st) == 0 && kept->Make(fd, file.string(), st) == 0;
    };
}

inline std::vector<std::string> NamesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Saves File in a child process once Before has run: 0 where it was written in place for
// Reason, or renamed into place where Reason is empty; 1 where it was saved the other way, 2
// where Before failed, 3 where the save failed.
inline int SaveInChild(const fs::path& file, const std::function<bool()>& before, const std::string& reason) {
    return MadeUpUsers::StatusInChild([&] {
        if (!before()) return 2;
        const FileIO::WriteResult r = FileIO::WriteFileAtomically(file.string(), "new");
        if (!r.ok) return 3;
        return r.inPlace == !reason.empty() && r.inPlaceReason == reason ? 0 : 1;
    });
}

}  // namespace SaveProbes
