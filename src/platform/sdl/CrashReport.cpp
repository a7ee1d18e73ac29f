/*
 * Writes a report folder when the program fails, from three entries: Report for a caught
 * exception, OnSignal for fatal signals and OnTerminate for std::terminate. All three meet in
 * WriteReport, which makes the folder, writes the log first, then tries the riskier save and
 * screenshot, and last tells the player. The handlers are static and take no object, so what they
 * need lies in the file-wide `state`, filled by the constructor and Attach. Its `reporting` flag
 * is set once and never cleared, so a process writes one report at most. The next session learns
 * of it through the marker file that TakePreviousCrash reads and removes.
 */
#include "platform/sdl/CrashReport.h"

#include "BuildConfig.h"
#include "company/PlayerData.h"
#include "game/Game.h"
#include "platform/sdl/Journal.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>
#include <vector>

namespace qm::sdl {

namespace {

// The constructor hooks these and the destructor unhooks them, both from this one list.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr unsigned kWatchdogSeconds = 10;      // writing the report after a signal
constexpr unsigned kMessageBoxSeconds = 300;   // the player reading the message box
// The heading in WriteLog spells this number out as text; change both together.
constexpr int kJournalLines = 200;

// What the handlers read. Filled before any fault; written by them with write(2) only,
// except for the crash save, the screenshot and the message box (best effort, under the alarm).
struct State {
    // Fixed arrays, so a signal handler needs no allocation to build its paths. `folder` is larger
    // to leave room for the slash, the time and a suffix.
    char crashDirectory[1024] = {};
    char folder[1100] = {};
    Game* game = nullptr;
    Journal* journal = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Of the type a signal handler may set and read; OnSignal can interrupt a report already begun
    // by Report or OnTerminate.
    volatile sig_atomic_t reporting = 0;
} state;

// The handlers run here rather than on the stack that faulted, so large buffers in functions
// called from them count against these 64 KiB.
alignas(16) char signalStack[64 * 1024];

void Put(int fd, const char* text) { (void)!::write(fd, text, std::strlen(text)); }
void Put(int fd, const std::string& text) { (void)!::write(fd, text.data(), text.size()); }

// Fills the buffer from its end and needs no allocation: -42 stores '2', '4', then '-', and writes
// the last three bytes. The do-while makes 0 print one digit.
void PutNumber(int fd, long value)
{
    char digits[24];
    int i = sizeof digits;
    const bool negative = value < 0;
    // Negating as unsigned keeps the lowest long from overflowing; the loop's bound leaves a place
    // for the sign.
    unsigned long v = negative ? 0ul - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        digits[--i] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v && i > 1);
    if (negative) digits[--i] = '-';
    (void)!::write(fd, digits + i, sizeof digits - i);
}

// `out` = a + b, cut to the buffer.
void Join(char* out, size_t size, const char* a, const char* b)
{
    // `size` must be at least 1. One byte is held back for the terminator: with size 8, "/crash"
    // and "/log" give "/crash/".
    const size_t la = std::min(std::strlen(a), size - 1);
    std::memcpy(out, a, la);
    const size_t lb = std::min(std::strlen(b), size - 1 - la);
    std::memcpy(out + la, b, lb);
    out[la + lb] = '\0';
}

// Writes exactly two characters and no terminator, so it can fill in the middle of a template; 7
// gives "07".
void TwoDigits(char* out, int v)
{
    out[0] = static_cast<char>('0' + v / 10 % 10);
    out[1] = static_cast<char>('0' + v % 10);
}

// crash/YYYYMMDD-HHMMSS (UTC), with -2 … -9 after it when that folder exists.
bool MakeFolder()
{
    ::mkdir(state.crashDirectory, 0755);
    // Worked out by arithmetic because gmtime is not among the functions a signal handler may
    // call.
    const long now = static_cast<long>(::time(nullptr));
    long days = now / 86400;
    const long secs = now % 86400;
    // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
    days += 719468;
    // Years here start on 1 March, which puts the leap day last. For 1970-01-01, day 719468 gives
    // era 4, doe 135080, yoe 369, doy 306 and mp 10: day 1, month 1, and year 369 + 1600 + 1 =
    // 1970, the last 1 because January and February belong to the next civil year.
    const long era = days / 146097, doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1), month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    // A template whose slash and hyphen stay in place while the digits are overwritten; the
    // unfilled rest of the array is zero and ends the string.
    char name[24] = "/00000000-000000";
    TwoDigits(name + 1, year / 100);
    TwoDigits(name + 3, year % 100);
    TwoDigits(name + 5, month);
    TwoDigits(name + 7, day);
    TwoDigits(name + 10, static_cast<int>(secs / 3600));
    TwoDigits(name + 12, static_cast<int>(secs / 60 % 60));
    TwoDigits(name + 14, static_cast<int>(secs % 60));
    Join(state.folder, sizeof state.folder, state.crashDirectory, name);
    const size_t end = std::strlen(state.folder);
    for (char n = '2'; n <= '9'; ++n) {
        // mkdir is itself the test for a free name, so two processes failing in the same second
        // cannot share a folder. The plain name is tried first, and each suffix replaces the one
        // before it at `end`.
        if (::mkdir(state.folder, 0755) == 0) return true;
        // Another error, such as a read-only disk, would not go away with a new name.
        if (errno != EEXIST || end + 3 > sizeof state.folder) return false;
        state.folder[end] = '-';
        state.folder[end + 1] = n;
        state.folder[end + 2] = '\0';
    }
    return false;
}

