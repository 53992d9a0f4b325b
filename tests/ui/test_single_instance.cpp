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
#include <atomic>
#include <future>
#include <string>

#include "bring_to_front.hpp"
#include "local_channel.hpp"
#include "single_instance.hpp"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kelvara::ui {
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

TEST_F(SingleInstanceTest, NamesAreSharedByTheSameUserSessionMachineAndFolderOnly) {
    const InstanceNames base = names();
    const QString folder = QFileInfo(data.path()).canonicalFilePath();
    EXPECT_TRUE(base.problem.isEmpty()) << base.problem.toStdString();
    EXPECT_TRUE(base.lock_file.startsWith(folder + QLatin1Char('/')))
        << base.lock_file.toStdString();
    EXPECT_TRUE(base.lock_file.endsWith(QStringLiteral(".lock")));

    // The server's name carries the folder's random token, kept for the owner alone.
    QFile token_file(folder + QLatin1Char('/') + QLatin1String(TOKEN_FILE));
    ASSERT_TRUE(token_file.open(QIODevice::ReadOnly));
    const QString token = QString::fromLatin1(token_file.readAll());
    EXPECT_EQ(token.size(), 32) << token.toStdString();
    EXPECT_TRUE(base.server_name.endsWith(QLatin1Char('-') + token))
        << base.server_name.toStdString();
#ifdef _WIN32
    // A pipe name takes no backslash.
    EXPECT_TRUE(base.server_name.startsWith(QStringLiteral("KelvaraOutlook-")));
    EXPECT_FALSE(base.server_name.contains(QLatin1Char('\\')));
#else
    // The socket lies in the user's own folder, not in the shared /tmp.
    EXPECT_TRUE(base.server_name.startsWith(folder + QStringLiteral("/ko-")))
        << base.server_name.toStdString();
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(token_file.fileName()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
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
        EXPECT_EQ(n.server_name.toStdString(), base.server_name.toStdString());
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
        EXPECT_NE(n.server_name.toStdString(), base.server_name.toStdString()) << other.label;
        EXPECT_NE(n.lock_file.toStdString(), base.lock_file.toStdString()) << other.label;
    }
}

TEST_F(SingleInstanceTest, ATokenFileThatIsNoTokenIsMadeAgain) {
    const QString path = data.path() + QLatin1Char('/') + QLatin1String(TOKEN_FILE);
    const QString first = names().server_name;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a token");
    file.close();
    const InstanceNames again = names();
    EXPECT_TRUE(again.problem.isEmpty()) << again.problem.toStdString();
    EXPECT_NE(again.server_name.toStdString(), first.toStdString());
    EXPECT_EQ(again.server_name.toStdString(), names().server_name.toStdString());
}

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
        first.serve([&] { bring_to_front(&window); });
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
    first.serve([&] { bring_to_front(&window); });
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
    stranger.connectToServer(names().server_name);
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
    ASSERT_TRUE(server.listen(names().server_name)) << server.errorString().toStdString();
    QLocalSocket silent;
    silent.connectToServer(names().server_name);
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
    SingleInstance start(names());
    ASSERT_EQ(start.claim(), Role::First) << start.problem().toStdString();
    EXPECT_FALSE(QFile::exists(ended_here));
    EXPECT_FALSE(QFile::exists(ended_elsewhere));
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
    ASSERT_TRUE(impostor.listen(names().server_name)) << impostor.errorString().toStdString();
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

#ifdef _WIN32
TEST_F(SingleInstanceTest, APipeNameSomeoneElseMadeFirstIsNotJoined) {
    QLocalServer squatter;
    ASSERT_TRUE(squatter.listen(names().server_name)) << squatter.errorString().toStdString();
    SingleInstance first(names());
    ASSERT_EQ(first.claim(), Role::First);
    first.serve([] {});  // it listens from its first frame on
    EXPECT_TRUE(first.problem().contains(QStringLiteral("another process already serves the name")))
        << first.problem().toStdString();
}
#endif

}  // namespace
}  // namespace kelvara::ui
