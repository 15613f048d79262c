// Who may read and write the copy of a file's old content that a save in place keeps, and the
// file after a save. Situations are drawn from a fixed seed: the file's mode and ACL, the groups
// of the users, the saver and its umask, the folder the copy goes to. For each, every made-up
// user opens the file and the copy, for reading and for writing, in a child process of their
// own, and the kernel answers; then the saver saves the file, and each opens it again. No one may
// do on the copy what the file refuses them, and a save changes no one's access to the file.
// With ordinary permissions, whoever reads the file reads the copy as far as its owner and group
// allow.
#include "files/KeptCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

#include "AclBytes.h"
#include "BindfsMount.h"
#include "FailingCalls.h"
#include "ForgedAclReads.h"
#include "MadeUpUsers.h"
#include "TestFiles.h"
#include "files/FileIO.h"

namespace fs = std::filesystem;

namespace {

using namespace AclBytes;

constexpr char AccessAcl[] = "system.posix_acl_access";
constexpr char DefaultAcl[] = "system.posix_acl_default";

// Made-up users: the file's owner, three who may save it, one whom ACLs may name, two more.
// Each has a group of its own number; the groups below are shared.
const std::array<uid_t, 7> Users = {43001, 43002, 43003, 43004, 43005, 43006, 43007};
constexpr uid_t Owner = 43001;
constexpr gid_t FileGroup = 43100;
constexpr gid_t FolderGroup = 43103;  // a set-group-id folder's
const std::array<gid_t, 6> SharedGroups = {FileGroup, 43101, 43102, FolderGroup, 43002, 43003};
const std::array<uid_t, 4> MaySave = {43001, 43002, 43003, 43005};

struct Person {
    uid_t user;
    std::vector<gid_t> groups;  // the first its primary one
};

// Where the copy goes: beside the file in a folder of some kind, or into the saver's folder of
// kept copies (the file's folder is not the saver's to write) of some kind.
enum class Folder { Beside, BesideSetGid, BesideSticky, BesideDefaultAcl, Kept, KeptSetGid, KeptDefaultAcl };

struct Situation {
    mode_t mode = 0;
    std::string acl;  // none where empty
    bool ordinary = false;
    std::vector<Person> people;
    int saver = -1;  // in People; -1 for the superuser
    mode_t umask = 022;
    Folder folder = Folder::Beside;
    std::string folderAcl;  // the default ACL of a folder that has one
    std::string forged;     // what the saver's reads of the file's ACL show, where not the ACL
};

// How a trial draws and checks its situations.
struct Trial {
    std::uint32_t seed;
    int count;
    bool copiesKeepAcls = true;  // the copy's file system keeps ACLs
    int failError = 0;           // an errno the saver's calls FailCalls fail with, or 0
    std::vector<long> failCalls = {SYS_fsetxattr};  // empty: every call on extended attributes
    bool keptFolderOnly = false;  // the copy always goes to the folder of kept copies
    bool forgedReads = false;     // the saver reads a file's ACL as bytes that are no ACL
    int fileAclReadError = 0;     // the saver's reads of the file's ACL alone answer it, where not 0
    int statfsError = 0;          // the saver's fstatfs answers it, where not 0
    bool defaultAclFolders = false;  // the copy always goes to a folder with a default ACL
    bool throughFuse = false;     // the saver works through a FUSE mount that shows no ACL

