// The real program, seen and used from outside: real X events go in, and pixels and files come out.
#pragma once

#include <memory>
#include <optional>

#include "core/math/point3d.h"
#include "core/nurbs/primitives.h"
#include "files/file_io.h"
#include "tests/end_to_end/driver/process.h"
#include "tests/support/gl_window.h"
#include "tests/support/spot.h"
#include "tests/support/temp_folder.h"
#include "toolkit/rect.h"

/// A copy of the product in a folder of its own.
struct Installation : TempFolder {
    Installation();
};

/// Runs xdotool, without waiting for what the program makes of it.
void Xdotool(const Arguments& command);

/// Openbox, as Debian sets it up, managing the display for as long as this lives.
class Desktop {
public:
    Desktop();

private:
    const TempFolder Settings;
    std::optional<Process> Openbox;
};

/// A plain window of another client, which the keyboard can be given to.
class OtherWindow {
public:
    OtherWindow();
    bool HasFocus() const;
    std::string Window() const { return std::to_string(ID); }

private:
    const std::shared_ptr<struct _XDisplay> Server;
    unsigned long ID = 0;
};

/// The buttons as X numbers them.
enum PointerButton { PointerLeft = 1, PointerRight = 3 };

/// Every action returns once the program has handled it and drawn the result. So no motion is skipped for
/// coming between two redraws, and a screenshot is never early, however slow the machine.
class Modeller : public Process {
public:
    // The default layout of the default window, and the default camera, which looks down the z axis.
    static constexpr int Width = 720, Height = 540;
    static constexpr Rect ViewArea{0, 29, Width, 324};
    static constexpr Spot InView{100, 80};
    /// Where the view shows a point of the world.
    static Spot Shown(Point3d p);
    /// In the plane z = 0.
    static double PixelsPerUnit();

    /// Starts the launcher, and waits for the first frame.
    explicit Modeller(const Installation& home, const Arguments& arguments = {},
                      Environment environment = {});

    /// Waits until the program has nothing left to do.
    void Settle();
    /// Where the window is on the screen. All other places are measured from its corner.
    Rect Frame() const;
    std::string Window() const { return std::to_string(WindowID); }
    /// Of the window, if it has this size.
    Picture Screenshot(int width = Width, int height = Height) const;

    // The hands. Keys go by their X names, such as "F2" or "shift+l".

    /// Any command of xdotool.
    void Send(const Arguments& command);
    void Move(Spot to);
    void Click(Spot at, PointerButton button = PointerLeft);
    /// With a modifier key held.
    void Click(Spot at, PointerButton button, const std::string& key);
    void Drag(Spot from, Spot to);
    void Key(const std::string& key);
    void Type(const std::string& text);
    void Resize(int width, int height);

    // What they have learnt.

    /// Opens a popup by its key, with the pointer at InView.
    void Open(const std::string& key);
    /// A place in the box of a popup that was opened there.
    static Spot InPopup(int x, int y) { return {InView.X - 25 + x, InView.Y - 25 + y}; }
    static Spot InMainPanel(int x, int y) { return {x, 382 + y}; }
    /// Opens one of the popups that ask a question, and says yes.
    void Confirm(const std::string& key);
    void TurnTo(int page);
    /// The main panel must show its first page.
    void Add(PrimitiveCode code);
    /// Moves what a grab has taken hold of, and puts it down.
    void Pull(int dx, int dy);
    /// Into the program's folder. The view comes back with its default camera.
    void Save(const std::string& name, FileType type = FileNative);
    Outcome Quit();

private:
    /// Until it reports its window's size, after the first `printed` characters, and has drawn the window.
    void AwaitNewSize(std::size_t printed);

    const std::shared_ptr<struct _XDisplay> Server;
    unsigned long WindowID = 0;
};
