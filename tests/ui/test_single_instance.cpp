// One running program per user and session: the names, the hand-over between
// two starts (the later one on a thread of its own, as it would be another
// process, while this thread serves), the window brought to the front, and
// the starts that must go on alone. Run offscreen with the widget tests, and
// under Wine on named pipes and real windows with the end-to-end cases. The
// program itself is started twice in test_startup.cpp and by the Wine run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "instance/local_channel.hpp"
#include "instance/single_instance.hpp"
#include "ui/bring_to_front.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelvara::instance {
namespace {

using namespace std::chrono_literals;
using Role = SingleInstance::Role;

struct Claim {
    Role role = Role::Alone;
    std::int64_t holder_pid = 0;
    QString problem;
};

// The later start: claims on another thread while this one keeps serving
// (serve = false: this thread stays busy, like a start that hangs).
Claim claim_elsewhere(const InstanceNames& names, InstanceOptions options = {}, bool serve = true) {
    auto later = std::async(std::launch::async, [names, options] {
        SingleInstance instance(names, options);
        const Role role = instance.claim();
        return Claim{role, instance.holder_pid(), instance.problem()};
    });
    if (serve) {
        while (later.wait_for(0ms) != std::future_status::ready) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
    }
    return later.get();
}

class SingleInstanceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(data.isValid()); }
    // A session of its own for each test, so no two tests ever meet.
    desktop::Scope scope{QStringLiteral("tester"),
                         QStringLiteral("test:") + QUuid::createUuid().toString()};
    QTemporaryDir data;
    InstanceNames names() const { return instance_names(data.path(), scope); }
};

// A token as a start that held the lock would have left it.
const QString PLANTED_TOKEN = QStringLiteral("0123456789abcdef0123456789abcdef");

QString plant_token(const InstanceNames& names) {
    QFile file(names.token_file);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(PLANTED_TOKEN.toLatin1());
    return server_name(names, PLANTED_TOKEN);
}

TEST_F(SingleInstanceTest, NamesAreSharedByTheSameUserSessionMachineAndFolderOnly) {
    const InstanceNames base = names();
    const QString folder = QFileInfo(data.path()).canonicalFilePath();
    EXPECT_TRUE(base.problem.isEmpty()) << base.problem.toStdString();
    EXPECT_TRUE(base.lock_file.startsWith(folder + QLatin1Char('/')))
        << base.lock_file.toStdString();
    EXPECT_TRUE(base.lock_file.endsWith(QStringLiteral(".lock")));
    // The token lies beside the lock, one for each user, session and machine.
    EXPECT_EQ(base.token_file.toStdString(),
              QString(base.lock_file.chopped(5) + QStringLiteral(".token")).toStdString());
    EXPECT_EQ(server_name(base, PLANTED_TOKEN).toStdString(),
              QString(base.server_prefix + PLANTED_TOKEN).toStdString());
#ifdef _WIN32
    // A pipe name takes no backslash.
    EXPECT_TRUE(base.server_prefix.startsWith(QStringLiteral("KelvaraOutlook-")));
    EXPECT_FALSE(base.server_prefix.contains(QLatin1Char('\\')));
#endif

    const QString symlinked = data.path() + QStringLiteral("-link");
    const InstanceNames same[] = {
        instance_names(data.path() + QStringLiteral("/"), scope),
        instance_names(data.path() + QStringLiteral("/sub/.."), scope),
#ifndef _WIN32
        QFile::link(data.path(), symlinked) ? instance_names(symlinked, scope) : InstanceNames{},
#endif
    };
    for (const InstanceNames& n : same) {
        EXPECT_EQ(n.lock_file.toStdString(), base.lock_file.toStdString());
        EXPECT_EQ(n.token_file.toStdString(), base.token_file.toStdString());
        EXPECT_EQ(n.server_prefix.toStdString(), base.server_prefix.toStdString());
    }
    QFile::remove(symlinked);

    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("sub")));
    const struct {
        const char* label;
        QString folder;
        desktop::Scope scope;
        QString machine;
    } others[] = {
        {"another session", data.path(), {scope.user, scope.session + QStringLiteral("x")}, {}},
        {"another user", data.path(), {scope.user + QStringLiteral("2"), scope.session}, {}},
        {"another folder", data.path() + QStringLiteral("/sub"), scope, {}},
        {"another machine", data.path(), scope, QStringLiteral("elsewhere")},
    };
    for (const auto& other : others) {
        const InstanceNames n = other.machine.isEmpty()
                                    ? instance_names(other.folder, other.scope)
                                    : instance_names(other.folder, other.scope, other.machine);
        EXPECT_NE(n.server_prefix.toStdString(), base.server_prefix.toStdString()) << other.label;
        EXPECT_NE(n.lock_file.toStdString(), base.lock_file.toStdString()) << other.label;
        EXPECT_NE(n.token_file.toStdString(), base.token_file.toStdString()) << other.label;
    }
}

