#include "project/ProjectFile.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "files/FileIO.h"
#include "project/ProjectDescription.h"
#include "project/ProjectFileValues.h"
#include "text/NumberText.h"
#include "text/TextEncoding.h"
#include "text/Utilities.h"

namespace Utilities {

std::string CommaToPoint(float value) { return CommaToPoint(NumberText::FloatText(value)); }

std::string CommaToPoint(int16_t value) { return NumberText::IntText(value); }

std::string CommaToPoint(std::string_view text) {
    std::string s(text);
    if (const auto comma = s.find(','); comma != std::string::npos) s[comma] = '.';
    return s;
}

}  // namespace Utilities

namespace DELK {

namespace {

// Run-time error numbers of a read that goes wrong.
constexpr int kOverflow = 6;
constexpr int kTypeMismatch = 13;
constexpr int kInputPastEnd = 62;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// ---- writing ----------------------------------------------------------------------------

// " 1 ": a blank where the minus sign would stand, the digits and a blank.
std::string PrintedInteger(int16_t value) {
    const std::string digits = NumberText::IntText(value);
    return value < 0 ? digits + " " : " " + digits + " ";
}

// A text that stands on one line of the file: a line break inside it would shift every value
// after it.
using Utilities::OneLine;

// The description as it is written: re-flowed, and with a trailing blank on a line that would
// otherwise read back as a delimiter of the block (an "##EndDesc##" line anywhere, an
// "##StartDesc##" line first), so that every value after the block stays where it belongs.
std::string DescriptionAsWritten(std::string description) {
    Utilities::ReformatDescription(description);
    std::string guarded;
    bool first = true;
    for (std::string_view line : Utilities::SplitLines(description)) {
        if (!first) guarded += Utilities::CrLf;
        guarded += line;
        if (line == Utilities::EndDescTag || (first && line == Utilities::StartDescTag)) guarded += ' ';
        first = false;
    }
    return guarded;
}

void AppendLine(std::string& out, std::string_view line) {
    out += line;
    out += Utilities::CrLf;
}

std::string FileText(const Document& doc, const std::string& description) {
    std::string out;
    out.reserve(4096 + description.size());
    AppendLine(out, doc.VersionTags[doc.CurVersionTag]);
    AppendLine(out, PrintedInteger(doc.UnitSystem));
    AppendLine(out, PrintedInteger(doc.GradeBasis));
    AppendLine(out, PrintedInteger(doc.UseAUSTable));
    AppendLine(out, OneLine(doc.ProjTitle));
    AppendLine(out, Utilities::StartDescTag);
    AppendLine(out, description);  // one empty line for an empty description
    AppendLine(out, Utilities::EndDescTag);
    VisitProjectFileValues(doc.ProjectParms, [&out](int16_t, ValueForm form, const auto& field) {
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>) {
            AppendLine(out, OneLine(field));
        } else if constexpr (std::is_same_v<Field, int16_t>) {
            AppendLine(out, form == ValueForm::PrintedInteger ? PrintedInteger(field)
                                                              : Utilities::CommaToPoint(field));
        } else {
            AppendLine(out, Utilities::CommaToPoint(field));
        }
    });
    return out;
}

// The number of the first record value that has no number text (an infinity or not a
// number): written as "--" it would make a file that no open can read back.
std::optional<int> FirstValueWithoutNumberText(const ProjectRecord& record) {
    std::optional<int> found;
    int valueNumber = 0;
    VisitProjectFileValues(record, [&](int16_t, ValueForm, const auto& field) {
        ++valueNumber;
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, float>) {
            if (!found && !std::isfinite(field)) found = valueNumber;
        }
    });
    return found;
}

// ---- reading ----------------------------------------------------------------------------

// The lines of a file one at a time, as UTF-8 texts without their line ends (CR LF, LF or a
// lone CR); a byte-order mark at the start is dropped. Nothing is split out ahead of the
// reader, so a file of millions of lines costs nothing before its first fault is found.
class FileLines {
public:
    explicit FileLines(std::string_view bytes) : splitter_(WithoutBom(bytes)) {}