    // Whether the saver sees every ACL it is to see: the copy must then let the file's readers in.
    bool SeesAcls() const { return !failError && !fileAclReadError && !statfsError && !throughFuse; }
};

class Draw {
public:
    explicit Draw(std::uint32_t seed) : random_(seed) {}
    unsigned Below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool OneIn(unsigned n) { return Below(n) == 0; }
    std::uint16_t Perm(bool ordinary) { return ordinary ? (OneIn(2) ? R : RW) : static_cast<std::uint16_t>(Below(8)); }
    // Ordinary rights of a group or of others, at times none or more than the owner's group has.
    std::uint16_t OrdinaryOrNone() { return OneIn(4) ? None : Perm(true); }

private:
    std::mt19937 random_;
};

std::string PermText(unsigned perm) {
    return std::string(perm & 4 ? "r" : "-") + (perm & 2 ? "w" : "-") + (perm & 1 ? "x" : "-");
}

// An ACL as getfacl writes it, on one line.
std::string AclText(const std::string& bytes) {
    if (bytes.empty()) return "(none)";
    std::ostringstream text;
    const auto at = [&](std::size_t i, int count) {
        std::uint32_t value = 0;
        for (int k = count; k-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i + k]);
        return value;
    };
    for (std::size_t i = 4; i + 8 <= bytes.size(); i += 8) {
        const auto tag = at(i, 2);
        const auto id = at(i + 4, 4);
        const char* name = tag == UserObj ? "user::" : tag == User ? "user:" : tag == GroupObj ? "group::"
                         : tag == Group ? "group:" : tag == Mask ? "mask::" : "other::";
        text << name;
        if (tag == User || tag == Group) text << id << ":";
        text << PermText(at(i + 2, 2)) << " ";
    }
    return text.str();
}

