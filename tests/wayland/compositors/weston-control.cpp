// SPDX-FileCopyrightText: 2026 The addquiz developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A weston module that lets a test act as the user of a headless session. On SIGUSR2 it
// carries out the commands in the file that WESTON_CONTROL names, one a line:
//   list         writes what the compositor knows of each window to WESTON_CONTROL.windows
//   close TITLE  asks each window of that title to close, as its close button would
//   key CODE     presses and releases the key of that evdev code on the first seat
// and then renames the command file to WESTON_CONTROL.done. WESTON_CONTROL.ready says that it
// takes commands.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <libweston-desktop/libweston-desktop.h>
#include <libweston/libweston.h>
#include <string>

// The backends' own call, exported by libweston but not in its public headers.
extern "C" void notify_key(weston_seat* seat, const timespec* time, uint32_t key,
                           wl_keyboard_key_state state, weston_key_state_update update);

namespace {

weston_compositor* compositor = nullptr;

template <class Visit> void ForEachWindow(Visit visit)
{
    weston_view* view;
    wl_list_for_each(view, &compositor->view_list, link)
    {
        if (weston_surface_is_desktop_surface(view->surface))
            visit(weston_surface_get_desktop_surface(view->surface));
    }
}

std::string Text(const char* text)
{
    return text ? text : "";
}

// pid, activated, app id, maximised, minimum and maximum size, title: one line a window,
// written beside the file and renamed, so that a reader never sees half a list.
void List(const std::string& path)
{
    const std::string partial = path + ".partial";
    FILE* list = std::fopen(partial.c_str(), "w");
    if (!list)
        return;
    ForEachWindow([list](weston_desktop_surface* window) {
        const weston_size min = weston_desktop_surface_get_min_size(window);
        const weston_size max = weston_desktop_surface_get_max_size(window);
        std::fprintf(list, "%d\t%d\t%s\t%d\t%dx%d\t%dx%d\t%s\n",
                     static_cast<int>(weston_desktop_surface_get_pid(window)),
                     weston_desktop_surface_get_activated(window),
                     Text(weston_desktop_surface_get_app_id(window)).c_str(),
                     weston_desktop_surface_get_maximized(window), min.width, min.height, max.width,
                     max.height, Text(weston_desktop_surface_get_title(window)).c_str());
    });
    std::fclose(list);
    std::rename(partial.c_str(), path.c_str());
}

void Close(const std::string& title)
{
    ForEachWindow([&title](weston_desktop_surface* window) {
        if (Text(weston_desktop_surface_get_title(window)) == title)
            weston_desktop_surface_close(window);
    });
}

void Key(uint32_t code)
{
    if (wl_list_empty(&compositor->seat_list))
        return;
    weston_seat* seat = wl_container_of(compositor->seat_list.next, seat, link);
    timespec now;
    weston_compositor_get_time(&now);
    notify_key(seat, &now, code, WL_KEYBOARD_KEY_STATE_PRESSED, STATE_UPDATE_AUTOMATIC);
    notify_key(seat, &now, code, WL_KEYBOARD_KEY_STATE_RELEASED, STATE_UPDATE_AUTOMATIC);
}

int Command(int, void*)
{
    const char* control = std::getenv("WESTON_CONTROL");
    if (!control)
        return 0;
    const std::string path = control;
    std::ifstream commands(path);
    std::string line;
    while (std::getline(commands, line)) {
        const std::string verb = line.substr(0, line.find(' '));
        const std::string argument = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
        if (verb == "list")
            List(path + ".windows");
        else if (verb == "close")
            Close(argument);
        else if (verb == "key")
            Key(static_cast<uint32_t>(std::strtoul(argument.c_str(), nullptr, 10)));
    }
    std::rename(path.c_str(), (path + ".done").c_str());
    return 0;
}

} // namespace

extern "C" WL_EXPORT int wet_module_init(weston_compositor* westonCompositor, int*, char*[])
{
    compositor = westonCompositor;
    wl_event_loop_add_signal(wl_display_get_event_loop(compositor->wl_display), SIGUSR2, Command,
                             nullptr);
    // Until here a SIGUSR2 ends weston, and its socket is there before its modules load: the
    // test waits for this file before it sends one.
    if (const char* control = std::getenv("WESTON_CONTROL"))
        std::ofstream(std::string(control) + ".ready").flush();
    return 0;
}