// Each start that takes the lock keeps a token of its own making, for the
// owner's eyes only, whatever stood in the file before; the name it serves
// under carries it.
TEST_F(SingleInstanceTest, EveryFirstStartKeepsANewTokenOfItsOwn) {
    const InstanceNames n = names();
    QString earlier = plant_token(n);
    const QByteArray leftovers[] = {"not a token", ""};
    for (const QByteArray& before : leftovers) {
        if (!before.isEmpty()) {
            QFile file(n.token_file);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(before);
            file.close();
            EXPECT_FALSE(read_token(n.token_file)) << before.constData();
        }
        SingleInstance first(n);
        ASSERT_EQ(first.claim(), Role::First) << first.problem().toStdString();
        EXPECT_TRUE(first.problem().isEmpty()) << first.problem().toStdString();
        const std::optional<QString> token = read_token(n.token_file);
        ASSERT_TRUE(token);
        EXPECT_EQ(first.server_name().toStdString(), server_name(n, *token).toStdString());
        EXPECT_NE(first.server_name().toStdString(), earlier.toStdString());
        earlier = first.server_name();
#ifndef _WIN32
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(n.token_file).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
#endif
        // No file of the making is left beside it.
        EXPECT_EQ(QDir(data.path()).entryList({QStringLiteral("instance-*.token*")}).size(), 1);
    }
}

// A token that cannot be kept (a folder stands in its place) leaves the first
// start without a server, and says so, rather than serving under a name
// anyone could compute; a later start finds nobody and goes on alone.
TEST_F(SingleInstanceTest, ATokenThatCannotBeKeptGivesNoServer) {
    ASSERT_TRUE(QDir().mkpath(names().token_file));
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    EXPECT_TRUE(first.problem().startsWith(QStringLiteral("cannot keep the instance token in ")))
        << first.problem().toStdString();
    EXPECT_TRUE(first.server_name().isEmpty()) << first.server_name().toStdString();
    int shown = 0;
    first.serve([&] { ++shown; });
    EXPECT_TRUE(first.problem().startsWith(QStringLiteral("cannot keep the instance token in ")));
    InstanceOptions options;
    options.deadline = 400ms;
    const Claim later = claim_elsewhere(names(), options);
    EXPECT_EQ(later.role, Role::Alone);
    EXPECT_TRUE(later.problem.contains(QStringLiteral("no instance token in")))
        << later.problem.toStdString();
    EXPECT_EQ(shown, 0);
}