std::string Attribute(const fs::path& file, const char* name) {
    std::string value(4096, '\0');
    const ssize_t n = ::getxattr(file.c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return value;
}

// An ACL of random entries naming some of the users and groups, its entries in the kernel's
// order; with Ordinary, entries that read (r-- or rw-), others that read at most, and the mask
// the entries' union. Owner and others as Mode gives them.
std::string DrawAcl(Draw& draw, mode_t mode, bool ordinary) {
    std::vector<Entry> entries = {{UserObj, static_cast<std::uint16_t>(mode >> 6 & 7)}};
    std::uint16_t groupClass = 0;
    const auto add = [&](std::uint16_t tag, std::uint32_t id) {
        const std::uint16_t perm = draw.Perm(ordinary);
        entries.push_back({tag, perm, id});
        groupClass |= perm;
    };
    for (uid_t user : Users)
        if (draw.OneIn(3)) add(User, user);
    add(GroupObj, 0xffffffff);
    for (gid_t group : SharedGroups)  // the file's own group named too, at times
        if (draw.OneIn(3)) add(Group, group);
    // An ordinary file's mask is at times none: "chmod g-rw" on a file with an ACL.
    const std::uint16_t mask = ordinary ? (draw.OneIn(5) ? None : groupClass)
                               : draw.OneIn(3) ? groupClass : static_cast<std::uint16_t>(draw.Below(8));
    entries.push_back({Mask, mask});
    entries.push_back({Other, static_cast<std::uint16_t>(mode & 7)});
    return Of(entries);
}

Situation DrawSituation(Draw& draw, const Trial& trial) {
    Situation s;
    s.ordinary = draw.OneIn(3);
    if (s.ordinary)
        s.mode = static_cast<mode_t>(draw.Perm(true) << 6 | draw.OrdinaryOrNone() << 3 | draw.OrdinaryOrNone());
    else
        s.mode = draw.Below(01000);
    if (!draw.OneIn(3)) s.acl = DrawAcl(draw, s.mode, s.ordinary);
    for (uid_t user : Users) {
        Person p{user, {static_cast<gid_t>(user)}};
        for (gid_t group : SharedGroups)
            if (group != user && draw.OneIn(3)) p.groups.push_back(group);
        s.people.push_back(p);
    }
    const mode_t umasks[] = {0, 002, 022, 077};
    s.umask = umasks[draw.Below(4)];
    const Folder beside[] = {Folder::Beside, Folder::BesideSetGid, Folder::BesideSticky, Folder::BesideDefaultAcl};
    const Folder kept[] = {Folder::Kept, Folder::KeptSetGid, Folder::KeptDefaultAcl};
    if (trial.defaultAclFolders)
        s.folder = draw.OneIn(2) ? Folder::BesideDefaultAcl : Folder::KeptDefaultAcl;
    else if (trial.keptFolderOnly)
        s.folder = trial.copiesKeepAcls ? kept[draw.Below(3)] : kept[draw.Below(2)];
    else
        s.folder = draw.OneIn(2) ? beside[draw.Below(4)] : kept[draw.Below(3)];
    if (s.folder == Folder::BesideDefaultAcl || s.folder == Folder::KeptDefaultAcl)
        s.folderAcl = DrawAcl(draw, 0777, draw.OneIn(2));
    s.saver = trial.keptFolderOnly || !draw.OneIn(8) ? 0 : -1;  // which of them: see ChooseSaver
    return s;
}

// Bytes that the kernel would take for no ACL, made of Acl: cut short, of another version, or
// without its group entry or its others' entry.
std::string Forge(Draw& draw, const std::string& acl) {
    const unsigned how = draw.Below(4);
    if (how == 0) return acl.substr(0, acl.size() - 1 - draw.Below(7));
    std::string forged = acl;
    if (how == 1) {
        forged[0] = 3;
        return forged;
    }
    const std::uint16_t left = how == 2 ? GroupObj : Other;
    for (std::size_t at = 4; at + 8 <= forged.size(); at += 8) {
        if (static_cast<unsigned char>(forged[at]) == left) {
            forged.erase(at, 8);
            break;
        }
    }
    return forged;
}

std::string Describe(const Situation& s) {
    std::ostringstream text;
    text << "file " << Owner << ":" << FileGroup << " mode " << std::oct << s.mode << std::dec
         << (s.ordinary ? " (ordinary)" : "") << ", ACL " << AclText(s.acl) << "; saver "
         << (s.saver < 0 ? std::string("root") : std::to_string(s.people[s.saver].user)) << " umask " << std::oct
         << s.umask << std::dec << ", folder kind " << static_cast<int>(s.folder);
    if (!s.folderAcl.empty()) text << " (default ACL " << AclText(s.folderAcl) << ")";
    if (!s.forged.empty()) text << "; the saver reads its ACL as " << s.forged.size() << " bytes that are none";
    text << "; groups:";
    for (const Person& p : s.people) {
        text << " " << p.user << "[";
        for (gid_t g : p.groups) text << g << (g == p.groups.back() ? "" : ",");
        text << "]";
    }
    return text.str();
}

// What Person may do: bit 0 read the file, 1 write it, 2 read the copy, 3 write the copy.
int MayDo(const Person& p, const fs::path& file, const fs::path& copy) {
    return MadeUpUsers::StatusInChild([&] {
        if (!MadeUpUsers::Become(p.user, p.groups)) return 100;
        int bits = 0;
        int bit = 1;
        for (const fs::path* path : {&file, &copy}) {
            for (const int how : {O_RDONLY, O_WRONLY}) {
                const int fd = ::open(path->c_str(), how | O_NOCTTY | O_NONBLOCK);
                if (fd >= 0) {
                    bits |= bit;
                    ::close(fd);
                }
                bit <<= 1;
            }
        }
        return bits;
    });
}

bool MaySaveIt(const Person& p, const fs::path& file) {
    return MadeUpUsers::RunAs(p.user, p.groups, [&] {
        const int fd = ::open(file.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    });
}

// The first of the users who may save the file, in a drawn order, who can open it to write it
// in place; the superuser where none can, or where it was drawn.
void ChooseSaver(Draw& draw, Situation& s, const fs::path& file) {
    if (s.saver < 0) return;
    std::vector<int> candidates;
    for (int i = 0; i < static_cast<int>(s.people.size()); ++i)
        for (uid_t user : MaySave)
            if (s.people[i].user == user) candidates.push_back(i);
    for (std::size_t i = candidates.size(); i > 1; --i) std::swap(candidates[i - 1], candidates[draw.Below(i)]);
    s.saver = -1;
    for (int i : candidates) {
        if (MaySaveIt(s.people[i], file)) {
            s.saver = i;
            return;
        }
    }
}

bool SetAttribute(const fs::path& path, const char* name, const std::string& value) {
    return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// Makes the file and its folder under Root, and the saver's state folder State with its folder
// of kept copies: false with Why where the file system will not hold them.
bool Prepare(const Situation& s, const fs::path& root, const fs::path& state, uid_t saver, gid_t saversGroup,
             std::string& why) {
    const fs::path files = root / "files";
    const fs::path kept = state / "delk/kept";
    fs::create_directories(files);
    fs::create_directories(kept);
    for (const fs::path& folder : {state, state / "delk", kept}) {
        if (::chown(folder.c_str(), saver, saversGroup) != 0 || ::chmod(folder.c_str(), 0755) != 0) {
            why = "folder of the saver's: " + std::string(std::strerror(errno));
            return false;
        }
    }
    const bool beside = s.folder == Folder::Beside || s.folder == Folder::BesideSetGid ||
                        s.folder == Folder::BesideSticky || s.folder == Folder::BesideDefaultAcl;
    const fs::path copies = beside ? files : kept;
    ::chmod(files.c_str(), beside ? 0777 : 0755);
    if (s.folder == Folder::BesideSetGid || s.folder == Folder::KeptSetGid) {
        if (::chown(copies.c_str(), beside ? 0 : saver, FolderGroup) != 0 ||
            ::chmod(copies.c_str(), beside ? 02777 : 02755) != 0) {
            why = "set-group-id folder: " + std::string(std::strerror(errno));
            return false;
        }
    }
    if (s.folder == Folder::BesideSticky) ::chmod(files.c_str(), 01777);
    if (!s.folderAcl.empty() && !SetAttribute(copies, DefaultAcl, s.folderAcl)) {
        why = "a default ACL: " + std::string(std::strerror(errno));
        return false;
    }
    const fs::path file = files / "p.qil";
    TestFiles::WriteBytes(file, "old");
    ::removexattr(file.c_str(), AccessAcl);  // the one a folder's default ACL gave
    if (::chown(file.c_str(), Owner, FileGroup) != 0 || ::chmod(file.c_str(), s.mode) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (!s.acl.empty() && !SetAttribute(file, AccessAcl, s.acl)) {
        why = "an ACL: " + std::string(std::strerror(errno));
        return false;
    }
    return true;
}

// In a child process: becomes the saver of File, with its umask, its state folder, and the calls
// that fail or read forged bytes in the trial; false where it cannot.
bool BecomeTheSaver(const Situation& s, const Trial& trial, const fs::path& file, const fs::path& state) {
    if (s.saver >= 0 && !MadeUpUsers::Become(s.people[s.saver].user, s.people[s.saver].groups)) return false;
    ::umask(s.umask);
    ::setenv("XDG_STATE_HOME", state.c_str(), 1);
    if (!s.forged.empty()) ForgedAclReads::Show(s.forged);
    if (trial.fileAclReadError) {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) return false;
        ForgedAclReads::Answer(trial.fileAclReadError);
        ForgedAclReads::OnlyFor(st.st_dev, st.st_ino);
    }
    if (trial.statfsError && !FailingCalls::Fail(SYS_fstatfs, trial.statfsError)) return false;
    if (!trial.failError) return true;
    if (trial.failCalls.empty()) return FailingCalls::FailAttributeCalls(trial.failError);
    for (const long call : trial.failCalls)
        if (!FailingCalls::Fail(call, trial.failError)) return false;
    return true;
}

// Keeps a copy of the file as the saver, as a save in place does before its first write, and
// leaves it as a kill would. The copy's path, empty where none was made.
std::string KeepACopy(const Situation& s, const Trial& trial, const fs::path& root, const fs::path& state) {
    const fs::path file = root / "files/p.qil";
    int ends[2];
    if (::pipe(ends) != 0) return {};
    const int status = MadeUpUsers::StatusInChild([&] {
        ::close(ends[0]);
        if (!BecomeTheSaver(s, trial, file, state)) return 2;
        const int fd = ::open(file.c_str(), O_RDWR);
        struct stat st {};
        auto* kept = new FileIO::Detail::KeptCopy;  // never destroyed: the copy stays
        if (fd < 0 || ::fstat(fd, &st) != 0 || kept->Make(fd, file.string(), st) != 0) return 1;
        const std::string& path = kept->Path();
        return ::write(ends[1], path.data(), path.size()) == static_cast<ssize_t>(path.size()) ? 0 : 1;
    });
    ::close(ends[1]);
    std::string path(4096, '\0');
    const ssize_t n = ::read(ends[0], path.data(), path.size());
    ::close(ends[0]);
    path.resize(status == 0 && n > 0 ? static_cast<std::size_t>(n) : 0);
    return path;
}

// Saves the file as the saver does, through the program's own save; false where it could not
// act as the saver. The save itself may fail: what it left is checked all the same.
bool SaveAsTheSaver(const Situation& s, const Trial& trial, const fs::path& root, const fs::path& state) {
    return MadeUpUsers::StatusInChild([&] {
               if (!BecomeTheSaver(s, trial, root / "files/p.qil", state)) return 2;
               FileIO::WriteFileAtomically((root / "files/p.qil").string(), "new");
               return 0;
           }) == 0;
}

bool InGroup(const Person& p, gid_t group) {
    return std::find(p.groups.begin(), p.groups.end(), group) != p.groups.end();
}

// Whether P, who reads the file, must read the copy too. With ordinary permissions, where the
// copy keeps ACLs, all must but the members of a copy's group that is not the file's: on the
// file they may read as others, where a group the file names may not, and the copy lets its
// group do only what every such group may. Where it keeps none, the copy has the file's group
// and its mode where the saver is in that group: then all must but the file's owner where
// another user saves. Where the saver cannot see the file's ACL, the copy is its owner's alone.
bool MustReadTheCopy(const Situation& s, const Trial& trial, const Person& p, const struct stat& copy) {
    if (!s.ordinary || !trial.SeesAcls() || !s.forged.empty()) return false;
    if (trial.copiesKeepAcls) return copy.st_gid == FileGroup || !InGroup(p, copy.st_gid);
    const Person* saver = s.saver < 0 ? nullptr : &s.people[s.saver];
    return s.acl.empty() && saver && InGroup(*saver, FileGroup) && (p.user != Owner || saver->user == Owner);
}

// A file's owner, group, mode and ACL, after What.
std::string FileText(const fs::path& path, const char* what = "file") {
    struct stat st {};
    ::stat(path.c_str(), &st);
    std::ostringstream text;
    text << what << " " << st.st_uid << ":" << st.st_gid << " mode " << std::oct << (st.st_mode & 07777) << std::dec
         << ", ACL " << AclText(Attribute(path, AccessAcl));
    return text.str();
}

std::string CopyText(const fs::path& copy) { return FileText(copy, "copy"); }

// The path Path under From has under To.
fs::path Under(const fs::path& path, const fs::path& from, const fs::path& to) {
    return to / fs::relative(path, from);
}

// Draws and checks the trial's situations: the files in folders under Base, which the saver
// sees under SaversBase where it is given (a FUSE mount of Base), the savers' state folders under
// StateBase. Who may do what is asked under Base. The faults found, each told with its situation;
// Skipped is set where the file system cannot hold what a situation needs.
std::vector<std::string> Attack(const Trial& trial, const fs::path& base, const fs::path& stateBase,
                                std::string& skipped, const fs::path& saversBase = {}) {
    std::vector<std::string> faults;
    Draw draw(trial.seed);
    const char* what[] = {"reads", "writes"};
    for (int n = 0; n < trial.count && faults.size() < 10; ++n) {
        Situation s = DrawSituation(draw, trial);
        const fs::path root = base / std::to_string(n);
        const fs::path state = stateBase / std::to_string(n);
        const fs::path saversRoot = (saversBase.empty() ? base : saversBase) / std::to_string(n);
        std::string why;
        const uid_t firstSaver = trial.keptFolderOnly ? MaySave[0] : 0;
        if (!Prepare(s, root, state, firstSaver, firstSaver, why)) {
            skipped = "this file system keeps no " + why;
            return faults;
        }
        ChooseSaver(draw, s, saversRoot / "files/p.qil");
        if (trial.keptFolderOnly && s.saver < 0) continue;  // the superuser writes beside the file
        const uid_t saver = s.saver < 0 ? 0 : s.people[s.saver].user;
        const gid_t saversGroup = s.saver < 0 ? 0 : s.people[s.saver].groups[0];
        fs::remove_all(root);
        fs::remove_all(state);
        if (!Prepare(s, root, state, saver, saversGroup, why)) {
            skipped = "this file system keeps no " + why;
            return faults;
        }
        if (trial.forgedReads && !s.acl.empty()) s.forged = Forge(draw, s.acl);
        const fs::path file = root / "files/p.qil";
        fs::path copy = KeepACopy(s, trial, saversRoot, state);
        if (!copy.empty() && copy.parent_path() == saversRoot / "files") copy = Under(copy, saversRoot, root);
        if (copy.empty()) {
            faults.push_back("no copy made: " + Describe(s));
            continue;
        }
        if (trial.keptFolderOnly && copy.parent_path() != state / "delk/kept")
            faults.push_back("the copy is not in the folder of kept copies: " + copy.string());
        struct stat copied {};
        ::stat(copy.c_str(), &copied);
        const std::string copyText = CopyText(copy);
        std::vector<int> onFileBefore;
        for (const Person& p : s.people) {
            const int may = MayDo(p, file, copy);
            onFileBefore.push_back(may < 0 || may >= 16 ? -1 : may & 3);
            if (onFileBefore.back() < 0) {
                faults.push_back("user " + std::to_string(p.user) + " could not be acted as");
                continue;
            }
            // Through a share, the saver is held to what the share lets it do, which may be more
            // than the folder below lets it (bindfs asks the mode it shows): it saw the content.
            int mayOnFile = may;
            if (trial.throughFuse && s.saver >= 0 && p.user == s.people[s.saver].user)
                mayOnFile = MayDo(p, saversRoot / "files/p.qil", copy);
            for (int how = 0; how < 2; ++how) {
                const bool onFile = mayOnFile >> how & 1;
                const bool onCopy = may >> (how + 2) & 1;
                std::string fault;
                if (onCopy && !onFile) fault = " the copy, not the file";
                if (how == 0 && onFile && !onCopy && MustReadTheCopy(s, trial, p, copied))
                    fault = " the file, not the copy";
                if (!fault.empty())
                    faults.push_back("user " + std::to_string(p.user) + " " + what[how] + fault + "\n  " + Describe(s) +
                                     "\n  " + copyText);
            }
        }
        fs::remove(copy);
        if (!SaveAsTheSaver(s, trial, saversRoot, state)) faults.push_back("the saver could not be acted as: " + Describe(s));
        for (std::size_t i = 0; i < s.people.size(); ++i) {
            const int may = MayDo(s.people[i], file, copy);
            if (onFileBefore[i] < 0 || may < 0 || (may & 3) == onFileBefore[i]) continue;
            for (int how = 0; how < 2; ++how) {
                const bool before = onFileBefore[i] >> how & 1;
                if (before == static_cast<bool>(may >> how & 1)) continue;
                faults.push_back("user " + std::to_string(s.people[i].user) + (before ? " no longer " : " now ") +
                                 what[how] + " the file after the save\n  " + Describe(s) + "\n  " + FileText(file));
            }
        }
        fs::remove_all(root);
        fs::remove_all(state);
    }
    return faults;
}

class KeptCopyAccess : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the made-up users";
    }
    TestFiles::ScratchFolder dir{"keptaccess"};

    void Check(const Trial& trial, const fs::path& base, const fs::path& saversBase = {}) {
        std::string skipped;
        for (const std::string& fault : Attack(trial, base / "files", base / "states", skipped, saversBase))
            ADD_FAILURE() << fault;
        if (!skipped.empty()) GTEST_SKIP() << skipped;
    }
};

}  // namespace