    std::optional<std::string> Next() {
        const auto line = splitter_.Next();
        if (!line) return std::nullopt;
        ++read_;
        return TextEncoding::LineToUtf8(*line);
    }
    // The description block, its kept lines as UTF-8 (Utilities::ReadDescription).
    bool ReadDescription(std::string& description, std::size_t& longestLine,
                         const std::function<void(std::string_view)>& doneWith) {
        return Utilities::ReadDescription(splitter_, description, read_, &longestLine, doneWith);
    }
    std::size_t Read() const { return read_; }
    // Bytes not yet handed out.
    std::size_t Remaining() const { return splitter_.Remaining(); }

private:
    static std::string_view WithoutBom(std::string_view bytes) {
        if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) bytes.remove_prefix(kUtf8Bom.size());
        return bytes;
    }
    Utilities::LineSplitter splitter_;
    std::size_t read_ = 0;
};

// The first field of the first line: leading blanks skipped, up to a comma or the line end.
std::string_view FirstField(std::string_view line) {
    const auto begin = line.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    line.remove_prefix(begin);
    return line.substr(0, line.find(','));
}

std::string_view TrimBlanksAndTabs(std::string_view s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A line that holds one number and nothing else but blanks around it: an optional sign,
// digits with an optional decimal point, an optional exponent ("1.5E-05").
bool IsNumberText(std::string_view s) {
    std::size_t i = 0;
    const auto digitsFrom = [&s, &i] {
        const std::size_t start = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - start;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantissa = digitsFrom();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digitsFrom();
    }
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digitsFrom() == 0) return false;
    }
    return i == s.size();
}

// Reads the lines of one project file into a document, stopping at the first fault.
class ProjectFileReader {
public:
    // The file's bytes in a buffer of their own: the pages of the description's bytes are given
    // back to the system as it is read, so that a description of megabytes and the file never
    // stand whole in memory together.
    ProjectFileReader(const std::string& path, std::string& bytes) : path_(path), bytes_(bytes), lines_(bytes) {}

    const ProjectFileResult& Result() const { return result_; }
    std::size_t DescriptionLongestLine() const { return descriptionLongestLine_; }

    bool Read(Document& doc, int16_t version) {
        lines_.Next();  // the tag, already checked
        if (!ReadNumber(doc.UnitSystem, "the unit system")) return false;
        if (version > FormatDELK102 && !ReadNumber(doc.GradeBasis, "the strength basis")) return false;
        if (version >= FormatDELK105 && !ReadNumber(doc.UseAUSTable, "the Australian-table flag"))
            return false;
        if (!ReadText(doc.ProjTitle, "the title")) return false;
        if (doc.UnitSystem < 0 || doc.UnitSystem > 1) doc.UnitSystem = 0;

        // The description is at most the rest of the file, and one more byte a line where
        // lines end in a lone CR or LF (at most half the rest for lines of one character):
        // sized once, a description of many megabytes never stands twice in memory while it
        // grows. Only the pages written are taken from the system.
        const std::size_t rest = lines_.Remaining();
        doc.ProjDescription.reserve(rest + rest / 2);
        const auto giveBack = [this](std::string_view read) {
            FileIO::ReleasePages(bytes_.data() + (read.data() - bytes_.data()), read.size());
        };
        if (!lines_.ReadDescription(doc.ProjDescription, descriptionLongestLine_, giveBack)) {
            return Fail(kInputPastEnd, "the file ends before the \"" +
                                           std::string(Utilities::EndDescTag) + "\" line");
        }
        if (doc.ProjDescription.capacity() > 2 * doc.ProjDescription.size() + 4096) doc.ProjDescription.shrink_to_fit();

        int valueNumber = 0;
        VisitProjectFileValues(doc.ProjectParms, [&](int16_t since, ValueForm, auto& field) {
            ++valueNumber;
            if (failed_ || version < since) return;
            const std::string what = "value " + std::to_string(valueNumber) + " of the record";
            using Field = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Field, std::string>) {
                ReadText(field, what);
            } else {
                ReadNumber(field, what);
            }
        });
        return !failed_;
    }