// Twenty starts at once in a fresh data folder, twenty times over (threads
// here, as if they were processes): one takes the lock and keeps the one
// token, and every other one is handed over to it. Not under Wine: there the
// threads of one process stop in a call on the pipe and the case never ends
// (Wine 8; twenty processes at once are not affected), so the program's own
// starts race there instead.
#ifndef _WIN32
TEST_F(SingleInstanceTest, TwentyStartsAtOnceHaveOneFirstAndTheRestHandOver) {
    constexpr int ROUNDS = 20;
    constexpr int STARTS = 20;
    for (int round = 0; round < ROUNDS; ++round) {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        std::mutex mutex;
        std::vector<std::unique_ptr<SingleInstance>> firsts;  // to serve on this thread
        std::atomic<bool> go{false};
        std::vector<std::future<Role>> starts;
        for (int i = 0; i < STARTS; ++i) {
            starts.push_back(std::async(std::launch::async, [&] {
                while (!go) std::this_thread::yield();
                // Each works out the names itself, as a start does.
                auto instance =
                    std::make_unique<SingleInstance>(instance_names(folder.path(), scope));
                const Role role = instance->claim();
                if (role == Role::First) {
                    instance->moveToThread(QCoreApplication::instance()->thread());
                    const std::lock_guard hold(mutex);
                    firsts.push_back(std::move(instance));
                }
                return role;
            }));
        }
        go = true;
        int shown = 0;
        std::size_t serving = 0;
        const auto all_done = [&] {
            return std::all_of(starts.begin(), starts.end(), [](const std::future<Role>& f) {
                return f.wait_for(0ms) == std::future_status::ready;
            });
        };
        while (!all_done()) {
            {
                const std::lock_guard hold(mutex);
                for (; serving < firsts.size(); ++serving) firsts[serving]->serve([&] { ++shown; });
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        std::map<Role, int> roles;
        for (auto& start : starts) ++roles[start.get()];
        EXPECT_EQ(roles[Role::First], 1) << "round " << round;
        EXPECT_EQ(roles[Role::HandedOver], STARTS - 1) << "round " << round;
        EXPECT_EQ(shown, STARTS - 1) << "round " << round;
        if (HasFailure()) return;
    }
}
#endif

// A later start reads the token on each try: after the holder changed (and
// with it the token), it reaches the new one.
TEST_F(SingleInstanceTest, ALaterStartFollowsTheTokenOfANewHolder) {
    QString old_name;
    {
        SingleInstance gone(names());
        ASSERT_EQ(gone.claim(), Role::First);
        gone.serve([] {});
        ASSERT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
        old_name = gone.server_name();
    }
    SingleInstance holder(names());
    ASSERT_EQ(holder.claim(), Role::First);
    EXPECT_NE(holder.server_name().toStdString(), old_name.toStdString());
    int shown = 0;
    holder.serve([&] { ++shown; });
    EXPECT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
    EXPECT_EQ(shown, 1);
}

#ifndef _WIN32
// Where the socket goes: a private runtime folder first, else the data
// folder, else (a path too long for a socket address) a short folder of the
// user's own; whichever it is, the full name fits.
TEST_F(SingleInstanceTest, TheSocketGoesWhereItsNameFitsAndOnlyThisUserCanReachIt) {
    QTemporaryDir runtime(QStringLiteral("/tmp/ko-test-XXXXXX"));
    ASSERT_TRUE(runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QTemporaryDir open_runtime(QStringLiteral("/tmp/ko-test-XXXXXX"));
    ASSERT_TRUE(open_runtime.isValid());
    ASSERT_TRUE(QFile::setPermissions(open_runtime.path(),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther));
    const QString linked_runtime = runtime.path() + QStringLiteral("-link");
    ASSERT_TRUE(QFile::link(runtime.path(), linked_runtime));
    // A data folder short enough for a socket, however long TMPDIR is.
    QTemporaryDir short_data(QStringLiteral("/tmp/ko-test-XXXXXX"));
    ASSERT_TRUE(short_data.isValid());
    const QString folder = QFileInfo(short_data.path()).canonicalFilePath();
    QString deep = folder;
    while (deep.size() < 200) deep += QStringLiteral("/abcdefghij");
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString deep_folder = QFileInfo(deep).canonicalFilePath();
    const QString short_folder = QStringLiteral("/tmp/ko-%1").arg(::geteuid());
    const struct {
        const char* label;
        QString data_dir;
        QString runtime;
        QString expected_folder;
    } cases[] = {
        {"a private runtime folder", folder, runtime.path(), runtime.path()},
        {"a runtime folder others can enter", folder, open_runtime.path(), folder},
        {"a link as the runtime folder", folder, linked_runtime, folder},
        {"no runtime folder", folder, QString(), folder},
        {"a deep data folder and a private runtime folder", deep_folder, runtime.path(),
         runtime.path()},
        {"a deep data folder alone", deep_folder, QString(), short_folder},
    };
    for (const auto& c : cases) {
        const InstanceNames n = instance_names(c.data_dir, scope, machine_name(), c.runtime);
        EXPECT_TRUE(n.problem.isEmpty()) << c.label << ": " << n.problem.toStdString();
        EXPECT_EQ(QFileInfo(n.server_prefix).path().toStdString(), c.expected_folder.toStdString())
            << c.label;
        EXPECT_LT(QFile::encodeName(server_name(n, PLANTED_TOKEN)).size(), 108) << c.label;
    }
    EXPECT_TRUE(desktop::is_private_folder(short_folder));
    QFile::remove(linked_runtime);

    // From a 200-character data folder a later start still hands over.
    const InstanceNames n = instance_names(deep_folder, scope, machine_name(), QString());
    SingleInstance first(n);
    ASSERT_EQ(first.claim(), Role::First) << first.problem().toStdString();
    first.serve([] {});
    EXPECT_TRUE(first.problem().isEmpty()) << first.problem().toStdString();
    EXPECT_EQ(claim_elsewhere(n).role, Role::HandedOver);
}
#endif

TEST_F(SingleInstanceTest, LaterStartHandsOverAndTheFirstShowsItsWindow) {
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First) << first.problem().toStdString();
    EXPECT_TRUE(first.problem().isEmpty()) << first.problem().toStdString();
    EXPECT_TRUE(QFile::exists(names().lock_file));
    int shown = 0;
    first.serve([&] { ++shown; });

    std::atomic<std::int64_t> allowed{0};
    InstanceOptions options;
    options.allow_foreground = [&](std::int64_t pid) {
        allowed = pid;
        return true;
    };
    const Claim later = claim_elsewhere(names(), options);
    EXPECT_EQ(later.role, Role::HandedOver) << later.problem.toStdString();
    EXPECT_EQ(later.holder_pid, QCoreApplication::applicationPid());
    EXPECT_EQ(allowed.load(), QCoreApplication::applicationPid());
    EXPECT_EQ(shown, 1);

    // Every later start is served, not only the first one.
    EXPECT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
    EXPECT_EQ(shown, 2);
}

// The program serves only from after its first frame; a later start that
// comes before that keeps trying and is handed over once it serves.
TEST_F(SingleInstanceTest, ALaterStartBeforeTheFirstServesIsHandedOverOnceItDoes) {
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    auto later = std::async(std::launch::async, [n = names()] {
        SingleInstance instance(n);
        return instance.claim();
    });
    EXPECT_EQ(later.wait_for(300ms), std::future_status::timeout);  // still trying
    int shown = 0;
    first.serve([&] { ++shown; });
    while (later.wait_for(0ms) != std::future_status::ready) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(later.get(), Role::HandedOver);
    EXPECT_EQ(shown, 1);
}

TEST_F(SingleInstanceTest, TheWindowComesBackFromMinimisedAndKeepsItsMaximisedState) {
    const struct {
        const char* label;
        Qt::WindowStates before;
        Qt::WindowStates after;
    } cases[] = {
        {"normal", Qt::WindowNoState, Qt::WindowNoState},
        {"minimised", Qt::WindowMinimized, Qt::WindowNoState},
        {"minimised from maximised", Qt::WindowMinimized | Qt::WindowMaximized,
         Qt::WindowMaximized},
    };
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    for (const auto& c : cases) {
        QWidget window;
        window.resize(400, 300);
        window.setWindowState(c.before);
        window.show();
        first.serve([&] { ui::bring_to_front(&window); });
        ASSERT_EQ(claim_elsewhere(names()).role, Role::HandedOver) << c.label;
        EXPECT_TRUE(window.isVisible()) << c.label;
        EXPECT_EQ(window.windowState() & ~Qt::WindowActive, c.after) << c.label;
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window)) << c.label;
    }
}

