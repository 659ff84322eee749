// SPDX-License-Identifier: GPL-3.0-or-later

/* startup_probe: starts a program on an X display that nothing else uses (Xvfb) and prints,
 * measured from outside the program:
 *   first_window  seconds from the start to the first painted frame of its first window
 *   mat           seconds from a click on that window to the first painted frame of the next
 *                 window (only with --click; --click-at S clicks S seconds after the first
 *                 frame instead of after the settling time)
 *   idle_*        CPU of all its threads over the idle periods asked for, in percent of one
 *                 core (the kernel counts in hundredths of a second: 0.0 is below 0.1%)
 *   rss_mb        its resident memory after the first idle period
 * A frame counts as painted when the server reports damage to the mapped window.
 *
 *   startup_probe [--click] [--click-at S] [--settle S] [--idle NAME[:KEY]]... -- COMMAND [ARG]...
 * Each --idle measures IDLE_SECONDS (10) after first pressing KEY in the last window
 * ("Return"), or minimizing it ("minimize") as a window manager does. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

enum { kMaxWindows = 64, kMaxIdle = 8 };
static const double kIdleSeconds = 10.0;
static const double kTimeout = 30.0;

static Display* display;
static int damageEvent;
static Window windows[kMaxWindows];
static int windowCount;
static pid_t child;

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void fail(const char* what) {
    fprintf(stderr, "startup_probe: %s\n", what);
    if (child > 0)
        kill(child, SIGKILL);
    exit(1);
}

/* A window may be gone by the time the probe asks about it: that is no failure of the probe. */
static int ignoreErrors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

/* Every new top-level window gets a damage watch before it can be mapped and painted; windows
 * that only take input (toolkits make some) cannot be painted. */
static void watch(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.class == InputOnly)
        return;
    if (windowCount < kMaxWindows) {
        windows[windowCount++] = window;
        XDamageCreate(display, window, XDamageReportNonEmpty);
    }
}

static int isViewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

/* Waits for the first painted frame of a viewable window other than `except`. */
static Window waitForPaint(Window except, double deadline) {
    while (now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify) {
                watch(event.xcreatewindow.window);
            } else if (event.type == damageEvent + XDamageNotify) {
                const XDamageNotifyEvent* damage = (const XDamageNotifyEvent*)&event;
                XDamageSubtract(display, damage->damage, None, None);
                if (damage->drawable != except && isViewable(damage->drawable))
                    return damage->drawable;
            }
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        struct timeval tick = {0, 2000};
        select(ConnectionNumber(display) + 1, &fds, NULL, NULL, &tick);
    }
    fail("no window was painted in time");
    return None;
}

/* Seconds of CPU the child has used, all its threads together (also those that ended). */
static double cpuSeconds(void) {
    char path[64], line[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)child);
    FILE* file = fopen(path, "r");
    if (!file || !fgets(line, sizeof line, file))
        fail("the program ended");
    fclose(file);
    /* The fields after the command name, which ends at the last parenthesis. */
    const char* rest = strrchr(line, ')');
    unsigned long long user = 0, system = 0;
    if (!rest || sscanf(rest + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &user,
                        &system) != 2)
        fail("cannot read the program's CPU time");
    return (double)(user + system) / (double)sysconf(_SC_CLK_TCK);
}

static long rssKb(void) {
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)child);
    FILE* file = fopen(path, "r");
    long kb = -1;
    while (file && fgets(line, sizeof line, file))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    if (file)
        fclose(file);
    return kb;
}

static void pause_for(double seconds) {
    const double end = now() + seconds;
    while (now() < end) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify)
                watch(event.xcreatewindow.window);
            else if (event.type == damageEvent + XDamageNotify)
                XDamageSubtract(display, ((XDamageNotifyEvent*)&event)->damage, None, None);
        }
        usleep(20000);
    }
}

static void centreOf(Window window, int* x, int* y) {
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    *x = a.x + a.width / 2;
    *y = a.y + a.height / 2;
}

static void click(Window window) {
    int x, y;
    centreOf(window, &x, &y);
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

static void pressKey(Window window, const char* name) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

/* What a window manager does on a minimize request: WM_STATE iconic, window unmapped. */
static void minimize(Window window) {
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    const long state[2] = {IconicState, None};
    XChangeProperty(display, window, wmState, wmState, 32, PropModeReplace,
                    (const unsigned char*)state, 2);
    XUnmapWindow(display, window);
    XFlush(display);
}

int main(int argc, char** argv) {
    int clickFirst = 0, commandAt = 0, idleCount = 0;
    double settle = 2.0, clickAt = -1.0;
    const char* idle[kMaxIdle];
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--")) {
            commandAt = i + 1;
            break;
        } else if (!strcmp(argv[i], "--click")) {
            clickFirst = 1;
        } else if (!strcmp(argv[i], "--click-at") && i + 1 < argc) {
            clickFirst = 1;
            clickAt = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--settle") && i + 1 < argc) {
            settle = atof(argv[++i]);
        } else if (!strcmp(argv[i], "--idle") && i + 1 < argc && idleCount < kMaxIdle) {
            idle[idleCount++] = argv[++i];
        }
    }
    if (!commandAt || commandAt >= argc)
        fail(
            "usage: startup_probe [--click] [--click-at S] [--settle S] [--idle NAME[:KEY]]... "
            "-- COMMAND");
    display = XOpenDisplay(NULL);
    int damageError;
    if (!display || !XDamageQueryExtension(display, &damageEvent, &damageError))
        fail("no X display with the DAMAGE extension");
    XSetErrorHandler(ignoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = now();
    child = fork();
    if (child == 0) {
        execvp(argv[commandAt], argv + commandAt);
        _exit(127);
    }
    Window last = waitForPaint(None, start + kTimeout);
    printf("first_window %.3f\n", now() - start);
    if (clickFirst) {
        pause_for(clickAt >= 0 ? clickAt : settle);
        click(last);
        const double clicked = now();
        last = waitForPaint(last, clicked + kTimeout);
        printf("mat %.3f\n", now() - clicked);
    }
    for (int i = 0; i < idleCount; ++i) {
        char name[64];
        snprintf(name, sizeof name, "%s", idle[i]);
        char* key = strchr(name, ':');
        if (key) {
            *key++ = '\0';
            if (!strcmp(key, "minimize"))
                minimize(last);
            else
                pressKey(last, key);
        }
        pause_for(settle);
        const double cpuBefore = cpuSeconds(), wallBefore = now();
        pause_for(kIdleSeconds);
        const double cpu = cpuSeconds() - cpuBefore, wall = now() - wallBefore;
        printf("idle_%s %.1f\n", name, 100.0 * cpu / wall);
        if (i == 0)
            printf("rss_mb %.1f\n", (double)rssKb() / 1024.0);
    }
    fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    return 0;
}