private:
    bool ReadText(std::string& field, const std::string& what) {
        auto line = lines_.Next();
        if (!line) return Fail(kInputPastEnd, "the file ends before " + what);
        field = std::move(*line);
        return true;
    }

    template <class Number>
    bool ReadNumber(Number& field, const std::string& what) {
        const auto line = lines_.Next();
        if (!line) return Fail(kInputPastEnd, "the file ends before " + what);
        const std::string_view text = TrimBlanksAndTabs(*line);
        // A message quotes only the start of an offending value: a line may be megabytes long.
        const std::string quoted = Utilities::QuotedPrefix(text);
        if (!IsNumberText(text)) {
            return Fail(kTypeMismatch, "\"" + quoted + "\" is not a number (" + what + ")");
        }
        const double value = NumberText::Val(text);
        std::optional<Number> narrowed;
        if constexpr (std::is_same_v<Number, int16_t>) {
            narrowed = NumberText::ToInt16(value);
        } else {
            narrowed = NumberText::ToFloat(value);
        }
        if (!narrowed) {
            return Fail(kOverflow, quoted + " is too large for " + what);
        }
        field = *narrowed;
        return true;
    }

    // The line at fault is the one just read, or the one after the last when the file ended.
    bool Fail(int errorNumber, const std::string& reason) {
        failed_ = true;
        const std::size_t line = lines_.Read() + (errorNumber == kInputPastEnd ? 1 : 0);
        result_.ok = false;
        result_.errorNumber = errorNumber;
        result_.message = "Project file \"" + path_ + "\", line " + std::to_string(line) + ": " +
                          reason + ".";
        return false;
    }

    const std::string& path_;
    std::string& bytes_;
    FileLines lines_;
    bool failed_ = false;
    std::size_t descriptionLongestLine_ = 0;
    ProjectFileResult result_;
};

ProjectFileResult FileFailure(const FileIO::Result& io) {
    ProjectFileResult result;
    result.errorNumber = io.errorNumber;
    result.message = io.message;
    return result;
}

ProjectFileResult Refused() {
    ProjectFileResult result;
    result.formatRefused = true;
    result.message = InvalidFormatMessage;
    return result;
}

// The tag check on the head of a file: sets doc.FileVersion when the tag is known.
ProjectFileResult CheckTag(Document& doc, const std::string& path, std::string_view head) {
    const auto firstLine = FileLines(head).Next();
    if (!firstLine) {
        ProjectFileResult result;
        result.errorNumber = kInputPastEnd;
        result.message = "Project file \"" + path + "\", line 1: the file is empty.";
        return result;
    }
    const auto version = FormatVersionOfTag(doc, FirstField(*firstLine));
    if (!version) return Refused();
    doc.FileVersion = *version;
    ProjectFileResult result;
    result.ok = true;
    return result;
}

// Reads the file when its head carries a known tag, and only then reads on. The tag check's
// outcome is in tag; read.ok is false for a file that cannot be read or whose tag is refused.
FileIO::ReadResult ReadTaggedFile(Document& doc, const std::string& path, ProjectFileResult& tag) {
    FileIO::ReadOptions options;
    options.acceptHead = [&](std::string_view head) {
        tag = CheckTag(doc, path, head);
        return tag.ok;
    };
    return FileIO::ReadFile(path, options);
}

// Gives each file value of the record the value a new record holds; FileNew then fills those
// it has defaults for. What FileNew leaves alone (the estimator's and the standard table's
// picks) would otherwise carry over from the project open before.
void ResetFileValues(ProjectRecord& record) {
    ProjectRecord fresh;
    std::vector<std::variant<int16_t*, float*, std::string*>> freshValues;
    VisitProjectFileValues(fresh, [&freshValues](int16_t, ValueForm, auto& field) { freshValues.push_back(&field); });
    std::size_t i = 0;
    VisitProjectFileValues(record, [&](int16_t, ValueForm, auto& field) {
        using Field = std::decay_t<decltype(field)>;
        field = *std::get<Field*>(freshValues[i++]);
    });
}

}  // namespace

std::optional<int16_t> FormatVersionOfTag(const Document& doc, std::string_view tag) {
    for (int index = doc.CurVersionTag; index >= 1; --index) {
        if (tag == doc.VersionTags[index]) return static_cast<int16_t>(100 + index);
    }
    return std::nullopt;
}