TEST_F(SingleInstanceTest, AModalDialogOverTheWindowTakesTheInput) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    window.setWindowState(Qt::WindowMinimized);

    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    first.serve([&] { ui::bring_to_front(&window); });
    ASSERT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

TEST_F(SingleInstanceTest, OtherSessionsUsersAndFoldersRunSideBySide) {
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    QTemporaryDir other_folder;
    const InstanceNames others[] = {
        instance_names(data.path(), {scope.user, scope.session + QStringLiteral("-2")}),
        instance_names(data.path(), {QStringLiteral("someone else"), scope.session}),
        instance_names(other_folder.path(), scope),
    };
    for (const InstanceNames& n : others) {
        SingleInstance other(n);
        EXPECT_EQ(other.claim(), Role::First)
            << n.lock_file.toStdString() << ": " << other.problem().toStdString();
    }
}

TEST_F(SingleInstanceTest, AReleasedLockGoesToTheNextStart) {
    {
        SingleInstance first(names());
        ASSERT_EQ(first.claim(), Role::First);
        first.release();
        SingleInstance next(names());
        EXPECT_EQ(next.claim(), Role::First) << next.problem().toStdString();
    }
    // The object's end releases as well.
    SingleInstance after(names());
    EXPECT_EQ(after.claim(), Role::First) << after.problem().toStdString();
}

TEST_F(SingleInstanceTest, AHolderThatDoesNotAnswerLeavesTheLaterStartAlone) {
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    first.serve([] {});  // listening, but this thread never gets to answer
    InstanceOptions options;
    options.deadline = 400ms;
    const Claim later = claim_elsewhere(names(), options, /*serve=*/false);
    EXPECT_EQ(later.role, Role::Alone);
    EXPECT_EQ(later.holder_pid, QCoreApplication::applicationPid());
    EXPECT_TRUE(later.problem.contains(
        QStringLiteral("(process %1) did not answer").arg(QCoreApplication::applicationPid())))
        << later.problem.toStdString();
}

