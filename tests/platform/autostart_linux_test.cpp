#include "platform/autostart.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qelmora::platform {
namespace {

namespace fs = std::filesystem;

constexpr char kEntryName[] = "Qelmora";

// Undoes a desktop entry string value's escapes.
std::string UnescapeStringValue(const std::string& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return text;
}

// Splits an Exec command line into its arguments as a launcher does, strictly: blanks separate
// them, double quotes group them, inside quotes '"', '`', '$' and '\\' must carry a backslash,
// and "%%" stands for '%' while any other '%' would start a field code. std::nullopt for a line
// that breaks these rules.
std::optional<std::vector<std::string>> SplitExecLine(const std::string& line) {
    constexpr std::string_view kEscapedInQuotes = "\"`$\\";
    std::vector<std::string> arguments;
    std::optional<std::string> current;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (c == '%') {
            if (next != '%') return std::nullopt;
            ++i;
        } else if (quoted && c == '\\') {
            if (kEscapedInQuotes.find(next) == std::string_view::npos) return std::nullopt;
            ++i;
        } else if (quoted && (c == '`' || c == '$')) {
            return std::nullopt;
        }
        if (c == '"') {
            quoted = !quoted;
            if (!current) current.emplace();
        } else if (!quoted && c == ' ') {
            if (current) arguments.push_back(*current);
            current.reset();
        } else {
            if (!current) current.emplace();
            *current += line[i];
        }
    }
    if (quoted) return std::nullopt;
    if (current) arguments.push_back(*current);
    return arguments;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

// Points XDG_CONFIG_HOME and HOME at a fresh folder for each test and restores them after.
class AutoStartLinux : public ::testing::Test {
protected:
    void SetUp() override {
        SaveVariable("XDG_CONFIG_HOME", savedConfigHome_);
        SaveVariable("HOME", savedHome_);
        std::string pattern = (fs::temp_directory_path() / "qelmora-autostart-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
        setenv("HOME", (root_ / "home").c_str(), 1);
    }
    void TearDown() override {
        RestoreVariable("XDG_CONFIG_HOME", savedConfigHome_);
        RestoreVariable("HOME", savedHome_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    [[nodiscard]] fs::path EntryFile() const { return root_ / "config" / "autostart" / "Qelmora.desktop"; }

    // The Exec line of the entry file, as the file holds it.
    [[nodiscard]] std::string ExecValue() const {
        const std::string text = ReadFile(EntryFile());
        const std::size_t start = text.find("\nExec=");
        if (start == std::string::npos) return {};
        const std::size_t end = text.find('\n', start + 1);
        return text.substr(start + 6, end - start - 6);
    }

    fs::path root_;

private:
    static void SaveVariable(const char* name, std::optional<std::string>& saved) {
        const char* value = std::getenv(name);
        if (value != nullptr) saved = value;
    }
    static void RestoreVariable(const char* name, const std::optional<std::string>& saved) {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> savedConfigHome_;
    std::optional<std::string> savedHome_;
};

// The entry is made from this path, so it must name the running program.
TEST(RunningExecutable, IsThisTestProgram) {
    const fs::path path = RunningExecutablePath();
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_EQ(path.filename(), "platform_autostart_tests");
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

TEST_F(AutoStartLinux, ExecHoldsExactlyThePathAsOneArgument) {
    const std::vector<std::string> paths = {
        "/usr/bin/qelmora",
        "/home/user/My Programs/qelmora",
        "/opt/\"quoted\"/qelmora",
        "/opt/$HOME/${PATH}/qelmora",
        "/opt/back\\slash/\\\\double/qelmora",
        "/opt/`touch /tmp/owned`/qelmora",
        "/opt/a;b|c&d>e<f*g?h#i(j)k~l'm/qelmora",
        "/opt/line\nbreak\ttab/qelmora",
        "/opt/万年历/qelmora",
    };
    for (const std::string& path : paths) {
        ASSERT_TRUE(EnableAutoStart(kEntryName, path)) << path;
        const std::string exec = ExecValue();
        EXPECT_EQ(exec.find('\n'), std::string::npos) << path << ": the value stays on one line";
        EXPECT_EQ(SplitExecLine(UnescapeStringValue(exec)), std::optional<std::vector<std::string>>({path}))
            << path << " written as " << exec;
        EXPECT_EQ(ReadAutoStartCommand(kEntryName), AutoStartCommand(path)) << path;
    }
}

TEST_F(AutoStartLinux, CommandsAreEscapedAsTheFileHoldsThem) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"/usr/bin/qelmora", R"("/usr/bin/qelmora")"},
        {"/a b/q", R"("/a b/q")"},
        {"/a\"b/q", R"("/a\\"b/q")"},
        {"/a$b/q", R"("/a\\$b/q")"},
        {"/a`b/q", R"("/a\\`b/q")"},
        {"/a\\b/q", R"("/a\\\\b/q")"},
        {"/a%b/q", R"("/a%%b/q")"},
    };
    for (const auto& [path, command] : rows) EXPECT_EQ(AutoStartCommand(path), command) << path;
}

TEST_F(AutoStartLinux, EnableDisableAndEnableAgain) {
    const std::string path = "/opt/Qelmora App/qelmora";
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), std::optional<std::string>("")) << "no entry yet";

    ASSERT_TRUE(EnableAutoStart(kEntryName, path));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), AutoStartCommand(path));

    ASSERT_TRUE(DisableAutoStart(kEntryName));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), std::optional<std::string>(""));
    const std::string disabled = ReadFile(EntryFile());
    EXPECT_NE(disabled.find("\nHidden=true\n"), std::string::npos) << disabled;
    EXPECT_EQ(ExecValue(), AutoStartCommand(path)) << "the entry is kept";

    ASSERT_TRUE(EnableAutoStart(kEntryName, path));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), AutoStartCommand(path));
    EXPECT_EQ(ReadFile(EntryFile()).find("Hidden="), std::string::npos);

    EXPECT_EQ(std::distance(fs::directory_iterator(EntryFile().parent_path()), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

// An entry the user made read-only is left as it is: neither switch replaces it.
TEST_F(AutoStartLinux, AReadOnlyEntryIsNotReplaced) {
    ASSERT_TRUE(EnableAutoStart(kEntryName, "/usr/bin/qelmora"));
    const std::string enabled = ReadFile(EntryFile());
    fs::permissions(EntryFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    EXPECT_FALSE(DisableAutoStart(kEntryName));
    EXPECT_FALSE(EnableAutoStart(kEntryName, "/opt/qelmora"));
    EXPECT_EQ(ReadFile(EntryFile()), enabled);
    EXPECT_EQ(fs::status(EntryFile()).permissions(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), AutoStartCommand("/usr/bin/qelmora"));
}

TEST_F(AutoStartLinux, DisablingWithoutAnEntryLeavesAHiddenOne) {
    ASSERT_TRUE(DisableAutoStart(kEntryName));
    EXPECT_EQ(ReadAutoStartCommand(kEntryName), std::optional<std::string>(""));
    EXPECT_NE(ReadFile(EntryFile()).find("\nHidden=true\n"), std::string::npos);
}

// Desktop sessions fail to start a path holding '%' however it is escaped, and reject an entry
// that is not UTF-8: such paths are refused, and no entry is written for them.
TEST_F(AutoStartLinux, RefusesPathsTheSessionWouldNotStart) {
    const std::vector<std::pair<std::string, AutoStartPathProblem>> rows = {
        {"/opt/100%/qelmora", AutoStartPathProblem::HoldsPercent},
        {"/opt/%f %u/qelmora", AutoStartPathProblem::HoldsPercent},
        {"/opt/\xC4\xEA\xC0\xFA/qelmora", AutoStartPathProblem::NotUtf8},  // 年历 in GBK
        {"/opt/\xFF/qelmora", AutoStartPathProblem::NotUtf8},
        {"/opt/\xED\xA0\x80/qelmora", AutoStartPathProblem::NotUtf8},  // a surrogate
        {"/opt/万年历/qelmora", AutoStartPathProblem::None},
    };
    for (const auto& [path, problem] : rows) {
        EXPECT_EQ(CheckAutoStartPath(path), problem) << path;
        EXPECT_EQ(EnableAutoStart(kEntryName, path), problem == AutoStartPathProblem::None) << path;
        if (problem != AutoStartPathProblem::None) {
            EXPECT_FALSE(fs::exists(EntryFile())) << path;
        }
        fs::remove(EntryFile());
    }
}

// Entries the user edited: only the keys the program owns change (Exec when it starts another
// path, Hidden), every other line stays byte for byte, and an Exec that starts the program
// behind a wrapper is the user's and stays.
TEST_F(AutoStartLinux, KeepsEverythingTheUserPutInTheEntry) {
    const std::string path = "/opt/qelmora/qelmora";
    struct Row {
        const char* name;
        std::string entry;
        bool startsThisPath;
        std::string afterEnable;  // empty: the entry as it was
    };
    const std::string userEdited =
        "[Desktop Entry]\r\n"
        "# my own comment\r\n"
        "Type=Application\r\n"
        "Name=Qelmora\r\n"
        "Comment=我的日历\r\n"
        "Exec = env QT_SCALE_FACTOR=2 \"/opt/qelmora/qelmora\"\r\n"
        "X-GNOME-Autostart-Delay=10\r\n"
        "\r\n"
        "[Desktop Action Other]\r\n"
        "Exec=/usr/bin/other\r\n";
    const std::string otherPath =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Exec=/old/place/qelmora --minimized\n"
        "X-GNOME-Autostart-Delay=5\n";
    const std::vector<Row> rows = {
        {"wrapped Exec, CRLF, blanks around =, comments, another group", userEdited, true, ""},
        {"bare path of this program", "[Desktop Entry]\nExec=/opt/qelmora/qelmora\nComment=x\n", true, ""},
        {"another path: only Exec changes", otherPath, false,
         "[Desktop Entry]\n"
         "Type=Application\n"
         "Exec=\"/opt/qelmora/qelmora\"\n"
         "X-GNOME-Autostart-Delay=5\n"},
        {"no Exec in the main group, one in another group", "[Desktop Action A]\nExec=/opt/qelmora/qelmora\n[Desktop Entry]\nName=Q\n",
         false, "[Desktop Action A]\nExec=/opt/qelmora/qelmora\n[Desktop Entry]\nExec=\"/opt/qelmora/qelmora\"\nName=Q\n"},
    };
    for (const Row& row : rows) {
        fs::create_directories(EntryFile().parent_path());
        std::ofstream(EntryFile(), std::ios::binary) << row.entry;
        EXPECT_EQ(AutoStartEntryStarts(kEntryName, path), row.startsThisPath) << row.name;

        ASSERT_TRUE(EnableAutoStart(kEntryName, path)) << row.name;
        const std::string enabled = ReadFile(EntryFile());
        EXPECT_EQ(enabled, row.afterEnable.empty() ? row.entry : row.afterEnable) << row.name;
        EXPECT_TRUE(AutoStartEntryStarts(kEntryName, path)) << row.name;

        ASSERT_TRUE(DisableAutoStart(kEntryName)) << row.name;
        EXPECT_FALSE(AutoStartEntryStarts(kEntryName, path)) << row.name;
        const std::string disabled = ReadFile(EntryFile());
        const std::size_t header = disabled.find("[Desktop Entry]");
        const std::size_t lineEnd = disabled.find('\n', header);
        EXPECT_EQ(disabled.substr(0, lineEnd + 1) + disabled.substr(disabled.find('\n', lineEnd + 1) + 1), enabled)
            << row.name << ": only a Hidden line is added\n" << disabled;
        EXPECT_NE(disabled.find("Hidden=true"), std::string::npos) << row.name;

        ASSERT_TRUE(EnableAutoStart(kEntryName, path)) << row.name;
        EXPECT_EQ(ReadFile(EntryFile()), enabled) << row.name << ": a restore gives the entry back as it was";
    }
}

TEST_F(AutoStartLinux, MovedProgramIsSeenAsAnotherCommand) {
    ASSERT_TRUE(EnableAutoStart(kEntryName, "/old/qelmora"));
    EXPECT_NE(ReadAutoStartCommand(kEntryName), AutoStartCommand("/new/qelmora"));
    EXPECT_NE(ReadAutoStartCommand(kEntryName), AutoStartCommand("/OLD/qelmora"));
}

TEST_F(AutoStartLinux, FallsBackToTheHomeConfigFolder) {
    const std::vector<std::pair<const char*, std::optional<std::string>>> rows = {
        {"unset", std::nullopt},
        {"relative, so ignored", std::string("relative/config")},
    };
    for (const auto& [name, value] : rows) {
        if (value) {
            setenv("XDG_CONFIG_HOME", value->c_str(), 1);
        } else {
            unsetenv("XDG_CONFIG_HOME");
        }
        ASSERT_TRUE(EnableAutoStart(kEntryName, "/usr/bin/qelmora")) << name;
        EXPECT_TRUE(fs::exists(root_ / "home" / ".config" / "autostart" / "Qelmora.desktop")) << name;
        fs::remove_all(root_ / "home");
    }
}

TEST_F(AutoStartLinux, RefusesNamesThatLeaveTheFolder) {
    for (const std::string name : {"", ".", "..", "../Qelmora", "a/b"}) {
        EXPECT_FALSE(EnableAutoStart(name, "/usr/bin/qelmora")) << name;
        EXPECT_EQ(ReadAutoStartCommand(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace qelmora::platform
