// The writers on a data folder that several people share: another user's
// file that this user may not write is refused before anything is written;
// in a sticky folder another user's writable file is appended to where it
// stands; a folder this user may not write, a lock file that is no regular
// file, and a lock that another program keeps, end the write with their
// reason. Each as root and as another user (a child process of uid 65534),
// within a deadline.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/file_io.h"
#include "core/exports/results_text.h"
#include "core/exports/upb_results_fixture.h"
#include "core/files/load_messages.h"
#include "core/files/master_file.h"
#include "core/files/settings_file.h"
#include "core/output/quick_results.h"
#include "core/output/report_fixture.h"
#include "core/support/batch_fixture.h"
#include "core/support/deadline.h"
#include "core/support/processes.h"
#include "core/support/quick_results_failure.h"
#include "core/support/skip_unless_ci.h"
#include "core/support/temp_folder_test.h"
#include "forms/scripted_ui.h"

namespace tarvik {
namespace {

using testing::kQuickResultsFailure;

namespace fs = std::filesystem;

constexpr uid_t kRoot = 0;
constexpr uid_t kOther = testing::kOtherUser;

enum class Writer { QuickResults, Summary, Settings, Master };

const char* file_name(Writer writer) {
    switch (writer) {
        case Writer::QuickResults: return kQuickResultsFile;
        case Writer::Summary: return kSummaryFile;
        case Writer::Settings: return "shared.set";
        case Writer::Master: return "0-run.msf";
    }
    return "";
}

// A file the writer takes as it is, before the write.
std::string old_content(Writer writer) {
    if (writer == Writer::Master) return testing::new_master_file_text({{"a.csv", "Std", ""}});
    return "old\tline\r\n";
}

// Runs the writer on the folder as the user who runs it: the messages it
// shows, one a line, and the busy pointer it showed and hid.
std::string write_with(Writer writer, const fs::path& folder) {
    ScriptedUi ui;
    ui.set_local_time(testing::kReportTime);
    ui.time_waits_by_script();
    switch (writer) {
        case Writer::QuickResults: {
            auto store = testing::handed_over_store();
            store->Data_Dir = folder.string();
            Append_Quick_Results(*store, ui);
            break;
        }
        case Writer::Summary: {
            auto store = testing::upb_results_store();
            store->Data_Dir = folder.string();
            Results_Button_Click(*store, ui, ResultsButton::Append, {"0 / 5", 3.0});
            break;
        }
        case Writer::Settings: {
            auto store = std::make_unique<DataStore>();
            store->Dlg_File = (folder / file_name(writer)).string();
            ui.queue_answer(MsgAnswer::Yes);
            Save_Settings_IS(*store, ui, "");
            break;
        }
        case Writer::Master: {
            // The batch writes back the master file it has read, where one stands.
            auto store = std::make_unique<DataStore>();
            const std::string path = (folder / file_name(writer)).string();
            if (fs::exists(path) && !Load_Master_File(*store, ui, path)) break;
            store->Num_Files = 1;
            store->master(1, 0) = Value("a.csv");
            store->List_Mode = 1;
            store->master(1, 3) = Value("a standard");
            Save_Master_File(*store, ui, path);
            break;
        }
    }
    std::string shown;
    for (const std::string& text : ui.message_texts()) shown += text + "\n";
    for (bool busy : ui.busy_shown()) shown += busy ? "(busy pointer shown)\n" : "(busy pointer hidden)\n";
    return shown;
}

// The writer run by root in this process or by the other user in a child.
std::string write_as(uid_t user, Writer writer, const fs::path& folder) {
    if (user == kRoot) return write_with(writer, folder);
    return testing::text_as_other_user(022, [&] { return write_with(writer, folder); })
        .value_or("(the other user's process did not end well)");
}

class SharedFolderWrites : public testing::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        if (const std::string unavailable = testing::open_to_other_user(folder_); !unavailable.empty())
            TARVIK_SKIP_UNLESS_CI(unavailable);
    }

    const testing::Deadline deadline_{std::chrono::seconds(60)};