TEST_F(SingleInstanceTest, ALockFileThatCannotBeMadeLeavesTheStartAlone) {
    InstanceNames n = names();
    n.lock_file = data.path() + QStringLiteral("/no such folder/instance.lock");
    SingleInstance start(n);
    EXPECT_EQ(start.claim(), Role::Alone);
    EXPECT_TRUE(start.problem().startsWith(QStringLiteral("cannot create the lock file")))
        << start.problem().toStdString();
}

TEST_F(SingleInstanceTest, AStrangerOnTheServerIsDroppedAndOthersAreStillServed) {
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    int shown = 0;
    first.serve([&] { ++shown; });

    QLocalSocket stranger;
    stranger.connectToServer(first.server_name());
    ASSERT_TRUE(stranger.waitForConnected(5000)) << stranger.errorString().toStdString();
    stranger.write("hello there\n");
    stranger.flush();  // the server runs on this thread: it reads in the loop below
    for (int i = 0; i < 250 && stranger.state() != QLocalSocket::UnconnectedState; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(stranger.state(), QLocalSocket::UnconnectedState);
    EXPECT_EQ(stranger.bytesAvailable(), 0);
    EXPECT_EQ(shown, 0);

    EXPECT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
    EXPECT_EQ(shown, 1);
}

TEST_F(SingleInstanceTest, AClientThatSaysNothingIsDroppedAfterTheIdleTime) {
    int requests = 0;
    channel::Server server({"show\n", "shown\n", 64, 200}, [&] { ++requests; });
    const QString name = server_name(names(), PLANTED_TOKEN);
    ASSERT_TRUE(server.listen(name)) << server.errorString().toStdString();
    QLocalSocket silent;
    silent.connectToServer(name);
    ASSERT_TRUE(silent.waitForConnected(5000)) << silent.errorString().toStdString();
    // Far longer than the idle time: a client the server kept stays connected.
    const QDeadlineTimer limit(10000);
    while (silent.state() != QLocalSocket::UnconnectedState && !limit.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(silent.state(), QLocalSocket::UnconnectedState) << "the silent client was kept";
    EXPECT_EQ(requests, 0);
}

// A lock file as QLockFile writes it: process, program, machine.
void write_lock(const QString& path, std::int64_t pid, const QString& app, const QString& host) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QStringLiteral("%1\n%2\n%3\n").arg(pid).arg(app, host).toUtf8());
    file.close();
    // Written a minute ago: a start that took it has had all the time to listen.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                 QFileDevice::FileModificationTime));
}

// A process that waits for its input, so that it lives while the test needs it.
struct WaitingProcess {
    QProcess process;
    QString name;  // as the system names the process
    WaitingProcess() {
#ifdef _WIN32
        name = QStringLiteral("cmd");
        // Without a console of its own (DETACHED_PROCESS): no console host
        // is left holding the test's output once the process is ended.
        process.setCreateProcessArgumentsModifier(
            [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= 0x00000008; });
        process.start(QStringLiteral("C:\\windows\\system32\\cmd.exe"), {QStringLiteral("/q")});
#else
        name = QStringLiteral("cat");
        process.start(QStringLiteral("/bin/cat"), {});
#endif
        process.waitForStarted(10000);
    }
    ~WaitingProcess() {
        process.kill();
        process.waitForFinished(10000);
    }
};

TEST_F(SingleInstanceTest, ALockFromAnotherMachineIsTakenOverAtOnce) {
    // A roaming data folder brings the lock of a start that ended badly elsewhere.
    write_lock(names().lock_file, QCoreApplication::applicationPid(),
               QCoreApplication::applicationName(), QStringLiteral("another-machine"));
    SingleInstance start(names());
    EXPECT_EQ(start.claim(), Role::First) << start.problem().toStdString();
    EXPECT_TRUE(start.problem().isEmpty()) << start.problem().toStdString();
}

TEST_F(SingleInstanceTest, ALockWithNoServerBehindItIsTakenOver) {
    // The process the lock names runs (its number came round again), but no
    // server of this program answers for it.
    WaitingProcess other;
    ASSERT_EQ(other.process.state(), QProcess::Running)
        << other.process.errorString().toStdString();
    write_lock(names().lock_file, other.process.processId(), other.name, machine_name());
    SingleInstance start(names());
    EXPECT_EQ(start.claim(), Role::First) << start.problem().toStdString();
}

