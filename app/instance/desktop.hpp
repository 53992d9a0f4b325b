#pragma once
// The few desktop calls of the entry that Qt does not offer: who and where
// the program runs (user and login session), letting a running start of the
// program take the foreground, an error box that needs no toolkit, the
// process at the other end of a local channel, a move that never replaces a
// file, and the folders only this user can use.
// Windows in desktop_win32.cpp, elsewhere desktop_posix.cpp.

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvara::instance::desktop {

// The account and the login session the process runs in.
struct Scope {
    QString user;
    QString session;
};

// Windows: the user name and the platform's session_id() ("session:N").
// Elsewhere: the user id, and the session from XDG_SESSION_ID, else the
// Wayland or X display ("xdg:…", "wayland:…", "x11:…", "none").
[[nodiscard]] Scope current_scope();

// Windows: lets the process pid bring its window to the front although this
// process, which the user has just started, holds the foreground
// (AllowSetForegroundWindow). Elsewhere nothing is needed. True when allowed.
bool allow_foreground(std::int64_t pid);

// Windows: a modal error box (MessageBoxW) with title and text, UTF-8; it
// returns when the user dismisses it. Elsewhere nothing is shown: a start
// there has a terminal or a session log for standard error.
void show_error_box(std::string_view title, std::string_view text);

// The process at the other end of a connected local channel (its socket, or
// its pipe's handle): Linux asks the socket (SO_PEERCRED), Windows the pipe
// (GetNamedPipeServerProcessId). Nullopt when it cannot be told, or when the
// peer runs as another user.
[[nodiscard]] std::optional<std::int64_t> peer_process(std::intptr_t descriptor);

// Moves the file from to the name to, and fails (with the call and the
// system's text in error) when something stands there already: Linux
// renameat2(RENAME_NOREPLACE), else a hard link and the old name removed;
// Windows MoveFileExW without MOVEFILE_REPLACE_EXISTING.
[[nodiscard]] bool move_new_file(const QString& from, const QString& to, QString& error);

// Whether path is a folder, no link, owned by this user and closed to
// everyone else (mode 0700 or narrower). Windows: never asked, false.
[[nodiscard]] bool is_private_folder(const QString& path);

// A folder with a short path that only this user can use, made when missing
// (/tmp/ko-UID, mode 0700). Nullopt, with why in error, when what stands
// there is not such a folder. Windows: never asked, nullopt.
[[nodiscard]] std::optional<QString> short_private_folder(QString& error);

}  // namespace kelvara::instance::desktop
