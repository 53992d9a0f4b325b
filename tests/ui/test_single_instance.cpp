// One running program per user and session: the names, the hand-over between
// two starts (the later one on a thread of its own, as it would be another
// process, while this thread serves), the window brought to the front, and
// the starts that must go on alone. Run offscreen with the widget tests, and
// under Wine on named pipes and real windows with the end-to-end cases. The
// program itself is started twice in test_startup.cpp and by the Wine run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QWidget>
#include <atomic>
#include <future>
#include <string>

#include "bring_to_front.hpp"
#include "single_instance.hpp"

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

TEST_F(SingleInstanceTest, NamesAreSharedByTheSameUserSessionAndFolderOnly) {
    const InstanceNames base = names();
    EXPECT_TRUE(base.lock_file.startsWith(QDir::cleanPath(data.path()) + QLatin1Char('/')))
        << base.lock_file.toStdString();
    EXPECT_TRUE(base.lock_file.endsWith(QStringLiteral(".lock")));
    // A pipe name takes no backslash, a Unix socket path is short.
    EXPECT_TRUE(base.server_name.startsWith(QStringLiteral("KelvaraOutlook-")));
    EXPECT_FALSE(base.server_name.contains(QLatin1Char('\\')));
    EXPECT_FALSE(base.server_name.contains(QLatin1Char('/')));
    EXPECT_LE(base.server_name.size(), 64);

    const InstanceNames same = instance_names(data.path() + QStringLiteral("/"), scope);
    EXPECT_EQ(same.lock_file.toStdString(), base.lock_file.toStdString());
    EXPECT_EQ(same.server_name.toStdString(), base.server_name.toStdString());

    const struct {
        const char* label;
        QString folder;
        desktop::Scope scope;
    } others[] = {
        {"another session", data.path(), {scope.user, scope.session + QStringLiteral("x")}},
        {"another user", data.path(), {scope.user + QStringLiteral("2"), scope.session}},
        {"another folder", data.path() + QStringLiteral("/sub"), scope},
    };
    for (const auto& other : others) {
        const InstanceNames n = instance_names(other.folder, other.scope);
        EXPECT_NE(n.server_name.toStdString(), base.server_name.toStdString()) << other.label;
        EXPECT_NE(n.lock_file.toStdString(), base.lock_file.toStdString()) << other.label;
    }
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

}  // namespace
}  // namespace kelvara::ui