TEST_F(SingleInstanceTest, LockFilesOfEndedStartsAreRemovedAndLiveOnesStay) {
    SingleInstance live(
        instance_names(data.path(), {scope.user, scope.session + QStringLiteral("-live")}));
    ASSERT_EQ(live.claim(), Role::First);
    live.serve([] {});
    const QString ended_here =
        data.path() + QStringLiteral("/instance-000000000000000000000001.lock");
    const QString ended_elsewhere =
        data.path() + QStringLiteral("/instance-000000000000000000000002.lock");
    write_lock(ended_here, 999999, QStringLiteral("KelvaraOutlook"), machine_name());
    write_lock(ended_elsewhere, 4242, QStringLiteral("KelvaraOutlook"),
               QStringLiteral("another-machine"));
    const QString ended_token =
        data.path() + QStringLiteral("/instance-000000000000000000000001.token");
    QFile token(ended_token);
    ASSERT_TRUE(token.open(QIODevice::WriteOnly));
    token.close();
    SingleInstance start(names());
    ASSERT_EQ(start.claim(), Role::First) << start.problem().toStdString();
    EXPECT_FALSE(QFile::exists(ended_here));
    EXPECT_FALSE(QFile::exists(ended_elsewhere));
    EXPECT_FALSE(QFile::exists(ended_token));
    EXPECT_TRUE(QFile::exists(names().lock_file));
    // The live holder of another session still serves.
    EXPECT_EQ(claim_elsewhere(instance_names(data.path(),
                                             {scope.user, scope.session + QStringLiteral("-live")}))
                  .role,
              Role::HandedOver);
}

TEST_F(SingleInstanceTest, AnAnswerFromAProcessTheLockDoesNotNameIsNotTrusted) {
    // The lock names a running process; another one answers on the server's name.
    WaitingProcess holder;
    ASSERT_EQ(holder.process.state(), QProcess::Running)
        << holder.process.errorString().toStdString();
    write_lock(names().lock_file, holder.process.processId(), holder.name, machine_name());
    QLocalServer impostor;
    ASSERT_TRUE(impostor.listen(plant_token(names()))) << impostor.errorString().toStdString();
    int asked = 0;
    QObject::connect(&impostor, &QLocalServer::newConnection, [&] {
        while (QLocalSocket* socket = impostor.nextPendingConnection()) {
            ++asked;
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->write("shown\n");
                socket->flush();
            });
        }
    });
    const Claim later = claim_elsewhere(names());
    EXPECT_EQ(later.role, Role::Alone);
    // It reached the impostor, which it names, and did not trust it. (Under
    // Wine a pipe client that has gone again is not reported to the server.)
#ifndef _WIN32
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked >= 1; }, 5000));
#endif
    EXPECT_TRUE(
        later.problem.contains(QStringLiteral("is process %1, not the running start (process %2)")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(holder.process.processId())))
        << later.problem.toStdString();
}

// A name someone saw once (a planted token stands for it) is worth nothing:
// the first start serves under a new one, and later starts reach it there.
TEST_F(SingleInstanceTest, ASquatterOnAnOldNameIsNeverReached) {
    QLocalServer squatter;
    ASSERT_TRUE(squatter.listen(plant_token(names()))) << squatter.errorString().toStdString();
    int squatted = 0;
    QObject::connect(&squatter, &QLocalServer::newConnection, [&] { ++squatted; });
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    int shown = 0;
    first.serve([&] { ++shown; });
    EXPECT_TRUE(first.problem().isEmpty()) << first.problem().toStdString();
    EXPECT_EQ(claim_elsewhere(names()).role, Role::HandedOver);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(squatted, 0);
}

#ifdef _WIN32
TEST_F(SingleInstanceTest, APipeNameSomeoneElseMadeFirstIsNotJoined) {
    const QString name = server_name(names(), PLANTED_TOKEN);
    QLocalServer squatter;
    ASSERT_TRUE(squatter.listen(name)) << squatter.errorString().toStdString();
    channel::Server server({"show\n", "shown\n", 64, 200}, [] {});
    EXPECT_FALSE(server.listen(name));
    EXPECT_TRUE(
        server.errorString().contains(QStringLiteral("another process already serves the name")))
        << server.errorString().toStdString();
}
#endif

}  // namespace
}  // namespace kelvara::instance
