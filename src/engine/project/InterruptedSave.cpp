/*
 * Builds the messages shown when a file is read after saves of it were interrupted. It asks FileIO
 * what such saves left beside the file, then writes one notice for each kept copy of the old
 * content and one for each temporary in the three lists, naming each by its full path. The
 * kept-copy notice ends with advice from a function pointer; the one-argument overload supplies
 * the advice for a project file. Nothing is removed here.
 */
#include "project/InterruptedSave.h"

#include <filesystem>
#include <system_error>

#include "files/FileIO.h"

namespace DELK {

namespace {

// If std::filesystem::absolute fails, the path as given is returned, so a notice can still name
// the file.
std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

std::string ProjectCopyAdvice(const std::string& quotedFile) {
    return "If the project is not as it should be, open that copy and save it as " + quotedFile +
           "; once the project is right, delete the copy.";
}

}  // namespace

std::vector<std::string> InterruptedSaveNotices(const std::string& path, KeptCopyAdvice advice) {
    const FileIO::SaveLeftOvers left = FileIO::LeftOversOfInterruptedSaves(path);
    std::vector<std::string> notices;
    // The file's name is quoted once here; it is reused in every notice and passed to the advice.
    const std::string file = "\"" + FullPath(path) + "\"";
    for (const std::string& copy : left.keptCopies)
        notices.push_back("A save of " + file + " was interrupted before it finished, so the file may hold neither " +
                          "its old nor its new content. Its old content is kept in \"" + FullPath(copy) + "\". " +
                          advice(file));
    // The three lists of temporaries get the same sentence, which differs only in what the
    // temporary is named like.
    const auto tell = [&](const std::vector<std::string>& temporaries, const std::string& namedLike) {
        for (const std::string& temporary : temporaries)
            notices.push_back("\"" + FullPath(temporary) + "\" is named like " + namedLike + " of " + file +
                              " that was interrupted, but it is not certain that this program wrote it, so it was " +
                              "left as it is. Open it to see what it holds, and delete it once it is not needed.");
    };
    // Notices come in a fixed order: kept copies, then new-content temporaries, then old-content
    // temporaries, then the unsure ones.
    tell(left.temporaries, "the new content of a save");
    tell(left.oldContentTemporaries, "a copy of the old content that was being kept by a save");
    tell(left.unsureTemporaries, "the new content or a copy of the old content of a save");
    return notices;
}

std::vector<std::string> InterruptedSaveNotices(const std::string& path) {
    return InterruptedSaveNotices(path, ProjectCopyAdvice);
}

}  // namespace DELK