// Opens a file in the report folder, or gives -1. `name` starts with a slash, since Join adds
// none.
int Create(const char* name)
{
    char path[1200];
    Join(path, sizeof path, state.folder, name);
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

void CopyFile(const char* from, const char* name)
{
    const int in = ::open(from, O_RDONLY | O_CLOEXEC);
    if (in < 0) return;
    // If the copy cannot be created the loop is skipped, but the source is still closed.
    const int out = Create(name);
    char buffer[16 * 1024];
    ssize_t n;
    while (out >= 0 && (n = ::read(in, buffer, sizeof buffer)) > 0) (void)!::write(out, buffer, static_cast<size_t>(n));
    if (out >= 0) ::close(out);
    ::close(in);
}

// The last `lines` lines of a file.
void PutTail(int fd, const char* path, int lines)
{
    const int in = ::open(path, O_RDONLY | O_CLOEXEC);
    if (in < 0) return Put(fd, "  (no journal)\n");
    // Static to spare the signal stack. The search and the output below share it, one after the
    // other.
    static char buffer[16 * 1024];
    off_t start = ::lseek(in, 0, SEEK_END);
    const off_t size = start;
    int breaks = 0;
    bool found = false;
    // Searches backwards a block at a time, so a long journal is not read whole. For "a\nb\nc\n"
    // and 2 lines, the final break is passed over, the one after b counts 1 and the one after a
    // counts 2, so output starts at b. With fewer breaks than asked, `start` reaches 0 and the
    // whole file is written.
    while (start > 0 && !found) {
        const off_t chunk = std::min<off_t>(start, sizeof buffer);
        if (::pread(in, buffer, static_cast<size_t>(chunk), start - chunk) != chunk) break;
        for (off_t i = chunk - 1; i >= 0; --i) {
            // The line break ending the file does not start a line.
            if (buffer[i] == '\n' && start - chunk + i != size - 1 && ++breaks == lines) {
                start = start - chunk + i + 1;
                found = true;
                break;
            }
        }
        if (!found) start -= chunk;
    }
    ssize_t n;
    // Reads by explicit offset, as lseek above left the file position at the end.
    while ((n = ::pread(in, buffer, sizeof buffer, start)) > 0) {
        (void)!::write(fd, buffer, static_cast<size_t>(n));
        start += n;
    }
    ::close(in);
}

void PutScreens(int fd)
{
    if (!state.game) return Put(fd, "  (no game)\n");
    for (const auto& panel : state.game->screen().Panels()) {
        if (!panel->Shown()) continue;
        Put(fd, panel->fullScreen ? "  screen " : "  card ");
        Put(fd, panel->Name().empty() ? panel->title : panel->Name());
        if (!panel->fullScreen) {
            Put(fd, " #");
            PutNumber(fd, static_cast<long>(panel->ShownOrder()));
        }
        Put(fd, "\n");
    }
    for (const auto& dialog : state.game->screen().Canvas().Dialogs()) {
        Put(fd, "  question: ");
        Put(fd, dialog.question);
        Put(fd, "\n");
    }
    for (const auto& notice : state.game->screen().Canvas().Notices()) {
        Put(fd, "  notice: ");
        Put(fd, notice.title);
        Put(fd, "\n");
    }
}

// The part that uses nothing but system calls: the log, the journal and the marker.
int WriteLog(const char* fault, const char* detail, void* const* frames, int frameCount)
{
    // The descriptor goes back to WriteReport still open, so that the save and the screenshot can
    // add their outcome; the caller closes it.
    const int fd = Create("/crash.log");
    if (fd < 0) return -1;
    Put(fd, build::kProductName);
    Put(fd, " crash report\nfault: ");
    Put(fd, fault);
    Put(fd, detail);
    Put(fd, "\nversion: ");
    Put(fd, build::kVersion);
    utsname system{};
    if (::uname(&system) == 0) {
        Put(fd, "\nplatform: ");
        for (const char* part : {static_cast<const char*>(system.sysname), " ", static_cast<const char*>(system.release), " ",
                                 static_cast<const char*>(system.machine)})
            Put(fd, part);
    }
    Put(fd, "\nprocess: ");
    PutNumber(fd, ::getpid());
    Put(fd, "\nbacktrace:\n");
    // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, frameCount, fd);
    // The screens are live objects that the fault may have damaged. Reading them after the fault,
    // version and backtrace means those are already in the file if this faults again.
    Put(fd, "open screens, then cards (#: the order they were shown in), questions and notices:\n");
    PutScreens(fd);
    if (state.journal) {
        // Before the tail and the copy, which both read the journal from disk.
        state.journal->FlushForCrash();
        Put(fd, "journal (last 200 lines):\n");
        PutTail(fd, state.journal->JournalPath(), kJournalLines);
        CopyFile(state.journal->JournalPath(), "/journal.txt");
        CopyFile(state.journal->StartSavePath(), "/start.save");
    }
    // Written before the save and the screenshot are tried, so the next session hears of the crash
    // even if those fail. The name must match kLastCrashFile, and the content is the folder's path
    // on one line, as TakePreviousCrash reads it.
    char marker[1100];
    Join(marker, sizeof marker, state.crashDirectory, "/last-crash");
    if (const int m = ::open(marker, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); m >= 0) {
        Put(m, state.folder);
        ::close(m);
    }
    return fd;
}

// Allocates: after a signal these may fail or stop at the alarm, once the log is written.
void WriteSave(int log)
{
    // Without a company there is no game to save, and the log says so.
    if (!state.game || !PlayerData::Instance || !PlayerData::Instance->有公司()) return Put(log, "crash.save: no game running\n");
    const std::vector<uint8_t> bytes = EncodeSaveRecord(绑定存档成员());
    const int fd = Create("/crash.save");
    if (fd < 0) return Put(log, "crash.save: cannot be written\n");
    // A full disk can shorten the write, so the count is compared before the log calls the save
    // written.
    const bool whole = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    Put(log, whole ? "crash.save: written\n" : "crash.save: cut short\n");
}

void WriteScreenshot(int log)
{
    int w = 0, h = 0;
    if (!state.renderer || SDL_GetRendererOutputSize(state.renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return Put(log, "screenshot.png: no renderer\n");
    // Four bytes a pixel, multiplied as size_t: 1920 by 1080 takes 8,294,400 bytes.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    // On a little-endian machine this format lies in memory as R, G, B, A, the order the PNG
    // writer expects.
    if (SDL_RenderReadPixels(state.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0)
        return Put(log, "screenshot.png: the renderer gives no pixels\n");
    char path[1200];
    Join(path, sizeof path, state.folder, "/screenshot.png");
    Put(log, stbi_write_png(path, w, h, 4, rgba.data(), w * 4) ? "screenshot.png: written\n" : "screenshot.png: cannot be written\n");
}

// Nobody sees a message box of the drivers without a screen (the tests' offscreen driver).
void TellPlayer()
{
    // Goes to stderr first, so the path is told even where no message box can appear.
    Put(2, "crash report written to ");
    Put(2, state.folder);
    Put(2, "\n");
    if (!PlayerSeesWindow()) return;
    const std::string text = std::string("游戏出现错误，即将退出。\n错误报告（日志、存档和操作记录）保存在：\n") + state.folder;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, build::kProductName, text.c_str(), nullptr);
}

void WriteReport(const char* fault, const char* detail, bool afterSignal)
{
    void* frames[64];
    // Taken before any other work, while the stack still shows how the report was reached.
    const int frameCount = backtrace(frames, 64);
    if (!MakeFolder()) return Put(2, "no crash report: the crash folder cannot be made\n");
    const int log = WriteLog(fault, detail, frames, frameCount);
    // Without a log there is nowhere to note the outcome, so the save and screenshot are skipped;
    // the player is told all the same.
    if (log >= 0) {
        WriteSave(log);
        WriteScreenshot(log);
        ::close(log);
    }
    // Replaces the watchdog's 10 seconds, which would otherwise end the process while the message
    // box is still being read.
    if (afterSignal) ::alarm(kMessageBoxSeconds);
    TellPlayer();
}

const char* SignalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "signal SIGSEGV (invalid memory access)";
    case SIGABRT: return "signal SIGABRT (abort)";
    case SIGBUS: return "signal SIGBUS (bus error)";
    case SIGFPE: return "signal SIGFPE (arithmetic fault)";
    case SIGILL: return "signal SIGILL (illegal instruction)";
    default: return "signal";
    }
}

// Report folders, oldest first (their names are their times).
std::vector<std::filesystem::path> Reports(const std::filesystem::path& crashDirectory)
{
    std::vector<std::filesystem::path> folders;
    std::error_code ec;
    // With the error code, a missing crash folder gives an empty list instead of an exception. The
    // marker file is passed over because it is not a directory.
    for (const auto& entry : std::filesystem::directory_iterator(crashDirectory, ec))
        if (entry.is_directory(ec)) folders.push_back(entry.path());
    // A plain name sorts before the same name with "-2", so reports of one second stay in order
    // too.
    std::sort(folders.begin(), folders.end());
    return folders;
}

void KeepNewest(const std::filesystem::path& crashDirectory, int kept)
{
    std::vector<std::filesystem::path> folders = Reports(crashDirectory);
    std::error_code ec;
    // Seven folders with 5 kept removes indices 0 and 1. Adding to `i` avoids subtracting from the
    // unsigned size, which would wrap with fewer folders than `kept`. Any directory in the crash
    // folder counts as a report.
    for (size_t i = 0; i + kept < folders.size(); ++i) std::filesystem::remove_all(folders[i], ec);
}

std::terminate_handler previousTerminate = nullptr;

} // namespace

