// What interrupted saves of a project left is told with the full paths and what to do, and each
// kind of file gets its own advice about a kept copy.
#include "project/InterruptedSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "files/FileIO.h"
#include "files/SaveTemporaries.h"

namespace fs = std::filesystem;

// Places one kind of leftover at a time beside pillar.qil. It then compares the notices from both
// overloads of InterruptedSaveNotices with the exact expected texts.
TEST(InterruptedSave, EachLeftOverIsToldWithItsFullPathAndWhatToDo) {
    TestFiles::ScratchFolder dir{"interrupted"};
    const std::string file = dir.File("pillar.qil");
    TestFiles::WriteBytes(file, "torn");
    // Named as a kept copy of pillar.qil; the same pattern for other.qil must produce nothing for
    // pillar.qil.
    const std::string copy = dir.File(".~delk-kept-Ab12Cd-pillar.qil");
    // A name made of the file's save-temporary prefix plus a suffix, which the notice treats as
    // either new content or a copy of old content.
    const std::string temporary = FileIO::SaveTemporaryPrefix(file) + "Zz9Yx8";
    const std::string quoted = "\"" + file + "\"";
    const std::string copyNotice = "A save of " + quoted + " was interrupted before it finished, so the file may hold "
                                   "neither its old nor its new content. Its old content is kept in \"" + copy + "\". ";
    const std::string projectAdvice =
        "If the project is not as it should be, open that copy and save it as " + quoted +
        "; once the project is right, delete the copy.";
    const auto temporaryNotice = [&](const std::string& name, const std::string& namedLike) {
        return "\"" + name + "\" is named like " + namedLike + " of " + quoted +
               " that was interrupted, but it is not certain that this program wrote it, so it was left as it is. "
               "Open it to see what it holds, and delete it once it is not needed.";
    };
    // Names the program gives now, on files it cannot prove its own (another user's).
    const std::string newContent = FileIO::Detail::MarkedName(file, FileIO::Detail::Holds::NewContent);
    const std::string oldContent = FileIO::Detail::MarkedName(file, FileIO::Detail::Holds::OldContent);
    // Advice for the second overload. Only the kept-copy notice changes with it; temporary notices
    // are the same under both.
    const auto otherAdvice = [](const std::string& quotedFile) { return "Put it back as " + quotedFile + "."; };
    const struct {
        const char* what;
        std::vector<std::string> left;  // files beside the project
        std::vector<std::string> project;
        std::vector<std::string> other;  // with another kind of file's advice
    } cases[] = {
        {"nothing left", {}, {}, {}},
        {"another file's copy", {dir.File(".~delk-kept-Ab12Cd-other.qil")}, {}, {}},
        {"a kept copy", {copy}, {copyNotice + projectAdvice}, {copyNotice + "Put it back as " + quoted + "."}},
        {"an earlier version's temporary not provably the program's", {temporary},
         {temporaryNotice(temporary, "the new content or a copy of the old content of a save")},
         {temporaryNotice(temporary, "the new content or a copy of the old content of a save")}},
        {"another user's temporary of new content", {newContent},
         {temporaryNotice(newContent, "the new content of a save")},
         {temporaryNotice(newContent, "the new content of a save")}},
        {"another user's temporary of old content", {oldContent},
         {temporaryNotice(oldContent, "a copy of the old content that was being kept by a save")},
         {temporaryNotice(oldContent, "a copy of the old content that was being kept by a save")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : c.left) {
            TestFiles::WriteBytes(name, "left");
            // Each leftover is made one this process cannot prove its own. As root, it is given to
            // another owner id; otherwise its permissions are removed. The kept copy is still
            // reported under these conditions.
            if (::geteuid() == 0) {
                ASSERT_EQ(::chown(name.c_str(), 44007, 44007), 0);
            } else {
                ASSERT_EQ(::chmod(name.c_str(), 0), 0);  // not to be opened: not provably this user's
            }
        }
        EXPECT_EQ(DELK::InterruptedSaveNotices(file), c.project);
        EXPECT_EQ(DELK::InterruptedSaveNotices(file, otherAdvice), c.other);
        // Permissions are restored so the read can show the leftover still holds its content. The
        // file is then removed so the next case starts with only pillar.qil.
        for (const std::string& name : c.left) {
            ::chmod(name.c_str(), 0600);
            EXPECT_EQ(TestFiles::ReadBytes(name), "left") << "never removed";
            fs::remove(name);
        }
    }
}
