#pragma once
// One running program per user and login session. The first start takes a
// lock file in the data folder and listens on a local channel (a named pipe on
// Windows, a socket in a folder of this user's alone elsewhere: local_channel.hpp);
// a later start of the same user in the same session finds the lock taken, asks
// that server to bring its window to the front, and ends. The names carry the
// machine, the user, the session and the data folder (resolved), so another
// session, user or machine is never affected; the server's name also carries
// a random token that the start holding the lock makes afresh and keeps in the
// private data folder, so nobody else can compute it and a name once seen is
// worth nothing after the next first start. Only the holder writes the token,
// by a move that never replaces a file: two starts can never leave two. A
// later start reads it on each try and trusts an answer only from the process
// that the lock file names. A lock left by a start that crashed is taken
// over: QLockFile tells a live holder from a dead one by its process, and a
// lock whose holder cannot be reached counts as stale at once when it was
// written on another machine or no server of it exists (for longer than a
// start takes to its first frame). Qt Core only: the entry hands over before
// it loads the widgets.

#include <QObject>
#include <QString>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "instance/desktop.hpp"

class QLockFile;

namespace kelvara::instance {

namespace channel {
class Server;
}

struct InstanceNames {
    QString lock_file;   // full path, in the data folder
    QString token_file;  // full path, in the data folder, beside the lock file
    // The local server's name without its token: a pipe name, or a socket's
    // full path (server_name).
    QString server_prefix;
    QString problem;  // why no server can be made under these names, when none can
};

// This machine's name as QLockFile writes it into the lock.
[[nodiscard]] QString machine_name();

// The names that every start with this data folder, user, session and
// machine shares, and no other does. The socket (not on Windows) goes into
// runtime_dir when that is set, private (desktop::is_private_folder) and
// short enough; else into the data folder; else, when its path would not fit
// a socket address, into desktop::short_private_folder().
[[nodiscard]] InstanceNames instance_names(
    const QString& data_dir, const desktop::Scope& scope, const QString& machine = machine_name(),
    const QString& runtime_dir = qEnvironmentVariable("XDG_RUNTIME_DIR"));

// The name the start that made this token serves under.
[[nodiscard]] QString server_name(const InstanceNames& names, const QString& token);

// The token in the file, when it holds one (a link is not followed).
[[nodiscard]] std::optional<QString> read_token(const QString& token_file);

struct InstanceOptions {
    // How long a later start keeps trying to reach the holder, which may
    // still be building its window.
    std::chrono::milliseconds deadline{5000};
    std::chrono::milliseconds retry_pause{100};
    // Lets the holder take the foreground (desktop::allow_foreground).
    std::function<bool(std::int64_t pid)> allow_foreground = desktop::allow_foreground;
};

class SingleInstance : public QObject {
    Q_OBJECT
  public:
    enum class Role {
        First,       // holds the lock; serves later starts (see problem())
        HandedOver,  // another start of this session was asked to show its window and did
        Alone,       // neither took the lock nor reached its holder: runs on its own
    };
    using Options = InstanceOptions;

    explicit SingleInstance(InstanceNames names, Options options = {}, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or hands over to the holder. Blocks for at most the
    // deadline; call once. Needs no Qt application: a later start hands over
    // before it makes one.
    [[nodiscard]] Role claim();

    // Process id of the start that holds the lock, when known (0 otherwise).
    [[nodiscard]] std::int64_t holder_pid() const { return _holder_pid; }
    // What went wrong: why a start is Alone, or why a First one cannot be
    // reached by later starts (its token could not be kept, or, after serve,
    // it could not listen). Empty when nothing did.
    [[nodiscard]] const QString& problem() const { return _problem; }
    // First only: the name it serves under, with its new token; empty when
    // the token could not be kept (then it serves nobody).
    [[nodiscard]] const QString& server_name() const { return _server_name; }

    // First with a token only: listens, and runs show on this object's thread for each
    // later start, before that start is answered. Needs a Qt application
    // (its event loop serves). Later starts keep trying for their deadline,
    // so the program listens after its first frame.
    void serve(std::function<void()> show);

    // Stops serving and gives the lock back.
    void release();

  private:
    void _listen();
    [[nodiscard]] bool _keep_new_token();
    void _remove_ended_sockets() const;
    enum class Reached { Answered, Unreachable, NoServer, Impostor };
    [[nodiscard]] Reached _hand_over(std::chrono::steady_clock::time_point deadline,
                                     QString& error);
    [[nodiscard]] bool _is_stale(Reached reached, const QString& host) const;
    void _remove_ended_locks() const;

    InstanceNames _names;
    Options _options;
    std::unique_ptr<QLockFile> _lock;
    channel::Server* _server = nullptr;
    std::function<void()> _show;
    std::int64_t _holder_pid = 0;
    QString _server_name;
    QString _problem;
};

}  // namespace kelvara::instance