std::string ProjectFileText(const Document& doc) {
    return FileText(doc, DescriptionAsWritten(doc.ProjDescription));
}

ProjectFileResult FileSave(Document& doc, const std::string& path, History& history) {
    history.AddHistory("Saving: " + path);
    if (const auto bad = FirstValueWithoutNumberText(doc.ProjectParms)) {
        ProjectFileResult result;
        result.errorNumber = kOverflow;
        result.message = "Project file \"" + path + "\" not saved: value " + std::to_string(*bad) +
                         " of the record is not a number that can be written.";
        return result;
    }
    std::string description = DescriptionAsWritten(doc.ProjDescription);
    const auto written = FileIO::WriteFileAtomically(path, FileText(doc, description));
    if (!written.ok) return FileFailure(written);
    doc.ProjDescription = std::move(description);
    doc.ProjFileName = path;
    doc.ProjFileStamp = written.stamp;
    doc.ProjSaved = FlagTrue;
    ProjectFileResult result;
    result.ok = true;
    if (written.inPlace) {
        result.note = "Written where it stands, as " + written.inPlaceReason + ": " + path;
        history.AddHistory(result.note);
    }
    return result;
}

bool ChangedSinceOpened(const Document& doc, const std::string& path) {
    if (path != doc.ProjFileName || !doc.ProjFileStamp.known) return false;
    const FileIO::FileStamp now = FileIO::StampOf(path);
    return now.known && now != doc.ProjFileStamp;
}

std::string ChangedSinceOpenedQuestion(const std::string& path) {
    return "The file \"" + path +
           "\" was changed by another program since it was opened or saved here.\r\n"
           "Overwrite it with the project as it is in this program?";
}

ProjectFileResult CheckProjectFileFormat(Document& doc, const std::string& path) {
    ProjectFileResult tag;
    const auto read = ReadTaggedFile(doc, path, tag);
    return read.ok || read.headRefused ? tag : FileFailure(read);
}

bool OpenMayTakeLong(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const std::uintmax_t bytes = std::filesystem::file_size(path, error);
    return !error && bytes >= SlowOpenBytes;
}

ProjectFileResult FileOpen(Document& doc, std::string path, const DesignDefaults& defaults,
                           const Catalogues& catalogues, int16_t defaultUnits,
                           int16_t defaultSteelStrength, History& history, OpenedFor purpose) {
    // The open project stays as it is until the file is there and names a format this
    // program reads: a missing, unreadable or foreign file costs the user nothing.
    Document probe;
    ProjectFileResult tag;
    auto read = ReadTaggedFile(probe, path, tag);
    if (!read.ok) {
        history.AddHistory("Opening: " + path);
        return read.headRefused ? tag : FileFailure(read);
    }

    // Every value the file may lack starts from a new project's, whatever was open before.
    ResetFileValues(doc.ProjectParms);
    FileNew(doc, defaults, catalogues, defaultUnits, defaultSteelStrength, FileNewBeforeOpen, history);
    history.AddHistory("Opening: " + path);

    // Whatever goes wrong from here leaves this new project, under no file's name, so that a
    // later save cannot write it over the file that failed.
    const auto failed = [&doc](ProjectFileResult result) {
        doc.ProjFileName = "Untitled";
        result.projectReplaced = true;
        return result;
    };

    Document opened = doc;
    opened.FileVersion = probe.FileVersion;
    // Before the reader, which gives the buffer's pages back as it goes.
    opened.ProjFileStamp = purpose == OpenedFor::Editing ? FileIO::StampOfBytes(read.bytes) : FileIO::FileStamp{};
    ProjectFileReader reader(path, read.bytes);
    if (!reader.Read(opened, opened.FileVersion)) return failed(reader.Result());

    opened.ProjFileName = std::move(path);
    opened.ProjSaved = FlagTrue;
    opened.ProjEmpty = FlagFalse;
    opened.ProjHasData = FlagTrue;
    doc = std::move(opened);
    ProjectFileResult result;
    result.ok = true;
    result.projectReplaced = true;
    result.descriptionLongestLine = reader.DescriptionLongestLine();
    return result;
}

}  // namespace DELK
