#include "tests/random_input/random_user.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

namespace {

constexpr int CoarseTess = 8, SmallImage = 48;
constexpr int MostObjects = 8, MostPoints = 400;
constexpr float Quick = 0.001f;  ///< Seconds for a packet.
/// How many passes of the event loop go by between two checks that every pane shows the scene as it is.
constexpr int PassesPerRedraw = 3;

}  // namespace

RandomUser::RandomUser(unsigned seed, Tour& tour) : Dog(seed), Log(tour), Promises(tour), Dice(seed) {
    // The font is the first file that the save pane offers to overwrite.
    std::filesystem::permissions(Folder / ".Pfont", std::filesystem::perms::owner_read);
    Wm.Tracer->Size(SmallImage, SmallImage);
    Wm.RefreshType(PaneMainPanel);
}

void RandomUser::Walk(int events) {
    ASSERT_TRUE(Confinement::Holds());
    while (Events < events && !testing::Test::HasFailure()) {
        Do(SceneIsLarge() ? &RandomUser::ClearScene : &RandomUser::Errand);
        for (int gestures = Below(12); gestures > 0; --gestures) Do(&RandomUser::Gesture);
        if (OneIn(4)) CheckRoundTrip(Wm, Folder / "check");
    }
    CheckRoundTrip(Wm, Folder / "check");
}

void RandomUser::Send(const SDL_Event& typed) {
    if (testing::Test::HasFailure()) return;
    Dog.Feed(++Events);
    // As from SDL, every press comes with the modifiers that are held, whatever typed it.
    SDL_Event event = typed;
    if (event.type == SDL_KEYDOWN) event.key.keysym.mod = SDLMod(event.key.keysym.mod | Modifiers);
    Log.Follow(Wm, [&] { Promises.Follow(Wm, event, [&] { Loop.Handle(event); }); });
    Economize();
    if (++Pending >= EventsPerPass) {
        Pending = 0;
        Loop.EndPass();
        if (++Passes % PassesPerRedraw == 0) CheckRedrawn(Wm, Log);
    }
    CheckInput(Wm);
    CheckShown(Wm);
}

void RandomUser::Do(Deed deed) {
    if (testing::Test::HasFailure()) return;
    EventsPerPass = AnyOf(std::array{1, 3, 8, 20, 50, 50});
    (this->*deed)();
    CheckTiling(Wm);
    CheckNumbers(Scene);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

void RandomUser::Economize() {
    bool changed = false;
    for (int id : Scene.GetIDS()) {
        if (Scene.GetTess(id, DirU) > 2 * CoarseTess) {
            Scene.ChangeTess(CoarseTess);
            changed = true;
        }
    }
    PRT_RayTracer& tracer = *Wm.Tracer;
    changed |= tracer.PacketSize > SmallImage || tracer.PacketTime != Quick;
    tracer.PacketSize = std::min(tracer.PacketSize, SmallImage);
    tracer.PacketTime = Quick;
    // The panels are refreshed, as after a change made through them, so that they show what is in force.
    if (changed) {
        Wm.RefreshType(PaneMainPanel);
        Wm.RefreshType(PaneControlPanel);
    }
}

bool RandomUser::SceneIsLarge() const {
    int points = 0;
    for (int id : Scene.GetIDS()) points += Scene.Length(id, DirU) * Scene.Length(id, DirV);
    return Scene.ObjNum() > MostObjects || points > MostPoints;
}
