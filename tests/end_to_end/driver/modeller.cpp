#include "tests/end_to_end/driver/modeller.h"

#include <X11/Xlib.h>
#include <sys/syscall.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <stdexcept>

#include "core/math/plexara_math.h"
#include "tests/platform/screen/screen.h"

namespace {

constexpr double CameraDistance = 20, FieldOfView = 52;
constexpr int AnswerX = 40, AnswerY = 40;
constexpr int NapCalls[] = {SYS_pselect6, SYS_clock_nanosleep, SYS_nanosleep};

Environment ForWatching(Environment environment) {
    // All of the window stays on the screen as it grows.
    environment.try_emplace("SDL_VIDEO_WINDOW_POS", "0,0");
    // On the way out SDL unloads Mesa, whose leaks then have no name to be excused by. All other checks of a
    // sanitizer build stay on, and the shell's own tests look for leaks in the same code.
    environment["LSAN_OPTIONS"] = "detect_leaks=0";
    return environment;
}

Display* Connect() {
    if (Display* display = XOpenDisplay(nullptr)) return display;
    throw std::runtime_error("no display");
}

/// The window with the program's title, below `parent`; 0 if there is none.
Window FindWindow(Display* display, Window parent) {
    char* title = nullptr;
    const bool found = XFetchName(display, parent, &title) && std::string(title) == "Plexara 1.03.1 Alpha";
    XFree(title);
    if (found) return parent;

    Window root, above, *children = nullptr, window = 0;
    unsigned count = 0;
    XQueryTree(display, parent, &root, &above, &children, &count);
    for (unsigned k = 0; k < count && !window; ++k) window = FindWindow(display, children[k]);
    XFree(children);
    return window;
}

/// Writes the system's settings to `path`, except that a window which comes back is in its place at once.
std::string OpenboxSettings(const std::string& path) {
    const std::string usual = FileContents("/etc/xdg/openbox/rc.xml");
    WriteFile(path, std::regex_replace(usual, std::regex("<animateIconify>yes"), "<animateIconify>no"));
    return path;
}

}  // namespace

Desktop::Desktop() {
    // Openbox reloads its key bindings whenever the server says that the keyboard has changed, and a key that
    // comes meanwhile may pass it by. The server says so at the first key that xdotool sends: that one first.
    Xdotool({"key", "shift"});
    Openbox.emplace("openbox",
                    Arguments{"--sm-disable", "--config-file", OpenboxSettings(Settings / "rc.xml"),
                              "--startup", "touch " + Settings / "ready"},
                    ".", Environment{{"XDG_CACHE_HOME", Settings.Path()}});
    Openbox->Await("Openbox to start", [&] { return std::filesystem::exists(Settings / "ready"); });
}

OtherWindow::OtherWindow() : Server(Connect(), XCloseDisplay) {
    Display* display = Server.get();
    const int screen = DefaultScreen(display);
    ID = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 200, 150, 0,
                             BlackPixel(display, screen), WhitePixel(display, screen));
    XMapWindow(display, ID);
    XSync(display, False);
}

bool OtherWindow::HasFocus() const {
    ::Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(Server.get(), &focus, &revertTo);
    return focus == ID;
}

void Xdotool(const Arguments& command) {
    if (const auto [status, out, err] = Process("xdotool", command).Finish(); status != 0)
        throw std::runtime_error("xdotool " + command.front() + " failed: " + err);
}

Installation::Installation() { std::filesystem::copy(PLEXARA_BIN, Path()); }

double Modeller::PixelsPerUnit() {
    return ViewArea.H / 2 / (CameraDistance * std::tan(PlexaraMath::DtoR(FieldOfView) / 2));
}

Spot Modeller::Shown(Point3d p) {
    const double scale = PixelsPerUnit() * CameraDistance / (CameraDistance - p.z);
    return {int(ViewArea.X + ViewArea.W / 2 + scale * p.x), int(ViewArea.Y + ViewArea.H / 2 - scale * p.y)};
}

Modeller::Modeller(const Installation& home, const Arguments& arguments, Environment environment)
    : Process("./plexara", arguments, home.Path(), ForWatching(std::move(environment))),
      Server(Connect(), XCloseDisplay) {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });  // windows come and go during the search
    AwaitNewSize(0);
    Await("the window", [&] { return WindowID = FindWindow(Server.get(), DefaultRootWindow(Server.get())); });
}

