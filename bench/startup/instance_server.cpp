// Prints the name of the local server through which a later start reaches
// the running program, for this user, session and data folder (with the token
// that program wrote), so that the
// start-up benchmark can point its plain hand-over (start_handover) at it.

#include <QFileInfo>
#include <chrono>
#include <cstdio>
#include <thread>

#include "base/config.hpp"
#include "base/system.hpp"
#include "instance/desktop.hpp"
#include "instance/single_instance.hpp"

int main() {
    using namespace kelvara;
    if (const auto loaded = config::load(); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 2;
    }
    const auto names =
        instance::instance_names(QString::fromStdString(sys::path_to_utf8(config::APP_DIR())),
                                 instance::desktop::current_scope());
    // The running program writes its token right after it takes the lock:
    // given time to get that far (it may just have been started), and a
    // token older than the lock is an earlier start's.
    const auto current = [&]() -> std::optional<QString> {
        const QFileInfo lock(names.lock_file);
        const QFileInfo token_file(names.token_file);
        if (!lock.exists() || !token_file.exists() ||
            token_file.lastModified() < lock.lastModified())
            return std::nullopt;
        return instance::read_token(names.token_file);
    };
    std::optional<QString> token;
    for (int tries = 0; tries < 300 && !(token = current()); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!token) {
        std::fprintf(stderr, "no instance token in %s\n", names.token_file.toStdString().c_str());
        return 1;
    }
    std::printf("%s\n", instance::server_name(names, *token).toStdString().c_str());
    return 0;
}