TEST_F(KeptCopyAccess, NoOneGainsAndReadersOfOrdinaryFilesKeepReading) {
    Check({.seed = 20261214, .count = 400}, dir.path);
}

// The copy's ACL cannot be given, or the file's cannot be read (the call fails as a device or
// a security module fails it).
TEST_F(KeptCopyAccess, NoOneGainsWhereTheCopysAclCannotBeGiven) {
    Check({.seed = 1214, .count = 60, .failError = EPERM}, dir.path / "eperm");
    Check({.seed = 1215, .count = 60, .failError = EIO}, dir.path / "eio");
    Check({.seed = 1216, .count = 60, .failError = EIO, .failCalls = {SYS_fgetxattr}}, dir.path / "unread");
}

// The ACL calls answer "not supported", as on a network share or a FUSE file system that
// applies ACLs it does not show, while the kernel applies the real ones, a folder's default ACL
// given to new files included.
TEST_F(KeptCopyAccess, NoOneGainsWhereTheAclCallsAreNotSupported) {
    Check({.seed = 60, .count = 300, .failError = EOPNOTSUPP, .failCalls = {}}, dir.path);
}

// The saver reads the file's ACL as bytes that are no ACL (a FUSE file system may show what it
// likes) while the kernel applies the real one.
TEST_F(KeptCopyAccess, NoOneGainsWhereTheFilesAclReadsAsNoAcl) {
    Check({.seed = 61, .count = 100, .forgedReads = true}, dir.path);
}

