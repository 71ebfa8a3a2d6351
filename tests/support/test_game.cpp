// Temporary folders and small file helpers for tests.
#include "support/test_game.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillane::testing {

// Builds throwaway folders holding links to the game's data, runs the game or a function in child
// processes, and reads back the files and state dumps they leave. The folder and current-directory
// classes undo their work in their destructors, so a ScopedCurrentDir should be declared after the
// folder it enters. StartProcess returns a process id that the caller hands to WaitProcess, while
// RunGameBinary and RunUnprivileged wait by themselves. StateField and StateNumber both look their
// field up through StateValue.
TempDir::TempDir() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string, which afterwards
    // holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error code keeps a failed removal from throwing out of a destructor. remove_all deletes
    // symlinks without following them, so linked game data survives.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

// The old directory is saved in the initializer, before the body changes it. The current directory
// belongs to the whole process, not to one thread.
ScopedCurrentDir::ScopedCurrentDir(const std::filesystem::path& dir) : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
    std::error_code ec;
    std::filesystem::current_path(old_, ec);
}

GameFolder::GameFolder() {
    for (const auto& entry : std::filesystem::directory_iterator(QUILLANE_GAME_DIR)) {
        // rfind from position 0 matches only at the start of the name. Leaving out the program
        // keeps its name free for PlaceProgram.
        const std::string name = entry.path().filename().string();
        // game.ini and its lock and temporary files belong to the build folder's own runs.
        if (name == "quillane" || name.rfind("game.ini", 0) == 0 || name == "Debug.txt") continue;
        std::filesystem::create_symlink(entry.path(), path() / name);
    }
}

// Turns each linked folder above the file into a real one filled with links. For a/b/x.dat, a
// becomes real and holds a link b, which the next turn replaces likewise. The file itself stays a
// link, so writing through it still reaches the shared copy; remove the link first to replace it.
void GameFolder::Unshare(const std::string& file) const {
    namespace fs = std::filesystem;
    fs::path folder = path();
    const fs::path parent = fs::path(file).parent_path();
    for (const fs::path& part : parent) {
        folder /= part;
        if (!fs::is_symlink(folder)) continue;
        // Read before the link is removed, since the link is the only record here of where the
        // entries are.
        const fs::path target = fs::read_symlink(folder);
        fs::remove(folder);
        fs::create_directory(folder);
        for (const auto& entry : fs::directory_iterator(target))
            fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
}

std::string GameFolder::PlaceProgram() const {
    const std::filesystem::path program = path() / "quillane";
    std::error_code ec;
    // A hard link cannot cross file systems; the error code lets that case fall back to a copy.
    std::filesystem::create_hard_link(QUILLANE_BINARY, program, ec);
    if (ec) std::filesystem::copy_file(QUILLANE_BINARY, program);
    return program.string();
}

int RunGameBinary(const std::string& args, const TempDir& dir, std::string* err) {
    const std::string errfile = dir.File("stderr.txt");
    const std::string cmd = "cd " + dir.path().string() + " && " + QUILLANE_BINARY + " --config-dir " +
                            dir.path().string() + " " + args + " >/dev/null 2>" + errfile;
    const int rc = std::system(cmd.c_str());
    if (err) *err = ReadFile(errfile);
    // -1 means the shell did not exit normally or could not be started.
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// Expects the replay in r.txt in this folder. Returns an empty string when the run fails.
std::string ReplayedStateAt(const TempDir& dir, int32_t frame) {
    WriteFile(dir.File("p.txt"), std::to_string(frame) + " state " + dir.File("play.json") + "\n");
    // Without this, a dump from an earlier call could pass for this run's. Removing a missing file
    // is no error.
    std::filesystem::remove(dir.File("play.json"));
    if (RunGameBinary("--headless --replay " + dir.File("r.txt") + " --script " + dir.File("p.txt"), dir) !=
        0)
        return "";
    return ReadFile(dir.File("play.json"));
}

namespace {

// The user and group nobody; permissions bind it even where the tests run as root.
constexpr uid_t kNobody = 65534;

bool DropToNobody() {
    if (geteuid() != 0) return true;
    // The user id must go last: once root is given up, changing the groups would be refused. This
    // cannot be undone, so it is called only in child processes.
    return setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
}

}  // namespace

int StartProcess(const std::vector<std::string>& argv, const ProcessOptions& options) {
    // Built before the fork, so the child need not allocate for it. The pointers borrow argv's
    // strings, and execv needs the closing null.
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // The child: only async-signal-safe calls until exec.
    if (chdir(options.dir.c_str()) != 0) _exit(126);
    const int err = options.err_file.empty()
                        ? open("/dev/null", O_WRONLY)
                        : open(options.err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int null = open("/dev/null", O_RDWR);
    if (err < 0 || null < 0 || dup2(null, 0) < 0 || dup2(null, 1) < 0 || dup2(err, 2) < 0) _exit(126);
    // putenv keeps the pointer rather than a copy; options outlives it, as the child goes straight
    // on to execv.
    for (const std::string& e : options.env) putenv(const_cast<char*>(e.c_str()));
    // A limit of 0 is a real limit; only a negative value means none.
    if (options.file_size_limit >= 0) {
        // Writes past the limit then fail with an error instead of the signal that would end the game.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(options.file_size_limit),
                           static_cast<rlim_t>(options.file_size_limit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
    }
    // Comes after the folder and the error file are opened, so those still use the caller's
    // rights.
    if (options.unprivileged && !DropToNobody()) _exit(126);
    // Returns only on failure. 127 then means the program did not start, and 126 that the
    // preparation failed.
    execv(args[0], args.data());
    _exit(127);
}

int WaitProcess(int pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A process ended by a signal gives 128 plus its number, so signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int RunUnprivileged(const std::function<int()>& body) {
    const pid_t pid = fork();
    // Only the low eight bits of the body's result reach the parent, so 256 would read as 0. _exit
    // skips exit handlers and the flushing of buffers inherited from the parent.
    if (pid == 0) _exit(DropToNobody() ? body() : 126);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

nlohmann::json StateValue(const std::string& json, const std::string& path) {
    nlohmann::json value = nlohmann::json::parse(json);
    // For Hero.Lives the first turn takes Hero and moves start to 5; the second finds no dot,
    // takes Lives and returns.
    for (size_t start = 0;;) {
        const size_t dot = path.find('.', start);
        const std::string key =
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!value.is_object() || !value.contains(key))
            throw std::runtime_error("the state dump has no field " + path);
        value = value.at(key);
        if (dot == std::string::npos) return value;
        start = dot + 1;
    }
}

std::string StateField(const std::string& json, const std::string& path) {
    return StateValue(json, path).dump();
}

int StateNumber(const std::string& json, const std::string& path) {
    const nlohmann::json value = StateValue(json, path);
    // Without this check, false would convert to 0. A number written with a fraction is refused
    // too.
    if (!value.is_number_integer())
        throw std::runtime_error("the state dump's " + path + " is not a whole number");
    return value.get<int>();
}

// A file that cannot be opened reads as empty. Binary mode keeps \r\n as it is.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace quillane::testing