bool PlayerSeesWindow()
{
    // SDL gives null while no video driver is initialised, which counts as no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

CrashReport::CrashReport(const std::string& dataDirectory) : crashDirectory_(dataDirectory + "/crash")
{
    Join(state.crashDirectory, sizeof state.crashDirectory, crashDirectory_.c_str(), "");
    // The first backtrace loads the unwinder; a signal handler must not be the first.
    void* warmUp[4];
    backtrace(warmUp, 4);

    // The alternate stack is set for the calling thread alone, so construct this on the thread
    // whose stack overflow is to be reported.
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    sigaltstack(&stack, nullptr);   // a stack overflow still gets its report
    struct sigaction action{};
    action.sa_handler = OnSignal;
    // SA_ONSTACK selects the stack above. SA_RESETHAND restores the default action on entry, so
    // the raise at the end of OnSignal ends the process instead of calling the handler again.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : kFatalSignals) sigaction(signal, &action, nullptr);
    previousTerminate = std::set_terminate(OnTerminate);
}

CrashReport::~CrashReport()
{
    // The hooks go before the pointers, so that a signal in between does not find `state` half
    // cleared.
    for (int signal : kFatalSignals) std::signal(signal, SIG_DFL);
    std::set_terminate(previousTerminate);
    state.game = nullptr;
    state.journal = nullptr;
    state.renderer = nullptr;
}

// The pointers are borrowed: attach null before the objects are destroyed, or a later report would
// read freed memory.
void CrashReport::Attach(Game* game, Journal* journal, SDL_Renderer* renderer)
{
    state.game = game;
    state.journal = journal;
    state.renderer = renderer;
}

std::string CrashReport::Report(const std::string& fault)
{
    if (state.reporting) return "";
    state.reporting = 1;
    WriteReport("exception: ", fault.c_str(), false);
    // After writing, so the new report counts among the newest. The handlers leave this deletion
    // to TakePreviousCrash in the next session.
    KeepNewest(crashDirectory_, kKept);
    return state.folder;
}

void CrashReport::OnSignal(int signal)
{
    // A fatal signal raised while a report is being written skips straight to ending the process.
    if (!state.reporting) {
        state.reporting = 1;
        // The default action of SIGALRM ends the process, which is what makes the alarm a
        // watchdog.
        std::signal(SIGALRM, SIG_DFL);
        ::alarm(kWatchdogSeconds);   // a report that hangs ends at the alarm
        WriteReport(SignalName(signal), "", true);
    }
    // The handler was reset: the signal now ends the process as it would have.
    ::raise(signal);
}

void CrashReport::OnTerminate()
{
    std::string what = "no exception";
    // Rethrowing is how the handler gets at the exception's type. The text is copied, as what()
    // belongs to the exception.
    if (std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "an exception of unknown type";
        }
    }
    if (!state.reporting) {
        state.reporting = 1;
        WriteReport("std::terminate: ", what.c_str(), false);
    }
    // Lets abort end the process directly instead of passing through OnSignal.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

std::string CrashReport::TakePreviousCrash()
{
    const std::filesystem::path marker = std::filesystem::path(crashDirectory_) / kLastCrashFile;
    std::ifstream in(marker);
    std::string folder;
    // A missing or empty marker means there is no crash to tell.
    if (!in || !std::getline(in, folder)) return "";
    in.close();
    std::error_code ec;
    std::filesystem::remove(marker, ec);
    KeepNewest(crashDirectory_, kKept);
    return folder;
}

} // namespace qm::sdl