    // A folder of root's with `mode` (0777 or the sticky 01777).
    fs::path shared_folder(const std::string& name, mode_t mode) const {
        const fs::path folder = folder_ / name;
        fs::create_directory(folder);
        EXPECT_EQ(::chmod(folder.c_str(), mode), 0);
        return folder;
    }

    // A file of the owner's with `mode`.
    static void make_file(const fs::path& file, const std::string& content, uid_t owner, mode_t mode) {
        ASSERT_TRUE(write_file_atomically(file, content));
        ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    }

    static struct stat status_of(const fs::path& file) {
        struct stat info {};
        EXPECT_EQ(::stat(file.c_str(), &info), 0);
        return info;
    }
};

TEST_F(SharedFolderWrites, AnotherUsersFileIsRefusedOrWrittenWhereItStands) {
    const std::string read_only = ": the file is read-only for this user.";
    const std::string sticky = ": the folder is sticky and the file belongs to another user.";
    struct Case {
        const char* what;
        mode_t folder_mode;
        uid_t owner;
        mode_t file_mode;
        Writer writer;
        uid_t writer_user;
        std::string message;  // before the path; empty: written
        std::string reason;   // after the path
    };
    const Case cases[] = {
        {"read-only results file, open folder", 0777, kRoot, 0444, Writer::QuickResults, kOther, kQuickResultsFailure,
         read_only},
        {"read-only master file, open folder", 0777, kRoot, 0444, Writer::Master, kOther, kMasterSaveFailed, read_only},
        {"read-only results file, sticky folder", 01777, kRoot, 0644, Writer::QuickResults, kOther,
         kQuickResultsFailure, read_only},
        {"writable results file, sticky folder", 01777, kRoot, 0666, Writer::QuickResults, kOther, "", ""},
        {"writable summary file, sticky folder", 01777, kRoot, 0666, Writer::Summary, kOther, "", ""},
        {"writable settings file, sticky folder", 01777, kRoot, 0666, Writer::Settings, kOther,
         std::string("Overwrite existing file?\n") + kSaveFailed, sticky},
        // Root may write every file; the file stays its owner's.
        {"root: read-only results file, open folder", 0777, kOther, 0444, Writer::QuickResults, kRoot, "", ""},
        {"root: read-only master file, open folder", 0777, kOther, 0444, Writer::Master, kRoot, "", ""},
        {"root: writable results file, sticky folder", 01777, kOther, 0666, Writer::QuickResults, kRoot, "", ""},
        {"root: writable settings file, sticky folder", 01777, kOther, 0666, Writer::Settings, kRoot,
         "Overwrite existing file?\n", ""},
    };
    int folder_number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = shared_folder("shared" + std::to_string(++folder_number), c.folder_mode);
        const fs::path file = folder / file_name(c.writer);
        const std::string old = old_content(c.writer);
        make_file(file, old, c.owner, c.file_mode);

        const std::string shown = write_as(c.writer_user, c.writer, folder);
        ScriptedUi reader;
        const std::string now = read_file(file, &reader).value_or("(unreadable)");
        const struct stat after = status_of(file);
        EXPECT_EQ(after.st_uid, c.owner);
        EXPECT_EQ(after.st_mode & 07777, c.file_mode);
        if (!c.reason.empty()) {
            EXPECT_EQ(shown, c.message + "\r\r" + file.string() + c.reason + "\n");
            EXPECT_EQ(now, old);
        } else {
            EXPECT_EQ(shown, c.message);
            EXPECT_NE(now, old);
            // An append keeps every old line; the others replace the file.
            if (c.writer == Writer::QuickResults || c.writer == Writer::Summary) {
                EXPECT_TRUE(now.starts_with(old) && now.ends_with("\r\n")) << now;
            }
        }
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        EXPECT_EQ(names, std::vector<std::string>{file_name(c.writer)});
    }
}

