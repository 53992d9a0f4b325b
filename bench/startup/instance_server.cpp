// Prints the name of the local server through which a later start reaches
// the running program, for this user, session and data folder, so that the
// start-up benchmark can point its plain hand-over (start_handover) at it.

#include <cstdio>

#include "config.hpp"
#include "desktop.hpp"
#include "single_instance.hpp"
#include "system.hpp"

int main() {
    using namespace kelvara;
    if (const auto loaded = config::load(); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().c_str());
        return 2;
    }
    const auto names = ui::instance_names(
        QString::fromStdString(sys::path_to_utf8(config::APP_DIR())), ui::desktop::current_scope());
    std::printf("%s\n", names.server_name.toStdString().c_str());
    return 0;
}
