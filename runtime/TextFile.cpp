/*
 * Writes text files through a temporary created beside the link-followed target, which is renamed
 * over it on Close, and reads whole files into memory as lines. A writer goes Assign, Rewrite,
 * Write/WriteLn, Close. Close hands the writer to a one-entry FileGroup: Add flushes, syncs and
 * closes the temporary, and Commit keeps hard links of the old targets, renames, puts the old
 * files back on failure and syncs the folders. Reset loads the entire file, and ReadLn,
 * ReadNumbers and ReadInteger then walk lines_ with pos_, building their error texts from AtLine,
 * MissingLine and InsteadOf. One process-wide counter can make writes, flushes and renames fail
 * after a set number of successful steps.
 */
#include "runtime/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "runtime/FileNames.h"
#include "runtime/NumText.h"

namespace rt {
namespace {
// Shared by every writer and group in the process; each successful step lowers it by one until it
// reaches 0.
int g_failAfter = -1;  // test hook: remaining successful writes, -1 = off

std::string errnoText(const std::string& what, const std::string& name) {
    return what + " " + name + ": " + std::strerror(errno);
}

// Keeps the permission bits of the file being replaced; a new file gets 0666 minus the umask.
mode_t newFileMode(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask can only be read by setting it, so it is set to 0 and then put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The test hook: false when this step is to fail.
bool stepSucceeds() {
    if (g_failAfter == 0) {
        // EIO gives errnoText a reason to show for the simulated failure.
        errno = EIO;
        return false;
    }
    if (g_failAfter > 0) --g_failAfter;
    return true;
}

// True when `target` exists and the user may not write it (errno says why): writing it in place
// would be refused, and the rename of a temporary over it would undo its protection.  The
// effective ids decide, as when the file is opened for writing; root may write it.
bool mayNotBeWritten(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return false;  // a new file: its folder decides
    // AT_EACCESS checks with the effective ids.
    return ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0;
}

// Makes renames in `folder` ("" for the working folder) durable, where the file system allows it.
void syncFolder(const std::string& folder) {
    // Failures to open or sync the folder are ignored.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

std::string FollowLinks(const std::string& name) {
    std::string path = name;
    // Bounded at 40 hops, after which ELOOP is raised.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        // A name that is missing or is not a link ends the walk, so a dangling link yields the
        // path it names.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        // Allows at least 255 bytes when st_size is 0; a result that fills the buffer is treated
        // as cut off.
        std::vector<char> buf(std::max<std::size_t>(st.st_size, 255) + 1);
        const ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
        if (n < 0 || std::size_t(n) >= buf.size()) throw FileError(errnoText("Cannot follow the link", name));
        const std::string link(buf.data(), std::size_t(n));
        // A relative link is joined to the folder part of the link that held it.
        path = link.starts_with('/') ? link : ExtractFilePath(path) + link;
    }
    errno = ELOOP;
    throw FileError(errnoText("Cannot follow the link", name));
}

void TextFile::FailWritesAfter(int count) { g_failAfter = count; }

TextFile::~TextFile() {
    // An unclosed writer is abandoned, so the target stays as it was.
    if (mode_ == Mode::Writing) Abandon();
}

void TextFile::Assign(const std::string& name) {
    if (mode_ == Mode::Writing) Abandon();
    mode_ = Mode::Closed;
    lines_.clear();
    pos_ = 0;
    name_ = name;
}

void TextFile::requireMode(Mode m) const {
    if (mode_ != m) throw FileError("File not open for " + std::string(m == Mode::Writing ? "output" : "input"));
}

void TextFile::Rewrite() {
    if (mode_ == Mode::Writing) Abandon();
    mode_ = Mode::Closed;
    if (name_.empty()) throw FileError("No file name assigned");
    // Resolved before the temporary is made, so the temporary lands in the real target's folder
    // and the rename stays on one file system.
    target_ = FollowLinks(name_);
    // Refused before anything is created.
    if (mayNotBeWritten(target_)) throw FileError(errnoText("Cannot write", name_));
    std::string templ = ExtractFilePath(target_) + "." + ExtractFileName(target_) + ".XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    int fd = ::mkstemp(buf.data());
    if (fd < 0) throw FileError(errnoText("Cannot create", name_));
    tempName_ = buf.data();
    ::fchmod(fd, newFileMode(target_));
    // From here on the FILE owns fd; the error path closes the descriptor itself.
    out_ = ::fdopen(fd, "wb");
    if (!out_) {
        ::close(fd);
        ::unlink(tempName_.c_str());
        throw FileError(errnoText("Cannot open", name_));
    }
    mode_ = Mode::Writing;
}

void TextFile::put(const std::string& s) {
    requireMode(Mode::Writing);
    // Each Write or WriteLn counts as one step of the test hook.
    if (!stepSucceeds()) throw FileError("Write error on " + name_);
    if (!s.empty() && std::fwrite(s.data(), 1, s.size(), out_) != s.size())
        throw FileError(errnoText("Write error on", name_));
}

void TextFile::Write(const std::string& s) { put(s); }
void TextFile::WriteLn(const std::string& s) { put(s + "\r\n"); }

void TextFile::Abandon() {
    if (mode_ != Mode::Writing) return;
    if (out_) std::fclose(out_);
    out_ = nullptr;
    ::unlink(tempName_.c_str());
    tempName_.clear();
    mode_ = Mode::Closed;
}

void TextFile::Close() {
    if (mode_ == Mode::Reading) {
        lines_.clear();
        pos_ = 0;
        mode_ = Mode::Closed;
        return;
    }
    if (mode_ != Mode::Writing) return;
    // A lone writer commits through a one-entry group, so a failure raises FileError and the
    // temporary is deleted.
    FileGroup file;
    file.Add(*this);
    file.Commit();
}

std::string TextFile::finishTemporary() {
    requireMode(Mode::Writing);
    std::string error;
    // Flushes and fsyncs before the rename, so the new content is on disk before it replaces the
    // target.
    if (!stepSucceeds() || std::fflush(out_) != 0 || ::fsync(::fileno(out_)) != 0)
        error = errnoText("Cannot write", name_);
    // fclose is always called; the first error met is the one reported.
    if (std::fclose(out_) != 0 && error.empty()) error = errnoText("Cannot write", name_);
    out_ = nullptr;
    std::string temp = std::move(tempName_);
    tempName_.clear();
    // The writer is closed even when finishing fails.
    mode_ = Mode::Closed;
    if (!error.empty()) {
        ::unlink(temp.c_str());
        throw FileError(error);
    }
    return temp;
}

void FileGroup::Add(TextFile& writer) {
    // If finishTemporary throws, no entry is added.
    std::string temp = writer.finishTemporary();
    entries_.push_back({writer.name_, writer.target_, std::move(temp), {}, true});
}

void FileGroup::Commit() {
    replaced_.clear();
    // A second link to each file about to be replaced keeps it, to be put back should a later
    // rename fail.
    for (Entry& e : entries_) {
        const std::string backup = e.temp + ".old";
        // ENOENT means the target is new, so existed is false and restore deletes it. Any other
        // failure leaves no backup, so that file cannot be put back.
        if (::link(e.target.c_str(), backup.c_str()) == 0)
            e.backup = backup;
        else
            e.existed = errno != ENOENT;
    }
    std::size_t done = 0;
    for (; done < entries_.size(); ++done) {
        Entry& e = entries_[done];
        // Stops at the first failure; errno from that rename feeds the message built below.
        if (!stepSucceeds() || ::rename(e.temp.c_str(), e.target.c_str()) != 0) break;
        // Cleared so that Abandon does not delete a file already in place.
        e.temp.clear();
    }
    if (done < entries_.size()) {
        const std::string msg = errnoText("Cannot write", entries_[done].name);
        // Restores the renamed entries; Abandon then deletes the remaining temporaries and every
        // backup link.
        restore(done);
        Abandon();
        throw FileError(msg);
    }
    std::vector<std::string> folders;
    for (const Entry& e : entries_)
        if (std::find(folders.begin(), folders.end(), ExtractFilePath(e.target)) == folders.end())
            folders.push_back(ExtractFilePath(e.target));
    for (const std::string& folder : folders) syncFolder(folder);
    // By now every temp is empty, so only the backup links are removed.
    Abandon();  // the links kept of the replaced files
}

// Puts back the earlier files of the first `committed` entries, the last first; those that
// cannot be put back are the replaced ones.
void FileGroup::restore(std::size_t committed) {
    // Walks from the last committed entry back to the first.
    for (std::size_t i = committed; i-- > 0;) {
        Entry& e = entries_[i];
        bool back = false;
        if (!e.backup.empty()) {
            back = stepSucceeds() && ::rename(e.backup.c_str(), e.target.c_str()) == 0;
            if (back) e.backup.clear();
        } else if (!e.existed) {
            back = stepSucceeds() && ::unlink(e.target.c_str()) == 0;
        }
        // Inserting at the front keeps replaced_ in the order the files were added.
        if (!back) replaced_.insert(replaced_.begin(), e.name);
    }
}

void FileGroup::Abandon() {
    for (const Entry& e : entries_) {
        if (!e.temp.empty()) ::unlink(e.temp.c_str());
        if (!e.backup.empty()) ::unlink(e.backup.c_str());
    }
    entries_.clear();
}

void TextFile::Reset() {
    if (mode_ == Mode::Writing) Abandon();
    mode_ = Mode::Closed;
    lines_.clear();
    pos_ = 0;
    struct stat st {};
    // A missing file is left for the ifstream to report.
    if (::stat(name_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) throw FileError("Not a file: " + name_);
    std::ifstream in(name_, std::ios::binary);
    if (!in) throw FileError(errnoText("Cannot open", name_));
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw FileError(errnoText("Read error on", name_));
    std::string all = ss.str();
    size_t start = 0;
    // A final newline adds no empty line, and an empty file has no lines: "a\r\nb\n" gives "a" and
    // "b".
    while (start < all.size()) {
        size_t nl = all.find('\n', start);
        size_t end = nl == std::string::npos ? all.size() : nl;
        std::string line = all.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    mode_ = Mode::Reading;
}

std::string AtLine(int line, const std::string& name, const std::string& what) {
    return "Line " + std::to_string(line) + " of " + name + " " + what;
}

std::string MissingLine(const std::string& name, std::size_t lines) {
    if (lines == 0) return name + " is empty";
    return AtLine(static_cast<int>(lines) + 1, name, "is missing: the file ends after line " + std::to_string(lines));
}

std::string InsteadOf(const std::string& text, const std::string& what) {
    constexpr std::size_t kShown = 40;  // a long line is cut where a box shows it
    const std::string shown = text.size() > kShown ? text.substr(0, kShown) + "..." : text;
    return (text.empty() ? std::string("is blank") : "holds \"" + shown + "\"") + " where " + what + " belongs";
}

// Also true when the file is not open for reading.
bool TextFile::Eof() const { return mode_ != Mode::Reading || pos_ >= lines_.size(); }

std::string TextFile::ReadLn() {
    requireMode(Mode::Reading);
    if (pos_ >= lines_.size()) throw FileError(MissingLine(name_, pos_));
    // After the increment pos_ is the 1-based number of the line returned, which is what
    // LineNumber reports.
    return lines_[pos_++];
}

std::vector<double> TextFile::ReadNumbers(int n) {
    std::string line = ReadLn();
    std::vector<double> values;
    size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        double v = 0;
        int code = 0;
        Val(line.substr(i, j - i), v, code);
        // ReadLn has already advanced pos_, so LineNumber names this line.
        if (code != 0) throw FileError(AtLine(LineNumber(), name_, InsteadOf(line.substr(i, j - i), "a number")));
        values.push_back(v);
        i = j;
    }
    if (static_cast<int>(values.size()) != n)
        throw FileError(AtLine(LineNumber(), name_,
                               "holds " + std::to_string(values.size()) + " numbers instead of " + std::to_string(n)));
    return values;
}

long long TextFile::ReadInteger() {
    std::string line = ReadLn();
    // Trailing blanks are trimmed because scanNumber skips leading blanks but rejects trailing
    // ones.
    size_t e = line.find_last_not_of(" \t");
    line = e == std::string::npos ? std::string() : line.substr(0, e + 1);
    long long v = 0;
    int code = 0;
    Val(line, v, code);
    if (code != 0) throw FileError(AtLine(LineNumber(), name_, InsteadOf(line, "a whole number")));
    return v;
}

}  // namespace rt