// Only the saver's reads of the file's ACL answer "not supported"; the copy's ACL calls work. A
// copy given rights from the file's mode would let in a member of its group whom the ACL shuts out.
TEST_F(KeptCopyAccess, NoOneGainsWhereOnlyTheFilesAclReadIsNotSupported) {
    Check({.seed = 62, .count = 200, .fileAclReadError = EOPNOTSUPP}, dir.path);
}

// Only the copy's ACL calls fail, in folders with a default ACL: a mode with group bits would
// raise the mask of the entries the copy took from its folder.
TEST_F(KeptCopyAccess, NoOneGainsWhereOnlyTheCopysAclCallsFail) {
    Check({.seed = 63, .count = 200, .failError = EOPNOTSUPP, .failCalls = {SYS_fsetxattr, SYS_fremovexattr},
           .defaultAclFolders = true},
          dir.path);
}

// The saver cannot tell the kind of any file system: every file that shows no ACL may have one.
TEST_F(KeptCopyAccess, NoOneGainsWhereTheKindOfFileSystemCannotBeTold) {
    Check({.seed = 64, .count = 200, .statfsError = EIO}, dir.path);
}

// The saver works through a real FUSE mount of the files' folder that shows no ACL (bindfs), as
// through a network share; who may do what is asked of the folder below, as its server applies it.
TEST_F(KeptCopyAccess, NoOneGainsThroughAFuseMountThatShowsNoAcl) {
    const fs::path files = dir.path / "fuse" / "files";
    fs::create_directories(files);
    // No cache of names or attributes: each situation makes its files anew under the same names.
    const BindfsMount mount(files, dir.path / "share", "attr_timeout=0,entry_timeout=0,negative_timeout=0");
    if (!mount.Why().empty()) GTEST_SKIP() << mount.Why();
    Check({.seed = 65, .count = 150, .throughFuse = true}, dir.path / "fuse", dir.path / "share");
}