void Modeller::AwaitNewSize(std::size_t printed) {
    Await("the line \"res:\"", [&] { return Out().find("res:", printed) != std::string::npos; });
    Settle();
}

// Once it has its window, the program naps only between looks at SDL's event queue. So when it has gone from
// one nap to another, it has dealt with all that was sent before the first.
void Modeller::Settle() {
    const auto napping = [&] {
        const std::string call = Proc("syscall");
        return std::ranges::any_of(NapCalls,
                                   [&](int nap) { return call.starts_with(std::to_string(nap) + ' '); });
    };
    XSync(Server.get(), False);  // the server has passed on the events
    Await("a wait for events", napping);
    Await("the next wait for events", [&, first = Sleeps()] { return Sleeps() != first && napping(); });
}

Rect Modeller::Frame() const {
    XWindowAttributes window{};
    XGetWindowAttributes(Server.get(), WindowID, &window);
    Rect frame{0, 0, window.width, window.height};
    ::Window child;
    XTranslateCoordinates(Server.get(), WindowID, DefaultRootWindow(Server.get()), 0, 0, &frame.X, &frame.Y,
                          &child);
    return frame;
}

Picture Modeller::Screenshot(int width, int height) const {
    const Rect frame = Frame();
    return ::Screenshot(Server.get(), DefaultRootWindow(Server.get()), frame.X + width, frame.Y + height)
        .Crop(frame.X, frame.Y, width, height);
}

void Modeller::Send(const Arguments& command) {
    Xdotool(command);
    Settle();
}

void Modeller::Move(Spot to) {
    const Rect frame = Frame();
    Send({"mousemove", std::to_string(frame.X + to.X), std::to_string(frame.Y + to.Y)});
}

void Modeller::Click(Spot at, PointerButton button) {
    Move(at);
    for (const char* action : {"mousedown", "mouseup"}) Send({action, std::to_string(button)});
}

void Modeller::Click(Spot at, PointerButton button, const std::string& key) {
    Send({"keydown", key});
    Click(at, button);
    Send({"keyup", key});
}

void Modeller::Drag(Spot from, Spot to) {
    Move(from);
    Send({"mousedown", std::to_string(PointerLeft)});
    Move({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    Move(to);
    Send({"mouseup", std::to_string(PointerLeft)});
}

void Modeller::Key(const std::string& key) { Send({"key", "--delay", "0", key}); }

void Modeller::Type(const std::string& text) {
    // One by one: SDL takes a press that comes right after a release of the same key for auto-repeat.
    for (char character : text) Send({"type", "--delay", "0", "--", {character}});
}

void Modeller::Resize(int width, int height) {
    const std::size_t printed = Out().size();
    Xdotool({"windowsize", Window(), std::to_string(width), std::to_string(height)});
    AwaitNewSize(printed);
}

void Modeller::Open(const std::string& key) {
    Move(InView);
    Key(key);
}

void Modeller::Confirm(const std::string& key) {
    Open(key);
    Click(InPopup(AnswerX, AnswerY));
}

void Modeller::TurnTo(int page) {
    const Spot middle = Shown({});
    Move(middle);
    Key("space");
    Click({middle.X - 100 + 50 * page, middle.Y + 10});
}

void Modeller::Add(PrimitiveCode code) { Click(InMainPanel(250 + 150 * (code / 3), 40 + 20 * (code % 3))); }

void Modeller::Pull(int dx, int dy) {
    const Spot start = Shown({});
    Move(start);  // the first motion only marks the start
    Click({start.X + dx, start.Y + dy});
}

void Modeller::Save(const std::string& name, FileType type) {
    constexpr int PathRow = 325, ButtonRow = 355;
    Open("F2");
    Click({type == FileNative ? 150 : type == File3DM ? 230 : 300, ButtonRow});
    Click({600, PathRow});
    Type(name);
    Click({520, ButtonRow});
}

Outcome Modeller::Quit() {
    Open("q");
    Move(InPopup(AnswerX, AnswerY));
    Xdotool({"click", std::to_string(PointerLeft)});
    return Finish();
}