// A named pipe, a symbolic link that leads nowhere or a folder in place of
// the lock file is refused at once, naming the lock file, and a lock that
// another program keeps is waited for with the busy pointer, then given up
// naming the file; nothing is written.
TEST_F(SharedFolderWrites, ALockFileThatIsNoFileOrThatAnotherProgramKeepsEndsTheAppend) {
    enum class Lock { Pipe, LinkToNothing, Folder, Held };
    struct Case {
        const char* what;
        Lock lock;
        Writer writer;
        uid_t writer_user;
        std::string message;
    };
    const std::string summary_failure = "Error occurred while trying to save file: ";
    const Case cases[] = {
        {"a pipe, root", Lock::Pipe, Writer::QuickResults, kRoot, kQuickResultsFailure},
        {"a pipe, another user", Lock::Pipe, Writer::QuickResults, kOther, kQuickResultsFailure},
        {"a pipe before the summary, another user", Lock::Pipe, Writer::Summary, kOther, summary_failure},
        {"a link to nothing, root", Lock::LinkToNothing, Writer::QuickResults, kRoot, kQuickResultsFailure},
        {"a link to nothing, another user", Lock::LinkToNothing, Writer::QuickResults, kOther, kQuickResultsFailure},
        {"a folder, root", Lock::Folder, Writer::QuickResults, kRoot, kQuickResultsFailure},
        {"a folder before the summary, another user", Lock::Folder, Writer::Summary, kOther, summary_failure},
        {"held, root", Lock::Held, Writer::QuickResults, kRoot, kQuickResultsFailure},
        {"held, another user", Lock::Held, Writer::QuickResults, kOther, kQuickResultsFailure},
        {"held before the summary, another user", Lock::Held, Writer::Summary, kOther, summary_failure},
    };
    int folder_number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = shared_folder("shared" + std::to_string(++folder_number), 0777);
        const fs::path file = folder / file_name(c.writer);
        const fs::path lock = folder / ("." + std::string(file_name(c.writer)) + ".lock");
        const std::string old = old_content(c.writer);
        make_file(file, old, kRoot, 0666);
        int held = -1;
        if (c.lock == Lock::Pipe) {
            ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0);
        } else if (c.lock == Lock::LinkToNothing) {
            fs::create_symlink("nothing", lock);
        } else if (c.lock == Lock::Folder) {
            fs::create_directory(lock);
        } else {
            held = ::open(lock.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            ASSERT_GE(held, 0);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
        }
        const std::string shown = write_as(c.writer_user, c.writer, folder);
        if (held >= 0) ::close(held);

        const std::string first_line = c.writer == Writer::Summary ? c.message + file.string() : c.message;
        const std::string reason =
            c.lock == Lock::Held ? "another program holds the file"
                                 : "its lock file " + lock.string() +
                                       (c.lock == Lock::Folder ? " is a folder" : " is no regular file");
        const std::string busy = c.lock == Lock::Held ? "(busy pointer shown)\n(busy pointer hidden)\n" : "";
        EXPECT_EQ(shown, first_line + "\r\r" + file.string() + ": " + reason + ".\n" + busy);
        ScriptedUi reader;
        EXPECT_EQ(read_file(file, &reader), old);
        const fs::file_type lock_type = c.lock == Lock::Pipe            ? fs::file_type::fifo
                                        : c.lock == Lock::LinkToNothing ? fs::file_type::symlink
                                        : c.lock == Lock::Folder        ? fs::file_type::directory
                                                                        : fs::file_type::regular;
        EXPECT_EQ(fs::symlink_status(lock).type(), lock_type);
    }
}

// Another user's folder that this user may read but not write: every writer
// says so, naming the folder, and leaves it as it was.
TEST_F(SharedFolderWrites, AFolderThisUserMayNotWriteIsNamed) {
    const struct {
        Writer writer;
        std::string message;  // before the path
    } cases[] = {
        {Writer::QuickResults, kQuickResultsFailure},
        {Writer::Summary, std::string("Error occurred while trying to save file: ")},
        {Writer::Settings, kSaveFailed},
        {Writer::Master, kMasterSaveFailed},
    };
    int folder_number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(file_name(c.writer));
        const fs::path folder = shared_folder("read-only" + std::to_string(++folder_number), 0755);
        const fs::path file = folder / file_name(c.writer);
        const std::string first_line = c.writer == Writer::Summary ? c.message + file.string() : c.message;

        EXPECT_EQ(write_as(kOther, c.writer, folder),
                  first_line + "\r\r" + file.string() + ": this user may not write in the folder " + folder.string() +
                      ".\n");
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

}  // namespace
}  // namespace tarvik