// The folder of kept copies lies on a file system without ACLs (ramfs), mounted in a mount
// namespace of a child's own; the faults it finds come back through a pipe.
TEST_F(KeptCopyAccess, NoOneGainsWhereTheFolderOfKeptCopiesKeepsNoAcl) {
    const fs::path base = dir.path / "ramfs";
    fs::create_directories(base);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const int status = MadeUpUsers::StatusInChild([&] {
        ::close(ends[0]);
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("delk-test", base.c_str(), "ramfs", 0, "mode=0755") != 0)
            return 2;
        std::string skipped;
        std::string told;
        for (const std::string& fault : Attack({.seed = 4242, .count = 200, .copiesKeepAcls = false, .keptFolderOnly = true}, dir.path / "files", base,
                   skipped))
            told += fault + '\0';
        if (!skipped.empty()) told = "skipped: " + skipped + '\0';
        for (std::size_t at = 0; at < told.size();) {
            const ssize_t n = ::write(ends[1], told.data() + at, told.size() - at);
            if (n <= 0) return 1;
            at += static_cast<std::size_t>(n);
        }
        return 0;
    });
    ::close(ends[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) told.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    if (status == 2) GTEST_SKIP() << "no ramfs can be mounted here";
    ASSERT_EQ(status, 0);
    for (std::size_t at = 0; at < told.size();) {
        const std::size_t end = told.find('\0', at);
        const std::string fault = told.substr(at, end - at);
        if (fault.rfind("skipped: ", 0) == 0) GTEST_SKIP() << fault;
        ADD_FAILURE() << fault;
        at = end + 1;
    }
}
