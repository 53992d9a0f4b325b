#pragma once
// The program's window side, built into a module of its own (kelvara_gui)
// that the entry loads only for the start that goes on: a later start hands
// over and ends without mapping Qt Gui, Qt Widgets or anything they pull in.
// The entry keeps the single instance; the module gets what it needs of it
// as two calls. The module and the entry are built together by one compiler
// and share the core library (settings and log), so they pass C++ values.

#include <QString>
#include <functional>

namespace kelvara::gui {

struct Start {
    int* argc = nullptr;  // for the toolkit, which keeps both for its lifetime
    char** argv = nullptr;
    // Serves later starts from then on, each by running show; gives the
    // reason when they cannot reach this start, else an empty text.
    std::function<QString(std::function<void()> show)> serve;
    // Gives the single-instance lock back, so that the next start finds it free.
    std::function<void()> release;
};

inline constexpr int VERSION = 1;
// The name of the module's one exported function, an Entry.
inline constexpr const char* ENTRY = "kelvara_gui_run";
using Entry = int (*)(int version, const Start& start);

// The module's file, beside the program.
#ifdef _WIN32
inline constexpr const char* FILE_NAME = "kelvara_gui.dll";
#else
inline constexpr const char* FILE_NAME = "kelvara_gui.so";
#endif

// Makes the application and the main window, serves later starts after the
// window's first frame, and runs until the window is closed; the process's
// exit status (1 when the start failed, after its record and box).
[[nodiscard]] int run(const Start& start);

}  // namespace kelvara::gui
